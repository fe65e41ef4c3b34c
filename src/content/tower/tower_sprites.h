#pragma once
// The pictures and animation states of the tower's templates, looked up once when the templates
// are made, so that cloning a piece never searches the art by name.
#include <array>

#include "engine/render/animation_player.h"
#include "engine/render/sprite.h"

namespace content {

class Art;

struct TowerSprites {
    explicit TowerSprites(const Art& art);

    const engine::Sprite* stone;
    const engine::Sprite* stoneDark;
    const engine::Sprite* backWall;
    const engine::Sprite* iceDoor;
    const engine::Sprite* mantisClaw;
    const engine::Sprite* jumpPad;
    const engine::Sprite* restGlass;
    const engine::Sprite* slime;
    const engine::Sprite* book;
    const engine::Sprite* glow;
    const engine::Sprite* chestLeftClosed;
    const engine::Sprite* chestRightClosed;
    const engine::Sprite* signLeft;
    const engine::Sprite* signRight;
    std::array<const engine::Sprite*, 4> thorn;   // thorn_1 … thorn_4
    std::array<const engine::Sprite*, 4> banner;  // banner_1, banner_2, banner_4, banner_5
    std::array<const engine::Sprite*, 12> flame;  // flame_1 … flame_12

    engine::AnimationState heartGlow;
    engine::AnimationState coinSpin;
    engine::AnimationState merchantIdle;
    engine::AnimationState torchFlicker;
    engine::AnimationState candle4Flicker;
    engine::AnimationState candle5Flicker;
    engine::AnimationState chestOpenLeft;
    engine::AnimationState chestOpenRight;

    // The enemies'.
    const engine::Sprite* slimePiece;
    const engine::Sprite* arrow;
    engine::AnimationState slimeWobble;
    engine::AnimationState archerWisp;
    engine::AnimationState archerIdle;
    engine::AnimationState archerAttack;     // the arrow leaves 0.46 s in, at the release frame
    engine::AnimationState riderPatrolIdle;  // "Goblin Rider Idle"
    engine::AnimationState riderRide;        // "Goblin Rider Sprite Change"
    engine::AnimationState shieldIdle;
    engine::AnimationState shieldRun;
    engine::AnimationState shieldAttack;  // frames only: each clone adds its strike events
};

}  // namespace content
