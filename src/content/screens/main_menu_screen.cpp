// The main menu. From the top: the three balances, the day/night toggle, the high score with
// the quit control, the title, the selected character standing in the landscape over its
// experience bar with the daily free energy beside it, the play button between TODAY'S TOWER and
// CODE, the eight sub-screen
// buttons in two columns, and (with --debug-menu) the debug panel above the strip kept free for
// a banner advertisement.
#include <array>
#include <string>

#include "content/art/art.h"
#include "content/screens/main_menu_scenery.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/progression/save_manager.h"
#include "game/shell/daily_tower.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using game::UIManager;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::MenuButton;
using ui::Readout;

void BuildBalances(SceneObject& menu, UIManager& ui, const Art& art) {
    SceneObject& bar = At(menu, "Balances", 20.0f, 1790.0f, 1040.0f, 110.0f);
    ui::Frame(bar, palette::kPanelEdge, palette::kPanel, 4.0f);
    // Each holds a balance of six characters (engine::FormatAmount), the energy with its " / 20".
    constexpr float kFont = 42.0f;
    ui.hud->mainMenuEnergyText = &Readout(bar, "Energy", art.Get("ui_energy"), 24.0f, 15.0f, 420.0f,
                                          80.0f, "mainMenuEnergyText", kFont);
    ui.hud->mainMenuCoinText = &Readout(bar, "Coins", art.Get("ui_coin"), 452.0f, 15.0f, 290.0f,
                                        80.0f, "mainMenuCoinText", kFont);
    ui.hud->mainMenuCrystalText = &Readout(bar, "Crystal", art.Get("ui_crystal"), 748.0f, 15.0f,
                                           284.0f, 80.0f, "mainMenuCrystalText", kFont);
}

void BuildTitle(SceneObject& menu, UIManager& ui) {
    ui.hud->mainMenuHighScoreText =
        &Label(At(menu, "mainMenuHighScoreText", 200.0f, 1690.0f, 680.0f, 80.0f), "HIGH SCORE: 0",
               52.0f, palette::kTextGold, true);
    MenuButton(menu, "QuitButton", 890.0f, 1696.0f, 170.0f, 70.0f, "QUIT",
               Call(ui, &UIManager::QuitButton), 40.0f);
    SceneObject& title = At(menu, "Title", 40.0f, 1490.0f, 1000.0f, 180.0f);
    // A dark copy offset down-right reads as the title's shadow.
    Label(At(title, "Shadow", 8.0f, -8.0f, 1000.0f, 180.0f), "Downspire", 150.0f,
          palette::kTitleShadow, true);
    Label(At(title, "Text", 0.0f, 0.0f, 1000.0f, 180.0f), "Downspire", 150.0f, palette::kTextGold,
          true);
}

MainMenuScreen BuildCharacter(SceneObject& menu, UIManager& ui, const Art& art) {
    MainMenuScreen screen;
    SceneObject& stage = At(menu, "Character", 340.0f, 1110.0f, 400.0f, 360.0f);
    Decor(ui::Place(stage, "Glow", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 420.0f}),
          palette::kMenuHeroGlow, art.Get("glow"));
    static constexpr std::array<const char*, 6> kNames{
        "mainMenuCharacterImage",     "mainMenuCharacterImageGreen",
        "mainMenuCharacterImageBlue", "mainMenuCharacterImageMerchant",
        "mainMenuCharacterImageRed",  "mainMenuCharacterImagePurple"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        SceneObject& image =
            ui::Place(stage, kNames[i], {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 336.0f});
        Icon(image, art.Get("hero" + std::to_string(i + 1) + "_idle_0"));
        image.SetActive(i == 0);
        screen.characterImage[i] = &image;
    }

    // The selected character's level ("LV", as on the character menu) beside its experience
    // toward the next token.
    Label(At(menu, "Level Label", 186.0f, 1020.0f, 66.0f, 84.0f), "LV", 40.0f, palette::kTextGold,
          true, engine::TextAlign::Right);
    SceneObject& level = At(menu, "Level", 258.0f, 1020.0f, 105.0f, 84.0f);
    ui::Frame(level, palette::kTrim, palette::kPanel, 5.0f);
    ui.hud->levelIndicatorText =
        &Label(ui::Fill(level, "levelIndicatorText"), "1", 40.0f, palette::kTextGold, true);
    SceneObject& token = ui::Place(level, "levelUpTokenAvailableIndicator", {1.0f, 1.0f},
                                   {14.0f, 14.0f}, {40.0f, 40.0f});
    Decor(token, palette::kAlert);
    Label(ui::Fill(token, "Mark"), "!", 36.0f, palette::kTextBright, true);
    ui.hud->levelUpTokenAvailableIndicator = &token;
    token.SetActive(false);

    const ui::Bar exp =
        ui::MakeBar(menu, {"expBar", "expBarBorder", "expBarBG", "expBarFill"}, 375.0f, 1044.0f,
                    game::kExpBarWidth, 36.0f, palette::kExp, game::kBarBorderExtra);
    ui.hud->expBar = exp.bar;
    ui.hud->expBarBorder = exp.border;
    ui.hud->expBarBG = exp.back;
    ui.hud->expBarFill = exp.fill;
    ui.hud->expBarSlider = exp.slider;
    Label(At(menu, "Exp Label", 700.0f, 1030.0f, 120.0f, 64.0f), "EXP", 36.0f, palette::kText, true,
          engine::TextAlign::Left);
    return screen;
}

void BuildButtons(SceneObject& menu, UIManager& ui, const Art& art) {
    engine::UIButton& play = MenuButton(menu, "RestartButton", 260.0f, 800.0f, 600.0f, 180.0f, "",
                                        Call(ui, &UIManager::RestartButton));
    SceneObject& playObject = play.Object();
    Label(At(playObject, "Play", 30.0f, 30.0f, 340.0f, 120.0f), "PLAY", 96.0f, palette::kButtonText,
          true);
    // A friend's tower: the run code on the clipboard (copied from their end-of-run menu).
    MenuButton(menu, "RunCodeButton", 875.0f, 820.0f, 160.0f, 140.0f, "CODE",
               Call(*ui.runSession, &game::RunSession::RunCodeButton), 44.0f);
    // The day's tower, the same for every player, beside PLAY on the side opposite CODE.
    game::DailyTower& daily = *ui.runSession->dailyTower;
    engine::UIButton& today = MenuButton(menu, "TodaysTowerButton", 30.0f, 800.0f, 215.0f, 180.0f,
                                         "", Call(daily, &game::DailyTower::TodaysTowerButton));
    Label(At(today.Object(), "Title", 6.0f, 66.0f, 203.0f, 108.0f), "TODAY'S\nTOWER", 36.0f,
          palette::kButtonText, true);
    daily.timeLeftText =
        &Label(At(today.Object(), "dailyTowerTimeLeftText", 6.0f, 10.0f, 203.0f, 52.0f), "", 36.0f,
               palette::kButtonText);
    ui.runSession->mainMenuRunCodeText =
        &Label(At(menu, "mainMenuRunCodeText", 50.0f, 985.0f, 980.0f, 50.0f), "", 36.0f,
               palette::kTextGold, true);
    SceneObject& cost = At(playObject, "Cost", 390.0f, 45.0f, 190.0f, 90.0f);
    Decor(cost, palette::kCostPlate);
    Icon(ui::Place(cost, "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 70.0f}),
         art.Get("ui_energy"));
    Label(At(cost, "Amount", 90.0f, 0.0f, 90.0f, 90.0f), "5", 60.0f, palette::kButtonText, true,
          engine::TextAlign::Left);

    struct SubScreenButton {
        const char* name;
        const char* label;
        void (UIManager::*open)();
    };
    static constexpr std::array<SubScreenButton, 8> kButtons{{
        {"OpenCharacterMenuButton", "CHARACTERS", &UIManager::OpenCharacterMenu},
        {"OpenBadgesMenuButton", "BADGES", &UIManager::OpenBadgesMenu},
        {"OpenPermenantUpgradesMenuButton", "UPGRADES", &UIManager::OpenPermenantUpgradesMenu},
        {"OpenStoryMenuButton", "STORY", &UIManager::OpenStoryMenu},
        {"OpenShopMenuButton", "SHOP", &UIManager::OpenShopMenu},
        {"OpenAchievementsMenuButton", "ACHIEVEMENTS", &UIManager::OpenAchievementsMenu},
        {"OpenLeaderboardButton", "LEADERBOARD", &UIManager::OpenLeaderboard},
        {"OpenSettingsMenuButton", "SETTINGS", &UIManager::OpenSettingsMenu},
    }};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const float x = i % 2 == 0 ? 50.0f : 560.0f;
        const float y = 650.0f - 125.0f * static_cast<float>(i / 2);
        MenuButton(menu, kButtons[i].name, x, y, 470.0f, 105.0f, kButtons[i].label,
                   Call(ui, kButtons[i].open), 44.0f);
    }
}

// The store's debugging commands, behind --debug-menu only. The balances they change are shown
// at once.
void BuildDebugPanel(SceneObject& menu, UIManager& ui, game::SaveManager& save) {
    SceneObject& panel = At(menu, "debugMenu", 40.0f, ui::kAdStrip + 12.0f, 1000.0f, 100.0f);
    Decor(panel, palette::kDebugPanel);
    Label(At(panel, "Label", 10.0f, 0.0f, 150.0f, 100.0f), "DEBUG", 36.0f, palette::kTextBright,
          true);
    struct DebugButton {
        const char* name;
        const char* label;
        void (game::SaveManager::*command)();
    };
    // The commands are SaveManager methods, not UIManager ones, so these buttons need their own
    // lambda instead of `Call(ui, ...)`.
    static constexpr std::array<DebugButton, 3> kCommands{{
        {"DeletePrefsButton", "DELETE", &game::SaveManager::DeletePrefs},
        {"WealthModeButton", "WEALTH", &game::SaveManager::WealthMode},
        {"PoorModeButton", "POOR", &game::SaveManager::PoorMode},
    }};
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        // The lambda outlives the loop, so it copies the command pointer instead of capturing `i`.
        // It holds `ui` and `save` by reference, and both must live as long as the button.
        MenuButton(
            panel, kCommands[i].name, 170.0f + 275.0f * static_cast<float>(i), 10.0f, 255.0f, 80.0f,
            kCommands[i].label,
            [&ui, &save, c = kCommands[i].command] {
                (save.*c)();
                // Has to follow the command; called before it, the texts would still show the old
                // balances.
                ui.CurrencyTextsUpdate();
            },
            40.0f);
    }
}

}  // namespace

// `save` may be null, which means a menu without the debug panel. The landscape comes first
// because later objects are drawn over it and because the toggle needs the manager it returns.
MainMenuScreen BuildMainMenu(SceneObject& canvas, UIManager& ui, const Art& art,
                             game::SaveManager* save) {
    SceneObject& menu = ScreenObject(canvas, "firstMainMenu");
    ui.firstMainMenu = &menu;
    // The valley at the foot of the tower, behind everything.
    game::MainMenuDayNightManager& dayNight = BuildMainMenuLandscape(menu, art);
    BuildBalances(menu, ui, art);
    BuildTitle(menu, ui);
    MainMenuScreen screen = BuildCharacter(menu, ui, art);
    BuildButtons(menu, ui, art);
    // Without a save manager the panel is not created at all, rather than created and hidden, so a
    // lookup of "debugMenu" finds nothing then.
    if (save) BuildDebugPanel(menu, ui, *save);
    // Writes the sun and moon icons into the manager that the landscape step made, so it cannot
    // run before that step.
    BuildDayNightToggle(menu, dayNight, art);
    screen.dayNight = &dayNight;
    // The button comes back with no press action. The caller gets it through `screen.freeEnergy`
    // and has to bind it, or a tap does nothing.
    screen.freeEnergy =
        BuildFreeEnergyOffer(menu, "TakeFreeEnergyPackageButton", 735.0f, 1130.0f, art);
    return screen;
}

}  // namespace content::screens
