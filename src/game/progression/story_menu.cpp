#include "game/progression/story_menu.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "game/balances/currency_manager.h"
#include "game/progression/fragment.h"
#include "game/progression/save_manager.h"
#include "game/widgets.h"

namespace game {

void StoryMenu::Start() {
    REQUIRE_REF(saveManager);
    const auto& store = GetScene().Store();
    activeFragmentNumber = store.GetInt(saveManager->activeFragmentNumber, 1);
    maxFragmentNumber = store.GetInt(saveManager->maxFragmentNumber, 0);
    lastFragmentNumber = static_cast<int>(fragments.size());
    UpdateStoryMenu();
}

Fragment* StoryMenu::Shown() const {
    if (activeFragmentNumber < 1 || activeFragmentNumber > lastFragmentNumber) return nullptr;
    return fragments[static_cast<std::size_t>(activeFragmentNumber - 1)];
}

void StoryMenu::UpdateStoryMenu() {
    if (lastFragmentNumber >= 1) {
        activeFragmentNumber = std::clamp(activeFragmentNumber, 1, lastFragmentNumber);
    }
    for (int n = 1; n <= lastFragmentNumber; ++n) {
        Fragment* fragment = fragments[static_cast<std::size_t>(n - 1)];
        REQUIRE_REF(fragment);
        fragment->fragmentUnlocked = n <= maxFragmentNumber;
    }
    for (int n = 1; n <= lastFragmentNumber; ++n) {
        Fragment* fragment = fragments[static_cast<std::size_t>(n - 1)];
        fragment->Object().SetActive(n == activeFragmentNumber);
        fragment->UpdateFragment();
    }
    const Fragment* shown = Shown();
    Show(previousFragmentButton, activeFragmentNumber != 1);
    Show(nextFragmentButton, activeFragmentNumber != engine::SaturatingAdd(maxFragmentNumber, 1) &&
                                 activeFragmentNumber != lastFragmentNumber);
    Show(unlockFragmentButton, shown && !shown->fragmentUnlocked);
    REQUIRE_REF(currencyManager);
    // Without a book the read control would do nothing: it shows greyed, the hint above it
    // telling where books come from.
    if (auto* read = unlockFragmentButton ? unlockFragmentButton->Get<engine::UIButton>() : nullptr)
        read->interactable = currencyManager->book > 0;
    SetText(fragmentNumberText, engine::FormatNumber(activeFragmentNumber));
    SetText(bookCountText, engine::FormatAmount(currencyManager->book));
    ReadBookFlags();
}

void StoryMenu::NextFragment() {
    if (activeFragmentNumber < lastFragmentNumber) ++activeFragmentNumber;
    UpdateStoryMenu();
}

void StoryMenu::PreviousFragment() {
    if (activeFragmentNumber > 1) --activeFragmentNumber;
    UpdateStoryMenu();
}

void StoryMenu::UnlockFragment() {
    REQUIRE_REF(currencyManager);
    if (currencyManager->book <= 0) return;
    REQUIRE_REF(saveManager);
    engine::PreferenceStore& store = GetScene().Store();
    // The batch lives until the function returns, so it spans the book spent, the new maximum and
    // the refresh.
    const engine::PreferenceStore::Batch batch(store);
    maxFragmentNumber = engine::SaturatingAdd(maxFragmentNumber, 1);
    currencyManager->Change(Currency::book, -1);
    if (Fragment* shown = Shown()) {
        shown->TextFadeIn();
        shown->UpdateFragment();
    }
    REQUIRE_REF(unlockingFragment);
    unlockingFragment->Play();
    store.SetInt(saveManager->maxFragmentNumber, maxFragmentNumber);
    UpdateStoryMenu();
}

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
    // The store overwrites the flags in memory here, on every refresh, so a flag lasts only if its
    // key was written too, as MarkBookTaken does.
    for (int n = 1; n <= kBookFlagCount; ++n) {
        bookTaken[static_cast<std::size_t>(n - 1)] =
            saveManager->ReadFlag(saveManager->bookTaken(n), false);
    }
}

}  // namespace game
