/*
 * Carries out the two scene-changing script commands, tap and place, and tests the expectations a
 * script states about scene, store and log. Each function looks up what it needs, returns an empty
 * text as soon as the condition holds, and otherwise builds a message of what was wanted and what
 * was found. A missing object becomes part of that message, so a null lookup is tested before it
 * is used. Nothing is kept between calls.
 */
#include "app/scenario/scenario_checks.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"

namespace app::scenario {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NoObject(std::string_view name) { return "no object named " + Quoted(name); }

std::string Point(engine::Vec2 p) {
    return "(" + engine::FormatNumber(p.x) + ", " + engine::FormatNumber(p.y) + ")";
}

// Why UISystem::Tap refused the object: the same tests in the same order, told in words.
std::string WhyTapFailed(engine::Scene& scene, const engine::SceneObject& object) {
    const std::string name = Quoted(object.Name());
    const auto* button = object.Get<engine::UIButton>();
    if (!object.ActiveInHierarchy()) return name + " is inactive";
    if (!button) return name + " has no button";
    if (!button->interactable) return name + " is not interactable";
    if (!button->Enabled()) return name + " has its button disabled";
    // Reached only when the object and its button passed the tests above, so the cause lies in
    // what the centre of its laid-out rectangle hits: nothing, or something on top.
    const engine::SceneObject* top = scene.UI().TopmostAt(engine::LayoutRect(object).Center());
    if (!top) return name + " is not on an active canvas";
    return name + " is covered by " + Quoted(top->Name());
}

// The statistics `expect stat` reads, by name.
struct Stat {
    std::string_view name;
    // A lambda without captures converts to this plain function pointer, which lets the table be
    // constexpr.
    float (*read)(const game::PlayerStats&);
};
// Whole numbers and the flag are turned into floats so that one tolerance test serves all of them:
// `expect stat coin 3 0` holds only at exactly 3 coins.
constexpr Stat kStats[] = {
    {"health", [](const game::PlayerStats& s) { return s.health; }},
    {"maxHealth", [](const game::PlayerStats& s) { return s.maxHealth; }},
    {"jumpCount", [](const game::PlayerStats& s) { return static_cast<float>(s.jumpCount); }},
    {"maxJumpCount", [](const game::PlayerStats& s) { return static_cast<float>(s.maxJumpCount); }},
    {"coin", [](const game::PlayerStats& s) { return static_cast<float>(s.coin); }},
    {"slimed", [](const game::PlayerStats& s) { return s.slimed ? 1.0f : 0.0f; }},
};

// Both names must match objects of the built scene; if one is renamed there, the commands that
// rely on it report a failure.
constexpr std::string_view kTowerObject = "Tower Generators";
constexpr std::string_view kHeroObject = "Player";

}  // namespace

std::string PlaceEnemy(engine::Scene& scene, std::string_view name, engine::Vec2 at) {
    // Each lookup may give null, and the null is passed along the chain to one test, so a missing
    // object, component or region ends in the same message.
    engine::SceneObject* tower = scene.Find(kTowerObject);
    auto* enemies = tower ? tower->Get<game::EnemyGenerator>() : nullptr;
    auto* region = tower ? tower->Get<game::RegionGenerator>() : nullptr;
    engine::SceneObject* container = region ? region->region.Get() : nullptr;
    if (!enemies || !container) return "place " + Quoted(name) + ": no run's tower to place it in";
    for (const engine::Template* t : {&enemies->skeletonArcherPrefab, &enemies->goblinRiderPrefab,
                                      &enemies->skeletonShieldPrefab, &enemies->slimePrefab}) {
        if (t->name != name) continue;
        // Its own name, so that a script can tell it from the generated ones; the hero's
        // contacts go by the names of its parts, which keep theirs.
        enemies->Place(*t, *container, at).SetName("Placed " + std::string(name));
        return {};
    }
    // This list is fixed text, unlike the names compared above, so it has to be changed together
    // with the templates in the loop.
    return "place " + Quoted(name) +
           ": no such enemy (Skeleton Archer, Goblin Rider, Skeleton Shield, Slime)";
}

std::string TapButton(engine::Scene& scene, std::string_view name) {
    engine::SceneObject* object = scene.Find(name);
    if (object && scene.UI().Tap(*object)) return {};
    // The reason is worked out after Tap has refused, from the scene as it stands then.
    return "tap " + Quoted(name) + ": " + (object ? WhyTapFailed(scene, *object) : NoObject(name));
}

std::string CheckStore(const engine::PreferenceStore& store, std::string_view key,
                       std::optional<int> expected) {
    const bool has = store.HasKey(key);
    // Presence must agree before the value counts. When the key exists and this test goes on,
    // `expected` holds a value and may be dereferenced. With 5 expected, a stored 5 passes while a
    // stored 4 or a missing key fails; with nothing expected, only a missing key passes.
    if (has == expected.has_value() && (!has || store.GetInt(key, 0) == *expected)) return {};
    const std::string wanted = expected ? "= " + engine::FormatNumber(*expected) : "absent";
    const std::string found = has ? engine::FormatNumber(store.GetInt(key, 0)) : "it absent";
    return "expected store " + Quoted(key) + " " + wanted + ", found " + found;
}

std::string CheckText(const engine::Scene& scene, std::string_view name, std::string_view text) {
    const engine::SceneObject* object = scene.Find(name);
    const engine::UIText* shown = object ? object->Get<engine::UIText>() : nullptr;
    // The whole text must be equal, including case and spaces; a part of it is not enough.
    if (shown && shown->text == text) return {};
    const std::string found = !object  ? NoObject(name)
                              : !shown ? "no text on " + Quoted(name)
                                       : Quoted(shown->text);
    return "expected text " + Quoted(name) + " = " + Quoted(text) + ", found " + found;
}

std::string CheckActive(const engine::Scene& scene, std::string_view name, bool active) {
    const engine::SceneObject* object = scene.Find(name);
    // A missing object fails both ways: being absent does not count as being inactive.
    if (object && object->ActiveInHierarchy() == active) return {};
    const std::string found = !object ? NoObject(name) : active ? "it inactive" : "it active";
    return "expected " + Quoted(name) + (active ? " active" : " inactive") + ", found " + found;
}

std::string CheckNear(const engine::Scene& scene, std::string_view name, engine::Vec2 target,
                      float tolerance) {
    const engine::SceneObject* object = scene.Find(name);
    // The distance is measured in a straight line and the limit itself still passes: an object at
    // (3, 4) is within 5 of (0, 0), but not within 4.9.
    if (object && (object->Position() - target).Length() <= tolerance) return {};
    const std::string found = object ? "it at " + Point(object->Position()) : NoObject(name);
    return "expected " + Quoted(name) + " near " + Point(target) + " within " +
           engine::FormatNumber(tolerance) + ", found " + found;
}

std::string CheckLog(const engine::Log& log, std::string_view start, int count) {
    int found = 0;
    for (const std::string& line : log.Lines()) {
        // substr stops at the end of a shorter line, so such a line just does not match. An empty
        // `start` matches every line and so counts the whole log.
        if (std::string_view(line).substr(0, start.size()) == start) ++found;
    }
    if (found == count) return {};
    return "expected " + engine::FormatNumber(count) + " log lines starting " + Quoted(start) +
           ", found " + engine::FormatNumber(found);
}

std::string CheckAbsent(const engine::Scene& scene, std::string_view name) {
    const engine::SceneObject* object = scene.Find(name);
    if (!object) return {};
    return "expected no " + Quoted(name) + ", found it at " + Point(object->Position());
}

std::string CheckStat(const engine::Scene& scene, std::string_view stat, float value,
                      float tolerance) {
    const engine::SceneObject* hero = scene.Find(kHeroObject);
    const auto* stats = hero ? hero->Get<game::PlayerStats>() : nullptr;
    // Also taken when the hero exists but carries no PlayerStats.
    if (!stats) return "expected stat " + Quoted(stat) + ": " + NoObject(kHeroObject);
    for (const Stat& s : kStats) {
        if (s.name != stat) continue;
        const float found = s.read(*stats);
        // A NaN on either side makes this comparison false, so it is reported as a failure.
        if (std::abs(found - value) <= tolerance) return {};
        return "expected stat " + Quoted(stat) + " " + engine::FormatNumber(value) + " within " +
               engine::FormatNumber(tolerance) + ", found " + engine::FormatNumber(found);
    }
    // The parser accepts any name for a statistic, so a misspelt one is noticed only here, when
    // the command is played. The names come from kStats and follow it when it grows.
    std::string why = "expected stat " + Quoted(stat) + ": no such statistic:";
    for (const Stat& s : kStats) why += " " + std::string(s.name);
    return why;
}

}  // namespace app::scenario
