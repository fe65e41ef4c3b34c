#pragma once
// The names of the tower's pieces: the contract the templates, the hero's contacts, the bots'
// eyes and the tests share. A template names its clones "<template name>(Clone)", so each
// piece's clone name is made from its template name here and can never drift from it.
#include <cstddef>
#include <string_view>

#include "engine/scene/template.h"

namespace game {

template <std::size_t N>
struct PieceName {
    static constexpr std::string_view kSuffix = engine::kCloneSuffix;

    char templateText[N]{};
    char cloneText[N + kSuffix.size()]{};

    constexpr PieceName(const char (&name)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) templateText[i] = cloneText[i] = name[i];
        for (std::size_t i = 0; i < kSuffix.size(); ++i) cloneText[N - 1 + i] = kSuffix[i];
    }

    constexpr std::string_view Template() const { return {templateText, N - 1}; }
    constexpr std::string_view Clone() const { return {cloneText, N - 1 + kSuffix.size()}; }
};

namespace pieces {

// Cloned from templates.
inline constexpr PieceName kBackWall{"Back Wall"};
inline constexpr PieceName kLeftCoverWall{"Left Cover Wall"};
inline constexpr PieceName kRightCoverWall{"Right Cover Wall"};
inline constexpr PieceName kChest{"Chest"};
inline constexpr PieceName kMerchant{"Merchant"};
inline constexpr PieceName kRestFloor{"Rest Floor"};
inline constexpr PieceName kStompCoin{"Coin"};  // the coin a stomped enemy drops
inline constexpr PieceName kRoomCoin{"Coin_"};  // the coins lying in rooms
inline constexpr PieceName kMaxHealthUpgrade{"Max Health Upgrade"};
inline constexpr PieceName kMaxJumpCountUpgrade{"Max Jump Count Upgrade"};
inline constexpr PieceName kArrow{"Arrow"};
inline constexpr PieceName kSlimePiece{"Slime Piece"};
inline constexpr PieceName kSkeletonArcher{"Skeleton Archer"};
inline constexpr PieceName kGoblinRider{"Goblin Rider"};
inline constexpr PieceName kSkeletonShield{"Skeleton Shield"};

// Decorations.
inline constexpr PieceName kTorch{"Torch"};
inline constexpr PieceName kCandle4{"Candle 4"};
inline constexpr PieceName kCandle5{"Candle 5"};
inline constexpr PieceName kBanner1{"Banner 1"};
inline constexpr PieceName kBanner2{"Banner 2"};
inline constexpr PieceName kBanner4{"Banner 4"};
inline constexpr PieceName kBanner5{"Banner 5"};

// Parts inside a cloned piece, found by their own names.
inline constexpr char kDoor[] = "Door";
inline constexpr char kWallLeft[] = "Wall Left";  // a door wall's two halves
inline constexpr char kWallRight[] = "Wall Right";
inline constexpr char kHeart[] = "Heart";
inline constexpr char kThorn[] = "Thorn";  // a bottom wall's slots
inline constexpr char kSlime[] = "Slime";
inline constexpr char kBook[] = "Book";
inline constexpr char kCrystal[] = "Crystal";
inline constexpr char kMantisClaw[] = "Mantis Claw";
inline constexpr char kJumpCountRestart[] = "Jump Count Restart";
inline constexpr char kAmuletTrigger[] = "Amulet of True Sight Trigger";
inline constexpr char kGoblinRiderBody[] = "Goblin Rider";  // the enemies' moving bodies
inline constexpr char kSkeletonShieldBody[] = "Skeleton Shield";
inline constexpr char kShieldAggressionBounds[] = "Skeleton Shield Aggression Bounds";
inline constexpr char kAttackColliderRight[] = "Attack Collider Right";
inline constexpr char kAttackColliderLeft[] = "Attack Collider Left";

static_assert(kChest.Clone() == "Chest(Clone)");
static_assert(kRoomCoin.Clone() == "Coin_(Clone)");
static_assert(kMaxJumpCountUpgrade.Clone() == "Max Jump Count Upgrade(Clone)");

}  // namespace pieces

}  // namespace game
