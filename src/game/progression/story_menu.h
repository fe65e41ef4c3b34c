#pragma once
// The story screen's state, as far as the tower needs it: the fragment numbers and the ten
// book-taken flags, bookTaken[0] … bookTaken[9] for the books of floors 10, 20, … 100. The
// tower leaves out a rest floor's book once its flag is set. The paging and unlocking of
// fragments come with the story screen; until then UpdateStoryMenu does nothing
// (game/unbuilt.h).
#include <array>

#include "engine/scene/component.h"

namespace game {

class CurrencyManager;
class SaveManager;

inline constexpr int kBookFlagCount = 10;

class StoryMenu : public engine::Component {
public:
    // Scene references.
    CurrencyManager* currencyManager = nullptr;
    SaveManager* saveManager = nullptr;

    int activeFragmentNumber = 1;
    int maxFragmentNumber = 0;
    int lastFragmentNumber = 0;
    std::array<bool, kBookFlagCount> bookTaken{};  // book1Taken … book10Taken

    void VisitReferences(engine::References& refs) override;

    // The story screen's refresh, run when the screen opens.
    void UpdateStoryMenu();

    // Book 1..10; false for any other number.
    bool BookTaken(int book) const;
    // Sets the flag of a book picked up for the first time and writes its key. Returns false,
    // writing nothing, when the flag was already set or the number is outside 1..10.
    bool MarkBookTaken(int book);
    // Reads the ten flags from the store (true only for a stored 1).
    void ReadBookFlags();
};

}  // namespace game
