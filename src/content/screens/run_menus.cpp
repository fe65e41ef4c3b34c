// The menus of a run: pause, end of run and the merchant, over a dimmed backdrop; the
// not-enough menus over whatever screen opened them; the loading screen over everything.
#include <array>
#include <string>

#include "content/art/art.h"
#include "content/screens/badges_screen.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "game/badges/badges_menu.h"
#include "game/balances/currency_manager.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_records.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"
#include "game/shop/merchant.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using game::UIManager;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::MenuButton;
using ui::Panel;
using ui::Title;

// A row of a menu panel: an icon, a label and a value text named `textName`.
engine::UIText* StatRow(SceneObject& panel, const Art& art, const char* icon, const char* label,
                        float y, const char* textName) {
    // The row takes its width from the panel less 70 units on each side: 760 in the 900 wide pause
    // panel, 800 in the 940 wide end-of-run panel. The panel must have a UIRect, since the pointer
    // is used unchecked. The row object is named after its label, so two rows of one panel should
    // not share a label.
    SceneObject& row =
        At(panel, label, 70.0f, y, panel.Get<engine::UIRect>()->sizeDelta.x - 140.0f, 90.0f);
    Decor(row, palette::kInset);
    Icon(ui::Place(row, "Icon", {0.0f, 0.5f}, {16.0f, 0.0f}, {70.0f, 70.0f}), art.Get(icon));
    Label(At(row, "Label", 110.0f, 0.0f, 330.0f, 90.0f), label, 44.0f, palette::kText, true,
          TextAlign::Left);
    // The value box is placed from the right edge and ends 20 units inside it. In a 760 wide row
    // it spans 460 to 740, clear of the label, which ends at 440. A row narrower than 740 would
    // make the two overlap.
    const float w = row.Get<engine::UIRect>()->sizeDelta.x;
    return &Label(At(row, textName, w - 300.0f, 0.0f, 280.0f, 90.0f), "0", 52.0f,
                  palette::kTextBright, true, TextAlign::Right);
}

}  // namespace

void BuildPauseMenu(SceneObject& canvas, UIManager& ui, const Art& art) {
    SceneObject& menu = ScreenObject(canvas, "pauseMenu", true);
    ui.pauseMenu = &menu;
    SceneObject& panel = Panel(menu, "Pause Panel", 900.0f, 1440.0f, 60.0f);
    Title(panel, "PAUSED");
    ui.hud->pauseMenuFloorText =
        &Label(At(panel, "pauseMenuFloorText", 60.0f, 1180.0f, 780.0f, 90.0f), "Floor: 0", 60.0f,
               palette::kText, true);
    // The carried badges, as the badges screen's slots show them; nothing here can be tapped.
    SceneObject& badges = At(panel, "Carried Badges", 70.0f, 985.0f, 760.0f, 170.0f);
    Decor(badges, palette::kInset);
    Label(At(badges, "Label", 16.0f, 0.0f, 176.0f, 170.0f), "BADGES", 36.0f, palette::kTextGold,
          true, TextAlign::Left);
    game::BadgesMenu& badgesMenu = *ui.badgesMenuLogic;
    // Each slot wide enough for its "NONE" inside the frame.
    for (std::size_t i = 0; i < badgesMenu.pauseMenuBadgeSlot.size(); ++i) {
        SceneObject& slot = At(badges, "pauseMenuBadgeSlot_" + std::to_string(i + 1),
                               198.0f + 140.0f * static_cast<float>(i), 16.0f, 138.0f, 138.0f);
        badgesMenu.pauseMenuBadgeSlot[i] = &BadgeSlotWidget(slot, art);
    }
    ui.hud->pauseMenuHealthText =
        StatRow(panel, art, "ui_heart", "HEALTH", 860.0f, "pauseMenuHealthText");
    ui.hud->pauseMenuJumpText =
        StatRow(panel, art, "ui_jump", "JUMPS", 755.0f, "pauseMenuJumpText");
    ui.hud->pauseMenuBlinkText =
        StatRow(panel, art, "ui_blink_right", "BLINK", 650.0f, "pauseMenuBlinkText");
    ui.hud->pauseMenuCoinText =
        StatRow(panel, art, "ui_coin", "COINS", 545.0f, "pauseMenuCoinText");
    ui.hud->pauseMenuCrystalText =
        StatRow(panel, art, "ui_crystal", "CRYSTAL", 440.0f, "pauseMenuCrystalText");
    MenuButton(panel, "ContinueButton", 150.0f, 220.0f, 600.0f, 150.0f, "CONTINUE",
               Call(ui, &UIManager::ContinueButton), 60.0f);
    MenuButton(panel, "EndGameButton", 250.0f, 70.0f, 400.0f, 110.0f, "GIVE UP",
               Call(*ui.runSession, &game::RunSession::EndGameButton), 44.0f, ui::kDangerStyle);
}

void BuildEndGameMenu(SceneObject& canvas, UIManager& ui, const Art& art) {
    SceneObject& menu = ScreenObject(canvas, "endGameMenu", true);
    ui.endGameMenu = &menu;
    // The HUD is hidden by now, so the panel may reach up over its band.
    // Taller than the other menus, for the list of what the banking pays: everything above the
    // second chances is lifted by kEarnedBand.
    constexpr float kEarnedBand = 140.0f;
    SceneObject& panel = Panel(menu, "End Game Panel", 940.0f, 1740.0f, 70.0f);
    Title(panel, "THE RUN IS OVER");
    // The code that gives a friend this tower (the main menu's CODE button); a tap copies it.
    SceneObject& code = At(panel, "CopyRunCodeButton", 60.0f, 1385.0f + kEarnedBand, 820.0f, 60.0f);
    ui::Button(code, ui::kSlotStyle, Call(*ui.runSession, &game::RunSession::CopyRunCodeButton));
    ui.runSession->endGameMenuRunCodeText =
        &Label(At(code, "endGameMenuRunCodeText", 0.0f, 0.0f, 820.0f, 60.0f), "RUN CODE", 38.0f,
               palette::kTextGold, true);
    ui.hud->endGameMenuFloorText =
        &Label(At(panel, "endGameMenuFloorText", 60.0f, 1282.0f + kEarnedBand, 820.0f, 96.0f),
               "SCORE: 0", 84.0f, palette::kTextBright, true);
    game::RunRecords& records = *ui.runSession->runRecords;
    records.endGameMenuDepthText =
        &Label(At(panel, "endGameMenuDepthText", 60.0f, 1142.0f + kEarnedBand, 820.0f, 76.0f),
               "FLOOR 1", 64.0f, palette::kTextBright, true);
    // Under each value, either where its record stands or, in gold, that the run beat it.
    struct Record {
        const char* standing;
        const char* newBest;
        const char* mark;
        float y;
    };
    static constexpr std::array<Record, game::kRunRecordCount> kRecords{{
        {"endGameMenuHighScoreText", "endGameMenuNewHighScore", "NEW HIGH SCORE!", 1234.0f},
        {"endGameMenuBestFloorText", "endGameMenuNewBestFloor", "NEW BEST FLOOR!", 1092.0f},
    }};
    for (std::size_t i = 0; i < kRecords.size(); ++i) {
        const Record& r = kRecords[i];
        game::RunRecordWidgets& widgets = records.record[i];
        widgets.standing = &Label(At(panel, r.standing, 60.0f, r.y + kEarnedBand, 820.0f, 48.0f),
                                  "", 38.0f, palette::kText, true);
        SceneObject& mark = At(panel, r.newBest, 60.0f, r.y + kEarnedBand, 820.0f, 48.0f);
        Label(mark, r.mark, 44.0f, palette::kTextGold, true);
        mark.SetActive(false);
        widgets.newBest = &mark;
    }
    ui.hud->endGameMenuCoinText =
        StatRow(panel, art, "ui_coin", "COINS", 980.0f + kEarnedBand, "endGameMenuCoinText");
    ui.hud->endGameMenuCrystalText = StatRow(panel, art, "ui_crystal", "CRYSTAL",
                                             882.0f + kEarnedBand, "endGameMenuCrystalText");
    ui.hud->endGameMenuBookText =
        StatRow(panel, art, "ui_book", "BOOKS", 784.0f + kEarnedBand, "endGameMenuBookText");

    // Three lines (game::kEarnedLines) of 34 units in the band between the takings and the
    // second chances.
    ui.runSession->endGameMenuEarnedText =
        &Label(At(panel, "endGameMenuEarnedText", 70.0f, 770.0f, 800.0f, 150.0f), "", 34.0f,
               palette::kTextGold, true, TextAlign::Left);
    Label(At(panel, "Second Chance", 60.0f, 700.0f, 820.0f, 64.0f), "SECOND CHANCE", 44.0f,
          palette::kTextGold, true);
    // Each stone shows its badge's picture while it can be taken.
    struct Stone {
        const char* name;
        const char* icon;
        const char* caption;
        void (game::RunSession::*restart)();
    };
    static constexpr std::array<Stone, game::kStoneOfLifeCount> kStones{{
        {"stoneOfLifeHealth", "badge_10", "HEALTH", &game::RunSession::RestartStoneOfLifeHealth},
        {"stoneOfLifeJump", "badge_11", "JUMP", &game::RunSession::RestartStoneOfLifeJump},
        {"stoneOfLifeBlink", "badge_12", "BLINK", &game::RunSession::RestartStoneOfLifeBlink},
    }};
    for (std::size_t i = 0; i < kStones.size(); ++i) {
        const std::string name = kStones[i].name;
        const float x = 130.0f + 250.0f * static_cast<float>(i);
        SceneObject& o = At(panel, name + "Button", x, 500.0f, 180.0f, 180.0f);
        Label(At(panel, std::string(kStones[i].caption) + " Caption", x - 20.0f, 440.0f, 220.0f,
                 50.0f),
              kStones[i].caption, 36.0f, palette::kText, true);
        game::StoneOfLifeWidgets& widgets = ui.runSession->stoneOfLife[i];
        widgets.button = &ui::Button(o, ui::kChoiceStyle, Call(*ui.runSession, kStones[i].restart));
        widgets.bg = &Decor(ui::Fill(o, name + "BG", 8.0f), palette::kStoneMissing);
        widgets.image =
            &Decor(ui::Place(o, name + "Image", {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}),
                   palette::kStoneMissing, art.Get(kStones[i].icon));
        // Over the black face of a stone that cannot be taken: why not.
        widgets.status = &Label(ui::Fill(o, name + "Status", 12.0f), "NO\nSTONE", 36.0f,
                                palette::kTextDim, true);
    }
    MenuButton(panel, "EndGameMenuRestartButton", 120.0f, 240.0f, 700.0f, 160.0f, "",
               Call(*ui.runSession, &game::RunSession::EndGameMenuRestartButton));
    if (SceneObject* restart = panel.FindChild("EndGameMenuRestartButton")) {
        Label(At(*restart, "Text", 30.0f, 20.0f, 460.0f, 120.0f), "PLAY AGAIN", 56.0f,
              palette::kButtonText, true);
        Icon(ui::Place(*restart, "Icon", {0.0f, 0.5f}, {500.0f, 0.0f}, {70.0f, 70.0f}),
             art.Get("ui_energy"));
        Label(At(*restart, "Cost", 580.0f, 20.0f, 90.0f, 120.0f), "5", 60.0f, palette::kButtonText,
              true, TextAlign::Left);
    }
    MenuButton(panel, "EndGameMenuHomeButton", 80.0f, 70.0f, 370.0f, 120.0f, "HOME",
               Call(*ui.runSession, &game::RunSession::EndGameMenuHomeButton), 52.0f);
    MenuButton(panel, "WatchLastSecondsButton", 490.0f, 70.0f, 370.0f, 120.0f, "LAST 10 S",
               Call(*ui.runSession, &game::RunSession::WatchLastSecondsButton), 44.0f);
}

game::Merchant& BuildMerchantMenu(SceneObject& canvas, UIManager& ui, const Art& art) {
    SceneObject& menu = ScreenObject(canvas, "merchantMenu", true);
    ui.merchantMenu = &menu;
    auto& merchant = menu.Add<game::Merchant>();
    SceneObject& panel = Panel(menu, "Merchant Panel", 940.0f, 1300.0f, 60.0f);
    Title(panel, "MERCHANT");
    Icon(ui::Place(panel, "Merchant Image", {0.5f, 1.0f}, {0.0f, -150.0f}, {180.0f, 234.0f}),
         art.Get("merchant_0"));
    Label(At(panel, "Your Coins Label", 60.0f, 835.0f, 820.0f, 60.0f),
          "Pay with the coins of this run", 40.0f, palette::kText);
    struct Offer {
        const char* name;
        const char* icon;
        const char* title;
        void (game::RunSession::*buy)();
    };
    static constexpr std::array<Offer, game::Merchant::kOffers> kOffers{{
        {"IncreaseHealthButton", "ui_heart", "+3 HEALTH", &game::RunSession::IncreaseHealthButton},
        {"IncreaseJumpCountMoreButton", "ui_jump", "+2 MAX JUMPS",
         &game::RunSession::IncreaseJumpCountMoreButton},
        {"DecreaseBlinkCooldownButton", "ui_blink_right", "FASTER BLINK",
         &game::RunSession::DecreaseBlinkCooldownButton},
    }};
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        SceneObject& o = At(panel, kOffers[i].name, 60.0f, 660.0f - 190.0f * static_cast<float>(i),
                            820.0f, 170.0f);
        ui::ChoiceButton(o, palette::kInset, Call(*ui.runSession, kOffers[i].buy));
        Icon(ui::Place(o, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, {110.0f, 110.0f}),
             art.Get(kOffers[i].icon));
        // The title and the blink's cooldown, now and after, stop short of the price's coin.
        Label(At(o, "Title", 160.0f, 85.0f, 400.0f, 70.0f), kOffers[i].title, 44.0f,
              palette::kTextGold, true, TextAlign::Left);
        if (i == 2) {
            merchant.blinkCooldownText =
                &Label(At(o, "blinkCooldownText", 160.0f, 20.0f, 400.0f, 60.0f), "", 40.0f,
                       palette::kTextBright, true, TextAlign::Left);
        }
        Icon(ui::Place(o, "Coin", {1.0f, 0.5f}, {-190.0f, 0.0f}, {64.0f, 64.0f}),
             art.Get("ui_coin"));
        merchant.costText[i] =
            &Label(At(o, "cost" + std::to_string(i + 1) + "Text", 640.0f, 45.0f, 160.0f, 80.0f), "",
                   56.0f, palette::kTextBright, true, TextAlign::Left);
    }
    MenuButton(panel, "MerchantContinueButton", 220.0f, 60.0f, 500.0f, 120.0f, "LEAVE",
               Call(ui, &UIManager::ContinueButton), 52.0f);
    return merchant;
}

void BuildNotEnoughMenus(SceneObject& canvas, UIManager& ui, const Art& art) {
    struct NotEnough {
        const char* name;
        const char* title;
        const char* icon;
        const char* amountName;
        const char* amount;
        const char* closeName;
        engine::Required<engine::SceneObject*> UIManager::*screen;
        engine::Required<engine::UIText*> UIManager::*amountText;
        void (UIManager::*close)();
    };
    static constexpr std::array<NotEnough, 2> kMenus{{
        {"notEnoughEnergyMenu", "NOT ENOUGH ENERGY", "ui_energy", "notEnoughEnergyMenuAmountText",
         "5", "CloseNotEnoughtEnergyMenuButton", &UIManager::notEnoughEnergyMenu,
         &UIManager::notEnoughEnergyMenuAmountText, &UIManager::CloseNotEnoughtEnergyMenu},
        {"notEnoughCrystalMenu", "NOT ENOUGH CRYSTAL", "ui_crystal",
         "notEnoughCrystalMenuAmountText", "0", "CloseNotEnoughtCrystalMenuButton",
         &UIManager::notEnoughCrystalMenu, &UIManager::notEnoughCrystalMenuAmountText,
         &UIManager::CloseNotEnoughtCrystalMenu},
    }};
    for (const NotEnough& m : kMenus) {
        SceneObject& menu = ScreenObject(canvas, m.name, true);
        ui.*m.screen = &menu;
        // Lifted clear of the main menu's button rows, so that its edge cuts through no label.
        SceneObject& panel = Panel(menu, "Panel", 960.0f, 640.0f, 140.0f);
        Title(panel, m.title, 40.0f, 60.0f);
        Label(At(panel, "Needed", 60.0f, 370.0f, 840.0f, 70.0f), "You need", 44.0f, palette::kText);
        SceneObject& amount = At(panel, "Amount", 280.0f, 250.0f, 400.0f, 110.0f);
        Decor(amount, palette::kInset);
        Icon(ui::Place(amount, "Icon", {0.0f, 0.5f}, {30.0f, 0.0f}, {84.0f, 84.0f}),
             art.Get(m.icon));
        ui.*m.amountText = &Label(At(amount, m.amountName, 140.0f, 0.0f, 240.0f, 110.0f), m.amount,
                                  72.0f, palette::kTextBright, true, TextAlign::Left);
        MenuButton(panel, m.closeName, 280.0f, 60.0f, 400.0f, 120.0f, "CLOSE", Call(ui, m.close),
                   52.0f);
    }
}

// Takes no art, because the screen consists of two texts only. To lie over other screens on the
// same canvas it has to be built after them.
void BuildLoadingScreen(SceneObject& canvas, UIManager& ui) {
    SceneObject& loading = ScreenObject(canvas, "loadingScreen");
    // Both texts are placed from the centre of the screen. The title covers 30 to 210 above it and
    // the line below covers 10 to 110 under it, which leaves 40 units between.
    Label(ui::Place(loading, "Title", {0.5f, 0.5f}, {0.0f, 120.0f}, {1000.0f, 180.0f}), "Downspire",
          130.0f, palette::kTextGold, true);
    // The ellipsis is a single character outside ASCII, so the font needs a glyph for it and the
    // source must keep its encoding.
    Label(ui::Place(loading, "Loading Text", {0.5f, 0.5f}, {0.0f, -60.0f}, {900.0f, 100.0f}),
          "Building the tower…", 56.0f, palette::kText, true);
    ui.loadingScreen = &loading;
}

}  // namespace content::screens
