#include "game/run/state_hash.h"

#include <bit>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/preference_store.h"
#include "game/run/player_stats.h"

namespace game {

void StateHash::Byte(uint8_t byte) {
    value_ ^= byte;
    // Unsigned multiplication wraps modulo 2^64, which the hash relies on.
    value_ *= 1099511628211ull;
}

StateHash& StateHash::Add(uint64_t value) {
    // Shifts send the lowest byte first on any machine: 258 goes in as 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
}

StateHash& StateHash::Add(float value) {
    // Bits, not numeric value, are compared, so 0.0 and -0.0 hash differently.
    return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
}

StateHash& StateHash::Add(std::string_view text) {
    // The length keeps neighbouring texts apart: "ab", "c" and "a", "bc" would otherwise feed the
    // same bytes.
    Add(static_cast<uint64_t>(text.size()));
    for (char c : text) Byte(static_cast<uint8_t>(c));
    return *this;
}

void AddObject(StateHash& hash, const engine::SceneObject& object) {
    if (object.Destroyed()) return;
    const engine::Vec2 position = object.Position();
    hash.Add(object.Name()).Add(object.ActiveInHierarchy()).Add(position.x).Add(position.y);
    // The count tells a child from a following sibling, which would otherwise give the same
    // stream.
    hash.Add(static_cast<uint64_t>(object.Children().size()));
    for (const auto& child : object.Children()) AddObject(hash, *child);
}

void AddObjects(StateHash& hash, const engine::Scene& scene) {
    for (const auto& root : scene.Roots()) AddObject(hash, *root);
}

// Every value of the run in declaration order; the scene references are left out, they only
// say where things are wired.
void AddRunStatistics(StateHash& hash, const PlayerStats& s) {
    hash.Add(s.maxHealth).Add(s.health).Add(s.healthDecrament).Add(s.dead);
    hash.Add(s.initialJumpCount).Add(s.maxJumpCount).Add(s.jumpCount);
    hash.Add(s.decreaseJumpCountTimer).Add(s.decreaseJumpCountTime);
    hash.Add(s.blinkCooldownTimer).Add(s.blinkCooldown).Add(s.blinkDistance);
    hash.Add(s.onRestFloor).Add(s.slimed).Add(s.slimedCooldown).Add(s.slimedCooldownTimer);
    hash.Add(s.score).Add(s.coin).Add(s.crystal).Add(s.book);
    hash.Add(s.streakTime).Add(s.streakTimer).Add(s.streakCount).Add(s.streakOn);
    hash.Add(s.coinGainAmount).Add(s.highScore);
}

void AddStore(StateHash& hash, const engine::PreferenceStore& store) {
    const auto entries = store.Entries();
    hash.Add(static_cast<uint64_t>(entries.size()));
    for (const auto& [key, value] : entries) hash.Add(key).Add(value);
}

uint64_t HashRunState(const engine::Scene& scene, const PlayerStats& stats,
                      const engine::PreferenceStore& store) {
    StateHash hash;
    AddObjects(hash, scene);
    AddRunStatistics(hash, stats);
    AddStore(hash, store);
    return hash.Value();
}

}  // namespace game
