#pragma once
// A bare scene with quiet services, for the engine's own tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"

namespace engine::testing {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        log.SetEchoToStderr(false);
        scene = std::make_unique<Scene>(SceneServices{&log, &store, nullptr});
    }
    // One frame of exactly one physics tick.
    void Frame() { scene->Step(Scene::kPhysicsStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    Log log;
    MemoryStore store;
    // Declared before the scene: components may still write to it while the scene tears down.
    std::vector<std::string> journal;
    std::unique_ptr<Scene> scene;
};

}  // namespace engine::testing
