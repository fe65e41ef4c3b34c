#include "bots/run_player.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "bots/bot.h"
#include "bots/eyes.h"
#include "content/game_scene.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/headless/headless_runner.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/badges/badge.h"
#include "game/badges/badge_balance.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/save_manager.h"
#include "game/run/player_stats.h"

namespace bots {

namespace {

constexpr const char* kHealthDrain = "health drain";
constexpr const char* kTimeLimit = "time limit";

// The number of the badge `name` names, 0 for none. A name is the stem of one of the badge's
// store keys: "Orb of Health" ("Orb of Health Level"), "Stone of Life Health" (its equipped key)
// or "Stone of Life (Health)" (its level key). The keys are the save manager's, so a run writes
// the level where the game reads it.
int BadgeNumber(std::string_view name) {
    const auto stemOf = [](std::string_view key, std::string_view suffix) {
        return key.ends_with(suffix) ? key.substr(0, key.size() - suffix.size()) : key;
    };
    for (const game::badge_balance::BadgeDefinition& row : game::badge_balance::kBadges) {
        if (stemOf(game::SaveManager::badgeLevel(row.number), " Level") == name ||
            stemOf(game::SaveManager::badgeEquipped(row.number), " Equipped") == name)
            return row.number;
    }
    return game::badge_number::none;
}

}  // namespace

void WriteStartingSave(const RunSetup& setup, engine::PreferenceStore& store) {
    if (!CheckSetup(setup).empty()) return;
    if (setup.character != 1) {
        store.SetInt(game::SaveManager::characterUnlocked(setup.character), 1);
        store.SetInt(game::SaveManager::selectedCharacter, setup.character);
    }
    // Carried means held in a slot: the slots, not the equipped flags, decide what a run carries.
    int slot = 0;
    for (const BadgeChoice& badge : setup.badges) {
        const int number = BadgeNumber(badge.name);
        store.SetInt(game::SaveManager::badgeLevel(number), badge.level);
        ++slot;
        store.SetInt(game::SaveManager::badgeSlotUnlocked(slot), 1);
        store.SetInt(game::SaveManager::selectedBadge(slot), number);
    }
}

namespace {

// A last hit that left 1 health, or exactly 0, gives the drain as the cause; one that left -1
// gives its source.
std::string CauseOfDeath(const game::HitRecord& hits) {
    // Health runs out the tick after it goes below zero; only a hit that took it there killed.
    if (!hits.LastSource().empty() && hits.HealthAfterLast() < 0.0f) return hits.LastSource();
    return kHealthDrain;
}

}  // namespace

std::string CheckSetup(const RunSetup& setup) {
    if (!MakeBot(setup.bot)) return "no bot named '" + setup.bot + "'";
    if (setup.character < 1 || setup.character > game::kCharacterCount)
        return "the character is a number from 1 to " + std::to_string(game::kCharacterCount);
    for (const BadgeChoice& badge : setup.badges) {
        if (BadgeNumber(badge.name) == game::badge_number::none)
            return "no badge named '" + badge.name + "'";
        if (badge.level < 1) return "a badge's level is 1 or more";
    }
    // The fourth slot belongs to character 6.
    const std::size_t slots = setup.character == game::kBadgeSlot4Character ? 4 : 3;
    if (setup.badges.size() > slots) {
        return "at most " + std::to_string(slots) + " badges are carried by this character";
    }
    if (!(setup.timeLimit > 0.0)) return "the time limit is above 0";
    return {};
}

RunResult PlayRun(const RunSetup& setup) {
    RunResult result;
    result.seed = setup.seed;
    result.bot = setup.bot;
    result.character = setup.character;
    std::unique_ptr<Bot> bot = MakeBot(setup.bot);
    if (!bot || !CheckSetup(setup).empty()) return result;

    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    WriteStartingSave(setup, store);
    engine::NullAudioDevice audio;
    content::LoadedScene loaded = content::BuildScene(
        {.services = {&log, &store, &audio}, .seed = setup.seed, .shared = setup.assets});
    engine::Scene& scene = *loaded.scene;
    engine::HeadlessRunner frames(scene, engine::Scene::kPhysicsStep);
    frames.RunFrames(1);

    const Eyes eyes(scene);
    Controls controls(scene);
    const auto* stats = scene.Find("Player")->Get<game::PlayerStats>();
    if (!stats || !controls.Tap("RestartButton")) return result;
    result.started = true;
    const double start = scene.Time();
    Screen last = Screen::Other;
    for (uint64_t tick = 0; !stats->dead; ++tick) {
        if (scene.Time() - start >= setup.timeLimit) {
            result.cut = true;
            break;
        }
        if (tick % kTicksPerDecision == 0) {
            const View view = eyes.Look();
            if (view.screen == Screen::Chest && last != Screen::Chest) ++result.chests;
            if (view.screen == Screen::Merchant && last != Screen::Merchant) ++result.merchants;
            if (view.screen == Screen::Play) result.floors = std::max(result.floors, view.floor);
            // A pause the bot never asked for (none should come) is closed, as a player would.
            if (view.screen == Screen::Pause) controls.Tap("ContinueButton");
            bot->Act(view, controls);
            last = view.screen;
        }
        frames.RunFrames(1);
        controls.LetGo();
    }
    result.ticks = frames.Frame();
    result.timeAlive = scene.Time() - start;
    result.score = stats->score;
    result.coins = stats->coin;
    result.crystal = stats->crystal;
    result.books = stats->book;
    result.stomps = stats->tally.stomps;
    result.revives = stats->tally.revives;
    result.cleanFloors = stats->tally.cleanFloors;
    result.causeOfDeath = result.cut ? kTimeLimit : CauseOfDeath(stats->hits);
    for (const auto& entry : stats->hits.BySource())
        result.hits.push_back({entry.source, entry.count});
    return result;
}

}  // namespace bots
