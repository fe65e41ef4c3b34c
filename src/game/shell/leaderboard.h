#pragma once
// The leaderboard screen: the player's own records on this device, the high score and the
// deepest floor, as the end-of-run menu measures runs against them. Read as the screen opens,
// so a run banked since shows at once; nothing is written.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/shell/run_records.h"

namespace engine {
class UIText;
}  // namespace engine

namespace game {

class Leaderboard : public engine::Component {
public:
    // Scene references.
    engine::Required<RunRecords*> runRecords{this, "runRecords"};
    // By RunRecord: the high score, then the best floor.
    engine::Required<std::array<engine::UIText*, kRunRecordCount>> recordText{this, "recordText",
                                                                              RunRecordName};

    // Shows every record as stored; run as the screen opens.
    void UpdateLeaderboard();
};

}  // namespace game
