#include "content/tower/tower_search.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "content/tower/tower_catalogue.h"
#include "content/tower/tower_layout.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "game/progression/story_menu.h"
#include "game/run/hero_tuning.h"
#include "game/shell/ui_manager.h"
#include "game/tower/enemy_generator.h"
#include "game/tower/region_generator.h"

namespace content::search {

namespace L = tower_layout;
namespace tuning = game::hero_tuning;
using engine::SceneObject;
using engine::Vec2;

namespace {

// What a window shows of the neighbouring rooms and the ceiling, beyond its room's borders.
constexpr float kWindowMargin = 0.6f;
constexpr int kStateBudget = 20000;
constexpr int kSpots = 19;  // standing spots on a room's floor, 0.15 apart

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

// Every spot of a room's floor, standing, with a full budget and the blink ready.
std::vector<HeroState> Spots(bool blinks) {
    const float standing = L::kFloorSurfaceY + tuning::kColliderSize.y / 2.0f;
    std::vector<HeroState> spots;
    for (int i = -(kSpots / 2); i <= kSpots / 2; ++i) {
        HeroState s;
        s.at = {0.15f * static_cast<float>(i), standing};
        s.jumps = kHeroJumps;
        s.blinkReady = blinks;
        spots.push_back(s);
    }
    return spots;
}

// The hero at rest on the step's low block, at the border of his room: on its top or its corner.
bool OnAStep(const HeroState& s) {
    const L::MidWallPiece& block = L::kMidWalls[1].pieces[0];
    const float standing = L::kFloorSurfaceY + block.top + tuning::kColliderSize.y / 2.0f;
    // A corner holds a body a little beside it, by the shapes' rounding.
    const float reach = L::kMidWallWidth / 2.0f + tuning::kColliderSize.x / 2.0f + 0.03f;
    return std::abs(s.velocity.x) < 0.01f && std::abs(s.velocity.y) < 0.01f &&
           std::abs(s.at.y - standing) < 0.05f &&
           std::abs(std::abs(s.at.x) - L::kRoomWidth / 2.0f) < reach;
}

// Among the first `n` states, those from which the door cannot be reached: how many, the first of
// them (the one a failure names), and how many of them rest on a step.
struct Pockets {
    int count = 0;
    size_t first = 0;
    int onAStep = 0;
};

Pockets FindPockets(const std::vector<bool>& good, size_t n,
                    const std::function<const HeroState&(size_t)>& state) {
    Pockets p;
    for (size_t i = 0; i < n; ++i) {
        if (good[i]) continue;
        if (p.count++ == 0) p.first = i;
        p.onAStep += OnAStep(state(i));
    }
    return p;
}

std::string Describe(int pockets, size_t states, int room, const HeroState& s) {
    const auto f = [](float v) { return std::to_string(std::lround(v * 100.0f) / 100.0); };
    return std::to_string(pockets) + " of " + std::to_string(states) +
           " states cannot reach the door, e.g. room " + std::to_string(room) + " at (" +
           f(s.at.x) + ", " + f(s.at.y) + ") speed (" + f(s.velocity.x) + ", " + f(s.velocity.y) +
           ") jumps " + std::to_string(s.jumps) + (s.leftJumpable ? "" : ", left blocked") +
           (s.rightJumpable ? "" : ", right blocked") +
           (s.clawGravity ? ", sliding on a claw" : "") + (s.blinkReady ? ", blink ready" : "");
}

// Among the states, those from which a move breaks the door and leaves the hero beside its hole:
// each is a pocket, since a broken door must take the hero who broke it.
std::string DescribeBroken(const std::vector<bool>& broken,
                           const std::function<std::pair<int, HeroState>(size_t)>& state,
                           int& count) {
    count = 0;
    size_t first = 0;
    for (size_t i = 0; i < broken.size(); ++i) {
        if (!broken[i]) continue;
        if (count++ == 0) first = i;
    }
    if (count == 0) return "";
    const auto [room, s] = state(first);
    return "the door breaks and the hero is not through: " +
           Describe(count, broken.size(), room, s) + "; ";
}

// The moves between nodes, in one block: node i's moves lead to to[first[i] … first[i + 1]).
struct Graph {
    std::vector<int> first{0};
    std::vector<int> to;
    void Close() { first.push_back(static_cast<int>(to.size())); }
};

// Which nodes can reach a goal: the goals first, then backwards along the moves. A node that
// goes up through the hole above falls back onto a spot of the floor (nodes 0 … spots − 1): it is
// good once one of those is.
std::vector<bool> Good(const Graph& graph, const std::vector<bool>& goal,
                       const std::vector<bool>& up, int spots) {
    const size_t n = goal.size();
    // The moves backwards, in one block: where each node's predecessors start.
    std::vector<int> start(n + 1, 0);
    for (int to : graph.to) ++start[static_cast<size_t>(to) + 1];
    for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];
    std::vector<int> back(graph.to.size());
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        for (int e = graph.first[i]; e < graph.first[i + 1]; ++e)
            back[static_cast<size_t>(
                fill[static_cast<size_t>(graph.to[static_cast<size_t>(e)])]++)] =
                static_cast<int>(i);
    }
    std::vector<bool> good(n, false);
    std::vector<int> reach;
    reach.reserve(n);
    const auto mark = [&](size_t i) {
        if (good[i]) return;
        good[i] = true;
        reach.push_back(static_cast<int>(i));
    };
    for (size_t i = 0; i < n; ++i) {
        if (goal[i]) mark(i);
    }
    bool upGood = false;
    for (size_t r = 0; r < reach.size(); ++r) {
        const int i = reach[r];
        if (i < spots && !upGood) {
            upGood = true;
            for (size_t u = 0; u < n; ++u) {
                if (up[u]) mark(u);
            }
        }
        for (int e = start[static_cast<size_t>(i)]; e < start[static_cast<size_t>(i) + 1]; ++e)
            mark(static_cast<size_t>(back[static_cast<size_t>(e)]));
    }
    return good;
}

}  // namespace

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
                local.name = TowerPieces().bottomWall[0].name;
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

// A room's window, with every state the hero can be in there, whichever way its door lies.
// States 0 … kSpots − 1 are the spots of its floor.
struct Prover::Room {
    enum Way { Left = -1, Down = 0, Right = 1 };
    int window = 0;
    bool left = false;  // a room beside it on that side (else a side wall)
    bool right = false;
    std::vector<HeroState> states;
    std::unordered_map<StateKey, int, StateKeyHash> ids;
    std::vector<std::vector<int>> next;        // per state flown from: the states its moves lead to
    std::vector<uint8_t> exits;                // per state: kDoor, kOutLeft, kOutRight, kUp
    std::vector<HeroState> outLeft, outRight;  // the states it hands over to its neighbours
    // Per state flown from: the side (−1, +1) and the place in outLeft or outRight of each
    // state its moves hand over.
    std::vector<std::vector<std::pair<int, int>>> handed;
    std::vector<int> leftRooms, rightRooms;  // the rooms seen beside it
    bool leaves = false;                     // a move crosses a side wall
    bool overBudget = false;

    static constexpr uint8_t kDoor = 1, kOutLeft = 2, kOutRight = 4, kUp = 8, kBroken = 16;
};

Prover::Prover(Options options, Flights& flights) : options_(options), flights_(flights) {}
Prover::~Prover() = default;

size_t Prover::Rooms() const { return rooms_.size(); }

int Prover::RoomFor(int window, bool left, bool right) {
    const auto [known, fresh] =
        roomIds_.emplace(std::array<int, 3>{window, left, right}, static_cast<int>(rooms_.size()));
    if (!fresh) return known->second;
    auto room = std::make_unique<Room>();
    room->window = window;
    room->left = left;
    room->right = right;
    rooms_.push_back(std::move(room));
    const int id = static_cast<int>(rooms_.size()) - 1;
    for (const HeroState& s : Spots(options_.blinks)) Add(id, s);
    return id;
}

void Prover::Add(int room, const HeroState& state) {
    Room& r = *rooms_[static_cast<size_t>(room)];
    const auto [it, fresh] = r.ids.emplace(KeyOf(state), static_cast<int>(r.states.size()));
    if (!fresh) return;
    r.states.push_back(state);
    if (r.states.size() == r.next.size() + 1) open_.push_back(room);
}

void Prover::Link(int left, int right) {
    Room& l = *rooms_[static_cast<size_t>(left)];
    Room& r = *rooms_[static_cast<size_t>(right)];
    if (std::find(l.rightRooms.begin(), l.rightRooms.end(), right) != l.rightRooms.end()) return;
    l.rightRooms.push_back(right);
    r.leftRooms.push_back(left);
    for (const HeroState& s : std::vector<HeroState>(l.outRight)) Add(right, s);
    for (const HeroState& s : std::vector<HeroState>(r.outLeft)) Add(left, s);
}

void Prover::Settle() {
    while (!open_.empty()) {
        const int id = open_.back();
        open_.pop_back();
        Room& r = *rooms_[static_cast<size_t>(id)];
        while (r.next.size() < r.states.size()) {
            if (r.states.size() > static_cast<size_t>(kStateBudget)) {
                r.overBudget = true;
                break;
            }
            const size_t i = r.next.size();
            const HeroState state = r.states[i];
            r.next.emplace_back();
            r.handed.emplace_back();
            r.exits.push_back(0);
            for (const Outcome& out : flights_.Outcomes(r.window, state, options_.blinks)) {
                if (out.kind == Outcome::Door) r.exits[i] |= Room::kDoor;
                if (out.kind == Outcome::Broken) r.exits[i] |= Room::kBroken;
                if (out.kind == Outcome::Up) {
                    if (flights_.DoorAbove(r.window)) {
                        r.exits[i] |= Room::kUp;
                    } else {
                        r.leaves = true;  // out of the tower's top
                    }
                }
                if (out.kind != Outcome::Next) continue;
                if (out.room == 0) {
                    Add(id, out.state);
                    r.next[i].push_back(r.ids.at(KeyOf(out.state)));
                } else if (!(out.room < 0 ? r.left : r.right)) {
                    r.leaves = true;
                } else {
                    r.exits[i] |= out.room < 0 ? Room::kOutLeft : Room::kOutRight;
                    std::vector<HeroState>& outs = out.room < 0 ? r.outLeft : r.outRight;
                    r.handed[i].push_back({out.room, static_cast<int>(outs.size())});
                    outs.push_back(out.state);
                    for (int n : std::vector<int>(out.room < 0 ? r.leftRooms : r.rightRooms))
                        Add(n, out.state);
                }
            }
        }
    }
}

// The room's proof, with the rooms beside it on the far side from the door on this floor (-1
// where there is none): every state of the room must reach the door, or the way on toward it,
// where the moves may also step over into those rooms and back, since they stand beside it on
// this floor.
const Verdict& Prover::Check(int id, int way, int leftBack, int rightBack) {
    const std::array<int, 4> key{id, way, leftBack, rightBack};
    const Room& r = *rooms_[static_cast<size_t>(id)];
    const Room* left = leftBack >= 0 ? rooms_[static_cast<size_t>(leftBack)].get() : nullptr;
    const Room* right = rightBack >= 0 ? rooms_[static_cast<size_t>(rightBack)].get() : nullptr;
    // Rooms only ever gain states: the proof stands while the three hold the states it saw.
    const long seen = static_cast<long>(r.states.size()) * 1000003L * 1000003L +
                      static_cast<long>(left ? left->states.size() : 0) * 1000003L +
                      static_cast<long>(right ? right->states.size() : 0);
    auto found = checks_.find(key);
    if (found != checks_.end() && found->second.first == seen) return found->second.second;
    Verdict verdict;
    verdict.states = static_cast<int>(r.states.size());
    if (r.overBudget || (left && left->overBudget) || (right && right->overBudget)) {
        verdict.why = "more than " + std::to_string(kStateBudget) + " states";
        checks_[key] = {seen, verdict};
        return checks_[key].second;
    }
    // The room's states first, then those of the room on its left and on its right.
    const size_t leftBase = r.states.size();
    const size_t rightBase = leftBase + (left ? left->states.size() : 0);
    const size_t total = rightBase + (right ? right->states.size() : 0);
    Graph next;
    next.to.reserve(total * 8);
    std::vector<bool> goal(total);
    std::vector<bool> up(total);
    // Falling below the floor is falling through a door's hole, whichever room the hole is in.
    const uint8_t aim = way == Room::Down   ? Room::kDoor
                        : way == Room::Left ? Room::kDoor | Room::kOutLeft
                                            : Room::kDoor | Room::kOutRight;
    const auto join = [&](const Room& part, size_t base, uint8_t goals, const Room* toLeft,
                          size_t leftAt, const Room* toRight, size_t rightAt) {
        for (size_t i = 0; i < part.states.size(); ++i) {
            goal[base + i] = (part.exits[i] & goals) != 0;
            up[base + i] = (part.exits[i] & Room::kUp) != 0;
            for (int n : part.next[i]) next.to.push_back(static_cast<int>(base) + n);
            for (const auto& [side, out] : part.handed[i]) {
                const Room* to = side < 0 ? toLeft : toRight;
                if (!to) continue;
                const HeroState& s =
                    (side < 0 ? part.outLeft : part.outRight)[static_cast<size_t>(out)];
                next.to.push_back(static_cast<int>(side < 0 ? leftAt : rightAt) +
                                  to->ids.at(KeyOf(s)));
            }
            next.Close();
        }
    };
    join(r, 0, aim, left, leftBase, right, rightBase);
    if (left) join(*left, leftBase, Room::kDoor, nullptr, 0, &r, 0);
    if (right) join(*right, rightBase, Room::kDoor, &r, 0, nullptr, 0);
    const std::vector<bool> good = Good(next, goal, up, kSpots);
    const auto [pockets, first, onAStep] = FindPockets(
        good, r.states.size(), [&r](size_t i) -> const HeroState& { return r.states[i]; });
    verdict.onAStep = onAStep;
    verdict.leaves = r.leaves;
    if (r.leaves) verdict.why = "a move leaves the tower; ";
    std::vector<bool> broken(r.states.size());
    for (size_t i = 0; i < broken.size(); ++i) broken[i] = (r.exits[i] & Room::kBroken) != 0;
    verdict.why += DescribeBroken(
        broken, [&r](size_t i) { return std::make_pair(0, r.states[i]); }, verdict.broken);
    if (pockets > 0) verdict.why += Describe(pockets, r.states.size(), 0, r.states[first]);
    verdict.proven = verdict.why.empty();
    checks_[key] = {seen, verdict};
    return checks_[key].second;
}

Verdict Prover::Prove(const FloorPlan& floor) {
    std::vector<int> windows;
    int door = -1;
    int doors = 0;
    for (int k = 0; k < floor.rooms; ++k) {
        const auto [pieces, key] = WindowOf(floor, k);
        windows.push_back(flights_.WindowFor(pieces, key));
        for (const Piece& p : pieces) {
            if (DoorOf(p.name) && std::abs(p.at.x) < 0.01f && p.at.y < 0.0f) {
                door = k;
                ++doors;
            }
        }
    }
    if (doors == 1) {
        std::vector<int> rooms;
        std::vector<int> ways;
        for (int k = 0; k < floor.rooms; ++k) {
            const int way = k < door ? Room::Right : k > door ? Room::Left : Room::Down;
            ways.push_back(way);
            rooms.push_back(RoomFor(windows[static_cast<size_t>(k)], k > 0, k + 1 < floor.rooms));
        }
        for (size_t k = 0; k + 1 < rooms.size(); ++k) Link(rooms[k], rooms[k + 1]);
        Settle();
        Verdict verdict{true, true, 0, 0, 0, false, {}};
        const auto check = [&](int k, int leftBack, int rightBack) {
            const auto back = [&](int b) {
                return b >= 0 && b < floor.rooms ? rooms[static_cast<size_t>(b)] : -1;
            };
            const Verdict& v = Check(rooms[static_cast<size_t>(k)], ways[static_cast<size_t>(k)],
                                     back(leftBack), back(rightBack));
            verdict.states += v.states;
            verdict.broken += v.broken;
            verdict.onAStep += v.onAStep;
            verdict.leaves = verdict.leaves || v.leaves;
            if (!v.proven) verdict.proven = false;
        };
        for (int k = 0; k < door; ++k) check(k, k - 1, -1);
        for (int k = floor.rooms - 1; k > door; --k) check(k, -1, k + 1);
        check(door, door - 1, door + 1);
        if (verdict.proven) return verdict;
        return FloorOf(rooms, door);
    }
    return ProveWhole(floor);
}

// The floor as one graph of its rooms' states, joined where a move hands the hero over: the
// states reached from the spots of every room, and whether each of them can reach the door.
Verdict Prover::FloorOf(const std::vector<int>& rooms, int doorRoom) {
    std::string key;
    for (int room : rooms) key += std::to_string(room) + ",";
    key += std::to_string(doorRoom);
    if (auto found = floors_.find(key); found != floors_.end()) return found->second;
    std::vector<std::pair<int, int>> nodes;  // room on the floor, state
    std::map<std::pair<int, int>, int> ids;
    Graph next;
    std::vector<bool> door;
    std::vector<bool> broken;
    std::vector<bool> up;
    bool leaves = false;
    const auto add = [&](int k, int state) {
        const auto [it, fresh] =
            ids.emplace(std::make_pair(k, state), static_cast<int>(nodes.size()));
        if (fresh) nodes.push_back({k, state});
        return it->second;
    };
    for (size_t k = 0; k < rooms.size(); ++k) {
        for (int i = 0; i < kSpots; ++i) add(static_cast<int>(k), i);
    }
    const int spots = static_cast<int>(nodes.size());
    for (size_t id = 0; id < nodes.size(); ++id) {
        const auto [k, i] = nodes[id];
        const Room& r = *rooms_[static_cast<size_t>(rooms[static_cast<size_t>(k)])];
        const size_t at = static_cast<size_t>(i);
        door.push_back((r.exits[at] & Room::kDoor) != 0);
        broken.push_back((r.exits[at] & Room::kBroken) != 0);
        up.push_back((r.exits[at] & Room::kUp) != 0);
        leaves = leaves || r.leaves;
        for (int n : r.next[at]) next.to.push_back(add(k, n));
        for (const auto& [side, out] : r.handed[at]) {
            const int to = k + side;
            const Room& n = *rooms_[static_cast<size_t>(rooms[static_cast<size_t>(to)])];
            const HeroState& s = (side < 0 ? r.outLeft : r.outRight)[static_cast<size_t>(out)];
            next.to.push_back(add(to, n.ids.at(KeyOf(s))));
        }
        next.Close();
    }
    Verdict verdict;
    verdict.states = static_cast<int>(nodes.size());
    const std::vector<bool> good = Good(next, door, up, spots);
    const auto stateOf = [&](size_t n) -> const HeroState& {
        const auto [k, i] = nodes[n];
        return rooms_[static_cast<size_t>(rooms[static_cast<size_t>(k)])]
            ->states[static_cast<size_t>(i)];
    };
    const auto [pockets, first, onAStep] = FindPockets(good, good.size(), stateOf);
    verdict.onAStep = onAStep;
    verdict.leaves = leaves;
    if (leaves) verdict.why = "a move leaves the tower; ";
    verdict.why += DescribeBroken(
        broken,
        [&](size_t n) {
            const auto [k, i] = nodes[n];
            return std::make_pair(k, rooms_[static_cast<size_t>(rooms[static_cast<size_t>(k)])]
                                         ->states[static_cast<size_t>(i)]);
        },
        verdict.broken);
    if (pockets > 0) {
        const auto [k, i] = nodes[first];
        verdict.why += Describe(pockets, nodes.size(), k,
                                rooms_[static_cast<size_t>(rooms[static_cast<size_t>(k)])]
                                    ->states[static_cast<size_t>(i)]);
    }
    verdict.proven = verdict.why.empty();
    return floors_[key] = verdict;
}

Verdict Prover::ProveWhole(const FloorPlan& floor) {
    struct Node {
        int room;
        HeroState state;
    };
    std::vector<Node> nodes;
    Graph next;
    std::vector<bool> door;
    std::vector<bool> broken;
    std::vector<bool> up;
    bool leaves = false;
    std::map<std::pair<int, StateKey>, int> ids;
    const auto add = [&](int room, const HeroState& s) {
        const auto [it, fresh] =
            ids.emplace(std::make_pair(room, KeyOf(s)), static_cast<int>(nodes.size()));
        if (fresh) nodes.push_back({room, s});
        return it->second;
    };
    // The spots of every room come first: a hero going up falls back onto one of them.
    for (int room = 0; room < floor.rooms; ++room) {
        for (const HeroState& s : Spots(options_.blinks)) add(room, s);
    }
    const int spots = static_cast<int>(nodes.size());
    std::vector<int> windows;
    for (int room = 0; room < floor.rooms; ++room) {
        const auto [pieces, key] = WindowOf(floor, room);
        windows.push_back(flights_.WindowFor(pieces, key));
    }
    Verdict verdict;
    for (size_t id = 0; id < nodes.size(); ++id) {
        if (nodes.size() > static_cast<size_t>(kStateBudget)) {
            verdict.why = "more than " + std::to_string(kStateBudget) + " states";
            return verdict;
        }
        const int room = nodes[id].room;
        const HeroState state = nodes[id].state;
        door.push_back(false);
        broken.push_back(false);
        up.push_back(false);
        for (const Outcome& out :
             flights_.Outcomes(windows[static_cast<size_t>(room)], state, options_.blinks)) {
            if (out.kind == Outcome::Door) door[id] = true;
            if (out.kind == Outcome::Broken) broken[id] = true;
            if (out.kind == Outcome::Up) {
                if (flights_.DoorAbove(windows[static_cast<size_t>(room)])) {
                    up[id] = true;
                } else {
                    leaves = true;  // out of the tower's top
                }
            }
            if (out.kind != Outcome::Next) continue;
            const int to = room + out.room;
            if (to < 0 || to >= floor.rooms) {
                leaves = true;  // out past a side wall
                continue;
            }
            next.to.push_back(add(to, out.state));
        }
        next.Close();
    }
    verdict.states = static_cast<int>(nodes.size());
    const std::vector<bool> good = Good(next, door, up, spots);
    const auto [pockets, first, onAStep] = FindPockets(
        good, good.size(), [&nodes](size_t n) -> const HeroState& { return nodes[n].state; });
    verdict.onAStep = onAStep;
    // A move over a side wall ends outside the tower, where no door can be reached.
    verdict.leaves = leaves;
    if (leaves) verdict.why = "a move leaves the tower; ";
    verdict.why += DescribeBroken(
        broken, [&](size_t n) { return std::make_pair(nodes[n].room, nodes[n].state); },
        verdict.broken);
    if (pockets > 0)
        verdict.why += Describe(pockets, nodes.size(), nodes[first].room, nodes[first].state);
    verdict.proven = verdict.why.empty();
    return verdict;
}

FloorPlan Passed(FloorPlan floor) {
    for (Piece& p : floor.pieces) {
        if (p.at.y < 0.0f && DoorOf(p.name)) p.doorBroken = true;
    }
    return floor;
}

std::vector<FloorPlan> GenerateRun(uint64_t seed, int lastFloor) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::MemoryStore store;
    engine::Scene scene(engine::SceneServices{&log, &store, nullptr});
    scene.Random().Seed(seed);
    SceneObject& host = scene.CreateObject("Tower");
    const TowerGenerators generators = AddTowerGenerators(host, TowerPieces());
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
    above.push_back({TowerPieces().towerTop.name, {0.0f, L::kTowerTopY}});
    const auto read = [&](int n, bool liveTop) {
        const SceneObject* container = nullptr;
        for (const auto& floor : region.region.Get()->Children()) {
            if (!floor->Destroyed() && floor->Name() == "Floor " + std::to_string(n))
                container = floor.get();
        }
        if (!container) return;
        const float centreY = -L::kRoomHeight * static_cast<float>(n);
        FloorPlan plan;
        plan.number = n;
        plan.liveTop = liveTop;
        std::vector<Piece> walls;
        // The floor's own door is whole: a hero who touches it breaks it and must then fall
        // through its hole. The floor above is passed, its door broken.
        for (const auto& piece : container->Children()) {
            const std::string name = CloneBase(piece->Name());
            if (piece->Destroyed() || !TemplateNamed(name)) continue;
            walls.push_back({name,
                             {piece->Position().x, piece->Position().y - centreY},
                             liveTop && DoorOf(name).has_value()});
        }
        plan.rooms = static_cast<int>(std::count_if(walls.begin(), walls.end(), [](const Piece& p) {
            return p.name.rfind("Bottom Wall", 0) == 0;
        }));
        plan.pieces = walls;
        if (liveTop) {
            plans.push_back(std::move(plan));
            return;
        }
        for (Piece p : above) {
            p.at.y += L::kRoomHeight;  // one floor up
            plan.pieces.push_back(p);
        }
        above.clear();
        // The next floor's ceiling: this floor's bottom walls, its door broken, and its side
        // walls, whose claws a hero climbing up through the hole reaches.
        for (Piece p : walls) {
            p.doorBroken = DoorOf(p.name).has_value();
            if (p.name.rfind("Bottom Wall", 0) == 0 || p.name == TowerPieces().sideWall.name)
                above.push_back(p);
        }
        plans.push_back(std::move(plan));
    };
    region.Restart();
    scene.Step(engine::Scene::kPhysicsStep);
    for (int n = 1; n <= std::min(lastFloor, 30); ++n) read(n, false);
    for (int c = 20; c + 11 <= lastFloor; c += 10) {
        region.GenerateSubRegion(c);
        scene.Step(engine::Scene::kPhysicsStep);
        read(c - 9, true);
        for (int n = c + 11; n <= std::min(lastFloor, c + 20); ++n) read(n, false);
    }
    return plans;
}

void ForEachRun(uint64_t first, int count, int lastFloor, int threads,
                const std::function<void(uint64_t, const std::vector<FloorPlan>&)>& proof) {
    TowerPieces();  // drawn once, before the threads share it
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, std::vector<FloorPlan>> done;
    int taken = 0;
    int handed = 0;
    // A few runs ahead of the proof at most, so that memory stays small.
    const int ahead = std::max(2, 2 * threads);
    const auto work = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return taken >= count || taken < handed + ahead; });
                if (taken >= count) return;
                i = taken++;
            }
            std::vector<FloorPlan> run = GenerateRun(first + static_cast<uint64_t>(i), lastFloor);
            std::lock_guard lock(mutex);
            done.emplace(i, std::move(run));
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) workers.emplace_back(work);
    for (; handed < count;) {
        std::vector<FloorPlan> run;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done.count(handed) > 0; });
            run = std::move(done[handed]);
            done.erase(handed);
        }
        proof(first + static_cast<uint64_t>(handed), run);
        std::lock_guard lock(mutex);
        ++handed;
        changed.notify_all();
    }
    for (std::thread& t : workers) t.join();
}

}  // namespace content::search
