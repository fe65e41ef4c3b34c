#include "content/scene/managers.h"

#include <string>

#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_manager.h"
#include "game/badges/amulet_of_true_sight.h"
#include "game/badges/badge.h"
#include "game/badges/badges_menu.h"
#include "game/badges/boots_of_warrior.h"
#include "game/badges/healer_dust_of_blink.h"
#include "game/badges/orb_of_blink.h"
#include "game/badges/orb_of_health.h"
#include "game/badges/orb_of_jump.h"
#include "game/badges/shield_of_deflection.h"
#include "game/badges/shield_of_evasion.h"
#include "game/badges/shield_of_reduction.h"
#include "game/badges/stone_of_life_1.h"
#include "game/badges/stone_of_life_2.h"
#include "game/badges/stone_of_life_3.h"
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

template <class T>
T& Child(SceneObject& parent, std::string name) {
    return parent.GetScene().CreateObject(std::move(name), &parent).Add<T>();
}

engine::AudioSource& Sound(SceneObject& parent, std::string name, const SoundBank& sounds,
                           std::string_view clip, bool loop = false) {
    auto& source = Child<engine::AudioSource>(parent, std::move(name));
    source.clip = sounds.Get(clip);
    source.loop = loop;
    return source;
}

// One badge object: its Badge and its badge component, pointing at each other and the menu (the
// save manager, built after the badges, and the UI manager come later).
template <class T>
T& AddBadge(SceneObject& badges, const Managers& m, std::string name, int number,
            T* game::BadgesMenu::*slot) {
    SceneObject& o = badges.GetScene().CreateObject(std::move(name), &badges);
    auto& badge = o.Add<game::Badge>();
    badge.badgeNumber = number;
    auto& component = o.Add<T>();
    component.badge = &badge;
    component.badgesMenu = m.badgesMenu;
    component.currencyManager = m.currencyManager;
    m.badgesMenu->*slot = &component;
    return component;
}

void BuildBadges(SceneObject& parent, const Managers& m) {
    namespace n = game::badge_number;
    using B = game::BadgesMenu;
    SceneObject& badges = parent.GetScene().CreateObject("Badges", &parent);
    AddBadge(badges, m, "orbOfJump", n::orbOfJump, &B::orbOfJump);
    AddBadge(badges, m, "orbOfBlink", n::orbOfBlink, &B::orbOfBlink);
    AddBadge(badges, m, "orbOfHealth", n::orbOfHealth, &B::orbOfHealth);
    AddBadge(badges, m, "bootsOfWarrior", n::bootsOfWarrior, &B::bootsOfWarrior);
    AddBadge(badges, m, "amuletOfTrueSight", n::amuletOfTrueSight, &B::amuletOfTrueSight);
    AddBadge(badges, m, "shieldOfDeflection", n::shieldOfDeflection, &B::shieldOfDeflection);
    AddBadge(badges, m, "shieldOfEvasion", n::shieldOfEvasion, &B::shieldOfEvasion);
    AddBadge(badges, m, "shieldOfReduction", n::shieldOfReduction, &B::shieldOfReduction);
    AddBadge(badges, m, "healerDustOfBlink", n::healerDustOfBlink, &B::healerDustOfBlink);
    AddBadge(badges, m, "stoneOfLife1", n::stoneOfLife1, &B::stoneOfLife1);
    AddBadge(badges, m, "stoneOfLife2", n::stoneOfLife2, &B::stoneOfLife2);
    AddBadge(badges, m, "stoneOfLife3", n::stoneOfLife3, &B::stoneOfLife3);
}

// Runs `f` on each of the twelve badge components, in number order.
template <class F>
void ForEachBadge(const game::BadgesMenu& b, F f) {
    f(*b.orbOfJump);
    f(*b.orbOfBlink);
    f(*b.orbOfHealth);
    f(*b.bootsOfWarrior);
    f(*b.amuletOfTrueSight);
    f(*b.shieldOfDeflection);
    f(*b.shieldOfEvasion);
    f(*b.shieldOfReduction);
    f(*b.healerDustOfBlink);
    f(*b.stoneOfLife1);
    f(*b.stoneOfLife2);
    f(*b.stoneOfLife3);
}

}  // namespace

void WireUIManager(const Managers& m, game::UIManager& ui) {
    m.saveManager->uiManager = &ui;
    m.badgesMenu->uIManager = &ui;
    ForEachBadge(*m.badgesMenu, [&ui](auto& badge) { badge.uIManager = &ui; });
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
    ForEachBadge(*m.badgesMenu, [&save](auto& badge) { badge.saveManager = &save; });
    return m;
}

}  // namespace content
