#pragma once
// The records a run is measured against on the end-of-run menu: the high score (the hearts
// taken, stored under "High Score" by the banking) and the deepest floor, stored under a key of
// the game's own, kBestFloorKey. The menu shows the floor the run reached, and for each record
// either that the run has beaten it or what it stands at. A run beats a record only by going
// past it: equal is not a new best.
//
// The menu opens before the run is banked, so it compares with the records as stored; the
// banking raises the best floor in the same batch as the high score. A store from before the
// key has no best floor: it reads 0, and the first run banked sets it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "game/balances/save_keys.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class PlayerStats;
class PlayerControl;

enum class RunRecord : std::size_t { highScore, bestFloor, Count };
inline constexpr std::size_t kRunRecordCount = static_cast<std::size_t>(RunRecord::Count);
// A record's name, as its enumerator reads.
std::string RunRecordName(std::size_t record);

// One record on the end-of-run menu: the text that says where it stands, and the mark shown
// instead when the run has beaten it.
struct RunRecordWidgets : engine::ReferenceGroup {
    using ReferenceGroup::ReferenceGroup;
    engine::Required<engine::UIText*> standing{this, "standing"};
    engine::Required<engine::SceneObject*> newBest{this, "newBest"};
};

class RunRecords : public engine::Component {
public:
    // Scene references.
    engine::Required<PlayerStats*> playerStats{this, "playerStats"};
    engine::Required<PlayerControl*> playerControl{this, "playerControl"};
    // The floor the run reached
    engine::Required<engine::UIText*> endGameMenuDepthText{this, "endGameMenuDepthText"};
    // By RunRecord: endGameMenuHighScoreText and endGameMenuNewHighScore, then
    // endGameMenuBestFloorText and endGameMenuNewBestFloor.
    std::array<RunRecordWidgets, kRunRecordCount> record =
        engine::Groups<RunRecordWidgets, kRunRecordCount>(this,
                                                          [](std::size_t) { return "record."; });

    // The floor the run is on, as its replay records it: floors are only ever left downward,
    // so it is the deepest. (A run given up at once still ends on floor 1: the dying hero
    // drops into the tower before the menu opens.)
    int FloorReached() const;
    // What the run scored, reached, and what the store holds, by RunRecord.
    int RunValue(RunRecord which) const;
    int StoredValue(RunRecord which) const;
    bool Beaten(RunRecord which) const { return RunValue(which) > StoredValue(which); }

    // The end-of-run menu's floor and record texts; called as it opens.
    void ShowEndOfRun();
    // The banking's part: a deeper floor becomes the best floor. Called inside its batch.
    void BankBestFloor();
};

}  // namespace game
