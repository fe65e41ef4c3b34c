#pragma once
// A fingerprint of everything a run decides: where every live scene object stands, the run
// statistics of the hero, and every entry of the preference store. Two runs that hash alike
// after the same ticks took the same course; the golden run test, replays and the simulator
// compare these values.
//
// Floats go in as their exact bits (no rounding): the fingerprint is meant to match only on the
// same build, and a difference in the last bit is a real divergence worth seeing. Objects are
// walked depth first in scene order, each with its name and active flag, so an object that
// appears, disappears or moves changes the value.
#include <cstdint>
#include <string_view>

namespace engine {
class PreferenceStore;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class PlayerStats;

// 64-bit FNV-1a over the bytes fed in; every value goes in with a fixed width, so the stream
// cannot be read two ways.
class StateHash {
public:
    StateHash& Add(uint64_t value);
    StateHash& Add(int value) { return Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    StateHash& Add(bool value) { return Add(static_cast<uint64_t>(value ? 1 : 0)); }
    StateHash& Add(float value);
    StateHash& Add(std::string_view text);
    // Without it a string literal would go in as the bool `true`.
    StateHash& Add(const char* text) { return Add(std::string_view(text)); }
    uint64_t Value() const { return value_; }

private:
    void Byte(uint8_t byte);
    uint64_t value_ = 14695981039346656037ull;
};

void AddObjects(StateHash& hash, const engine::Scene& scene);
void AddObject(StateHash& hash, const engine::SceneObject& object);
void AddRunStatistics(StateHash& hash, const PlayerStats& stats);
void AddStore(StateHash& hash, const engine::PreferenceStore& store);

// Objects, then run statistics, then the store.
uint64_t HashRunState(const engine::Scene& scene, const PlayerStats& stats,
                      const engine::PreferenceStore& store);

}  // namespace game
