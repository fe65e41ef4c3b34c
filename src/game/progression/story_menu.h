#pragma once
// The story screen: numbered fragments unlocked in order, one book each, and the ten book-taken
// flags that tell the tower which of the first ten books have been picked up (bookTaken[0] …
// bookTaken[9] for the books of floors 10, 20, … 100).
//
// `fragments` holds the fragment objects, fragment n at entry n − 1 (reported as fragments[n]),
// and `lastFragmentNumber` is its size. The player pages from fragment 1 up to the first
// locked one, never past it or the last, and unlocks the first locked one with a book. A stored
// "Active Fragment Number" outside 1 … last (only an edited store holds one) is shown as the
// nearest fragment, and that number is what the close writes back; no lookup leaves the table.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
class AudioSource;
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

class CurrencyManager;
class SaveManager;
class Fragment;

inline constexpr int kBookFlagCount = 10;

class StoryMenu : public engine::Component {
public:
    // Scene references.
    engine::Required<CurrencyManager*> currencyManager{this, "currencyManager"};
    engine::Required<SaveManager*> saveManager{this, "saveManager"};
    engine::Required<std::vector<Fragment*>> fragments{this, "fragments", engine::NumberFromOne};
    engine::Required<engine::UIText*> fragmentNumberText{this, "fragmentNumberText"};
    engine::Required<engine::UIText*> bookCountText{this, "bookCountText"};
    engine::Required<engine::SceneObject*> previousFragmentButton{this, "previousFragmentButton"};
    engine::Required<engine::SceneObject*> nextFragmentButton{this, "nextFragmentButton"};
    engine::Required<engine::SceneObject*> unlockFragmentButton{this, "unlockFragmentButton"};
    engine::Required<engine::AudioSource*> unlockingFragment{this, "unlockingFragment"};

    int activeFragmentNumber = 1;
    int maxFragmentNumber = 0;
    int lastFragmentNumber = 0;
    std::array<bool, kBookFlagCount> bookTaken{};  // book1Taken … book10Taken

    // Reads both fragment numbers, counts the fragments and refreshes.
    void Start() override;

    // The refresh, run at the start, by the three controls and whenever the screen opens.
    void UpdateStoryMenu();
    void NextFragment();
    void PreviousFragment();
    // Spends a book on the first locked fragment, which is the one shown.
    void UnlockFragment();

    // Book 1..10; false for any other number.
    bool BookTaken(int book) const;
    // Sets the flag of a book picked up for the first time and writes its key. Returns false,
    // writing nothing, when the flag was already set or the number is outside 1..10.
    bool MarkBookTaken(int book);
    // Reads the ten flags from the store (true only for a stored 1).
    void ReadBookFlags();

private:
    Fragment* Shown() const;
};

}  // namespace game
