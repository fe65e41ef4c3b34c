#include "content/tower/tower_search.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>

#include "content/art/art.h"
#include "content/hero/hero_template.h"
#include "content/tower/tower_layout.h"
#include "content/tower/tower_templates.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/story_menu.h"
#include "game/run/hero_tuning.h"
#include "game/run/player_stats.h"
#include "game/shell/ui_manager.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"

namespace content::search {

namespace L = tower_layout;
namespace tuning = game::hero_tuning;
using engine::SceneObject;
using engine::Vec2;

namespace {

const TowerTemplates& Templates() {
    static engine::SpriteLibrary library;
    static const Art art(library);
    static const TowerTemplates templates = MakeTowerTemplates(art);
    return templates;
}

const engine::Template* TemplateNamed(const std::string& name) {
    const TowerTemplates& t = Templates();
    for (const engine::Template* candidate :
         {&t.sideWall, &t.leftCoverWall, &t.rightCoverWall, &t.towerTop}) {
        if (candidate->name == name) return candidate;
    }
    for (const engine::Template& candidate : t.bottomWall) {
        if (candidate.name == name) return &candidate;
    }
    for (const engine::Template& candidate : t.midWall) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

bool IsSolidPiece(const std::string& name) { return TemplateNamed(name) != nullptr; }

// The door's x in a door wall, from the wall's centre.
std::optional<float> DoorOf(const std::string& name) {
    const TowerTemplates& t = Templates();
    for (size_t v = 1; v < t.bottomWall.size(); ++v) {
        if (t.bottomWall[v].name == name) return L::kDoorWalls[v - 1].doorX;
    }
    return std::nullopt;
}

// How far a piece reaches to each side of its place, for choosing the pieces of a window.
float HalfReach(const std::string& name) {
    if (name == Templates().towerTop.name) return std::numeric_limits<float>::infinity();
    if (name == Templates().sideWall.name) return L::kWallThickness / 2.0f;
    if (name.rfind("Mid Wall", 0) == 0) return L::kMidWallWidth / 2.0f;
    return L::kRoomWidth / 2.0f;  // bottom and cover walls
}

std::string CloneBase(const std::string& name) {
    const std::string suffix = "(Clone)";
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

float RoomCentre(int rooms, int k) {
    return L::kRoomWidth * (static_cast<float>(k) - static_cast<float>(rooms - 1) / 2.0f);
}

// The hero's reach past its room's border before the move is handed to the next room's window.
constexpr float kHandOver = L::kRoomWidth / 2.0f;
// What a window shows of the neighbouring rooms and the ceiling, beyond its room's borders.
constexpr float kWindowMargin = 0.6f;

// Below this the hero has fallen through the door's hole into the floor below.
constexpr float kThrough = L::kFloorSurfaceY - L::kWallThickness - tuning::kColliderSize.y / 2.0f;
constexpr int kSettleTicks = 60;
constexpr int kRestTicks = 3;
constexpr float kRest = 0.01f;
constexpr int kStateBudget = 20000;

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
using P = Press;
// Hops, chained jumps at several moments (the second at the first's apex is the highest), the
// away-and-back of a claw climb or a short step (the later the second jump, the shorter the
// step), late jumps from a slide, waiting, blinks, and the long wait.
const std::vector<Move> kMoves{
    {{{P::JumpRight, 0}}},
    {{{P::JumpLeft, 0}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 4}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 7}}},
    {{{P::JumpRight, 0}, {P::JumpRight, 11}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 4}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 7}}},
    {{{P::JumpLeft, 0}, {P::JumpLeft, 11}}},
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

bool IsBlink(const Move& m) {
    for (const Timed& t : m.presses) {
        if (t.press == P::BlinkLeft || t.press == P::BlinkRight) return true;
    }
    return m.waitForBlink;
}

struct Trigger {
    enum Kind { Claw, Pad } kind;
    Vec2 low;
    Vec2 high;
    float x;  // the strip's centre, which side a claw grips from
};

// Box2D counts two boxes as overlapping while their cores are closer than their skins.
bool Overlaps(Vec2 aLow, Vec2 aHigh, Vec2 bLow, Vec2 bHigh) {
    const float skin = 2.0f * 0.01f;
    const float gx = std::max(0.0f, std::max(aLow.x - bHigh.x, bLow.x - aHigh.x));
    const float gy = std::max(0.0f, std::max(aLow.y - bHigh.y, bLow.y - aHigh.y));
    return std::sqrt(gx * gx + gy * gy) - skin < 10.0f * std::numeric_limits<float>::epsilon();
}

}  // namespace

struct Prover::Outcome {
    enum Kind { Invalid, Door, Next, Up } kind = Invalid;
    int room = 0;  // -1, 0, +1: the room the next state lies in
    HeroState state;
};

struct Prover::WindowCache {
    std::map<StateKey, std::vector<Outcome>> moves;
};

// One room's pieces in a scene of their own, with the hero's body.
class Prover::Window {
public:
    Window(const std::vector<Piece>& pieces, const Options& options) : options_(options) {
        log_.SetEchoToStderr(false);
        scene_ = std::make_unique<engine::Scene>(engine::SceneServices{&log_, &store_, nullptr});
        for (const Piece& piece : pieces) {
            SceneObject& clone = scene_->Clone(*TemplateNamed(piece.name), piece.at);
            if (piece.doorBroken) {
                if (SceneObject* door = clone.FindChild("Door")) scene_->Destroy(*door);
            }
            if (piece.name == Templates().towerTop.name)
                ceiling_ = std::numeric_limits<float>::infinity();
            if (piece.name == Templates().sideWall.name) {
                (piece.at.x < 0.0f ? leftBound_ : rightBound_) = piece.at.x;
            }
        }
        scene_->Step(engine::Scene::kPhysicsStep);  // broken doors leave
        for (const auto& object : scene_->Roots()) Collect(*object);
        hero_ = &scene_->CreateObject("Player");
        hero_->SetPosition({0.0f, 100.0f});
        body_ = &AddHeroBody(*hero_);
        body_->SetGravityScale(tuning::kNormalGravity);
        body_->SetLinearDrag(tuning::kNormalDrag);
        scene_->PhysicsTickOnce();
    }

    Outcome Play(const HeroState& from, const Move& move) {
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
            }
            if (!Press(t.press)) return {};
        }
        // A claw is a decision point at once (a climb jumps off it); a landing is one once the
        // hero stands.
        int still = 0;
        for (int i = 0; i < kSettleTicks; ++i) {
            const int grips = grips_;
            if (auto done = Tick()) return *done;
            if (grips_ != grips) break;
            still = AtRest() ? still + 1 : 0;
            if (still >= kRestTicks) break;
        }
        return {Outcome::Next, 0, Current()};
    }

    std::vector<Vec2> Trace(const HeroState& from, const std::vector<int>& rightJumpTicks,
                            int ticks) {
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
    void Collect(const SceneObject& object) {
        if (object.Destroyed()) return;
        for (const auto& c : object.Components()) {
            const auto* collider = dynamic_cast<const engine::Collider*>(c.get());
            if (!collider || !collider->IsTrigger() || collider->Destroyed()) continue;
            const std::string& name = object.Name();
            std::optional<Trigger::Kind> kind;
            if (name == "Mantis Claw") kind = Trigger::Claw;
            if (name == "Jump Count Restart") kind = Trigger::Pad;
            if (!kind) continue;
            const engine::Shape& shape = collider->GetShape();
            const Vec2 centre = object.Position() + shape.offset;
            const Vec2 half = shape.size * 0.5f;
            triggers_.push_back({*kind, centre - half, centre + half, object.Position().x});
        }
        for (const auto& child : object.Children()) Collect(*child);
    }

    std::vector<bool> OverlapsAt(Vec2 at) const {
        const Vec2 half = tuning::kColliderSize * 0.5f;
        std::vector<bool> now(triggers_.size());
        for (size_t i = 0; i < triggers_.size(); ++i) {
            now[i] = Overlaps(at - half, at + half, triggers_[i].low, triggers_[i].high);
        }
        return now;
    }

    void Restore(const HeroState& s) {
        state_ = s;
        hero_->SetPosition(s.at);
        body_->SetVelocity(s.velocity);
        body_->SetGravityScale(s.clawGravity ? tuning::kMantisClawGravity : tuning::kNormalGravity);
        touching_ = OverlapsAt(s.previous.value_or(s.at));
        startedAt_ = s.previous.value_or(s.at);
        grips_ = 0;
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
                if (!options_.blinks || !state_.blinkReady) return false;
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
        const std::vector<bool> now = OverlapsAt(startedAt_);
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
            if (t.kind == Trigger::Claw) ++grips_;
            state_.jumps = options_.jumps;
        }
        for (size_t i = 0; i < triggers_.size(); ++i) {
            if (!touching_[i] || !now[i] || triggers_[i].kind != Trigger::Claw) continue;
            const float vy = body_->Velocity().y;
            if (vy < 0.0f) body_->SetGravityScale(tuning::kMantisClawGravity);
            if (vy > 0.0f) body_->SetGravityScale(tuning::kNormalGravity);
        }
        touching_ = now;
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

    static constexpr float kBlinkWallMargin = 0.2575f;

    Options options_;
    engine::Log log_;
    engine::MemoryStore store_;
    std::unique_ptr<engine::Scene> scene_;
    std::vector<Trigger> triggers_;
    SceneObject* hero_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    float leftBound_ = -std::numeric_limits<float>::infinity();
    float rightBound_ = std::numeric_limits<float>::infinity();
    // Above this the hero stands in the floor above, out of the window.
    float ceiling_ = L::kRoomHeight / 2.0f + L::kFloorTop + tuning::kColliderSize.y / 2.0f;
    HeroState state_;
    std::vector<bool> touching_;
    Vec2 startedAt_;
    int grips_ = 0;
};

std::vector<Vec2> Flight(const std::vector<Piece>& pieces, const HeroState& from,
                         const std::vector<int>& rightJumpTicks, int ticks) {
    Prover::Window window(pieces, Options{});
    return window.Trace(from, rightJumpTicks, ticks);
}

Prover::Prover(Options options) : options_(options) {}
Prover::~Prover() = default;

namespace {

Prover::StateKey KeyOf(const HeroState& s) {
    const auto q = [](float v, float per) { return static_cast<int>(std::lround(v * per)); };
    return {q(s.at.x, 10.0f),
            q(s.at.y, 10.0f),
            q(s.velocity.x, 0.5f),
            q(s.velocity.y, 0.5f),
            s.jumps,
            (s.leftJumpable ? 1 : 0) + (s.rightJumpable ? 2 : 0) + (s.clawGravity ? 4 : 0) +
                (s.blinkReady ? 8 : 0)};
}

// The pieces a room's window shows, relative to the room's centre, and their description.
std::pair<std::vector<Piece>, std::string> WindowOf(const FloorPlan& floor, int room) {
    const float centre = RoomCentre(floor.rooms, room);
    const float reach = L::kRoomWidth / 2.0f + kWindowMargin;
    std::vector<Piece> pieces;
    for (const Piece& p : floor.pieces) {
        if (std::abs(p.at.x - centre) > reach + HalfReach(p.name)) continue;
        Piece local{p.name, {p.at.x - centre, p.at.y}, p.doorBroken};
        // A door the hero cannot touch before the move is handed over is a wall like any other.
        if (const std::optional<float> door = DoorOf(p.name)) {
            const float near = std::abs(local.at.x + *door) - L::kDoorTrigger.x / 2.0f;
            if (near > kHandOver + tuning::kColliderSize.x / 2.0f + 0.03f) {
                local.name = Templates().bottomWall[0].name;
                local.doorBroken = false;
            }
        }
        pieces.push_back(local);
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return std::tie(a.name, a.at.x, a.at.y) < std::tie(b.name, b.at.x, b.at.y);
    });
    std::string key;
    for (const Piece& p : pieces) {
        key += p.name + "@" + std::to_string(std::lround(p.at.x * 100.0f)) + "," +
               std::to_string(std::lround(p.at.y * 100.0f)) + (p.doorBroken ? "b" : "") + ";";
    }
    return {pieces, key};
}

}  // namespace

const std::vector<Prover::Outcome>& Prover::Moves(const std::string& windowKey,
                                                  const std::vector<Piece>& pieces,
                                                  const HeroState& state) {
    std::unique_ptr<WindowCache>& cache = cache_[windowKey];
    if (!cache) cache = std::make_unique<WindowCache>();
    const StateKey key = KeyOf(state);
    auto found = cache->moves.find(key);
    if (found != cache->moves.end()) return found->second;

    Window* window = nullptr;
    for (auto& [k, w] : scenes_) {
        if (k == windowKey) window = w.get();
    }
    if (!window) {
        constexpr size_t kKeep = 48;
        if (scenes_.size() >= kKeep) scenes_.erase(scenes_.begin());
        scenes_.emplace_back(windowKey, std::make_unique<Window>(pieces, options_));
        window = scenes_.back().second.get();
    }
    std::vector<Outcome> outcomes;
    for (const Move& move : kMoves) {
        if (!options_.blinks && IsBlink(move)) continue;
        Outcome out = window->Play(state, move);
        if (out.kind != Outcome::Invalid) outcomes.push_back(out);
    }
    return cache->moves.emplace(key, std::move(outcomes)).first->second;
}

Verdict Prover::Prove(const FloorPlan& floor) {
    struct Node {
        int room;
        HeroState state;
        std::vector<int> next;
        bool door = false;
        bool escaped = false;
    };
    std::vector<Node> nodes;
    std::map<std::pair<int, StateKey>, int> ids;
    std::deque<int> open;
    const auto add = [&](int room, const HeroState& s) {
        const auto key = std::make_pair(room, KeyOf(s));
        auto [it, fresh] = ids.emplace(key, static_cast<int>(nodes.size()));
        if (fresh) {
            nodes.push_back({room, s, {}});
            open.push_back(it->second);
        }
        return it->second;
    };

    // Every spot of every room's floor, standing, with a full budget and the blink ready.
    const float standing = L::kFloorSurfaceY + tuning::kColliderSize.y / 2.0f;
    for (int room = 0; room < floor.rooms; ++room) {
        for (int i = -9; i <= 9; ++i) {
            HeroState s;
            s.at = {0.15f * static_cast<float>(i), standing};
            s.jumps = options_.jumps;
            s.blinkReady = options_.blinks;
            add(room, s);
        }
    }

    const int starts = static_cast<int>(nodes.size());
    std::vector<std::pair<std::vector<Piece>, std::string>> windows;
    for (int room = 0; room < floor.rooms; ++room) windows.push_back(WindowOf(floor, room));

    Verdict verdict;
    while (!open.empty()) {
        if (static_cast<int>(nodes.size()) > kStateBudget) {
            verdict.why = "more than " + std::to_string(kStateBudget) + " states";
            return verdict;
        }
        const int id = open.front();
        open.pop_front();
        const int room = nodes[static_cast<size_t>(id)].room;
        const HeroState state = nodes[static_cast<size_t>(id)].state;
        const auto& [pieces, windowKey] = windows[static_cast<size_t>(room)];
        const std::vector<Outcome> outcomes = Moves(windowKey, pieces, state);
        for (const Outcome& out : outcomes) {
            if (out.kind == Outcome::Door) nodes[static_cast<size_t>(id)].door = true;
            // Up through the broken door above, the hero is on the floor above, whose own proof
            // shows that he falls back through that hole: onto a spot of this floor.
            if (out.kind == Outcome::Up) {
                for (int s = 0; s < starts; ++s) nodes[static_cast<size_t>(id)].next.push_back(s);
            }
            if (out.kind != Outcome::Next) continue;
            const int to = room + out.room;
            if (to < 0 || to >= floor.rooms) {
                nodes[static_cast<size_t>(id)].escaped = true;  // out past a side wall
                continue;
            }
            const int next = add(to, out.state);
            nodes[static_cast<size_t>(id)].next.push_back(next);
        }
    }
    verdict.states = static_cast<int>(nodes.size());

    // Which states can still reach the door: the door's neighbours first, then backwards.
    std::vector<std::vector<int>> back(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (int n : nodes[i].next) back[static_cast<size_t>(n)].push_back(static_cast<int>(i));
    }
    std::vector<bool> good(nodes.size(), false);
    std::deque<int> reach;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].door) {
            good[i] = true;
            reach.push_back(static_cast<int>(i));
        }
    }
    while (!reach.empty()) {
        const int i = reach.front();
        reach.pop_front();
        for (int b : back[static_cast<size_t>(i)]) {
            if (!good[static_cast<size_t>(b)]) {
                good[static_cast<size_t>(b)] = true;
                reach.push_back(b);
            }
        }
    }
    int pockets = 0;
    const Node* first = nullptr;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (good[i]) continue;
        ++pockets;
        if (!first) first = &nodes[i];
    }
    for (const Node& n : nodes) {
        if (n.escaped) {
            verdict.why = "a move leaves the tower; ";
            break;
        }
    }
    // A move over a side wall ends outside the tower, where no door can be reached.
    if (pockets == 0 && verdict.why.empty()) {
        verdict.proven = true;
        return verdict;
    }
    if (!first) return verdict;
    const auto f = [](float v) { return std::to_string(std::lround(v * 100.0f) / 100.0); };
    verdict.why += std::to_string(pockets) + " of " + std::to_string(nodes.size()) +
                   " states cannot reach the door, e.g. room " + std::to_string(first->room) +
                   " at (" + f(first->state.at.x) + ", " + f(first->state.at.y) + ") speed (" +
                   f(first->state.velocity.x) + ", " + f(first->state.velocity.y) + ") jumps " +
                   std::to_string(first->state.jumps) +
                   (first->state.leftJumpable ? "" : ", left blocked") +
                   (first->state.rightJumpable ? "" : ", right blocked") +
                   (first->state.clawGravity ? ", sliding on a claw" : "") +
                   (first->state.blinkReady ? ", blink ready" : "");
    return verdict;
}

std::vector<FloorPlan> GenerateRun(uint64_t seed, int lastFloor) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    engine::Scene scene(engine::SceneServices{&log, &store, nullptr});
    scene.Random().Seed(seed);
    SceneObject& host = scene.CreateObject("Tower");
    const TowerGenerators generators = AddTowerGenerators(host, Templates());
    game::RegionGenerator& region = *generators.regionGenerator;
    // The tower reads only the book flags; asleep, the story menu starts no screen of its own.
    SceneObject& story = scene.CreateObject("Story", &host);
    story.SetActive(false);
    region.storyMenu = &story.Add<game::StoryMenu>();
    // The slimes and enemies are handed a screen manager that never starts, with a menu open, and
    // a stand-in for the hero far above: the tower is only built, never played.
    SceneObject& screens = scene.CreateObject("Screens");
    screens.SetActive(false);
    auto& ui = screens.Add<game::UIManager>();
    ui.menuOpen = true;
    SceneObject& standIn = scene.CreateObject("Hero Stand-in");
    standIn.SetPosition({0.0f, 1000.0f});
    region.playerReference = &standIn;
    region.uiManagerReference = &ui;
    generators.enemyGenerator->playerReference = &standIn;
    generators.enemyGenerator->uiManagerReference = &ui;

    std::vector<FloorPlan> plans;
    std::vector<Piece> above;  // floor 1's ceiling: the tower's top
    above.push_back({Templates().towerTop.name, {0.0f, L::kTowerTopY}});
    const auto read = [&](int n) {
        const SceneObject* container = nullptr;
        for (const auto& floor : region.region.Get()->Children()) {
            if (!floor->Destroyed() && floor->Name() == "Floor " + std::to_string(n))
                container = floor.get();
        }
        if (!container) return;
        const float centreY = -L::kRoomHeight * static_cast<float>(n);
        FloorPlan plan;
        plan.number = n;
        std::vector<Piece> walls;
        // The floor's own door is open from the start: a hero who touches it breaks it, so what
        // counts is whether he then falls through the hole.
        for (const auto& piece : container->Children()) {
            const std::string name = CloneBase(piece->Name());
            if (piece->Destroyed() || !IsSolidPiece(name)) continue;
            walls.push_back({name,
                             {piece->Position().x, piece->Position().y - centreY},
                             DoorOf(name).has_value()});
        }
        plan.rooms = static_cast<int>(std::count_if(walls.begin(), walls.end(), [](const Piece& p) {
            return p.name.rfind("Bottom Wall", 0) == 0;
        }));
        plan.pieces = walls;
        for (Piece p : above) {
            p.at.y += L::kRoomHeight;  // one floor up
            plan.pieces.push_back(p);
        }
        above.clear();
        for (const Piece& p : walls) {
            if (p.name.rfind("Bottom Wall", 0) == 0) above.push_back(p);
        }
        plans.push_back(std::move(plan));
    };
    region.Restart();
    scene.Step(engine::Scene::kPhysicsStep);
    for (int n = 1; n <= std::min(lastFloor, 30); ++n) read(n);
    for (int c = 20; c + 11 <= lastFloor; c += 10) {
        region.GenerateSubRegion(c);
        scene.Step(engine::Scene::kPhysicsStep);
        for (int n = c + 11; n <= std::min(lastFloor, c + 20); ++n) read(n);
    }
    return plans;
}

}  // namespace content::search
