#include "game/progression/story_menu.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/progression/save_manager.h"

namespace game {

void StoryMenu::VisitReferences(engine::References& refs) {
    refs.Required("currencyManager", currencyManager).Required("saveManager", saveManager);
}

// Listed in game/unbuilt.h until the story screen exists.
void StoryMenu::UpdateStoryMenu() {}

bool StoryMenu::BookTaken(int book) const {
    if (book < 1 || book > kBookFlagCount) return false;
    return bookTaken[static_cast<std::size_t>(book - 1)];
}

bool StoryMenu::MarkBookTaken(int book) {
    if (book < 1 || book > kBookFlagCount) return false;
    bool& taken = bookTaken[static_cast<std::size_t>(book - 1)];
    if (taken) return false;
    taken = true;
    REQUIRE_REF_OR(saveManager, true);
    GetScene().Store().SetInt(saveManager->bookTaken(book), 1);
    return true;
}

void StoryMenu::ReadBookFlags() {
    REQUIRE_REF(saveManager);
    for (int n = 1; n <= kBookFlagCount; ++n) {
        bookTaken[static_cast<std::size_t>(n - 1)] =
            saveManager->ReadFlag(saveManager->bookTaken(n), false);
    }
}

}  // namespace game
