#include "content/screens/badges_screen.h"

// Layout of the 1020 x 1720 panel, which stands just clear of the banner advertisement, bottom
// edges in panel units:
//   1600  title, close                       1475  the pending-slot markers
//   1280  the four slots                     1200  how to carry a badge
//    900 / 610 / 320 / 30  the four rows of three badges
// Each upgrade panel and unlock menu covers the screen with a dimmed backdrop and a panel of
// its own; a press outside its buttons does nothing.

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/screens/screens.h"
#include "content/story/story.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/badges/badge.h"
#include "game/badges/badge_balance.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "game/progression/character_menu.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

using engine::SceneObject;
using engine::TextAlign;
using game::BadgesMenu;
using ui::At;
using ui::Decor;
using ui::Icon;
using ui::Label;
using ui::MenuButton;

constexpr float kPanelW = 1020.0f;
constexpr float kPanelH = 1720.0f;

using Row = game::badge_balance::BadgeDefinition;

// The stem of a badge's controls' names: its id capitalised ("OrbOfJump").
std::string ControlName(const Row& row) {
    std::string name(row.id);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// The slot pictures' names, by badge number − 1.
constexpr std::array<const char*, game::badge_number::count> kSlotImages{
    "orbOfJumpImage",         "orbOfBlinkImage",        "orbOfLifeImage",
    "bootsOfWarriorImage",    "amuletOfTrueSightImage", "shieldOfDeflectionImage",
    "shieldOfEvasionImage",   "shieldOfReductionImage", "healerDustOfBlinkImage",
    "stoneOfLifeHealthImage", "stoneOfLifeJumpImage",   "stoneOfLifeBlinkImage"};

// Takes the badge number itself, not the index: 3 gives "badge_3".
std::string BadgeIcon(int number) { return "badge_" + std::to_string(number); }

// Wraps a member function of the menu as a button handler. The menu is held by reference and must
// outlive the button; the member pointer is copied.
template <class F>
std::function<void()> On(BadgesMenu& menu, F op) {
    return [&menu, op] { (menu.*op)(); };
}

// A screen-wide overlay, hidden, that takes every press, with a panel in the middle.
SceneObject& Overlay(SceneObject& screen, std::string name, float w, float h, SceneObject*& panel) {
    SceneObject& overlay = ui::Fill(screen, std::move(name));
    ui::Image(overlay, palette::kDim);
    // Callers need both objects: `panel` receives the one that holds the contents, while the
    // returned overlay is the one to show and hide, backdrop included.
    panel = &ui::Panel(overlay, "Panel", w, h);
    overlay.SetActive(false);
    return overlay;
}

// Badge `row`'s upgrade panel, its level-up bound to the badge's BadgeUpgrade, which gets the
// panel's texts.
void BuildUpgradePanel(SceneObject& screen, BadgesMenu& menu, const Art& art, const Row& row) {
    const std::size_t i = static_cast<std::size_t>(row.number - 1);
    const std::string id(row.id);
    const std::string control = ControlName(row);
    game::BadgeUpgrade& upgrade = *menu.UpgradeOfNumber(row.number);
    game::Badge& badge = *upgrade.badge;
    SceneObject* panel = nullptr;
    SceneObject& overlay = Overlay(screen, id + "UpgradeMenu", 920.0f, 1120.0f, panel);
    ui::Title(*panel, std::string(row.name), 40.0f, 54.0f);
    Icon(At(*panel, "Icon", 360.0f, 790.0f, 200.0f, 200.0f), art.Get(BadgeIcon(row.number)));
    ui::Paragraph(Label(At(*panel, "Effect", 50.0f, 650.0f, 820.0f, 130.0f),
                        WrapText(row.effect, 34), 40.0f, palette::kText));
    if (row.ValueCount() > 0) {
        const bool twoValues = row.ValueCount() == 2;
        Label(At(*panel, "Value Label", 50.0f, 570.0f, 820.0f, 60.0f), std::string(row.valueLabel),
              40.0f, palette::kTextGold, true);
        SceneObject& now = At(*panel, "Now", 110.0f, 480.0f, 700.0f, 80.0f);
        Decor(now, palette::kInset);
        Label(At(now, "Label", 20.0f, 0.0f, 200.0f, 80.0f), "NOW", 40.0f, palette::kText, true,
              TextAlign::Left);
        upgrade.valueText[0] =
            &Label(At(now, id + "Value", 220.0f, 0.0f, twoValues ? 220.0f : 460.0f, 80.0f), "-",
                   52.0f, palette::kTextBright, true, TextAlign::Left);
        if (twoValues) {
            upgrade.valueText[1] = &Label(At(now, id + "SecondValue", 460.0f, 0.0f, 220.0f, 80.0f),
                                          "-", 52.0f, palette::kTextBright, true, TextAlign::Left);
        }
    }
    badge.nextLevelText = &Label(At(*panel, id + "NextLevelText", 50.0f, 390.0f, 820.0f, 70.0f), "",
                                 40.0f, palette::kTextGold, true);
    SceneObject& price = At(*panel, "Price", 260.0f, 250.0f, 400.0f, 100.0f);
    Decor(price, palette::kInset);
    Icon(ui::Place(price, "Icon", {0.0f, 0.5f}, {30.0f, 0.0f}, {70.0f, 70.0f}),
         art.Get("ui_crystal"));
    upgrade.upgradeCostText =
        &Label(At(price, id + "UpgradeCostText", 120.0f, 0.0f, 260.0f, 100.0f), "", 56.0f,
               palette::kTextBright, true, TextAlign::Left);
    engine::UIButton& buy = MenuButton(
        *panel, control + "LevelUp", 60.0f, 70.0f, 460.0f, 130.0f, "",
        [&upgrade] { upgrade.LevelUp(); }, 52.0f, ui::kLevelUpStyle);
    upgrade.upgradeText = buy.Object().FindChild("Label")->Get<engine::UIText>();
    MenuButton(*panel, "Close" + control + "UpgradeMenuButton", 560.0f, 70.0f, 300.0f, 130.0f,
               "CLOSE", On(menu, &BadgesMenu::CloseUpgradeMenus));
    badge.upgradeMenu = &overlay;
    badge.upgradeButton = &buy.Object();
    menu.upgradeMenu[i] = &overlay;
}

// Slots count from 1, like badges. There are two layouts: a slot with an entry in the price table
// can be bought, and one past the end of that table depends on the chosen character.
void BuildUnlockMenu(SceneObject& screen, BadgesMenu& menu, const Art& art, int slot) {
    SceneObject* panel = nullptr;
    SceneObject& overlay =
        Overlay(screen, "badgeSlot" + std::to_string(slot) + "UnlockMenu", 880.0f, 760.0f, panel);
    ui::Title(*panel, "SLOT " + std::to_string(slot), 40.0f, 64.0f);
    Icon(At(*panel, "Icon", 370.0f, 460.0f, 140.0f, 140.0f), art.Get("badge_lock"));
    // Shared by both layouts, so the close button has the same name whichever one is built.
    const std::string closeName = "CloseBadgeSlot" + std::to_string(slot) + "UnlockMenuButton";
    // Comparing with the table's size keeps the price lookup at slot − 1 inside the table.
    if (slot <= static_cast<int>(game::kBadgeSlotPrice.size())) {
        Label(At(*panel, "Text", 50.0f, 340.0f, 780.0f, 100.0f),
              "Buy this slot to carry\none more badge.", 40.0f, palette::kText);
        SceneObject& price = At(*panel, "Price", 240.0f, 210.0f, 400.0f, 100.0f);
        Decor(price, palette::kInset);
        Icon(ui::Place(price, "Icon", {0.0f, 0.5f}, {30.0f, 0.0f}, {70.0f, 70.0f}),
             art.Get("ui_crystal"));
        Label(At(price, "Amount", 120.0f, 0.0f, 260.0f, 100.0f),
              std::to_string(game::kBadgeSlotPrice[static_cast<std::size_t>(slot - 1)]), 56.0f,
              palette::kTextBright, true, TextAlign::Left);
        // Indexed like the prices, so the price table may not grow beyond these three entries
        // without a matching unlock method here.
        static constexpr std::array<void (BadgesMenu::*)(), 3> kBuy{&BadgesMenu::UnlockBadgeSlot1,
                                                                    &BadgesMenu::UnlockBadgeSlot2,
                                                                    &BadgesMenu::UnlockBadgeSlot3};
        MenuButton(*panel, "UnlockBadgeSlot" + std::to_string(slot), 60.0f, 60.0f, 440.0f, 120.0f,
                   "BUY", On(menu, kBuy[static_cast<std::size_t>(slot - 1)]), 52.0f,
                   ui::kLevelUpStyle);
        MenuButton(*panel, closeName, 540.0f, 60.0f, 280.0f, 120.0f, "CLOSE",
                   On(menu, &BadgesMenu::CloseUpgradeMenus));
    } else {
        // Names whichever character stands last in the table, so adding one at the end changes
        // this text.
        const std::string who(game::kCharacters[game::kCharacterCount - 1].name);
        Label(At(*panel, "Text", 50.0f, 250.0f, 780.0f, 180.0f),
              "This slot opens while\n" + who + " is your character.", 40.0f, palette::kText);
        MenuButton(*panel, closeName, 240.0f, 60.0f, 400.0f, 120.0f, "CLOSE",
                   On(menu, &BadgesMenu::CloseUpgradeMenus));
    }
    // Stored for both layouts, so the menu has an overlay to open for each slot.
    menu.badgeSlotUnlockMenu[static_cast<std::size_t>(slot - 1)] = &overlay;
}

// One badge of the grid: its picture, its name, the lock while not bought and its rank once
// bought ("RANK 3": its upgrade level, a word apart from a character's level).
void BuildBadgeButton(SceneObject& panel, BadgesMenu& menu, const Art& art, const Row& row) {
    const int number = row.number;
    const std::size_t i = static_cast<std::size_t>(number - 1);
    const float x = 40.0f + 320.0f * static_cast<float>(i % 3);
    const float y = 900.0f - 290.0f * static_cast<float>(i / 3);
    SceneObject& button = At(panel, ControlName(row) + "Button", x, y, 300.0f, 280.0f);
    ui::Button(button, ui::kSlotStyle, [&menu, number] { menu.BadgeTap(number); });
    Icon(At(button, "Icon", 110.0f, 142.0f, 80.0f, 80.0f), art.Get(BadgeIcon(number)));
    // Three lines at most ("STONE OF", "LIFE:", "HEALTH"), clear of the card's edge.
    Label(At(button, "Name", 6.0f, 10.0f, 288.0f, 128.0f), WrapText(row.name, 10), 36.0f,
          palette::kText, true);
    game::Badge& badge = *menu.BadgeOfNumber(number);
    SceneObject& lock = At(button, "lockImage", 124.0f, 224.0f, 52.0f, 52.0f);
    Icon(lock, art.Get("badge_lock"));
    badge.lockImage = &lock;
    SceneObject& level = At(button, "levelIndicator", 30.0f, 226.0f, 240.0f, 48.0f);
    Decor(level, palette::kLevelUp);
    Label(At(level, "Label", 8.0f, 0.0f, 122.0f, 48.0f), "RANK", 36.0f, palette::kTextBright, true,
          TextAlign::Right);
    badge.levelText = &Label(At(level, "levelText", 138.0f, 0.0f, 96.0f, 48.0f), "0", 36.0f,
                             palette::kTextBright, true, TextAlign::Left);
    badge.levelIndicator = &level;
}

}  // namespace

// Turns an existing object into a slot picture and adds no button, so the caller decides whether
// it can be tapped.
game::BadgeSlot& BadgeSlotWidget(SceneObject& o, const Art& art) {
    ui::Frame(o, palette::kTrim, palette::kInset, 8.0f);
    auto& slot = o.Add<game::BadgeSlot>();
    // All twelve pictures lie on top of one another, hidden, at index number − 1. Showing a badge
    // is then a matter of activating one of them, with nothing to create or load.
    for (int n = 1; n <= game::badge_number::count; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // These names do not all follow the field names: number 3, orbOfHealth, has
        // "orbOfLifeImage". Code that looks a picture up by name must use this table.
        SceneObject& image = ui::Fill(o, kSlotImages[i], 18.0f);
        Icon(image, art.Get(BadgeIcon(n)));
        image.SetActive(false);
        slot.image[i] = &image;
    }
    SceneObject& lock = ui::Fill(o, "lockImage", 30.0f);
    Icon(lock, art.Get("badge_lock"));
    // The lock and the label below are left active, unlike the pictures, so a new slot shows both
    // until something sets its state.
    slot.lockImage = &lock;
    // A word short enough for the pause menu's small copies, inside the frame.
    SceneObject& empty = ui::Fill(o, "emptyLabel", 8.0f);
    Label(empty, "NONE", 36.0f, palette::kTextDim, true);
    slot.emptyLabel = &empty;
    return slot;
}

void BuildBadgesMenu(SceneObject& canvas, game::UIManager& ui, const Art& art, BadgesMenu& menu) {
    SceneObject& screen = ScreenObject(canvas, "badgesMenu");
    ui.badgesMenu = &screen;
    SceneObject& panel =
        ui::Panel(screen, "Panel", kPanelW, kPanelH, ui::LiftOntoPanelFloor(kPanelH));
    Label(At(panel, "Title", 260.0f, 1600.0f, 500.0f, 110.0f), "BADGES", 72.0f, palette::kTextGold,
          true);
    MenuButton(panel, "CloseBadgesMenuButton", 880.0f, 1600.0f, 110.0f, 110.0f, "X",
               Call(ui, &game::UIManager::CloseBadgesMenu), 64.0f);
    Label(At(panel, "Carried", 60.0f, 1530.0f, 900.0f, 60.0f), "CARRIED BADGES", 40.0f,
          palette::kText, true);
    static constexpr std::array<void (BadgesMenu::*)(), game::kBadgeSlotCount> kSlotTaps{
        &BadgesMenu::BadgeSlot_1_Button, &BadgesMenu::BadgeSlot_2_Button,
        &BadgesMenu::BadgeSlot_3_Button, &BadgesMenu::BadgeSlot_4_Button};
    for (int n = 1; n <= game::kBadgeSlotCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const float x = 75.0f + 235.0f * static_cast<float>(i);
        SceneObject& o =
            At(panel, "BadgeSlot_" + std::to_string(n) + "_Button", x, 1280.0f, 190.0f, 190.0f);
        game::BadgeSlot& slot = BadgeSlotWidget(o, art);
        ui::Button(o, ui::kIconStyle, On(menu, kSlotTaps[i]));
        menu.badgeSlot[i] = &slot;
        SceneObject& marker =
            At(panel, "badgeSlotIndicator" + std::to_string(n), x + 55.0f, 1475.0f, 80.0f, 60.0f);
        Icon(marker, art.Get("badge_pending"));
        marker.SetActive(false);
        menu.badgeSlotIndicator[i] = &marker;
    }
    Label(At(panel, "Hint", 40.0f, 1200.0f, 940.0f, 70.0f),
          "Tap an empty slot, then a badge to carry it", 36.0f, palette::kText);
    for (const Row& row : game::badge_balance::kBadges) BuildBadgeButton(panel, menu, art, row);
    for (const Row& row : game::badge_balance::kBadges) BuildUpgradePanel(screen, menu, art, row);
    for (int slot = 1; slot <= game::kBadgeSlotCount; ++slot)
        BuildUnlockMenu(screen, menu, art, slot);
}

}  // namespace content::screens
