#include "game/shell/run_records.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/widgets.h"

namespace game {

namespace {

// By RunRecord: what the menu says of a record the run has not beaten.
constexpr std::array<std::string_view, kRunRecordCount> kStandingCaption{"HIGH SCORE ",
                                                                         "BEST FLOOR "};

}  // namespace

std::string RunRecordName(std::size_t record) {
    return record == static_cast<std::size_t>(RunRecord::highScore) ? "highScore" : "bestFloor";
}

int RunRecords::FloorReached() const {
    REQUIRE_REF_OR(playerControl, 0);
    return playerControl->currentFloor;
}

int RunRecords::RunValue(RunRecord which) const {
    if (which == RunRecord::bestFloor) return FloorReached();
    REQUIRE_REF_OR(playerStats, 0);
    return playerStats->score;
}

int RunRecords::StoredValue(RunRecord which) const {
    if (which == RunRecord::bestFloor) return GetScene().Store().GetInt(kBestFloorKey, 0);
    // The high score as loaded, and raised only by the banking.
    REQUIRE_REF_OR(playerStats, 0);
    return playerStats->highScore;
}

void RunRecords::ShowEndOfRun() {
    SetText(endGameMenuDepthText, "FLOOR " + engine::FormatAmount(FloorReached()));
    for (std::size_t i = 0; i < kRunRecordCount; ++i) {
        const auto which = static_cast<RunRecord>(i);
        // With 12 stored as the best floor, a run on floor 13 shows the new-best mark, while one
        // on floor 12 shows BEST FLOOR 12.
        const bool beaten = Beaten(which);
        const RunRecordWidgets& widgets = record[i];
        REQUIRE_REF(widgets.standing);
        Show(widgets.newBest, beaten);
        Show(&widgets.standing->Object(), !beaten);
        SetText(widgets.standing,
                std::string(kStandingCaption[i]) + engine::FormatAmount(StoredValue(which)));
    }
}

void RunRecords::BankBestFloor() {
    // A run that only equals the record writes nothing.
    if (Beaten(RunRecord::bestFloor)) GetScene().Store().SetInt(kBestFloorKey, FloorReached());
}

}  // namespace game
