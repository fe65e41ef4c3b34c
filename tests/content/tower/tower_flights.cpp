#include "content/tower/tower_flights.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "content/hero/hero_template.h"
#include "content/tower/tower_catalogue.h"
#include "content/tower/tower_layout.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/run/door_drop.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_stats.h"

namespace content::search {

namespace L = tower_layout;
namespace tuning = game::hero_tuning;
using engine::SceneObject;
using engine::Vec2;

namespace {

// Below this the hero has fallen through the door's hole into the floor below.
constexpr float kThrough = L::kFloorSurfaceY - L::kWallThickness - tuning::kColliderSize.y / 2.0f;
constexpr int kSettleTicks = 60;
// How long a hero who broke the door may take to fall through its hole.
constexpr int kFallTicks = 60;
constexpr int kRestTicks = 3;
constexpr float kRest = 0.01f;
constexpr float kBlinkWallMargin = 0.2575f;
// How close to the hero's box a shape must come to count as met by a flight: well past the
// physics world's contact skin and the triggers' overlap margin.
constexpr float kNear = 0.1f;
// Ticks of a flight swept into one box.
constexpr int kTicksPerBox = 6;

using P = Press;
// Hops, chained jumps at several moments (the second at the first's apex is the highest; one
// right after the first, or one on the way down, barely adds to it), the away-and-back of a claw
// climb or a short step (the later the second jump, the shorter the step), late jumps from a
// slide, waiting, blinks, and the long wait.
const std::vector<Move> kMoves{
    {{{P::JumpRight, 0}}},
    {{{P::JumpLeft, 0}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 2}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 4}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 7}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 11}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 15}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 17}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 2}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 4}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 7}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 11}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 15}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 17}}},
    {{{P::JumpLeft, 0}, {P::JumpRight, 1}}},
    {{{P::JumpLeft, 0}, {P::JumpRight, 3}}},
    {{{P::JumpRight, 0}, {P::JumpLeft, 1}}},
    {{{P::JumpRight, 0}, {P::JumpLeft, 3}}},
    {{{P::JumpLeft, 0}, {P::JumpRight, 6}}},
    {{{P::JumpLeft, 0}, {P::JumpRight, 9}}},
    {{{P::JumpRight, 0}, {P::JumpLeft, 6}}},
    {{{P::JumpRight, 0}, {P::JumpLeft, 9}}},
    {{{P::JumpRight, 6}}},
    {{{P::JumpLeft, 6}}},
    {{}},
    {{{P::BlinkRight, 0}}},
    {{{P::BlinkLeft, 0}}},
    {{{P::JumpRight, 0}, {P::BlinkRight, 7}}},
    {{{P::JumpLeft, 0}, {P::BlinkLeft, 7}}},
    {{}, true},
};

struct Trigger {
    enum Kind { Claw, Pad, Door } kind;
    Vec2 low;
    Vec2 high;
    float x;                      // the strip's centre, which side a claw grips from
    SceneObject* door = nullptr;  // the door a door's trigger belongs to
};

struct Box {
    Vec2 low;
    Vec2 high;
    void Add(Vec2 lo, Vec2 hi) {
        low = {std::min(low.x, lo.x), std::min(low.y, lo.y)};
        high = {std::max(high.x, hi.x), std::max(high.y, hi.y)};
    }
    bool Meets(const Box& o) const {
        return low.x <= o.high.x && o.low.x <= high.x && low.y <= o.high.y && o.low.y <= high.y;
    }
};

// Box2D counts two boxes as overlapping while their cores are closer than their skins.
bool Overlaps(Vec2 aLow, Vec2 aHigh, Vec2 bLow, Vec2 bHigh) {
    const float skin = 2.0f * 0.01f;
    const float gx = std::max(0.0f, std::max(aLow.x - bHigh.x, bLow.x - aHigh.x));
    const float gy = std::max(0.0f, std::max(aLow.y - bHigh.y, bLow.y - aHigh.y));
    return std::sqrt(gx * gx + gy * gy) - skin < 10.0f * std::numeric_limits<float>::epsilon();
}

int Round(float v, float per) { return static_cast<int>(std::lround(v * per)); }

}  // namespace

static_assert(kMoveCount == 30);

const std::vector<Move>& HeroMoves() { return kMoves; }

bool IsBlink(const Move& m) {
    for (const Timed& t : m.presses) {
        if (t.press == P::BlinkLeft || t.press == P::BlinkRight) return true;
    }
    return m.waitForBlink;
}

StateKey KeyOf(const HeroState& s) {
    return {Round(s.at.x, 10.0f),
            Round(s.at.y, 10.0f),
            Round(s.velocity.x, 0.5f),
            Round(s.velocity.y, 0.5f),
            s.jumps,
            (s.leftJumpable ? 1 : 0) + (s.rightJumpable ? 2 : 0) + (s.clawGravity ? 4 : 0) +
                (s.blinkReady ? 8 : 0)};
}

size_t StateKeyHash::operator()(const StateKey& k) const {
    size_t h = 1469598103934665603ull;
    for (int v : k) h = (h ^ static_cast<size_t>(static_cast<uint32_t>(v))) * 1099511628211ull;
    return h;
}

// A window: its pieces, the shapes a flight can meet there, and what its moves led to.
struct Flights::Window {
    std::vector<Piece> pieces;
    std::vector<std::pair<int, Box>> shapes;  // by id
    bool roofed = false;                      // the tower's top is the ceiling
    bool doorAbove = false;                   // the ceiling is the floor above, its door broken
    std::unordered_map<StateKey, std::array<int, kMoveCount>, StateKeyHash> known;
    float leftBound = -std::numeric_limits<float>::infinity();
    float rightBound = std::numeric_limits<float>::infinity();
};

struct FlightKey {
    StateKey state;
    int move;
    std::array<int, 3> context;  // the roof, and a blink's side walls
    bool operator==(const FlightKey&) const = default;
};
struct FlightKeyHash {
    size_t operator()(const FlightKey& k) const {
        size_t h = StateKeyHash{}(k.state);
        h = (h ^ static_cast<size_t>(k.move)) * 1099511628211ull;
        for (int v : k.context)
            h = (h ^ static_cast<size_t>(static_cast<uint32_t>(v))) * 1099511628211ull;
        return h;
    }
};
// A flight: where it led, its swept boxes and the shapes (by id) that lay in them.
struct Record {
    int outcome;  // in Store::outcomes
    Box around;   // all of the swept boxes
    std::vector<Box> swept;
    std::vector<int> met;
};

struct Flights::Store {
    std::unordered_map<FlightKey, std::vector<Record>, FlightKeyHash> flights;
    std::vector<Outcome> outcomes;
    std::map<std::array<int, 8>, int> shapeIds;
};

// One window's pieces in a scene of their own, with the hero's body.
class Flights::Scene {
public:
    Scene(const std::vector<Piece>& pieces, Window& window, Store& store) {
        log_.SetEchoToStderr(false);
        scene_ = std::make_unique<engine::Scene>(engine::SceneServices{&log_, &store_, nullptr});
        const TowerTemplates& t = TowerPieces();
        for (const Piece& piece : pieces) {
            SceneObject& clone = scene_->Clone(*TemplateNamed(piece.name), piece.at);
            if (piece.doorBroken) {
                if (SceneObject* door = clone.FindChild("Door")) scene_->Destroy(*door);
            }
            if (piece.name == t.towerTop.name) {
                ceiling_ = std::numeric_limits<float>::infinity();
                window.roofed = true;
            }
            if (piece.doorBroken && piece.at.y > 0.0f) window.doorAbove = true;
            if (piece.name == t.sideWall.name) {
                (piece.at.x < 0.0f ? leftBound_ : rightBound_) = piece.at.x;
            }
        }
        window.leftBound = leftBound_;
        window.rightBound = rightBound_;
        scene_->Step(engine::Scene::kPhysicsStep);  // broken doors leave
        window.shapes.clear();
        for (const auto& object : scene_->Roots()) Collect(*object, window, store);
        for (engine::Collider* sensor : sensors_) sensor->SetEnabled(false);
        std::sort(window.shapes.begin(), window.shapes.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        hero_ = &scene_->CreateObject("Player");
        hero_->SetPosition({0.0f, 100.0f});
        body_ = &AddHeroBody(*hero_);
        body_->SetGravityScale(tuning::kNormalGravity);
        body_->SetLinearDrag(tuning::kNormalDrag);
        scene_->PhysicsTickOnce();
    }

    // The move from `from`, and the boxes the hero swept on the way.
    Outcome Play(const HeroState& from, const Move& move, std::vector<Box>& swept) {
        swept_ = &swept;
        Restore(from);
        if (move.waitForBlink) {
            if (state_.blinkReady || !AtRest()) return {};
            Outcome out{Outcome::Next, 0, from};
            out.state.blinkReady = true;
            return out;
        }
        for (const Timed& t : move.presses) {
            for (int i = 0; i < t.delay; ++i) {
                if (auto done = Tick()) return *done;
                if (broke_) return FallThrough();
            }
            if (!Press(t.press)) return {};
        }
        // A claw is a decision point at once (a climb jumps off it), and so is a pad entered on
        // the way up (its jumps can be spent before he lands); a landing is one once the hero
        // stands.
        int still = 0;
        for (int i = 0; i < kSettleTicks; ++i) {
            const int grips = grips_;
            const int risingRefills = risingRefills_;
            if (auto done = Tick()) return *done;
            if (broke_) return FallThrough();
            if (grips_ != grips || risingRefills_ != risingRefills) break;
            still = AtRest() ? still + 1 : 0;
            if (still >= kRestTicks) break;
        }
        return {Outcome::Next, 0, Current()};
    }

    // The door has just broken under the hero: with no more moves, he must fall through its hole.
    Outcome FallThrough() {
        for (int i = 0; i < kFallTicks; ++i) {
            if (auto done = Tick()) {
                if (done->kind == Outcome::Door) return *done;
                break;
            }
        }
        return {Outcome::Broken, 0, Current()};
    }

    std::vector<Vec2> Trace(const HeroState& from, const std::vector<int>& rightJumpTicks,
                            int ticks) {
        std::vector<Box> swept;
        swept_ = &swept;
        Restore(from);
        std::vector<Vec2> path;
        for (int i = 0; i < ticks; ++i) {
            for (int at : rightJumpTicks) {
                if (at == i) Press(P::JumpRight);
            }
            Tick();
            path.push_back(hero_->Position());
        }
        return path;
    }

private:
    // Solid shapes and the claws and pads the hero answers to: all that can change a flight.
    void Collect(SceneObject& object, Window& window, Store& store) {
        if (object.Destroyed()) return;
        for (const auto& c : object.Components()) {
            auto* collider = dynamic_cast<engine::Collider*>(c.get());
            if (!collider || collider->Destroyed()) continue;
            // The hero here answers to triggers by their shapes (Tick), so the physics world
            // need not test them at all.
            if (collider->IsTrigger()) sensors_.push_back(collider);
            const std::string& name = object.Name();
            std::optional<Trigger::Kind> kind;
            if (name == "Mantis Claw") kind = Trigger::Claw;
            if (name == "Jump Count Restart") kind = Trigger::Pad;
            if (name == "Door" && collider->IsTrigger()) kind = Trigger::Door;
            if (collider->IsTrigger() && !kind) continue;
            const engine::Shape& shape = collider->GetShape();
            const Vec2 centre = object.Position() + shape.offset;
            const Vec2 half = shape.kind == engine::ShapeKind::Box
                                  ? shape.size * 0.5f
                                  : Vec2{shape.radius, shape.radius};
            if (kind) {
                triggers_.push_back({*kind, centre - half, centre + half, object.Position().x,
                                     *kind == Trigger::Door ? &object : nullptr});
            }
            // A shape is told apart by what it is and where, to a tenth of a millimetre.
            const std::array<int, 8> identity{
                kind ? 1 + static_cast<int>(*kind) : 0,
                static_cast<int>(shape.kind),
                Round(centre.x - half.x, 1e4f),
                Round(centre.y - half.y, 1e4f),
                Round(centre.x + half.x, 1e4f),
                Round(centre.y + half.y, 1e4f),
                Round(collider->Friction(), 1e4f) * 16 + Round(collider->Bounciness(), 1e2f),
                (static_cast<int>(collider->Category()) << 16) | collider->Mask()};
            const auto [it, fresh] =
                store.shapeIds.emplace(identity, static_cast<int>(store.shapeIds.size()));
            (void)fresh;
            window.shapes.push_back({it->second, Box{centre - half, centre + half}});
        }
        for (const auto& child : object.Children()) Collect(*child, window, store);
    }

    // Which triggers the hero's box at `at` overlaps, into `out` (kept, so a tick allocates
    // nothing).
    void OverlapsAt(Vec2 at, std::vector<bool>& out) const {
        const Vec2 half = tuning::kColliderSize * 0.5f;
        out.resize(triggers_.size());
        for (size_t i = 0; i < triggers_.size(); ++i) {
            out[i] = Overlaps(at - half, at + half, triggers_[i].low, triggers_[i].high);
        }
    }

    void Sweep(Vec2 at) {
        const Vec2 half = tuning::kColliderSize * 0.5f + Vec2{kNear, kNear};
        if (swept_->empty() || ticksInBox_ >= kTicksPerBox) {
            swept_->push_back({at - half, at + half});
            ticksInBox_ = 0;
        }
        swept_->back().Add(at - half, at + half);
        ++ticksInBox_;
    }

    void Restore(const HeroState& s) {
        for (Trigger& t : triggers_) {
            if (t.door && !t.door->ActiveSelf()) t.door->SetActive(true);
        }
        broke_ = false;
        state_ = s;
        ticksInBox_ = 0;
        Sweep(s.previous.value_or(s.at));
        Sweep(s.at);
        hero_->SetPosition(s.at);
        body_->SetVelocity(s.velocity);
        body_->SetGravityScale(s.clawGravity ? tuning::kMantisClawGravity : tuning::kNormalGravity);
        OverlapsAt(s.previous.value_or(s.at), touching_);
        startedAt_ = s.previous.value_or(s.at);
        grips_ = 0;
        risingRefills_ = 0;
    }

    HeroState Current() const {
        HeroState s = state_;
        s.at = hero_->Position();
        s.previous = startedAt_;
        s.velocity = body_->Velocity();
        s.clawGravity = body_->GravityScale() != tuning::kNormalGravity;
        return s;
    }

    bool AtRest() const {
        const Vec2 v = body_->Velocity();
        return std::abs(v.x) < kRest && std::abs(v.y) < kRest;
    }

    // As the hero's contact handler does: the door goes, and the hero is set down over its hole.
    void Break(const Trigger& door) {
        if (broke_ || !door.door->ActiveSelf()) return;
        door.door->SetActive(false);
        broke_ = true;
        const Vec2 at = hero_->Position();
        const game::door_drop::Drop drop = game::door_drop::IntoTheHole(
            at.x, body_->Velocity(), tuning::kColliderSize.x / 2.0f, door.low.x, door.high.x);
        hero_->SetPosition({drop.x, at.y});
        body_->SetVelocity(drop.velocity);
        Sweep({drop.x, at.y});
    }

    bool Press(Press press) {
        switch (press) {
            case P::JumpLeft:
            case P::JumpRight: {
                const bool right = press == P::JumpRight;
                if (state_.jumps < 1 || !(right ? state_.rightJumpable : state_.leftJumpable))
                    return false;
                body_->SetVelocity({0.0f, 0.0f});
                body_->AddImpulse({right ? tuning::kXForce : -tuning::kXForce, tuning::kYForce});
                --state_.jumps;
                return true;
            }
            case P::BlinkLeft:
            case P::BlinkRight: {
                if (!state_.blinkReady) return false;
                const Vec2 here = hero_->Position();
                float target;
                if (press == P::BlinkRight) {
                    target = here.x + game::PlayerStats::kBlinkDistance;
                    target = std::min(target, rightBound_ - kBlinkWallMargin);
                } else {
                    target = here.x - game::PlayerStats::kBlinkDistance;
                    target = std::max(target, leftBound_ + kBlinkWallMargin);
                }
                body_->SetVelocity({0.0f, 0.0f});
                hero_->SetPosition({target, here.y});
                Sweep({target, here.y});
                state_.blinkReady = false;
                return true;
            }
        }
        return false;
    }

    // One physics step and the hero's answers to what it began, kept or stopped touching; the
    // outcome once the move has left the window or met the door.
    // The physics world tells what a step begins to touch from the places the step started
    // from, so the hero's answers lag his flight by one step, as here.
    std::optional<Outcome> Tick() {
        startedAt_ = hero_->Position();
        scene_->PhysicsTickOnce();
        Sweep(hero_->Position());
        std::vector<bool>& now = now_;
        OverlapsAt(startedAt_, now);
        for (size_t i = 0; i < triggers_.size(); ++i) {
            if (touching_[i] && !now[i] && triggers_[i].kind == Trigger::Claw) {
                body_->SetGravityScale(tuning::kNormalGravity);
                state_.leftJumpable = state_.rightJumpable = true;
            }
        }
        for (size_t i = 0; i < triggers_.size(); ++i) {
            if (touching_[i] || !now[i]) continue;
            const Trigger& t = triggers_[i];
            if (t.kind == Trigger::Claw) {
                body_->SetVelocity({body_->Velocity().x, 0.0f});
                const float x = hero_->Position().x;
                if (t.x < x) state_.leftJumpable = false;
                if (t.x > x) state_.rightJumpable = false;
            }
            if (t.kind == Trigger::Door) {
                Break(t);
                continue;
            }
            if (t.kind == Trigger::Claw) ++grips_;
            // A pad of this floor that refills the jumps while the hero still rises (beside a
            // block's top, or hopping from one pad onto the next) gives jumps to spend before he
            // lands: a decision point. One met on the way down is the landing; the pads of the
            // floor above are met going up through its hole, where the move ends anyway.
            const bool ownFloor = t.low.y < -L::kFloorSurfaceY;
            if (t.kind == Trigger::Pad && ownFloor && body_->Velocity().y > 0.0f &&
                state_.jumps < kHeroJumps)
                ++risingRefills_;
            state_.jumps = kHeroJumps;
        }
        for (size_t i = 0; i < triggers_.size(); ++i) {
            if (!touching_[i] || !now[i] || triggers_[i].kind != Trigger::Claw) continue;
            const float vy = body_->Velocity().y;
            if (vy < 0.0f) body_->SetGravityScale(tuning::kMantisClawGravity);
            if (vy > 0.0f) body_->SetGravityScale(tuning::kNormalGravity);
        }
        touching_.swap(now_);
        const Vec2 at = hero_->Position();
        if (at.y < kThrough) return Outcome{Outcome::Door, 0, {}};
        if (at.y > ceiling_) return Outcome{Outcome::Up, 0, Current()};
        if (std::abs(at.x) > kHandOver) {
            const int side = at.x > 0.0f ? 1 : -1;
            Outcome out{Outcome::Next, side, Current()};
            out.state.at.x -= static_cast<float>(side) * L::kRoomWidth;
            out.state.previous->x -= static_cast<float>(side) * L::kRoomWidth;
            return out;
        }
        return std::nullopt;
    }

    engine::Log log_;
    engine::MemoryStore store_;
    std::unique_ptr<engine::Scene> scene_;
    std::vector<Trigger> triggers_;
    std::vector<engine::Collider*> sensors_;
    SceneObject* hero_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    float leftBound_ = -std::numeric_limits<float>::infinity();
    float rightBound_ = std::numeric_limits<float>::infinity();
    // Above this the hero stands in the floor above, out of the window.
    float ceiling_ = L::kRoomHeight / 2.0f + L::kFloorTop + tuning::kColliderSize.y / 2.0f;
    HeroState state_;
    std::vector<bool> touching_;
    std::vector<bool> now_;
    Vec2 startedAt_;
    int grips_ = 0;
    int risingRefills_ = 0;  // pads entered on the way up: a decision point, like a claw
    bool broke_ = false;     // the flight broke the floor's door
    std::vector<Box>* swept_ = nullptr;
    int ticksInBox_ = 0;
};

std::vector<Vec2> Flight(const std::vector<Piece>& pieces, const HeroState& from,
                         const std::vector<int>& rightJumpTicks, int ticks) {
    Flights::Window window;
    Flights::Store store;
    Flights::Scene scene(pieces, window, store);
    return scene.Trace(from, rightJumpTicks, ticks);
}

Flights::Flights() : store_(std::make_unique<Store>()) {}
Flights::~Flights() = default;

size_t Flights::Windows() const { return windows_.size(); }

bool Flights::DoorAbove(int window) const {
    return windows_[static_cast<size_t>(window)].doorAbove;
}

int Flights::WindowFor(const std::vector<Piece>& pieces, const std::string& key) {
    const auto [it, fresh] = windowIds_.emplace(key, static_cast<int>(windows_.size()));
    if (fresh) {
        windows_.emplace_back();
        windows_.back().pieces = pieces;
        SceneOf(it->second);  // builds the scene, which lists the window's shapes
    }
    return it->second;
}

Flights::Scene& Flights::SceneOf(int window) {
    for (auto& [id, scene] : scenes_) {
        if (id == window) return *scene;
    }
    constexpr size_t kKeep = 48;
    if (scenes_.size() >= kKeep) scenes_.erase(scenes_.begin());
    Window& w = windows_[static_cast<size_t>(window)];
    scenes_.emplace_back(window, std::make_unique<Scene>(w.pieces, w, *store_));
    return *scenes_.back().second;
}

std::vector<Outcome> Flights::Outcomes(int window, const HeroState& from, bool blinks) {
    std::vector<Outcome> outcomes(kMoves.size());
    // What this window's moves from this state have led to so far, as places in the store (a
    // blink only ever starts with the blink ready, so one entry serves both).
    HeroState cooling = from;
    cooling.blinkReady = false;
    auto [memo, fresh] = windows_[static_cast<size_t>(window)].known.try_emplace(KeyOf(cooling));
    if (fresh) memo->second.fill(-1);
    std::array<int, kMoveCount>* known = &memo->second;
    for (size_t m = 0; m < kMoves.size(); ++m) {
        const Move& move = kMoves[m];
        if (IsBlink(move) && !blinks) continue;
        if (move.waitForBlink) {
            // Waiting changes nothing but the cooldown, and needs no flight.
            const bool rest =
                std::abs(from.velocity.x) < kRest && std::abs(from.velocity.y) < kRest;
            if (from.blinkReady || !rest) continue;
            outcomes[m] = {Outcome::Next, 0, from};
            outcomes[m].state.blinkReady = true;
            continue;
        }
        if (IsBlink(move) && !from.blinkReady) continue;
        int& flight = (*known)[m];
        if (flight < 0) flight = Take(window, from, m);
        outcomes[m] = store_->outcomes[static_cast<size_t>(flight)];
        // A jump does not depend on the blink's cooldown: one flight serves both.
        if (!IsBlink(move) && outcomes[m].kind != Outcome::Invalid)
            outcomes[m].state.blinkReady = from.blinkReady;
    }
    return outcomes;
}

int Flights::Take(int window, const HeroState& from, size_t move) {
    const Window& w = windows_[static_cast<size_t>(window)];
    const bool blink = IsBlink(kMoves[move]);
    // A jump does not depend on the blink's cooldown: one flight serves both.
    HeroState start = from;
    if (!blink) start.blinkReady = false;
    const auto bound = [](float x) {
        return std::isinf(x) ? std::numeric_limits<int>::max() : Round(x, 1e3f);
    };
    const FlightKey key{
        KeyOf(start),
        static_cast<int>(move),
        {w.roofed ? 1 : 0, blink ? bound(w.leftBound) : 0, blink ? bound(w.rightBound) : 0}};
    std::vector<Record>& flown = store_->flights[key];
    const auto metIn = [&w](const std::vector<Box>& swept) {
        std::vector<int> met;
        for (const auto& [id, box] : w.shapes) {
            for (const Box& b : swept) {
                if (b.Meets(box)) {
                    met.push_back(id);
                    break;
                }
            }
        }
        return met;
    };
    // The same shapes in the swept boxes, in the order of their ids.
    const auto same = [&w](const Record& f) {
        size_t j = 0;
        for (const auto& [id, box] : w.shapes) {
            if (!f.around.Meets(box)) continue;
            bool met = false;
            for (const Box& b : f.swept) met = met || b.Meets(box);
            if (!met) continue;
            if (j >= f.met.size() || f.met[j] != id) return false;
            ++j;
        }
        return j == f.met.size();
    };
    for (const Record& f : flown) {
        if (same(f)) {
            ++takenOver_;
            return f.outcome;
        }
    }
    std::vector<Box> swept;
    store_->outcomes.push_back(SceneOf(window).Play(start, kMoves[move], swept));
    std::vector<int> met = metIn(swept);
    Box around = swept.front();
    for (const Box& b : swept) around.Add(b.low, b.high);
    flown.push_back(
        {static_cast<int>(store_->outcomes.size()) - 1, around, std::move(swept), std::move(met)});
    ++flown_;
    return flown.back().outcome;
}

}  // namespace content::search
