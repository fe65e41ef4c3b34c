#include "content/scene/managers.h"

#include <string>

#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_manager.h"
#include "game/badges/badge.h"
#include "game/badges/badge_balance.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/cost_manager.h"
#include "game/progression/save_manager.h"
#include "game/progression/story_menu.h"
#include "game/shell/ui_manager.h"

namespace content {

namespace {

using engine::SceneObject;

// T cannot be deduced from the arguments, so each call names the component type. The new object
// carries just that component here, and the caller gets the component, not the object.
template <class T>
T& Child(SceneObject& parent, std::string name) {
    return parent.GetScene().CreateObject(std::move(name), &parent).Add<T>();
}

// Sets the clip and the looping but starts nothing: playing is left to whoever is handed the
// returned source.
engine::AudioSource& Sound(SceneObject& parent, std::string name, const SoundBank& sounds,
                           std::string_view clip, bool loop = false) {
    auto& source = Child<engine::AudioSource>(parent, std::move(name));
    source.clip = sounds.Get(clip);
    source.loop = loop;
    return source;
}

// The twelve badge objects, one a row of the badge table: its Badge and its BadgeUpgrade,
// pointing at each other and the menu (the save manager, built after the badges, and the UI
// manager come later).
void BuildBadges(SceneObject& parent, const Managers& m) {
    SceneObject& badges = parent.GetScene().CreateObject("Badges", &parent);
    for (const game::badge_balance::BadgeDefinition& row : game::badge_balance::kBadges) {
        SceneObject& o = badges.GetScene().CreateObject(std::string(row.id), &badges);
        auto& badge = o.Add<game::Badge>();
        badge.badgeNumber = row.number;
        auto& upgrade = o.Add<game::BadgeUpgrade>(row);
        upgrade.badge = &badge;
        upgrade.badgesMenu = m.badgesMenu;
        upgrade.currencyManager = m.currencyManager;
        m.badgesMenu->badgeUpgrade[static_cast<std::size_t>(row.number - 1)] = &upgrade;
    }
}

}  // namespace

void WireUIManager(const Managers& m, game::UIManager& ui) {
    m.saveManager->uiManager = &ui;
    m.badgesMenu->uiManager = &ui;
    for (game::BadgeUpgrade* badge : m.badgesMenu->badgeUpgrade) badge->uiManager = &ui;
}

Managers BuildManagers(SceneObject& parent, const SoundBank& sounds) {
    Managers m;
    // The save manager comes last among its siblings: its early start loads into the others,
    // so they must have had theirs.
    m.currencyManager = &Child<game::CurrencyManager>(parent, "currencyManager");
    m.costManager = &Child<game::CostManager>(parent, "costManager");
    m.characterStats = &Child<game::CharacterStats>(parent, "characterStats");
    m.characterMenu = &Child<game::CharacterMenu>(parent, "characterMenuLogic");
    m.storyMenu = &Child<game::StoryMenu>(parent, "storyMenuLogic");
    m.badgesMenu = &Child<game::BadgesMenu>(parent, "badgesMenuLogic");
    m.audioManager = &Child<game::AudioManager>(parent, "audioManager");
    m.levelUpSound = &Sound(parent, "levelUpSound", sounds, "level_up");
    m.audioManager->gamePlayMusic = &Sound(parent, "gamePlayMusic", sounds, "music_gameplay", true);
    m.audioManager->buttonClick = &Sound(parent, "buttonClick", sounds, "click");
    BuildBadges(parent, m);
    m.saveManager = &Child<game::SaveManager>(parent, "saveManager");

    game::SaveManager& save = *m.saveManager;
    save.currencyManager = m.currencyManager;
    save.characterMenu = m.characterMenu;
    save.characterStats = m.characterStats;
    save.badgesMenu = m.badgesMenu;
    save.audioManager = m.audioManager;
    save.storyMenu = m.storyMenu;
    m.characterStats->characterMenu = m.characterMenu;
    m.characterStats->saveManager = m.saveManager;
    m.characterStats->levelUpSound = m.levelUpSound;
    m.characterMenu->costManager = m.costManager;
    m.characterMenu->badgesMenu = m.badgesMenu;
    m.characterMenu->saveManager = m.saveManager;
    m.characterMenu->characterStats = m.characterStats;
    m.characterMenu->currencyManager = m.currencyManager;
    m.storyMenu->currencyManager = m.currencyManager;
    m.storyMenu->saveManager = m.saveManager;
    m.badgesMenu->saveManager = m.saveManager;
    m.badgesMenu->currencyManager = m.currencyManager;
    m.badgesMenu->levelUpSound = m.levelUpSound;
    m.badgesMenu->badgeEquip = &Sound(parent, "badgeEquip", sounds, "badge_equip");
    for (game::BadgeUpgrade* badge : m.badgesMenu->badgeUpgrade) badge->saveManager = &save;
    return m;
}

}  // namespace content
