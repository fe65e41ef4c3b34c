#pragma once
// The assembled game, headless, on a fixed seed, clock and in-memory store, for the shop's and
// the advertisements' tests: 60 frames a second, and taps as a finger makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/balances/currency_manager.h"
#include "game/shell/ui_manager.h"
#include "game/shop/shop_menu.h"

namespace game::testing {

class GameSceneTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1798761600;  // 2027-01-01 00:00 UTC

    void Build(bool adsFail = false, bool simulatedPayments = false) {
        log.SetEchoToStderr(false);
        loaded = {};  // the game before goes first, as it shares the store
        loaded = content::BuildScene({.services = {&log, &store, nullptr, &clock},
                                      .seed = 7,
                                      .adsFail = adsFail,
                                      .simulatedPayments = simulatedPayments});
        scene = loaded.scene.get();
        Frames(1);
        ui = scene->Find("UIManager")->Get<UIManager>();
        shop = ui->shopMenu->Get<ShopMenu>();
        currency = ui->currencyManager;
    }
    void SetUp() override { Build(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Step(1.0 / 60.0);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Taps the named button; false when a finger could not reach it.
    bool Tap(std::string_view name) {
        engine::SceneObject* o = scene->Find(name);
        const bool landed = o && scene->UI().Tap(*o);
        Frames(1);
        return landed;
    }
    bool Active(std::string_view name) const {
        const engine::SceneObject* o = scene->Find(name);
        return o && o->ActiveInHierarchy();
    }
    int LogLines(std::string_view start) const {
        int n = 0;
        for (const std::string& line : log.Lines()) n += line.starts_with(start) ? 1 : 0;
        return n;
    }
    // Watches the rewarded advertisement that a free-reward control opened, to its end or not.
    void WatchAd(bool toTheEnd) {
        Seconds(toTheEnd ? 5.2f : 1.0f);
        ASSERT_TRUE(Tap("Close Advertisement"));
        Frames(2);
    }

    engine::Log log;
    engine::MemoryStore store;
    engine::FixedWallClock clock{kNow};
    content::LoadedScene loaded;
    engine::Scene* scene = nullptr;
    UIManager* ui = nullptr;
    ShopMenu* shop = nullptr;
    CurrencyManager* currency = nullptr;
};

}  // namespace game::testing
