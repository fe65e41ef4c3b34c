#include "content/screens/character_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/progression/character_menu.h"
#include "game/progression/character_stats.h"
#include "game/progression/cost_manager.h"
#include "game/progression/save_manager.h"
#include "game/shell/ui_manager.h"
#include "support/assembled_game.h"

namespace content {
namespace {

// The screen in the assembled game (BuildScene, seed 7), opened from the main menu, after the
// save manager's early start has loaded the store a test prepared.
class CharacterScreenTest : public ::testing::Test {
protected:
    // Must be called by the test itself, once its store entries are set; until then every pointer
    // below is null. It is not in a constructor or SetUp because those would run before the test
    // body could prepare the store.
    void Build() {
        game = std::make_unique<testing_support::AssembledGame>(store);
        scene = &game->Scene();
        ui = game->Find<game::UIManager>("UIManager");
        currency = game->Find<game::CurrencyManager>("currencyManager");
        stats = game->Find<game::CharacterStats>("characterStats");
        menu = game->Find<game::CharacterMenu>("characterMenuLogic");
        save = game->Find<game::SaveManager>("saveManager");
        screenObject = ui->characterMenu;
        // Of screen only the panel is filled in here, by a lookup among the direct children; the
        // layout test starts from it.
        screen.panel = screenObject->FindChild("CharacterPanel");
        // One step before opening lets the game start up from the store, and the step after
        // opening lets the screen react to being shown.
        Frame();
        ui->OpenCharacterMenu();
        Frame();
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }

    // Looks only beneath the character menu, so an object of the same name on another screen is
    // not found. A missing name records a test failure but still returns the menu's root, which
    // keeps the reference valid and lets the rest of the test run.
    engine::SceneObject& Named(const std::string& name) {
        engine::SceneObject* o = screenObject->FindDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? *o : *screenObject;
    }
    // An object without a text component yields a marker that matches no expected value, so the
    // comparison fails with a readable message instead of following a null pointer.
    std::string TextOf(const std::string& name) {
        auto* text = Named(name).Get<engine::UIText>();
        return text ? text->text : "<no text>";
    }
    // Takes the parents into account: an active object under a hidden one counts as not visible.
    bool Visible(const std::string& name) { return Named(name).ActiveInHierarchy(); }
    // The result is whether the tap was accepted, which lets tests also assert that a dimmed
    // button refuses it. The frame is stepped either way, so texts read afterwards are up to date.
    bool Tap(const std::string& name) {
        const bool tapped = scene->UI().Tap(Named(name));
        Frame();
        return tapped;
    }

    // Declared before the game so that it is destroyed after it; the game works on this very
    // store, which is why tests can read its writes back.
    engine::MemoryStore store;
    std::unique_ptr<testing_support::AssembledGame> game;
    // This and the raw pointers below are borrowed from the game and are valid only while it
    // lives.
    engine::Scene* scene = nullptr;
    game::UIManager* ui = nullptr;
    engine::SceneObject* screenObject = nullptr;
    CharacterScreen screen;
    game::CurrencyManager* currency = nullptr;
    game::CharacterStats* stats = nullptr;
    game::CharacterMenu* menu = nullptr;
    game::SaveManager* save = nullptr;
};

TEST_F(CharacterScreenTest, EveryFieldsObjectIsThereUnderItsName) {
    Build();
    std::vector<std::string> names = {"NormalCharacterButton",
                                      "GreenCharacterButton",
                                      "BlueCharacterButton",
                                      "MerchantCharacterButton",
                                      "RedCharacterButton",
                                      "PurpleCharacterButton",
                                      "normalHead",
                                      "greenHead",
                                      "blueHead",
                                      "yellowHead",
                                      "redHead",
                                      "purpleHead",
                                      "baseHealthText",
                                      "baseJumpCountText",
                                      "baseBlinkCooldownText",
                                      "explanationText",
                                      "levelUpButton",
                                      "selectButton",
                                      "expBar",
                                      "expBarBorder",
                                      "expBarBG",
                                      "expBarSlider",
                                      "expBarFill",
                                      "expBarText",
                                      "levelUpParticleUIGenerator",
                                      "CloseCharacterMenuButton"};
    // Adds seven names for each of the six characters, so n = 4 gives hero4Image, char4LevelText,
    // unlockButton4 and so on.
    for (int n = 1; n <= 6; ++n) {
        const std::string d = std::to_string(n);
        for (const std::string& name :
             {"hero" + d + "Image", "char" + d + "LevelIndicator", "char" + d + "LevelText",
              "char" + d + "LevelUpTokenAvailableIndicator", "unlockButton" + d,
              "unlockPriceText" + d, "unlockText" + d}) {
            names.push_back(name);
        }
    }
    // The call alone is the check, because Named records a failure for each name it can't find.
    for (const std::string& name : names) Named(name);
    // The menu's arrays count from 0 while the names count from 1, so index 3 is hero 4. These
    // samples show that the fields are bound to the named objects and not merely that such objects
    // exist.
    EXPECT_EQ(menu->heroImage[3], &Named("hero4Image"));
    EXPECT_EQ(menu->head[3], &Named("yellowHead"));
    EXPECT_EQ(menu->unlockButton[5], &Named("unlockButton6"));
    EXPECT_EQ(menu->expBarSlider, Named("expBarSlider").Get<engine::UISlider>());
    EXPECT_EQ(menu->selectButton, &Named("selectButton"));
    EXPECT_EQ(TextOf("unlockPriceText6"), "600");
    EXPECT_NE(Named("hero3Image").Get<engine::UIImage>()->sprite, nullptr);
}

TEST_F(CharacterScreenTest, TextsShowTheStoredCharacter) {
    store.SetInt("Character 1 Upgraded Level", 10);
    store.SetInt("Character 1 Exp", 3);
    store.SetInt("Character 1 Level Up Token", 2);
    store.SetInt("Character 4 Upgraded Level", 7);
    // Belongs to a character that is not selected: the experience texts below must still show
    // level 1, that of character 1.
    store.SetInt("Character 5 Exp Level", 22);
    Build();
    EXPECT_EQ(TextOf("baseHealthText"), "20");
    EXPECT_EQ(TextOf("baseJumpCountText"), "2");
    EXPECT_EQ(TextOf("baseBlinkCooldownText"), "14");
    EXPECT_EQ(TextOf("expBarText"), "3 / 10");
    EXPECT_EQ(TextOf("expLevelText"), "EXP LEVEL 1");
    EXPECT_EQ(TextOf("levelUpTokenText"), "TOKENS: 2");
    EXPECT_EQ(TextOf("char1LevelText"), "10");
    // The level labels show each character's own level, whether or not that character is the
    // selected one.
    EXPECT_EQ(TextOf("char4LevelText"), "7");
    // Character 1 has two tokens stored and character 2 has no entry, so only the first indicator
    // may show.
    EXPECT_TRUE(Visible("char1LevelUpTokenAvailableIndicator"));
    EXPECT_FALSE(Visible("char2LevelUpTokenAvailableIndicator"));
    EXPECT_TRUE(Visible("hero1Image"));
    EXPECT_FALSE(Visible("hero2Image"));
    // The slider holds a fraction: 3 of the 10 points needed gives 0.3, in step with the text "3 /
    // 10".
    EXPECT_FLOAT_EQ(menu->expBarSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Named("expBarBorder").Get<engine::UIRect>()->Width(), 254.5f);
}

TEST_F(CharacterScreenTest, ThePlayerLooksBuysLevelsUpAndLeaves) {
    store.SetInt("Currency Crystal", 120);
    store.SetInt("Character 3 Level Up Token", 1);
    Build();
    // Nothing in the store unlocks character 1, so it has to be available from the start.
    EXPECT_FALSE(Visible("unlockButton1"));
    EXPECT_EQ(TextOf("crystalText"), "120");
    EXPECT_TRUE(Tap("BlueCharacterButton"));
    EXPECT_TRUE(Visible("hero3Image"));
    EXPECT_TRUE(Visible("blueHead"));
    EXPECT_FALSE(Visible("normalHead"));
    EXPECT_TRUE(Visible("unlockButton3"));
    EXPECT_EQ(TextOf("baseBlinkCooldownText"), "10");
    EXPECT_FALSE(Tap("selectButton"));  // dimmed while the character is locked

    EXPECT_TRUE(Tap("unlockButton3"));
    // The purchase costs 100 crystals: 120 - 100 = 20. The same 20 must appear in the manager, in
    // the text and in the store, so a purchase is saved at once and not when the screen closes.
    EXPECT_EQ(currency->crystal, 20);
    EXPECT_EQ(TextOf("crystalText"), "20");
    EXPECT_EQ(store.GetInt("Currency Crystal", 0), 20);
    // Buying also selects the character, with no tap on the select button.
    EXPECT_EQ(store.GetInt("Selected Character", 0), 3);
    EXPECT_FALSE(Visible("unlockButton3"));

    // Works only after the purchase above, and spends the one token stored for character 3 to go
    // from level 1 to 2.
    EXPECT_TRUE(Tap("levelUpButton"));
    EXPECT_EQ(TextOf("char3LevelText"), "2");
    EXPECT_FALSE(Tap("levelUpButton"));  // no token left
    // Read after the refused second tap, so it also shows that the refusal left the stored level
    // at 2.
    EXPECT_EQ(store.GetInt("Character 3 Upgraded Level", 0), 2);

    // Both the select button and the close button leave the screen.
    EXPECT_TRUE(Tap("selectButton"));
    EXPECT_FALSE(screenObject->ActiveSelf());
    // The screen is opened by a direct call here, not through Tap, so the frame has to be stepped
    // by hand.
    ui->OpenCharacterMenu();
    Frame();
    EXPECT_TRUE(Tap("CloseCharacterMenuButton"));
    EXPECT_FALSE(screenObject->ActiveSelf());
}

// The panel's parts lie side by side, and every text is at least 36 units high.
TEST_F(CharacterScreenTest, NothingOverlapsAndTextsAreLegible) {
    Build();
    menu->GreenCharacterButton();  // both the buy control and the select button show
    std::vector<engine::SceneObject*> parts;
    // Collects only the direct children that are shown and have an area. Deeper objects are left
    // out, as they may rightly lie on top of the part that holds them.
    for (const auto& child : screen.panel->Children()) {
        const engine::Rect r = engine::LayoutRect(*child);
        if (child->ActiveInHierarchy() && r.width > 0.0f && r.height > 0.0f)
            parts.push_back(child.get());
    }
    // Each part must lie within the 1080 by 1920 canvas, and starting j at i + 1 compares each
    // pair once and no part with itself.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect a = engine::LayoutRect(*parts[i]);
        EXPECT_GE(a.x, 0.0f) << parts[i]->Name();
        EXPECT_LE(a.x + a.width, 1080.0f) << parts[i]->Name();
        EXPECT_GE(a.y, 0.0f) << parts[i]->Name();
        EXPECT_LE(a.y + a.height, 1920.0f) << parts[i]->Name();
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const engine::Rect b = engine::LayoutRect(*parts[j]);
            // Two rectangles are apart if a gap exists on either axis. Shared edges count as
            // apart: a part ending at x = 100 and another starting at 100 pass.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << parts[i]->Name() << " and " << parts[j]->Name();
        }
    }
    std::vector<const engine::UIText*> texts;
    // Walks the whole tree under the panel with an explicit stack. Visibility is not tested, so
    // texts that are hidden at the moment must meet the minimum size too.
    std::vector<const engine::SceneObject*> stack{screen.panel};
    while (!stack.empty()) {
        const engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (const auto* text = o->Get<engine::UIText>()) {
            EXPECT_GE(text->fontSize, 36.0f) << o->Name();
        }
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
}

}  // namespace
}  // namespace content
