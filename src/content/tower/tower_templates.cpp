#include "content/tower/tower_templates.h"

#include "content/audio/sound_bank.h"
#include "content/tower/tower_parts.h"
#include "content/tower/tower_sprites.h"
#include "engine/scene/scene_object.h"
#include "game/piece_names.h"
#include "game/tower/decoration_generator.h"
#include "game/tower/direction_sign_generator.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/position_generator.h"
#include "game/tower/region_generator.h"

namespace content {

namespace {

parts::EnemySounds EnemySoundsOf(const SoundBank* bank) {
    if (!bank) return {};
    // The clips are matched to the fields of EnemySounds by position. Two names swapped here would
    // still compile and play the wrong sound.
    return {bank->Get("slime_drip"), bank->Get("bow_shot"), bank->Get("arrow_hit"),
            bank->Get("shield_strike"), bank->Get("stomp")};
}

}  // namespace

TowerTemplates MakeTowerTemplates(const Art& art, const SoundBank* bank) {
    const parts::Sprites sprites = std::make_shared<const TowerSprites>(art);
    const parts::EnemySounds sounds = EnemySoundsOf(bank);
    TowerTemplates t;
    t.flameParticle = parts::FlameParticles(sprites);
    t.roomCoin = parts::RoomCoin(sprites);
    t.stompCoin = parts::StompCoin(sprites, sounds);
    t.slimePiece = parts::SlimePiece(sprites);
    t.slime = parts::Slime(sprites, t.slimePiece, sounds);
    t.arrow = parts::Arrow(sprites, sounds);
    t.skeletonArcher = parts::SkeletonArcher(sprites, t.arrow, sounds);
    t.goblinRider = parts::GoblinRider(sprites);
    t.skeletonShield = parts::SkeletonShield(sprites, sounds);
    t.sideWall = parts::SideWall(sprites);
    t.leftCoverWall = parts::CoverWall(game::pieces::kLeftCoverWall.Template(), -1.0f, sprites);
    t.rightCoverWall = parts::CoverWall(game::pieces::kRightCoverWall.Template(), 1.0f, sprites);
    t.towerTop = parts::TowerTop(sprites);
    t.towerLid = parts::TowerLid(sprites);
    for (size_t v = 0; v < t.bottomWall.size(); ++v) {
        t.bottomWall[v] = parts::BottomWall(static_cast<int>(v), sprites, t.roomCoin,
                                            t.flameParticle, t.slimePiece, sounds);
    }
    for (size_t v = 0; v < t.midWall.size(); ++v)
        t.midWall[v] = parts::MidWall(static_cast<int>(v), sprites);
    t.backWall = parts::BackWall(sprites);
    t.restFloor = parts::RestFloor(sprites);
    t.chest = parts::Chest(sprites);
    t.merchant = parts::Merchant(sprites);
    t.torch = parts::Torch(sprites);
    t.candle4 = parts::Candle4(sprites);
    t.candle5 = parts::Candle5(sprites);
    t.decoration07 = parts::Decoration07(sprites);
    t.banner = {parts::Banner(game::pieces::kBanner1.Template(), 0, sprites),
                parts::Banner(game::pieces::kBanner2.Template(), 1, sprites),
                parts::Banner(game::pieces::kBanner4.Template(), 2, sprites),
                parts::Banner(game::pieces::kBanner5.Template(), 3, sprites)};
    t.directionSign = parts::DirectionSign(sprites);
    return t;
}

void WireTower(const TowerTemplates& templates, game::RegionGenerator& regionGenerator,
               game::PositionGenerator& positionGenerator,
               game::DecorationGenerator& decorationGenerator,
               game::DirectionSignGenerator& directionSignGenerator,
               game::EnemyGenerator& enemyGenerator) {
    regionGenerator.enemyGenerator = &enemyGenerator;
    regionGenerator.decorationGenerator = &decorationGenerator;
    regionGenerator.directionSignGenerator = &directionSignGenerator;
    regionGenerator.positionGenerator = &positionGenerator;
    regionGenerator.chestPrefab = templates.chest;
    regionGenerator.merchantPrefab = templates.merchant;
    regionGenerator.sideWallPrefab = templates.sideWall;
    regionGenerator.leftCoverWallPrefab = templates.leftCoverWall;
    regionGenerator.rightCoverWallPrefab = templates.rightCoverWall;
    regionGenerator.bottomWallPrefab = templates.bottomWall;
    regionGenerator.midWallPrefab = templates.midWall;
    regionGenerator.backWallPrefab = templates.backWall;
    regionGenerator.restFloorPrefab = templates.restFloor;
    regionGenerator.towerLidPrefab = templates.towerLid;

    decorationGenerator.positionGenerator = &positionGenerator;
    decorationGenerator.torchPrefab = templates.torch;
    decorationGenerator.candle_4 = templates.candle4;
    decorationGenerator.candle_5 = templates.candle5;
    decorationGenerator.decoration_07 = templates.decoration07;
    decorationGenerator.banner = templates.banner;

    directionSignGenerator.directionSignPrefab = templates.directionSign;

    enemyGenerator.skeletonArcherPrefab = templates.skeletonArcher;
    enemyGenerator.goblinRiderPrefab = templates.goblinRider;
    enemyGenerator.slimePrefab = templates.slime;
    enemyGenerator.skeletonShieldPrefab = templates.skeletonShield;
}

TowerGenerators AddTowerGenerators(engine::SceneObject& host, const TowerTemplates& templates) {
    TowerGenerators g;
    g.positionGenerator = &host.Add<game::PositionGenerator>();
    g.decorationGenerator = &host.Add<game::DecorationGenerator>();
    g.directionSignGenerator = &host.Add<game::DirectionSignGenerator>();
    g.enemyGenerator = &host.Add<game::EnemyGenerator>();
    g.regionGenerator = &host.Add<game::RegionGenerator>();
    // Every pointer is dereferenced here, so all five generators must have been added first. The
    // returned pointers do not own anything; they are good only while the host keeps its
    // components.
    WireTower(templates, *g.regionGenerator, *g.positionGenerator, *g.decorationGenerator,
              *g.directionSignGenerator, *g.enemyGenerator);
    return g;
}

}  // namespace content
