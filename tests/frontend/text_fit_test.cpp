// Every text of the assembled game fits its box, measured with the fonts, the pixel sizes and the
// wrap width the renderer draws it with, at a phone's 360 x 640 and larger windows. The store
// holds the same value under every key (the ends of int, -1, 0, a small value, six and nine
// digits), or no key at all as on a first start; every screen, menu, panel and run screen is
// opened, and at each moment every text under a canvas, shown or not, is measured: a text that
// is not a paragraph may not be broken by the renderer, and no text may be taller than its box.
// Texts added to any screen later are measured too.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/game_scene.h"
#include "engine/core/clipboard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "frontend/ui_painter.h"
#include "game/balances/currency_manager.h"
#include "game/progression/save_manager.h"
#include "game/replay/run_code.h"
#include "game/run/player_stats.h"
#include "game/shell/hud_view.h"
#include "game/shell/run_session.h"
#include "game/shell/ui_manager.h"

namespace frontend {
namespace {

// Canvas textures of 9:16 windows, the smallest a phone in portrait gives first.
constexpr std::array<std::pair<int, int>, 3> kCanvases{{{360, 640}, {720, 1280}, {1080, 1920}}};

// The fonts the text cache opens, by (pixel size, bold).
class Fonts {
public:
    Fonts() { ready_ = TTF_Init() == 0; }
    ~Fonts() {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (ready_) TTF_Quit();
    }
    bool Ready() const { return ready_; }
    TTF_Font* Get(int pixelSize, bool bold) {
        auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
        if (added) {
            it->second =
                TTF_OpenFont(bold ? DOWNSPIRE_BOLD_FONT_PATH : DOWNSPIRE_FONT_PATH, pixelSize);
        }
        return it->second;
    }

private:
    bool ready_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// What is wrong with one text drawn as `request` asks, in a box as wide as its wrap width and
// `boxH` pixels tall, or "".
std::string Misfit(Fonts& fonts, const TextRequest& request, float boxH, bool paragraph) {
    TTF_Font* font = fonts.Get(request.pixelSize, request.bold);
    if (!font) return "no font";
    const std::vector<std::string> lines = Split(request.text, '\n');
    int lineCount = static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        const int w = Width(font, line);
        if (w <= request.wrapWidth) continue;
        if (!paragraph) {
            return "the line \"" + line + "\" is " + std::to_string(w) + " px wide in a box of " +
                   std::to_string(request.wrapWidth) + " px: it wraps";
        }
        for (const std::string& word : Split(line, ' ')) {
            if (Width(font, word) > request.wrapWidth) {
                return "the word \"" + word + "\" is wider than the paragraph's " +
                       std::to_string(request.wrapWidth) + " px";
            }
        }
    }
    if (paragraph) {
        // The renderer's own wrapping decides how many lines a paragraph takes.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), {255, 255, 255, 255},
                                           static_cast<Uint32>(request.wrapWidth));
        if (!surface) return "cannot be drawn";
        lineCount = std::max(1, surface->h / std::max(1, TTF_FontLineSkip(font)));
        SDL_FreeSurface(surface);
    }
    // A line is as tall as its font size; the font's own leading may stand past the box.
    const float height =
        static_cast<float>((lineCount - 1) * TTF_FontLineSkip(font) + request.pixelSize);
    if (height > boxH + 1.0f) {
        return std::to_string(lineCount) + " line(s) " + std::to_string(static_cast<int>(height)) +
               " px tall in a box of " + std::to_string(static_cast<int>(boxH)) + " px";
    }
    return "";
}

// Where lines of text `ink` wide and tall are drawn in their box, as the painter aligns them:
// across by the alignment, up and down in the middle.
engine::Rect InkRect(const engine::Rect& box, engine::Vec2 ink, engine::TextAlign align) {
    float x = box.x + (box.width - ink.x) / 2.0f;
    if (align == engine::TextAlign::Left) x = box.x;
    if (align == engine::TextAlign::Right) x = box.x + box.width - ink.x;
    return {x, box.y + (box.height - ink.y) / 2.0f, ink.x, ink.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.Name();
    for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

void ForEachText(const engine::SceneObject& o, bool underCanvas,
                 const std::function<void(const engine::SceneObject&, const engine::UIText&)>& f) {
    underCanvas = underCanvas || o.Get<engine::Canvas>() != nullptr;
    if (const auto* text = o.Get<engine::UIText>(); underCanvas && text && !text->text.empty()) {
        f(o, *text);
    }
    for (const auto& child : o.Children()) ForEachText(*child, underCanvas, f);
}

// The value every key of the store holds; none for a store of a first start, which holds no key.
class TextFitTest : public ::testing::TestWithParam<std::optional<int>> {
protected:
    // What a run's statistics are set to: the store's value, or nothing.
    int Value() const { return GetParam().value_or(0); }
    void Start(bool energyForARun, bool simulatedPayments = false) {
        log.SetEchoToStderr(false);
        if (GetParam()) {
            for (std::string_view key : game::kSaveKeys) store.SetInt(key, *GetParam());
        }
        if (energyForARun) store.SetInt("Currency Energy", 10);
        loaded = content::BuildScene(
            {.services = {.log = &log, .store = &store, .clipboard = &clipboard},
             .seed = 7,
             .simulatedPayments = simulatedPayments});
        scene = loaded.scene.get();
        ui = scene->Find("UIManager")->Get<game::UIManager>();
        Frame();
        Check("the main menu");
    }
    void Frame() { scene->Step(engine::Scene::kPhysicsStep); }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Scene::kPhysicsStep) Frame();
    }
    void Tap(const std::string& name) {
        engine::SceneObject* object = scene->Find(name);
        ASSERT_NE(object, nullptr) << name;
        scene->UI().Tap(*object);
        Frame();
    }
    // Opens with `open`, measures, and leaves with `close`.
    void Visit(const std::string& open, const std::string& close) {
        Tap(open);
        Check(open);
        Tap(close);
    }

    // Measures every text under a canvas; each misfit is reported once, with the first moment
    // it was seen.
    void Check(const std::string& moment) {
        ASSERT_TRUE(fonts.Ready());
        for (const auto& root : scene->Roots()) {
            ForEachText(
                *root, false, [&](const engine::SceneObject& o, const engine::UIText& text) {
                    const engine::Rect box = engine::LayoutRect(o);
                    for (const auto& [w, h] : kCanvases) {
                        const float sx = static_cast<float>(w) / engine::Canvas::kWidth;
                        const float sy = static_cast<float>(h) / engine::Canvas::kHeight;
                        engine::UIDrawItem item;
                        item.text = text.text;
                        item.fontSize = text.fontSize;
                        item.bold = text.bold;
                        const TextRequest request = TextRequestFor(item, box.width * sx, sy);
                        const auto key =
                            std::make_tuple(request.text, request.pixelSize, request.bold,
                                            request.wrapWidth, box.height, text.paragraph);
                        auto [it, added] = measured.try_emplace(key);
                        if (added) {
                            it->second = Misfit(fonts, request, box.height * sy, text.paragraph);
                        }
                        std::string misfit = it->second;
                        if (misfit.empty())
                            misfit = RunsIntoAPicture(o, text, box, request, sx, sy);
                        if (misfit.empty()) continue;
                        const std::string where = PathOf(o);
                        if (!reported.insert(where + "|" + text.text).second) continue;
                        ADD_FAILURE() << where << " \"" << text.text << "\" at " << w << "x" << h
                                      << ", " << moment << ": " << misfit;
                    }
                });
        }
    }

    // A text whose line runs into a picture beside it in the same control ("+2 MAX JUMPS" into
    // the price's coin), or "".
    std::string RunsIntoAPicture(const engine::SceneObject& o, const engine::UIText& text,
                                 const engine::Rect& box, const TextRequest& request, float sx,
                                 float sy) {
        const engine::SceneObject* parent = o.Parent();
        if (!parent || text.paragraph || !o.ActiveInHierarchy()) return "";
        TTF_Font* font = fonts.Get(request.pixelSize, request.bold);
        if (!font) return "";
        const std::vector<std::string> lines = Split(request.text, '\n');
        float ink = 0.0f;
        for (const std::string& line : lines)
            ink = std::max(ink, static_cast<float>(Width(font, line)) / sx);
        const float height =
            static_cast<float>((static_cast<int>(lines.size()) - 1) * TTF_FontLineSkip(font) +
                               request.pixelSize) /
            sy;
        const engine::Rect drawn = InkRect(box, {ink, height}, text.alignment);
        // Laid on a control, inside it, the text keeps clear of its edge.
        const engine::Rect edge = engine::LayoutRect(*parent);
        const bool inside = box.x >= edge.x && box.y >= edge.y &&
                            box.x + box.width <= edge.x + edge.width &&
                            box.y + box.height <= edge.y + edge.height;
        if (parent->Get<engine::UIButton>() && inside) {
            constexpr float kMargin = 6.0f;
            if (drawn.x < edge.x + kMargin || drawn.y < edge.y + kMargin ||
                drawn.x + drawn.width > edge.x + edge.width - kMargin ||
                drawn.y + drawn.height > edge.y + edge.height - kMargin) {
                return "its text comes within " + std::to_string(static_cast<int>(kMargin)) +
                       " units of the edge of " + parent->Name();
            }
        }
        for (const auto& sibling : parent->Children()) {
            if (sibling.get() == &o || !sibling->ActiveInHierarchy()) continue;
            const auto* image = sibling->Get<engine::UIImage>();
            // Drawn black, a picture is the silhouette of what is missing, under the text that
            // says so ("NO STONE").
            if (!image || !image->sprite || image->color.a <= 0.0f) continue;
            if (image->color.r == 0.0f && image->color.g == 0.0f && image->color.b == 0.0f)
                continue;
            if (Overlap(drawn, engine::LayoutRect(*sibling))) {
                return "its text, " + std::to_string(static_cast<int>(ink)) +
                       " units wide, runs into the picture " + sibling->Name();
            }
        }
        return "";
    }

    static inline Fonts fonts;
    engine::Log log;
    engine::MemoryStore store;
    engine::MemoryClipboard clipboard;
    content::LoadedScene loaded;
    engine::Scene* scene = nullptr;
    game::UIManager* ui = nullptr;
    // What was found wrong with each text as drawn, "" for nothing.
    std::map<std::tuple<std::string, int, bool, int, float, bool>, std::string> measured;
    std::set<std::string> reported;
};

const char* const kCharacterButtons[] = {"NormalCharacterButton", "GreenCharacterButton",
                                         "BlueCharacterButton",   "MerchantCharacterButton",
                                         "RedCharacterButton",    "PurpleCharacterButton"};
const char* const kBadges[] = {"OrbOfJump",       "OrbOfBlink",        "OrbOfHealth",
                               "BootsOfWarrior",  "AmuletOfTrueSight", "ShieldOfDeflection",
                               "ShieldOfEvasion", "ShieldOfReduction", "HealerDustOfBlink",
                               "StoneOfLife1",    "StoneOfLife2",      "StoneOfLife3"};
// Each shop offer's control and the control that leaves the menu it opens.
const std::pair<const char*, const char*> kShopOffers[] = {
    {"ConvertCoinToCrystalButton", "ConvertCoinToCrystalDeclineButton"},
    {"ConvertCoinToEnergyButton", "ConvertCoinToEnergyDeclineButton"},
    {"ConvertCrystalToEnergyButton", "ConvertCrystalToEnergyDeclineButton"}};
// The same for the packages, which open only on a payment platform.
const std::pair<const char*, const char*> kShopPackages[] = {
    {"BuyEnergyPackage1Button", "buyEnergyPackage1MenuCloseButton"},
    {"BuyEnergyPackage6Button", "buyEnergyPackage6MenuCloseButton"},
    {"BuyCrystalPackage1Button", "buyCrystalPackage1MenuCloseButton"},
    {"BuyCrystalPackage6Button", "buyCrystalPackage6MenuCloseButton"}};

TEST_P(TextFitTest, EveryMenuFits) {
    Start(false);
    clipboard.SetText(game::EncodeRunCode({.seed = 9}, "0.0.1"));
    Tap("RunCodeButton");
    Check("a run code from another version");
    clipboard.SetText("");
    Tap("RunCodeButton");
    Check("no run code to paste");

    Tap("OpenCharacterMenuButton");
    for (const char* character : kCharacterButtons) {
        Tap(character);
        Check(std::string("the character menu on ") + character);
    }
    Tap("CloseCharacterMenuButton");

    Tap("OpenBadgesMenuButton");
    Check("the badges menu");
    for (const char* badge : kBadges) {
        Visit(std::string(badge) + "Button", "Close" + std::string(badge) + "UpgradeMenuButton");
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        Tap("BadgeSlot_" + n + "_Button");
        Check("badge slot " + n);
        if (engine::SceneObject* menu = scene->Find("badgeSlot" + n + "UnlockMenu");
            menu && menu->ActiveInHierarchy()) {
            Tap("CloseBadgeSlot" + n + "UnlockMenuButton");
        }
    }
    Tap("CloseBadgesMenuButton");

    Tap("OpenStoryMenuButton");
    for (int page = 0; page < 12; ++page) {
        Check("story page " + std::to_string(page + 1));
        Tap("NextFragmentButton");
    }
    Tap("UnlockFragmentButton");
    Check("a story fragment read");
    Tap("CloseStoryMenuButton");

    Tap("OpenShopMenuButton");
    Check("the shop without a payment platform");
    for (const auto& [offer, leave] : kShopOffers) Visit(offer, leave);
    Tap("CloseShopMenuButton");

    Visit("OpenSettingsMenuButton", "CloseSettingsMenuButton");
    Visit("OpenPermenantUpgradesMenuButton", "ClosePermenantUpgradesMenuButton");
    Visit("OpenAchievementsMenuButton", "CloseAchievementsMenuButton");
    Visit("OpenLeaderboardButton", "CloseLeaderboardButton");

    Tap("RestartButton");
    Wait(1.0f);
    const bool runs =
        GetParam().value_or(game::CurrencyManager::kFirstStartEnergy) >= game::kRunEnergyCost;
    Check(runs ? "a run" : "not enough energy");
    if (runs) return;
    // The rewarded advertisement of the shop, over everything.
    Tap("NotEnoughEnergyShopButton");
    Tap("GainCoinButton");
    Wait(0.5f);
    ASSERT_NE(scene->Find("Advertisement Overlay"), nullptr);
    Check("an advertisement");
}

TEST_P(TextFitTest, TheShopOnTheSimulatedPaymentPlatformFits) {
    Start(false, true);
    Tap("OpenShopMenuButton");
    Check("the shop with a payment platform");
    for (const auto& [offer, leave] : kShopPackages) Visit(offer, leave);
    Tap("BuyCrystalPackage6Button");
    Tap("BuyCrystalPackage6_OkButton");
    Frame();
    ASSERT_NE(scene->Find("ConfirmPurchaseButton"), nullptr);
    Check("the simulated payment platform's panel");
    Tap("CancelPurchaseButton");
}

TEST_P(TextFitTest, EveryScreenOfARunFits) {
    Start(true);
    Tap("RestartButton");
    Wait(1.0f);
    Tap("PauseButton");
    // What a run holds as the store's value: the HUD, the pause and end-of-run menus show it.
    auto* stats = scene->Find("Player")->Get<game::PlayerStats>();
    stats->coin = stats->crystal = stats->book = stats->score = stats->highScore = Value();
    stats->streakCount = stats->jumpCount = Value();
    ui->hud->UpdateTexts();
    ui->UpdateGainCoinText(Value());
    Check("the paused run");
    ui->OpenChestMenu();
    Frame();
    Check("a chest");
    ui->OpenMerchantMenu();
    Frame();
    Check("a merchant");
    stats->coin = stats->crystal = stats->book = stats->score = 0;
    ui->ContinueButton();
    Frame();
    Tap("PauseButton");
    Tap("EndGameButton");
    Wait(1.5f);
    ASSERT_TRUE(scene->Find("endGameMenu")->ActiveInHierarchy());
    stats->coin = stats->crystal = stats->book = stats->score = Value();
    Frame();
    Check("the end of the run");
}

INSTANTIATE_TEST_SUITE_P(StoreValues, TextFitTest,
                         ::testing::Values(std::nullopt, INT_MAX, INT_MIN, -1, 0, 7, 999999,
                                           999999999),
                         [](const ::testing::TestParamInfo<std::optional<int>>& value) {
                             if (!value.param) return std::string("FirstStart");
                             switch (*value.param) {
                                 case INT_MAX:
                                     return std::string("IntMax");
                                 case INT_MIN:
                                     return std::string("IntMin");
                                 case -1:
                                     return std::string("MinusOne");
                                 default:
                                     return "Value" + std::to_string(*value.param);
                             }
                         });

}  // namespace
}  // namespace frontend
