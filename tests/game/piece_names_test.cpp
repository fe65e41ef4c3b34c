// The pieces' names are what the scenarios, the recorded replays and the golden run know the
// tower by, so their exact strings are pinned here once; the other tests use the constants.
#include "game/piece_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using namespace game::pieces;

struct Pinned {
    std::string_view templateName;
    std::string_view cloneName;
    std::string_view expectedTemplate;
    std::string_view expectedClone;
};

TEST(PieceNames, KeepTheirExactStrings) {
    const std::array<Pinned, 22> cases{{
        {kTorch.Template(), kTorch.Clone(), "Torch", "Torch(Clone)"},
        {kCandle4.Template(), kCandle4.Clone(), "Candle 4", "Candle 4(Clone)"},
        {kCandle5.Template(), kCandle5.Clone(), "Candle 5", "Candle 5(Clone)"},
        {kBanner1.Template(), kBanner1.Clone(), "Banner 1", "Banner 1(Clone)"},
        {kBanner2.Template(), kBanner2.Clone(), "Banner 2", "Banner 2(Clone)"},
        {kBanner4.Template(), kBanner4.Clone(), "Banner 4", "Banner 4(Clone)"},
        {kBanner5.Template(), kBanner5.Clone(), "Banner 5", "Banner 5(Clone)"},
        {kBackWall.Template(), kBackWall.Clone(), "Back Wall", "Back Wall(Clone)"},
        {kLeftCoverWall.Template(), kLeftCoverWall.Clone(), "Left Cover Wall",
         "Left Cover Wall(Clone)"},
        {kRightCoverWall.Template(), kRightCoverWall.Clone(), "Right Cover Wall",
         "Right Cover Wall(Clone)"},
        {kChest.Template(), kChest.Clone(), "Chest", "Chest(Clone)"},
        {kMerchant.Template(), kMerchant.Clone(), "Merchant", "Merchant(Clone)"},
        {kRestFloor.Template(), kRestFloor.Clone(), "Rest Floor", "Rest Floor(Clone)"},
        {kStompCoin.Template(), kStompCoin.Clone(), "Coin", "Coin(Clone)"},
        {kRoomCoin.Template(), kRoomCoin.Clone(), "Coin_", "Coin_(Clone)"},
        {kMaxHealthUpgrade.Template(), kMaxHealthUpgrade.Clone(), "Max Health Upgrade",
         "Max Health Upgrade(Clone)"},
        {kMaxJumpCountUpgrade.Template(), kMaxJumpCountUpgrade.Clone(), "Max Jump Count Upgrade",
         "Max Jump Count Upgrade(Clone)"},
        {kArrow.Template(), kArrow.Clone(), "Arrow", "Arrow(Clone)"},
        {kSlimePiece.Template(), kSlimePiece.Clone(), "Slime Piece", "Slime Piece(Clone)"},
        {kSkeletonArcher.Template(), kSkeletonArcher.Clone(), "Skeleton Archer",
         "Skeleton Archer(Clone)"},
        {kGoblinRider.Template(), kGoblinRider.Clone(), "Goblin Rider", "Goblin Rider(Clone)"},
        {kSkeletonShield.Template(), kSkeletonShield.Clone(), "Skeleton Shield",
         "Skeleton Shield(Clone)"},
    }};
    for (const Pinned& piece : cases) {
        EXPECT_EQ(piece.templateName, piece.expectedTemplate);
        EXPECT_EQ(piece.cloneName, piece.expectedClone);
    }
    EXPECT_EQ(std::string_view(kDoor), "Door");
}

}  // namespace
