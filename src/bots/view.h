#pragma once
// What a bot sees: what the screen shows a player, as numbers. The hero's place and motion,
// the HUD's values, which menu is open, and the things of the hero's floor by what they are
// (named as the tower names them), each with its place and, for walls, its extent. A bot gets
// a fresh View at every decision and can change nothing through it.
#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace bots {

enum class ThingKind {
    Door,
    Heart,  // flame diamonds: health, score and coins
    Coin,
    Pickup,  // the upgrades, crystal and books lying in the rooms
    Chest,
    Merchant,
    Hazard,  // what stands still and hurts: thorns
    Enemy,   // what moves or shoots and hurts, and what it shoots
    Wall,    // a solid piece the hero cannot pass but by a blink
};

struct Thing {
    ThingKind kind;
    std::string_view name;
    engine::Vec2 position;
    engine::Vec2 size;  // walls: the solid box; other things: zero
};

enum class Screen { MainMenu, Loading, Play, Chest, Merchant, Pause, EndOfRun, Other };

// What a chest's choice shows: the reward on its button.
enum class ChestReward { Unknown, MaxHealth, MaxJumps, Coins };

struct View {
    Screen screen = Screen::Other;
    engine::Vec2 hero;
    engine::Vec2 velocity;
    int floor = 0;  // the floor the hero is in
    bool onRestFloor = false;
    // The HUD.
    float health = 0.0f;
    float maxHealth = 0.0f;
    int jumps = 0;
    int maxJumps = 0;
    bool blinkReady = false;
    float blinkDistance = 0.0f;
    bool slimed = false;
    int coins = 0;
    int score = 0;
    // The floor's outer walls, which stop a blink.
    float leftBoundary = 0.0f;
    float rightBoundary = 0.0f;
    // Everything of the hero's floor.
    std::vector<Thing> things;
    // The open chest's three choices, the button that takes each (the rare chest's panel covers
    // the usual one with buttons of its own), and the open merchant's three prices (health, jumps,
    // blink cooldown; -1 where no price shows).
    std::array<ChestReward, 3> chestChoices{};
    std::array<std::string_view, 3> chestButtons{};
    std::array<int, 3> merchantPrices{-1, -1, -1};
};

}  // namespace bots
