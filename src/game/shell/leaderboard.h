#pragma once
// The leaderboard screen: the board of today's tower, and the player's own records on this
// device (the high score and the deepest floor, as the end-of-run menu measures runs against
// them).
//
// The day's board comes from the leaderboard service through `board` (optional: without a
// service set there is none). It is asked for as the screen opens and shown as it arrives,
// each entry a run the service re-simulated; while the service cannot be reached, the screen
// says so in one line and shows the device's own best of the day instead. Nothing is written.
#include <array>
#include <cstddef>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/ports/daily_board.h"
#include "game/shell/run_records.h"

namespace engine {
class UIText;
}  // namespace engine

namespace game {

class DailyTower;

inline constexpr std::size_t kDailyBoardRows = 5;

class Leaderboard : public engine::Component {
public:
    // Scene references.
    engine::Required<RunRecords*> runRecords{this, "runRecords"};
    engine::Required<DailyTower*> dailyTower{this, "dailyTower"};
    engine::Optional<DailyBoard*> board{this, "board"};  // no leaderboard service
    // By RunRecord: the high score, then the best floor.
    engine::Required<std::array<engine::UIText*, kRunRecordCount>> recordText{this, "recordText",
                                                                              RunRecordName};
    // "TODAY'S TOWER 2027-01-04"
    engine::Required<engine::UIText*> dailyTitleText{this, "dailyTitleText"};
    engine::Required<std::array<engine::UIText*, kDailyBoardRows>> dailyRowText{this,
                                                                                "dailyRowText"};
    // Your place, or your best on this device.
    engine::Required<engine::UIText*> dailyPlaceText{this, "dailyPlaceText"};
    // Where the board comes from.
    engine::Required<engine::UIText*> dailyNoteText{this, "dailyNoteText"};

    // While the screen is open (only then it ticks), an answer of the service shows as it comes.
    void FrameTick(float) override;

    // Shows every record as stored and asks for the day's board; run as the screen opens.
    void UpdateLeaderboard();

private:
    void ShowDailyBoard();
    DailyBoardView shown_;
};

}  // namespace game
