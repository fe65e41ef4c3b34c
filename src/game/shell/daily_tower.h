#pragma once
// TODAY'S TOWER: the main menu's button for the day's tower (game/replay/daily_tower_code.h),
// with the time left until the UTC day turns, and the best score of the day on this device.
// Tries are free of any limit; each is a run like any other (five energy, banked as usual).
//
// The day's best is kept under two keys of the game's own: kDayKey, the day (days from 1970)
// the best belongs to, and kBestKey, the best banked score of a run on that day's tower. A run is
// a try of the day whose tower its seed is (PLAY never draws such a seed, so a try is begun by
// this button or by the day's run code), and it counts for that day even when it is banked
// after midnight. A try of a newer day starts its best afresh; a try of an older day than the
// stored one changes nothing; a best of an older day than today reads as none.
//
// The banking decides by the seed alone, never by the clock: a replay of the run, re-simulated
// without the device's clock, writes exactly the same values, so its end still matches.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class UIText;
}  // namespace engine

namespace game {

class RunSession;

class DailyTower : public engine::Component {
public:
    static constexpr std::string_view kDayKey = "Daily Tower Day";
    static constexpr std::string_view kBestKey = "Daily Tower Best";

    // Scene references.
    engine::Required<RunSession*> runSession{this, "runSession"};
    // On the main menu's button.
    engine::Required<engine::UIText*> timeLeftText{this, "timeLeftText"};

    void Start() override { Refresh(); }
    // The clock turns the day and counts the time down, so the button is looked at every frame.
    void FrameTick(float) override { Refresh(); }

    void TodaysTowerButton();
    // Run by the banking of a run, with its seed and score.
    void RunBanked(uint32_t seed, int score);

    int64_t Today() const;
    // The best banked score of today's tower on this device; empty before the first try.
    std::optional<int> TodaysBest() const;
    void Refresh();
};

// The time left on the button: "5H 07M", and in the last hour "42M LEFT", "<1M LEFT".
std::string TimeLeftText(int64_t seconds);

}  // namespace game
