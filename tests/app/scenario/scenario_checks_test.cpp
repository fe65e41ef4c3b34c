/*
 * Calls the scenario checks directly on small hand-built scenes and compares the text they return:
 * empty when the check holds, otherwise the full failure sentence. The fixture's builders put a
 * canvas and widgets into the current scene, and its buttons count their clicks in the fixture.
 * The tap table replaces the scene for each row, while the test of statistics changes one scene
 * step by step, so the order of its lines matters.
 */
#include "app/scenario/scenario_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/run/player_stats.h"

namespace app::scenario {
namespace {

using engine::SceneObject;

// Public, for the builders in the table of cases.
class ScenarioChecks : public engine::testing::SceneTest {
public:
    // A 200 x 200 widget in the middle of the canvas.
    SceneObject& Widget(SceneObject* parent, std::string name) {
        SceneObject& o = scene->CreateObject(std::move(name), parent);
        // Only the size is set, so two widgets under one canvas fill the same rectangle. The
        // "covered" case relies on that.
        o.Add<engine::UIRect>().sizeDelta = {200.0f, 200.0f};
        return o;
    }
    // Gives a button the canvas it needs to be tapped; the "off canvas" case leaves it out.
    SceneObject& Canvas() {
        SceneObject& o = scene->CreateObject("Canvas");
        o.Add<engine::Canvas>();
        return o;
    }
    // The name is fixed because the test taps "Play". The reference lets a case switch the button
    // off after it is built.
    engine::UIButton& Button(SceneObject* parent) {
        auto& button = Widget(parent, "Play").Add<engine::UIButton>();
        button.onClick = [this] { ++clicks; };
        return button;
    }

    // Outlives the scenes that the tap test replaces, so that test sets it back to 0 for each row.
    int clicks = 0;
};

// Apart from the usable one, each row spoils a single condition, so its message can have only one
// cause. Builders receive the fixture as an argument because they run later, inside the loop, on
// that row's scene.
TEST_F(ScenarioChecks, TapLandsOnlyWhereAFingerCould) {
    const struct {
        std::string_view label;
        std::function<void(ScenarioChecks&)> build;
        std::string expected;
    } cases[] = {
        {"usable", [](ScenarioChecks& t) { t.Button(&t.Canvas()); }, ""},
        {"missing", [](ScenarioChecks&) {}, "tap \"Play\": no object named \"Play\""},
        {"inactive",
         [](ScenarioChecks& t) {
             SceneObject& canvas = t.Canvas();
             t.Button(&canvas);
             // The canvas is switched off, not the button, so the check has to take the button's
             // parents into account.
             canvas.SetActive(false);
         },
         "tap \"Play\": \"Play\" is inactive"},
        {"no button", [](ScenarioChecks& t) { t.Widget(&t.Canvas(), "Play"); },
         "tap \"Play\": \"Play\" has no button"},
        {"not interactable", [](ScenarioChecks& t) { t.Button(&t.Canvas()).interactable = false; },
         "tap \"Play\": \"Play\" is not interactable"},
        {"disabled", [](ScenarioChecks& t) { t.Button(&t.Canvas()).SetEnabled(false); },
         "tap \"Play\": \"Play\" has its button disabled"},
        {"covered",
         [](ScenarioChecks& t) {
             SceneObject& canvas = t.Canvas();
             t.Button(&canvas);
             // Added after the button and filling the same rectangle, the curtain is what a tap on
             // the button meets first.
             t.Widget(&canvas, "Curtain").Add<engine::UIImage>();
         },
         "tap \"Play\": \"Play\" is covered by \"Curtain\""},
        {"off canvas", [](ScenarioChecks& t) { t.Button(nullptr); },
         "tap \"Play\": \"Play\" is not on an active canvas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Must come before the build: a "Play" left from an earlier row would otherwise be found
        // in the "missing" case.
        scene = std::make_unique<engine::Scene>(engine::SceneServices{&log, &store, nullptr});
        clicks = 0;
        c.build(*this);
        Frame();
        EXPECT_EQ(TapButton(*scene, "Play"), c.expected);
        // The click count shows that a tap reported as good reached the button once, and that a
        // refused one did not press it.
        EXPECT_EQ(clicks, c.expected.empty() ? 1 : 0);
    }
}

TEST_F(ScenarioChecks, StoreValueOrAbsence) {
    store.SetInt("Coins", 5);
    // An empty optional expects the key to be absent. Absent and 0 are different: "Gems" was not
    // set, so expecting 0 fails.
    const struct {
        std::string_view key;
        std::optional<int> expected;
        std::string failure;
    } cases[] = {
        {"Coins", 5, ""},
        {"Coins", 6, "expected store \"Coins\" = 6, found 5"},
        {"Coins", std::nullopt, "expected store \"Coins\" absent, found 5"},
        {"Gems", std::nullopt, ""},
        {"Gems", 0, "expected store \"Gems\" = 0, found it absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        EXPECT_EQ(CheckStore(store, c.key, c.expected), c.failure);
    }
}

TEST_F(ScenarioChecks, TextActiveAndNearNameWhatTheyFound) {
    SceneObject& title = scene->CreateObject("Title");
    title.Add<engine::UIText>().text = "Downspire";
    title.SetPosition({3.0f, 4.0f});
    // Has no text component, so expecting "" of it fails: no text is not the same as empty text.
    scene->CreateObject("Hidden").SetActive(false);
    // The checks run while this table is being filled, so the scene must be complete above it; the
    // loop only compares. A missing object counts as neither active nor inactive. The distance
    // limit is inclusive: 5 passes within 5.0 and fails within 4.9.
    const struct {
        std::string found;
        std::string expected;
    } cases[] = {
        {CheckText(*scene, "Title", "Downspire"), ""},
        {CheckText(*scene, "Title", "Upspire"),
         "expected text \"Title\" = \"Upspire\", found \"Downspire\""},
        {CheckText(*scene, "Hidden", ""),
         "expected text \"Hidden\" = \"\", found no text on \"Hidden\""},
        {CheckText(*scene, "Gone", "x"),
         "expected text \"Gone\" = \"x\", found no object named \"Gone\""},
        {CheckActive(*scene, "Title", true), ""},
        {CheckActive(*scene, "Hidden", false), ""},
        {CheckActive(*scene, "Title", false), "expected \"Title\" inactive, found it active"},
        {CheckActive(*scene, "Hidden", true), "expected \"Hidden\" active, found it inactive"},
        {CheckActive(*scene, "Gone", false),
         "expected \"Gone\" inactive, found no object named \"Gone\""},
        // (3, 4) lies exactly 5 from the origin.
        {CheckNear(*scene, "Title", {0.0f, 0.0f}, 5.0f), ""},
        {CheckNear(*scene, "Title", {0.0f, 0.0f}, 4.9f),
         "expected \"Title\" near (0, 0) within 4.9, found it at (3, 4)"},
        {CheckNear(*scene, "Gone", {1.5f, -2.0f}, 1.0f),
         "expected \"Gone\" near (1.5, -2) within 1, found no object named \"Gone\""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected);
}

TEST_F(ScenarioChecks, StatsAreTheHerosAndAbsentMeansNoLiveObject) {
    // Has to run before the hero is created, since it expects no "Player" in the scene.
    EXPECT_EQ(CheckStat(*scene, "health", 1.0f, 0.0f),
              "expected stat \"health\": no object named \"Player\"");
    SceneObject& hero = scene->CreateObject("Player");
    auto& stats = hero.Add<game::PlayerStats>();
    // The checks below still find and read the component while it is disabled.
    stats.SetEnabled(false);
    stats.health = 7.5f;
    stats.slimed = true;
    // 7.52 is 0.02 away from 7.5, inside the tolerance of 0.05. Further down, 7.0 is 0.5 away and
    // outside 0.25.
    EXPECT_EQ(CheckStat(*scene, "health", 7.52f, 0.05f), "");
    // A true flag reads as exactly 1, so it passes with no tolerance at all.
    EXPECT_EQ(CheckStat(*scene, "slimed", 1.0f, 0.0f), "");
    EXPECT_EQ(CheckStat(*scene, "health", 7.0f, 0.25f),
              "expected stat \"health\" 7 within 0.25, found 7.5");
    // The message lists the known statistics in order, so adding or renaming one means changing
    // this text too.
    EXPECT_EQ(CheckStat(*scene, "luck", 1.0f, 0.0f),
              "expected stat \"luck\": no such statistic: health maxHealth jumpCount "
              "maxJumpCount coin slimed");
    EXPECT_EQ(CheckAbsent(*scene, "Rider"), "");
    EXPECT_EQ(CheckAbsent(*scene, "Player"), "expected no \"Player\", found it at (0, 0)");
    // No frame runs before the next check, so the object must count as absent at once. Neither
    // hero nor stats may be used after this.
    scene->Destroy(hero);
    EXPECT_EQ(CheckAbsent(*scene, "Player"), "") << "gone from the destroy call on";
}

TEST_F(ScenarioChecks, PlacingNeedsARunsTower) {
    EXPECT_EQ(PlaceEnemy(*scene, "Goblin Rider", {0.0f, 0.0f}),
              "place \"Goblin Rider\": no run's tower to place it in");
}

}  // namespace
}  // namespace app::scenario
