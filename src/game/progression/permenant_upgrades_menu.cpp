#include "game/progression/permenant_upgrades_menu.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "game/progression/save_manager.h"
#include "game/widgets.h"

namespace game {

void PermenantUpgradesMenu::UpdatePermenantUpgradesMenu() {
    const engine::PreferenceStore& store = GetScene().Store();
    // Flags as the load reads them: true only for a stored 1, the first hero owned from the start.
    const auto flag = [&store](std::string_view key, bool def) {
        return store.GetInt(key, def ? 1 : 0) == 1;
    };
    for (int n = 1; n <= kCharacterCount; ++n) {
        const bool unlocked = flag(SaveManager::characterUnlocked(n), n == 1);
        // The defaults match those of the save manager's load: with nothing stored, hero 1 shows
        // level 1 and heroes 2..6 show LOCKED.
        const int level = store.GetInt(SaveManager::characterUpgradedLevel(n), 1);
        SetText(heroLevelText[static_cast<std::size_t>(n - 1)],
                unlocked ? "LV " + engine::FormatLevel(level) : "LOCKED");
    }
    for (int n = 1; n <= badge_number::count; ++n) {
        const int level = store.GetInt(SaveManager::badgeLevel(n), 0);
        // Level 0 is both the default and the mark of a badge not owned; a negative stored level
        // reads the same way.
        SetText(badgeLevelText[static_cast<std::size_t>(n - 1)],
                level > 0 ? "RANK " + engine::FormatLevel(level) : "NOT BOUGHT");
    }
    SetText(fourthSlotText, flag(SaveManager::badgeSlotUnlocked(4), false)
                                ? "FOURTH BADGE SLOT: OPEN"
                                : "FOURTH BADGE SLOT: LOCKED");
}

}  // namespace game
