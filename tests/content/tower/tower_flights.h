#pragma once
// The hero's moves through the tower, flown on the real physics in windows of one room.
//
// The hero is a body with the hero's own shape, gravity, drag and impulses in the real physics
// world, reacting to claws and refill pads as the hero's contact handlers do; its moves are the
// hero's: left and right jumps from its budget, blinks with their cooldown (a blink is ready again
// only after the hero has waited at rest), and waiting. After a move the hero flies on until its
// jumps are refilled, it comes to rest, or a second passes: that is the next decision point.
//
// A move is flown in a window: the room the hero is in, the walls on both sides, the floors of
// both neighbours and the ceiling above them, relative to the room's centre. When the hero's
// centre crosses into a neighbouring room the move ends there and goes on in that room's window,
// so no piece the hero can touch is ever missing.
//
// A body alone in the world moves only by what it touches: a flight is decided by the shapes the
// hero comes near on the way, and by nothing further off. So every flight keeps the boxes it
// swept and the shapes that lay in them, and the same move from the same state in another window
// is taken over whenever that window has exactly the same shapes in those boxes. Windows differ
// in a far wall, a ceiling or a door the move never comes near; most flights are flown once for
// the whole tower.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/tower/tower_layout.h"
#include "engine/scene/math.h"

namespace content::search {

// The hero's reach past its room's border before the move is handed to the next room's window.
inline constexpr float kHandOver = tower_layout::kRoomWidth / 2.0f;

// A solid piece of a floor or of its ceiling: the template's name and where it stands, with x in
// world units and y from the floor's centre line (or from its room's centre, in a window).
struct Piece {
    std::string name;
    engine::Vec2 at;
    bool doorBroken = false;  // a door wall whose door is gone (the floor above, passed through)
};

// The hero at a decision point, relative to its room's centre and the floor's centre line.
struct HeroState {
    engine::Vec2 at;
    // Where the last step started: what the hero touches is told from there (see Window::Tick).
    std::optional<engine::Vec2> previous;
    engine::Vec2 velocity;
    int jumps = 0;
    bool leftJumpable = true;
    bool rightJumpable = true;
    bool clawGravity = false;
    bool blinkReady = false;
};

// A press of the hero's moves `delay` ticks after the previous press (or the decision point).
enum class Press { JumpLeft, JumpRight, BlinkLeft, BlinkRight };
struct Timed {
    Press press;
    int delay;
};
struct Move {
    std::vector<Timed> presses;
    bool waitForBlink = false;  // stay at rest until the blink's cooldown has run out
};
// Every move the search tries at a decision point.
inline constexpr size_t kMoveCount = 30;
const std::vector<Move>& HeroMoves();
bool IsBlink(const Move& move);

struct Outcome {
    // Door: through the floor's door; Broken: the door broke and the hero, left to himself, did
    // not fall through its hole; Up: above the ceiling (see Flights::DoorAbove).
    enum Kind { Invalid, Door, Broken, Next, Up } kind = Invalid;
    int room = 0;  // -1, 0, +1: the room the next state lies in
    HeroState state;
};

// A state rounded to a few centimetres and a few tenths of a unit per second, to tell states
// apart.
using StateKey = std::array<int, 6>;
StateKey KeyOf(const HeroState& s);
struct StateKeyHash {
    size_t operator()(const StateKey& k) const;
};

// The path, tick by tick, of the search's hero starting from `from` among `pieces` and jumping
// right at the given ticks: for checking it against the hero of the game.
std::vector<engine::Vec2> Flight(const std::vector<Piece>& pieces, const HeroState& from,
                                 const std::vector<int>& rightJumpTicks, int ticks);

class Flights {
public:
    Flights();
    ~Flights();
    Flights(const Flights&) = delete;
    Flights& operator=(const Flights&) = delete;

    // The window with these pieces (relative to its room's centre), told apart by `key`.
    int WindowFor(const std::vector<Piece>& pieces, const std::string& key);
    // What every move of HeroMoves() leads to from `from` in the window, in that order: Invalid
    // where the move cannot be made (no jump left, a blink not ready or not allowed).
    std::vector<Outcome> Outcomes(int window, const HeroState& from, bool blinks);

    size_t Windows() const;
    // Whether the window's ceiling is the floor above with its door broken: a move up goes into
    // that floor. Without one (the floors above are gone) a move up leaves the tower.
    bool DoorAbove(int window) const;
    long Flown() const { return flown_; }
    long TakenOver() const { return takenOver_; }

    class Scene;
    struct Window;
    struct Store;

private:
    // The flight of one move, from the store or flown now: its place in the store.
    int Take(int window, const HeroState& from, size_t move);
    Scene& SceneOf(int window);

    std::unordered_map<std::string, int> windowIds_;
    std::vector<Window> windows_;
    std::unique_ptr<Store> store_;
    std::vector<std::pair<int, std::unique_ptr<Scene>>> scenes_;  // the latest few
    long flown_ = 0;
    long takenOver_ = 0;
};

}  // namespace content::search
