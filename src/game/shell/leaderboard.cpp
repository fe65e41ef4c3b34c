#include "game/shell/leaderboard.h"

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "game/widgets.h"

namespace game {

void Leaderboard::UpdateLeaderboard() {
    REQUIRE_REF(runRecords);
    for (std::size_t i = 0; i < kRunRecordCount; ++i) {
        SetText(recordText[i], engine::FormatAmount(runRecords->StoredValue(RunRecord{i})));
    }
}

}  // namespace game
