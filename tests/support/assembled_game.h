#pragma once
// The assembled game for component tests: content::BuildScene with a fixed seed on a store the
// test owns, so that a test drives the components exactly as the game wires them. Find returns
// the component of the object of that name, failing the test when there is none.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/ports/daily_board.h"

namespace testing_support {

class AssembledGame {
public:
    // `clock` and `board` are optional and outlive the game.
    explicit AssembledGame(engine::PreferenceStore& store, uint64_t seed = 7,
                           const engine::WallClock* clock = nullptr,
                           game::DailyBoard* board = nullptr)
        : loaded_(Build(store, seed, clock, board)) {}

    engine::Scene& Scene() const { return *loaded_.scene; }
    engine::Log& Log() { return log_; }

    template <class T>
    T* Find(std::string_view objectName) const {
        engine::SceneObject* object = loaded_.scene->Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        T* component = object ? object->Get<T>() : nullptr;
        EXPECT_NE(component, nullptr) << objectName;
        return component;
    }

private:
    content::LoadedScene Build(engine::PreferenceStore& store, uint64_t seed,
                               const engine::WallClock* clock, game::DailyBoard* board) {
        log_.SetEchoToStderr(false);
        return content::BuildScene(
            {.services = {&log_, &store, nullptr, clock}, .seed = seed, .board = board});
    }

    engine::Log log_;
    content::LoadedScene loaded_;
};

}  // namespace testing_support
