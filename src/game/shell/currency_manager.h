#pragma once
// The balances live in game/balances/ now; the badge components still include them from here
// until they are rewritten (a known exception of tools/layer_check). Nothing else may.
#include "game/balances/currency_manager.h"
