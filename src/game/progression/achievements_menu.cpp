#include "game/progression/achievements_menu.h"

#include <string>

#include "engine/core/number_text.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_text.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/widgets.h"

namespace game {

void AchievementsMenu::UpdateAchievementsMenu() {
    REQUIRE_REF(storyMenu);
    const engine::PreferenceStore& store = GetScene().Store();
    highScore = store.GetInt(SaveManager::highScore, 0);
    SetText(highScoreText, "HIGH SCORE: " + engine::FormatAmount(highScore));
    if (page < 0 || page >= kFeatPages) page = 0;
    SetText(pageText, std::to_string(page + 1) + " / " + std::to_string(kFeatPages));
    const auto progress = MeasureFeats(store, storyMenu->lastFragmentNumber);
    for (std::size_t i = 0; i < kFeatCount; ++i) {
        const FeatProgress& p = progress[i];
        Show(feat[i].row, static_cast<int>(i / kFeatsPerPage) == page);
        SetText(feat[i].progress, p.paid     ? "PAID"
                                  : p.Done() ? "DONE"
                                             : engine::FormatAmount(p.value, 4) + "/" +
                                                   engine::FormatAmount(p.goal, 4));
        SetText(feat[i].reward, "+" + engine::FormatAmount(kFeats[i].reward));
        Show(feat[i].medal, p.paid);
    }
}

void AchievementsMenu::NextFeatsPageButton() {
    page = (page + 1) % kFeatPages;
    UpdateAchievementsMenu();
}

void AchievementsMenu::PreviousFeatsPageButton() {
    page = (page + kFeatPages - 1) % kFeatPages;
    UpdateAchievementsMenu();
}

}  // namespace game
