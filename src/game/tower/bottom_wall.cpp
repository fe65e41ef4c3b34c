#include "game/tower/bottom_wall.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "game/inhabitants/book.h"
#include "game/inhabitants/enemies/slime.h"
#include "game/progression/story_menu.h"

namespace game {

namespace {
constexpr int kFloorsPerBook = 10;
constexpr int kStoryBooks = 10;

template <size_t N>
void DeactivateAll(const std::array<engine::ObjectHandle, N>& slots) {
    for (const engine::ObjectHandle& slot : slots) {
        REQUIRE_REF(slot);
        slot->SetActive(false);
    }
}

// Switches on slot number 1 … N, checked against the table; the slot, or null.
template <size_t N>
engine::SceneObject* Activate(const std::array<engine::ObjectHandle, N>& slots, int number) {
    if (number < 1 || number > static_cast<int>(N)) return nullptr;
    const engine::ObjectHandle& slot = slots[static_cast<size_t>(number - 1)];
    REQUIRE_REF_OR(slot, nullptr);
    slot->SetActive(true);
    return slot.Get();
}
}  // namespace

void BottomWall::DisableThorns() { DeactivateAll(thorn); }

void BottomWall::GenerateThorn() { RollThorn(true); }

void BottomWall::GenerateGentleThorn() { RollThorn(false); }

void BottomWall::RollThorn(bool switchOn) {
    engine::Random& random = GetScene().Random().gameplay;
    thornLuck = random.Value();
    if (thornLuck >= kThornChance) return;
    const int number = random.Range(1, kThornSlots + 1);
    if (!switchOn) return;
    Activate(thorn, number);
}

void BottomWall::DisableSlimes() { DeactivateAll(slime); }

void BottomWall::GenerateSlime() {
    engine::Random& random = GetScene().Random().gameplay;
    slimeLuck = random.Value();
    if (slimeLuck >= kSlimeChance) return;
    std::array<int, kSlimesPerRoll> drawn{};
    for (size_t i = 0; i < drawn.size(); ++i) {
        bool repeated = true;
        while (repeated) {
            drawn[i] = random.Range(1, kSlimeSlots + 1);
            repeated = false;
            for (size_t j = 0; j < i; ++j) repeated |= drawn[j] == drawn[i];
        }
    }
    // A slot's slime is made when the slot is first switched on, so the hero is handed to each
    // slime as it is switched on; it reads him from its first tick on.
    for (int number : drawn) {
        engine::SceneObject* slot = Activate(slime, number);
        if (auto* s = slot ? slot->Require<Slime>() : nullptr) {
            s->player = playerRef;
            s->uiManager = uiManager;
        }
    }
}

// Floor 30 gives 3 and floor 35 gives 0. Floors 0 and 110 are multiples of ten too, but their
// numbers 0 and 11 fall outside the range and also give 0.
int BottomWall::StoryBookOfFloor(int floorNum) {
    if (floorNum % kFloorsPerBook != 0) return 0;
    const int number = floorNum / kFloorsPerBook;
    return number >= 1 && number <= kStoryBooks ? number : 0;
}

void BottomWall::EnableBook(int floorNum, StoryMenu* storyMenu) {
    REQUIRE_REF(storyMenu);
    REQUIRE_REF(book);
    const int storyBook = StoryBookOfFloor(floorNum);
    if (storyBook != 0 && storyMenu->BookTaken(storyBook)) return;
    book->SetActive(true);
    if (auto* b = book->Require<Book>()) b->SetFloorNum(floorNum);
}

}  // namespace game
