#include "bots/eyes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/piece_names.h"
#include "game/run/player_control.h"
#include "game/run/player_stats.h"
#include "game/tower/region_generator.h"

namespace bots {

namespace {

struct NamedKind {
    std::string_view name;
    ThingKind kind;
};

// Every name a bot reacts to. Enemies are listed by the names the tower gives them, so a kind of
// enemy counts for the bots from the day it appears in the tower.
constexpr std::array<NamedKind, 25> kNames{{
    {game::pieces::kDoor, ThingKind::Door},
    {game::pieces::kHeart, ThingKind::Heart},
    {game::pieces::kStompCoin.Clone(), ThingKind::Coin},
    {game::pieces::kRoomCoin.Clone(), ThingKind::Coin},
    {game::pieces::kMaxHealthUpgrade.Clone(), ThingKind::Pickup},
    {game::pieces::kMaxJumpCountUpgrade.Clone(), ThingKind::Pickup},
    {game::pieces::kCrystal, ThingKind::Pickup},
    {game::pieces::kBook, ThingKind::Pickup},
    {game::pieces::kChest.Clone(), ThingKind::Chest},
    {game::pieces::kMerchant.Clone(), ThingKind::Merchant},
    {game::pieces::kThorn, ThingKind::Hazard},
    {game::pieces::kSlime, ThingKind::Enemy},
    {game::pieces::kSlimePiece.Clone(), ThingKind::Enemy},
    {game::pieces::kGoblinRiderBody, ThingKind::Enemy},
    {game::pieces::kSkeletonShieldBody, ThingKind::Enemy},
    {game::pieces::kAttackColliderRight, ThingKind::Enemy},
    {game::pieces::kAttackColliderLeft, ThingKind::Enemy},
    {game::pieces::kSkeletonArcher.Template(), ThingKind::Enemy},
    {game::pieces::kArrow.Clone(), ThingKind::Enemy},
    {game::pieces::kWallLeft, ThingKind::Wall},
    {game::pieces::kWallRight, ThingKind::Wall},
    {"Arch", ThingKind::Wall},
    {"Step", ThingKind::Wall},
}};

const engine::SceneObject* Named(const engine::Scene& scene, std::string_view name) {
    return scene.Find(name);
}

// A menu that was not found counts as not shown.
bool Shown(const engine::SceneObject* screen) { return screen && screen->ActiveInHierarchy(); }

// The solid box of a wall piece in world space; walls are never rotated or scaled.
engine::Vec2 SolidSize(const engine::SceneObject& object) {
    // A wall piece without a box collider is still reported as a wall, with a size of zero.
    const auto* collider = object.Get<engine::Collider>();
    if (!collider || collider->GetShape().kind != engine::ShapeKind::Box) return {};
    return collider->GetShape().size;
}

// The titles a chest's choice shows, by the reward they offer.
struct RewardTitle {
    std::string_view title;
    ChestReward reward;
};
// Compared with the label's whole text, so a title reworded in the menu reads as Unknown until it
// is changed here too.
constexpr std::array<RewardTitle, 3> kRewardTitles{{
    {"+1 MAX HEALTH", ChestReward::MaxHealth},
    {"+1 MAX JUMPS", ChestReward::MaxJumps},
    {"+10 COINS", ChestReward::Coins},
}};

const engine::UIText* TextOf(const engine::SceneObject* object) {
    return object ? object->Get<engine::UIText>() : nullptr;
}

// A chest choice holds one control per reward kind and shows one of them.
const engine::SceneObject* ShownControl(const engine::SceneObject& choice) {
    for (const auto& control : choice.Children()) {
        if (!control->Destroyed() && control->ActiveInHierarchy()) return control.get();
    }
    return nullptr;
}

// The reward of one chest choice: the title of the control it shows.
ChestReward RewardShownOn(const engine::SceneObject& choice) {
    const engine::SceneObject* control = ShownControl(choice);
    if (!control) return ChestReward::Unknown;
    for (const auto& part : control->Children()) {
        // Only direct children named Title are tried; one whose text is not in the table does not
        // end the search.
        const engine::UIText* title = part->Name() == "Title" ? TextOf(part.get()) : nullptr;
        if (!title) continue;
        for (const RewardTitle& entry : kRewardTitles) {
            if (entry.title == title->text) return entry.reward;
        }
    }
    return ChestReward::Unknown;
}

// The price on a label, or -1 when there is no label, no text, or anything but a whole number in
// it.
int PriceShownBy(const engine::SceneObject* label) {
    const engine::UIText* text = TextOf(label);
    if (!text) return -1;
    int price = -1;
    const char* end = text->text.data() + text->text.size();
    const auto [at, error] = std::from_chars(text->text.data(), end, price);
    // Parsing must also reach the end of the text: "25" gives 25, but "25 coins" stops after the
    // digits and gives -1.
    return error == std::errc() && at == end ? price : -1;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid; names match in full, including any
// "(Clone)".
const ThingKind* KindOfName(std::string_view name) {
    for (const NamedKind& entry : kNames) {
        if (entry.name == name) return &entry.kind;
    }
    return nullptr;
}

Eyes::Eyes(const engine::Scene& scene)
    : hero_(Named(scene, "Player")),
      mainMenu_(Named(scene, "firstMainMenu")),
      loading_(Named(scene, "loadingScreen")),
      chest_(Named(scene, "chestMenu")),
      merchant_(Named(scene, "merchantMenu")),
      pause_(Named(scene, "pauseMenu")),
      endOfRun_(Named(scene, "endGameMenu")),
      rareChest_(Named(scene, "secondChestPanel")) {
    // The scene numbers these objects from 1 and the arrays from 0, so slot 0 holds
    // ChestOption1Button, secondChestOption1 and cost1Text.
    for (size_t i = 0; i < chestButtons_.size(); ++i) {
        chestButtons_[i] = Named(scene, "ChestOption" + std::to_string(i + 1) + "Button");
        rareChestOptions_[i] = Named(scene, "secondChestOption" + std::to_string(i + 1));
        merchantPrices_[i] = Named(scene, "cost" + std::to_string(i + 1) + "Text");
    }
    if (hero_) {
        stats_ = hero_->Get<game::PlayerStats>();
        control_ = hero_->Get<game::PlayerControl>();
    }
}

int Eyes::Floor() const {
    if (!hero_) return 0;
    return game::FloorAtHeight(hero_->Position().y);
}

Screen Eyes::CurrentScreen() const {
    // Menus over the run first: they cover the run screen when open.
    if (Shown(endOfRun_)) return Screen::EndOfRun;
    if (Shown(chest_)) return Screen::Chest;
    if (Shown(merchant_)) return Screen::Merchant;
    if (Shown(pause_)) return Screen::Pause;
    if (Shown(loading_)) return Screen::Loading;
    if (Shown(mainMenu_)) return Screen::MainMenu;
    // A hero that is dead or still in the lobby, with no menu shown, falls through to Other.
    if (stats_ && control_ && !control_->inLobby && !stats_->dead) return Screen::Play;
    return Screen::Other;
}

// The child of the current region named after the floor, such as "Floor 12". The region is asked
// for at each call rather than kept like the menus; null when there is no generator, region or
// such floor.
const engine::SceneObject* Eyes::FloorContainer(int floor) const {
    if (!control_ || !control_->regionGenerator) return nullptr;
    const engine::SceneObject* region = control_->regionGenerator->region.Get();
    if (!region) return nullptr;
    const std::string name = "Floor " + std::to_string(floor);
    for (const auto& child : region->Children()) {
        if (!child->Destroyed() && child->Name() == name) return child.get();
    }
    return nullptr;
}

// Depth first, parents before children. An inactive or destroyed object hides everything under it,
// while an object with an unknown name is passed over but its children are still searched.
void Eyes::Collect(const engine::SceneObject& object, std::vector<Thing>& into) const {
    if (object.Destroyed() || !object.ActiveInHierarchy()) return;
    if (const ThingKind* kind = KindOfName(object.Name())) {
        const engine::Vec2 size = *kind == ThingKind::Wall ? SolidSize(object) : engine::Vec2{};
        into.push_back({*kind, object.Name(), object.Position(), size});
        // A wall piece's children are its art; an enemy's are its parts, found by their names.
        if (*kind == ThingKind::Wall) return;
    }
    for (const auto& child : object.Children()) Collect(*child, into);
}

void Eyes::ReadMenus(View& view) const {
    if (view.screen == Screen::Chest) {
        // The rare chest's choices are its shown controls themselves; the usual chest's are
        // buttons holding the shown control.
        const bool rare = Shown(rareChest_);
        for (size_t i = 0; i < chestButtons_.size(); ++i) {
            const engine::SceneObject* choice = rare ? rareChestOptions_[i] : chestButtons_[i];
            if (!choice) continue;
            // The choice and the button share an index, so a bot that picks reward i taps the name
            // stored at i.
            view.chestChoices[i] = RewardShownOn(*choice);
            // For a rare chest the name to tap is that of the shown control; if none is shown, the
            // name keeps its default and the reward is Unknown.
            const engine::SceneObject* button = rare ? ShownControl(*choice) : choice;
            if (button) view.chestButtons[i] = button->Name();
        }
    }
    if (view.screen == Screen::Merchant) {
        for (size_t i = 0; i < merchantPrices_.size(); ++i)
            view.merchantPrices[i] = PriceShownBy(merchantPrices_[i]);
    }
}

View Eyes::Look() const {
    View view;
    view.screen = CurrentScreen();
    ReadMenus(view);
    if (!hero_ || !stats_ || !control_) return view;
    view.hero = hero_->Position();
    if (const auto* body = hero_->Get<engine::RigidBody>()) view.velocity = body->Velocity();
    view.floor = Floor();
    view.onRestFloor = stats_->onRestFloor;
    view.health = stats_->health;
    view.maxHealth = stats_->maxHealth;
    view.jumps = stats_->jumpCount;
    view.maxJumps = stats_->maxJumpCount;
    view.blinkReady = stats_->blinkCooldownTimer == 0.0f;
    view.blinkDistance = stats_->blinkDistance;
    view.slimed = stats_->slimed;
    view.coins = stats_->coin;
    view.score = stats_->score;
    if (control_->regionGenerator) {
        view.leftBoundary = control_->regionGenerator->CalculateLeftBoundary(view.floor);
        view.rightBoundary = control_->regionGenerator->CalculateRightBoundary(view.floor);
    }
    if (const engine::SceneObject* floor = FloorContainer(view.floor)) Collect(*floor, view.things);
    return view;
}

}  // namespace bots
