// The shop. The screen leaves the main menu's balances showing above it, so every grant is seen
// the moment it lands, and keeps the banner strip at the bottom free. Each offer is a card: a
// picture of what it gives, the amount, and what it costs (an advertisement, a price, or a
// purchase). A card opens its reward menu, a panel over the shop that says in words what the
// player gets and confirms it; every control of a reward menu also closes it.
//
// The twelve packages are bought through the payment platform. This build ships none: then
// their cards say so, take no press, and one line of the shop tells why. With the simulated
// platform a package's confirmation hands over to the platform's own panel, which charges
// nothing.
#include "content/screens/shop_screen.h"

#include <array>
#include <string>

#include "content/art/art.h"
#include "content/screens/screens.h"
#include "content/ui/ui_kit.h"
#include "engine/core/number_text.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/shell/ui_manager.h"
#include "game/shop/reward_menu.h"
#include "game/shop/reward_offers.h"
#include "game/shop/shop_menu.h"

namespace content::screens {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using game::Currency;
using game::ShopMenu;

using ui::At;
using ui::Decor;
using ui::Label;
using ui::MenuButton;
namespace palette = content::palette;

using ShopOp = void (ShopMenu::*)();

// The controls and words of one reward menu type, by type − 1.
struct RewardScreen {
    // Names the card's object in the shop; `offer` runs when that card is pressed.
    const char* offerName;
    ShopOp offer;
    // Names the confirming button in the reward menu; `confirm` runs before the menu closes.
    const char* confirmName;
    ShopOp confirm;
    const char* declineName;  // the conversions' decline control; null elsewhere
    ShopOp decline;
    const char* title;
};

// A row's place is its type: 1 to 3 are the free offers, 4 to 6 the conversions, 7 to 12 the
// energy packages and 13 to 18 the crystal ones. Card and RewardMenuScreen look rows up by type −
// 1 and combine them with RewardOfferOf(type), so a row out of place would pair one offer's
// buttons with another's picture and amounts.
constexpr std::array<RewardScreen, game::kRewardMenuTypeCount> kRewardScreens{{
    {"GainEnergyButton", &ShopMenu::GainEnergyButton, "FreeEnergyOkButton",
     &ShopMenu::FreeEnergyOkButton, nullptr, nullptr, "FREE ENERGY"},
    {"GainCoinButton", &ShopMenu::GainCoinButton, "FreeCoinsOkButton", &ShopMenu::FreeCoinsOkButton,
     nullptr, nullptr, "FREE COINS"},
    {"GainCrystalButton", &ShopMenu::GainCrystalButton, "FreeCrystalOkButton",
     &ShopMenu::FreeCrystalOkButton, nullptr, nullptr, "FREE CRYSTAL"},
    {"ConvertCoinToCrystalButton", &ShopMenu::ConvertCoinToCrystalButton,
     "ConvertCoinToCrystalAcceptButton", &ShopMenu::ConvertCoinToCrystalAcceptButton,
     "ConvertCoinToCrystalDeclineButton", &ShopMenu::ConvertCoinToCrystalDeclineButton,
     "COINS TO CRYSTAL"},
    {"ConvertCoinToEnergyButton", &ShopMenu::ConvertCoinToEnergyButton,
     "ConvertCoinToEnergyAcceptButton", &ShopMenu::ConvertCoinToEnergyAcceptButton,
     "ConvertCoinToEnergyDeclineButton", &ShopMenu::ConvertCoinToEnergyDeclineButton,
     "COINS TO ENERGY"},
    {"ConvertCrystalToEnergyButton", &ShopMenu::ConvertCrystalToEnergyButton,
     "ConvertCrystalToEnergyAcceptButton", &ShopMenu::ConvertCrystalToEnergyAcceptButton,
     "ConvertCrystalToEnergyDeclineButton", &ShopMenu::ConvertCrystalToEnergyDeclineButton,
     "CRYSTAL TO ENERGY"},
    {"BuyEnergyPackage1Button", &ShopMenu::BuyEnergyPackage1Button, "BuyEnergyPackage1_OkButton",
     &ShopMenu::BuyEnergyPackage1_OkButton, nullptr, nullptr, "ENERGY POUCH"},
    {"BuyEnergyPackage2Button", &ShopMenu::BuyEnergyPackage2Button, "BuyEnergyPackage2_OkButton",
     &ShopMenu::BuyEnergyPackage2_OkButton, nullptr, nullptr, "ENERGY SACK"},
    {"BuyEnergyPackage3Button", &ShopMenu::BuyEnergyPackage3Button, "BuyEnergyPackage3_OkButton",
     &ShopMenu::BuyEnergyPackage3_OkButton, nullptr, nullptr, "ENERGY CRATE"},
    {"BuyEnergyPackage4Button", &ShopMenu::BuyEnergyPackage4Button, "BuyEnergyPackage4_OkButton",
     &ShopMenu::BuyEnergyPackage4_OkButton, nullptr, nullptr, "ENERGY BARREL"},
    {"BuyEnergyPackage5Button", &ShopMenu::BuyEnergyPackage5Button, "BuyEnergyPackage5_OkButton",
     &ShopMenu::BuyEnergyPackage5_OkButton, nullptr, nullptr, "ENERGY CHEST"},
    {"BuyEnergyPackage6Button", &ShopMenu::BuyEnergyPackage6Button, "BuyEnergyPackage6_OkButton",
     &ShopMenu::BuyEnergyPackage6_OkButton, nullptr, nullptr, "ENERGY VAULT"},
    {"BuyCrystalPackage1Button", &ShopMenu::BuyCrystalPackage1Button, "BuyCrystalPackage1_OkButton",
     &ShopMenu::BuyCrystalPackage1_OkButton, nullptr, nullptr, "CRYSTAL POUCH"},
    {"BuyCrystalPackage2Button", &ShopMenu::BuyCrystalPackage2Button, "BuyCrystalPackage2_OkButton",
     &ShopMenu::BuyCrystalPackage2_OkButton, nullptr, nullptr, "CRYSTAL SACK"},
    {"BuyCrystalPackage3Button", &ShopMenu::BuyCrystalPackage3Button, "BuyCrystalPackage3_OkButton",
     &ShopMenu::BuyCrystalPackage3_OkButton, nullptr, nullptr, "CRYSTAL CRATE"},
    {"BuyCrystalPackage4Button", &ShopMenu::BuyCrystalPackage4Button, "BuyCrystalPackage4_OkButton",
     &ShopMenu::BuyCrystalPackage4_OkButton, nullptr, nullptr, "CRYSTAL BARREL"},
    {"BuyCrystalPackage5Button", &ShopMenu::BuyCrystalPackage5Button, "BuyCrystalPackage5_OkButton",
     &ShopMenu::BuyCrystalPackage5_OkButton, nullptr, nullptr, "CRYSTAL CHEST"},
    {"BuyCrystalPackage6Button", &ShopMenu::BuyCrystalPackage6Button, "BuyCrystalPackage6_OkButton",
     &ShopMenu::BuyCrystalPackage6_OkButton, nullptr, nullptr, "CRYSTAL VAULT"},
}};

// Leaves 20 units free on each side of the 1080-wide canvas.
constexpr float kPanelWidth = 1040.0f;
constexpr float kPanelBottom = ui::kPanelFloor;
constexpr float kPanelTop = 1775.0f;  // below the main menu's balances
// Three cards and two gaps take 3 x 316 + 2 x 16 = 980 of the panel's 1040, which leaves a margin
// of 30 at each side, in line with the section headers.
constexpr float kCardWidth = 316.0f;
// Card divides this height by fixed numbers for cost, picture and gain, so a change here means
// changing those too.
constexpr float kCardHeight = 160.0f;
// Used between the columns and also below each row.
constexpr float kCardGap = 16.0f;

// The icon and the word of each currency, by Currency.
constexpr std::array<const char*, static_cast<std::size_t>(Currency::Count)> kIcons{
    "ui_energy", "ui_coin", "ui_crystal", "ui_book"};
constexpr std::array<const char*, static_cast<std::size_t>(Currency::Count)> kWords{
    "energy", "coins", "crystal", "books"};

// The currency must be a real one: Count would index one past the end of the table, here and in
// WordOf.
const char* IconOf(Currency currency) { return kIcons[static_cast<std::size_t>(currency)]; }
const char* WordOf(Currency currency) { return kWords[static_cast<std::size_t>(currency)]; }

bool IsConversion(int type) { return type >= 4 && type <= 6; }

// A pile of `count` icons centred in `o`, each a little behind the one before: the bigger the
// package, the taller the heap.
void Pile(SceneObject& o, const Art& art, const char* icon, int count, float size) {
    // Neighbours overlap, as the step is less than half an icon. With size 64 and three icons the
    // step is 26.88 and the width 117.76, so the centres lie at -26.88, 0 and 26.88 from the
    // middle of `o`.
    const float step = size * 0.42f;
    const float width = size + step * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2.0f + size / 2.0f + step * static_cast<float>(i);
        // Even icons sit lower and odd ones higher, by 0.12 of the size: 7.68 units at size 64.
        const float y = (i % 2 == 0 ? -1.0f : 1.0f) * size * 0.12f;
        ui::Icon(ui::Place(o, "Icon " + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, {size, size}),
                 art.Get(icon));
    }
}

// The picture of what a type gives, in `o`: a pile of the currency it grants, and for a
// conversion what it takes beside an arrow.
void Picture(SceneObject& o, const Art& art, int type, float size) {
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    if (IsConversion(type) || type < game::kFirstInstantRewardMenuType) {
        // An advertisement or a price, turned into the gain.
        SceneObject& from = ui::Place(o, "From", {0.25f, 0.5f}, {0.0f, 0.0f}, {size, size});
        const bool free = type < game::kFirstInstantRewardMenuType;
        Pile(from, art, free ? "ui_ad" : IconOf(offer.priceCurrency), 1, size);
        Label(ui::Place(o, "Arrow", {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}), ">", size * 0.7f,
              palette::kTextGold, true);
        SceneObject& to = ui::Place(o, "To", {0.75f, 0.5f}, {0.0f, 0.0f}, {size, size});
        Pile(to, art, IconOf(offer.gainCurrency), 1, size);
        return;
    }
    const int heap = game::IsPackage(type) ? 1 + (type - 7) % 6 : 1;
    Pile(o, art, IconOf(offer.gainCurrency), heap, size);
}

// What the card says it costs.
std::string CostText(int type, bool purchases) {
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    if (type < game::kFirstInstantRewardMenuType) return "WATCH AD";
    if (IsConversion(type)) {
        return engine::FormatNumber(offer.price) + " " + WordOf(offer.priceCurrency);
    }
    return purchases ? "SIMULATED" : "NOT SOLD";
}

std::string GainText(int type) {
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    // The number stands without its currency's word, because the card's picture already shows the
    // icon.
    return "+" + engine::FormatNumber(offer.gain);
}

engine::UIButton& Card(SceneObject& parent, const Art& art, int type, float x, float y,
                       ShopMenu& shop) {
    const bool purchases = shop.PurchasesAvailable();
    const RewardScreen& r = kRewardScreens[static_cast<std::size_t>(type - 1)];
    SceneObject& card = At(parent, r.offerName, x, y, kCardWidth, kCardHeight);
    auto& button = card.Add<engine::UIButton>();
    button.normalColor = palette::kCard;
    button.pressedColor = palette::kCardPressed;
    button.onClick = [&shop, op = r.offer] { (shop.*op)(); };
    button.interactable = !game::IsPackage(type) || purchases;
    // What it costs along the top, the picture, and what it gives along the bottom.
    const Color costColor = type < game::kFirstInstantRewardMenuType ? palette::kAdText
                            : game::IsPackage(type)                  ? palette::kSimulatedText
                                                                     : palette::kTextGold;
    Label(At(card, "Cost", 10.0f, 116.0f, kCardWidth - 20.0f, 40.0f), CostText(type, purchases),
          36.0f, costColor, true);
    SceneObject& picture = At(card, "Picture", 8.0f, 48.0f, kCardWidth - 16.0f, 68.0f);
    Picture(picture, art, type, 64.0f);
    Label(At(card, "Gain", 10.0f, 9.0f, kCardWidth - 20.0f, 40.0f), GainText(type), 40.0f,
          palette::kTextBright, true);
    return button;
}

// Draws a header line below `top`, with the note right-aligned on the same line if there is one,
// and returns the height where the content beneath starts. With a top of 1000 the header spans 944
// to 1000 and the result is 936.
float Section(SceneObject& panel, const char* title, const char* note, float top) {
    Label(At(panel, std::string(title) + " Header", 30.0f, top - 56.0f, 380.0f, 56.0f), title,
          44.0f, palette::kTextGold, true, TextAlign::Left);
    if (note) {
        Label(At(panel, std::string(title) + " Note", 420.0f, top - 56.0f, kPanelWidth - 450.0f,
                 56.0f),
              note, 36.0f, palette::kSimulatedText, true, TextAlign::Right);
    }
    return top - 56.0f - 8.0f;
}

// A row of three cards, types first … first + 2, under `top`; returns the row's bottom.
float CardRow(SceneObject& panel, const Art& art, ShopMenu& shop, int first, float top) {
    // Centres the row: (1040 - 948 - 32) / 2 = 30, so the cards start at 30, 362 and 694 and the
    // last ends at 1010.
    const float left = (kPanelWidth - 3.0f * kCardWidth - 2.0f * kCardGap) / 2.0f;
    for (int i = 0; i < 3; ++i) {
        Card(panel, art, first + i, left + static_cast<float>(i) * (kCardWidth + kCardGap),
             top - kCardHeight, shop);
    }
    // The gap is already taken off, so the result can be passed straight on as the next top: a row
    // under 936 has its cards at 776 and returns 760.
    return top - kCardHeight - kCardGap;
}

// What a reward menu tells the player, in plain words: two lines each.
struct TwoLines {
    // Each part goes into a label of its own, so the texts are broken by hand to fit; an empty
    // `second` means a single line.
    std::string first;
    std::string second;
};

// The gain is worded once and shared by all three kinds, so only the sentence around it depends on
// the type.
TwoLines Explanation(int type) {
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    const std::string gain = engine::FormatNumber(offer.gain) + " " + WordOf(offer.gainCurrency);
    if (type < game::kFirstInstantRewardMenuType)
        return {"Thanks for watching!", "Take " + gain + "."};
    if (IsConversion(type)) {
        return {"Trade " + engine::FormatNumber(offer.price) + " " + WordOf(offer.priceCurrency),
                "for " + gain + "."};
    }
    return {"A package of", gain + "."};
}

TwoLines FinePrint(int type) {
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    if (type < game::kFirstInstantRewardMenuType) return {"Added when you press OK.", ""};
    if (IsConversion(type)) {
        return {"You need at least " + engine::FormatNumber(offer.price) + " " +
                    WordOf(offer.priceCurrency) + ";",
                "without them nothing changes."};
    }
    return {"Paid through the simulated payment", "platform: nothing is charged."};
}

// `y` is the bottom of the first line and the second goes one `height` lower. The explanation
// (400, 60) thus occupies 340 to 460 and the fine print (250, 46) 204 to 296, which stays clear of
// the buttons, whose tops are at 190.
void Lines(SceneObject& panel, const char* name, const TwoLines& lines, float y, float height,
           float fontSize, Color color, bool bold) {
    Label(At(panel, std::string(name) + " 1", 40.0f, y, 880.0f, height), lines.first, fontSize,
          color, bold);
    // No object is made for an empty second line, so a \" 2\" child exists only where there is
    // text for it.
    if (lines.second.empty()) return;
    Label(At(panel, std::string(name) + " 2", 40.0f, y - height, 880.0f, height), lines.second,
          fontSize, color, bold);
}

SceneObject& RewardMenuScreen(SceneObject& shopScreen, const Art& art, ShopMenu& shop, int type) {
    const RewardScreen& r = kRewardScreens[static_cast<std::size_t>(type - 1)];
    const game::RewardOffer& offer = *game::RewardOfferOf(type);
    SceneObject& menu = ui::Fill(shopScreen, std::string(offer.menu));
    ui::Image(menu, palette::kDim);
    auto& closer = menu.Add<game::RewardMenu>();
    SceneObject& panel = ui::Panel(menu, "Panel", 960.0f, 900.0f, 60.0f);
    ui::Title(panel, r.title, 40.0f, 64.0f);
    if (game::IsPackage(type)) {
        Label(At(panel, "Simulated Purchase", 40.0f, 700.0f, 880.0f, 56.0f), "SIMULATED PURCHASE",
              40.0f, palette::kSimulatedText, true);
    }
    SceneObject& picture = At(panel, "Picture", 80.0f, 470.0f, 800.0f, 220.0f);
    Decor(picture, palette::kInset);
    Picture(picture, art, type, 150.0f);
    Lines(panel, "Explanation", Explanation(type), 400.0f, 60.0f, 48.0f, palette::kTextBright,
          true);
    Lines(panel, "Fine Print", FinePrint(type), 250.0f, 46.0f, 36.0f, palette::kText, false);

    // Every control applies its effect first, then closes the menu.
    auto then_close = [&shop, &closer](ShopOp op) {
        return [&shop, &closer, op] {
            (shop.*op)();
            closer.CloseRewardMenu();
        };
    };
    const char* confirmLabel = type < game::kFirstInstantRewardMenuType ? "OK"
                               : IsConversion(type)                     ? "CONVERT"
                                                                        : "TAKE IT";
    if (r.declineName) {
        MenuButton(panel, r.declineName, 60.0f, 60.0f, 400.0f, 130.0f, "NO THANKS",
                   then_close(r.decline), 48.0f);
        MenuButton(panel, r.confirmName, 500.0f, 60.0f, 400.0f, 130.0f, confirmLabel,
                   then_close(r.confirm), 52.0f);
    } else if (game::IsPackage(type)) {
        MenuButton(
            panel, std::string(offer.menu) + "CloseButton", 60.0f, 60.0f, 400.0f, 130.0f, "CANCEL",
            [&closer] { closer.CloseRewardMenu(); }, 48.0f);
        MenuButton(panel, r.confirmName, 500.0f, 60.0f, 400.0f, 130.0f, confirmLabel,
                   then_close(r.confirm), 52.0f);
    } else {
        MenuButton(panel, r.confirmName, 280.0f, 60.0f, 400.0f, 130.0f, confirmLabel,
                   then_close(r.confirm), 56.0f);
    }
    menu.SetActive(false);
    return menu;
}

}  // namespace

ShopMenu& BuildShopMenu(SceneObject& canvas, game::UIManager& ui, const Art& art,
                        engine::PaymentsPlatform* payments) {
    SceneObject& screen = ui::Fill(canvas, "shopMenu");
    screen.SetActive(false);
    ui.shopMenu = &screen;
    auto& shop = screen.Add<ShopMenu>();
    shop.payments = payments;
    const char* packagesNote =
        shop.PurchasesAvailable() ? "simulated purchase" : "not sold in this version";
    // Under the balances only: presses above it reach nothing of the main menu's.
    ui::Image(At(screen, "Backdrop", 0.0f, 0.0f, 1080.0f, kPanelTop + 5.0f), palette::kBackdrop);

    SceneObject& panel = At(screen, "Panel", (1080.0f - kPanelWidth) / 2.0f, kPanelBottom,
                            kPanelWidth, kPanelTop - kPanelBottom);
    ui::Frame(panel, palette::kTrim, palette::kPanel, 6.0f);
    float top = kPanelTop - kPanelBottom;
    Label(At(panel, "Title", 0.0f, top - 100.0f, kPanelWidth, 90.0f), "SHOP", 72.0f,
          palette::kTextGold, true);
    top -= 100.0f;
    top = CardRow(panel, art, shop, 1, Section(panel, "FREE", "watch an advertisement", top));
    top = CardRow(panel, art, shop, 4, Section(panel, "CONVERT", nullptr, top));
    top = Section(panel, "ENERGY", packagesNote, top);
    top = CardRow(panel, art, shop, 10, CardRow(panel, art, shop, 7, top));
    top = Section(panel, "CRYSTAL", packagesNote, top);
    CardRow(panel, art, shop, 16, CardRow(panel, art, shop, 13, top));
    MenuButton(panel, "CloseShopMenuButton", (kPanelWidth - 420.0f) / 2.0f, 20.0f, 420.0f, 100.0f,
               "CLOSE", Call(ui, &game::UIManager::CloseShopMenu), 52.0f);

    for (int type = 1; type <= game::kRewardMenuTypeCount; ++type) {
        shop.rewardMenus[static_cast<std::size_t>(type - 1)] =
            &RewardMenuScreen(screen, art, shop, type);
    }
    return shop;
}

}  // namespace content::screens
