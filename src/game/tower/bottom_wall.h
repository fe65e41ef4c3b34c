#pragma once
// The floor of one room. Its template holds fixed slots, all inactive: seven thorns on its top,
// seven slimes hanging under it (into the room below) and a book. Generation decides, once,
// right after cloning, which of them are switched on. A slot's thorn, slime or book is built only
// when it is first switched on (most never are), so an inactive slot has no components.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace game {

class StoryMenu;
class Screens;

class BottomWall final : public engine::Component {
public:
    static constexpr int kThornSlots = 7;
    static constexpr int kSlimeSlots = 7;
    static constexpr int kSlimesPerRoll = 3;
    static constexpr float kThornChance = 0.5f;  // a roll below this switches on one thorn
    static constexpr float kSlimeChance = 0.5f;  // a roll below this switches on three slimes

    // The hero; handed on to the slimes
    engine::Required<engine::SceneObject*> playerRef{this, "playerRef"};
    engine::Required<Screens*> uiManager{this, "uiManager"};
    // thorn1 … thorn7
    engine::Required<std::array<engine::ObjectHandle, kThornSlots>> thorn{this, "thorn"};
    // slime1 … slime7
    engine::Required<std::array<engine::ObjectHandle, kSlimeSlots>> slime{this, "slime"};
    float thornLuck = 0.0f;
    float slimeLuck = 0.0f;
    engine::Required<engine::ObjectHandle> book{this, "book"};

    void DisableThorns();
    void GenerateThorn();
    // The thorn roll of a new player's first floors: the same draws, but no thorn is switched on,
    // so the rest of the tower is rolled exactly as it would be otherwise.
    void GenerateGentleThorn();
    void DisableSlimes();
    void GenerateSlime();
    void EnableBook(int floorNum, StoryMenu* storyMenu);

    // The story book (1 … 10) that lies on rest floor floorNum, 0 for floors without one: floors
    // 10, 20, … 100 carry books 1 … 10; deeper rest floors show a book that marks no story.
    static int StoryBookOfFloor(int floorNum);

private:
    void RollThorn(bool switchOn);
};

}  // namespace game
