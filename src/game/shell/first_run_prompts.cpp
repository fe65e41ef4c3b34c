#include "game/shell/first_run_prompts.h"

#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/widgets.h"

namespace game {

namespace {

std::size_t Index(FirstRunPrompt prompt) { return static_cast<std::size_t>(prompt); }

}  // namespace

bool FirstRunPrompts::Shown(FirstRunPrompt prompt) const {
    return (GetScene().Store().GetInt(kShownKey, 0) & Bit(prompt)) != 0;
}

bool FirstRunPrompts::Due(FirstRunPrompt prompt) const {
    switch (prompt) {
        case FirstRunPrompt::moves:
            // Once the hero has landed: from then on the moves work, and the camera, which
            // trails the hero's drop into the tower, has it in the middle again.
            return !playerControl->inAir;
        case FirstRunPrompt::doors:
            // Standing, so that the door in the floor is what the player looks at.
            return onFloorFor_ >= kDoorHintSeconds && !playerControl->inAir;
        case FirstRunPrompt::health:
            return playerStats->health < kHealthShare * playerStats->maxHealth;
        case FirstRunPrompt::Count:
            break;
    }
    return false;
}

void FirstRunPrompts::PhysicsTick(float dt) {
    REQUIRE_REF(uiManager);
    REQUIRE_REF(playerStats);
    REQUIRE_REF(playerControl);
    // A run that ends takes its banner with it; the lesson counts as given.
    if (showing_ != FirstRunPrompt::Count && (playerStats->dead || playerControl->inLobby)) End();
    if (!uiManager->InPlay()) {
        ShowBanners();
        return;
    }
    if (playerControl->currentFloor != floor_) {
        floor_ = playerControl->currentFloor;
        onFloorFor_ = 0.0f;
    } else {
        onFloorFor_ += dt;
    }
    if (showing_ != FirstRunPrompt::Count) {
        shownFor_ += dt;
        const FirstRunPromptTiming& timing = kFirstRunPromptTimings[Index(showing_)];
        if (shownFor_ >= timing.maxSeconds || (moved_ && shownFor_ >= timing.minSeconds)) End();
    } else if ((quietFor_ += dt) >= kGapSeconds) {
        for (std::size_t i = 0; i < kFirstRunPromptCount; ++i) {
            const auto prompt = static_cast<FirstRunPrompt>(i);
            if (!Shown(prompt) && Due(prompt)) {
                Begin(prompt);
                break;
            }
        }
    }
    ShowBanners();
}

void FirstRunPrompts::MoveMade() {
    if (showing_ != FirstRunPrompt::Count) moved_ = true;
}

void FirstRunPrompts::Begin(FirstRunPrompt prompt) {
    showing_ = prompt;
    shownFor_ = 0.0f;
    moved_ = false;
    // Written as it shows: a game closed while the banner is up does not show it again.
    engine::PreferenceStore& store = GetScene().Store();
    store.SetInt(kShownKey, store.GetInt(kShownKey, 0) | Bit(prompt));
}

void FirstRunPrompts::End() {
    showing_ = FirstRunPrompt::Count;
    quietFor_ = 0.0f;
}

void FirstRunPrompts::ShowBanners() const {
    const bool visible = !uiManager->menuOpen;
    for (std::size_t i = 0; i < kFirstRunPromptCount; ++i)
        Show(banner[i], visible && Index(showing_) == i);
}

}  // namespace game
