#pragma once
// A run in the assembled game that goes down door by door. The hero is moved the way a blink
// moves it (straight to a spot, walls ignored): onto the door of the floor it stands on, a little
// above it, so that it drops onto the door, breaks it and falls into the next floor. Everything
// else is the game's: the physics, the contacts, the floor the hero counts itself on, the door
// experience and the tower's regeneration.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/balances/currency_manager.h"
#include "game/tower/bottom_wall.h"
#include "run_fixture.h"

namespace game::testing {

class DescentTest : public RunTest {
protected:
    static constexpr int kTickBudgetPerFloor = 400;  // eight seconds; a floor takes about one

    DescentTest() {
        ui->currencyManager->energy = 100;
        ui->RestartButton();
        Frames(40);  // the run starts 0.1 s later; the hero is placed 0.5 s after that
        stats->maxHealth = 1.0e6f;  // thorns and the drain must not end this run
        stats->health = stats->maxHealth;
    }

    // The live floor container "Floor n" of the tower, or null.
    engine::SceneObject* LiveFloor(int n) const {
        engine::SceneObject* region = tower->region.Get();
        if (!region) return nullptr;
        for (const auto& floor : region->Children()) {
            if (!floor->Destroyed() && floor->Name() == "Floor " + std::to_string(n))
                return floor.get();
        }
        return nullptr;
    }
    engine::SceneObject* DoorOf(int n) const {
        engine::SceneObject* floor = LiveFloor(n);
        if (!floor) return nullptr;
        for (const auto& piece : floor->Children()) {
            if (piece->Destroyed() || !piece->Get<BottomWall>()) continue;
            if (engine::SceneObject* door = piece->FindChild("Door"); door && !door->Destroyed())
                return door;
        }
        return nullptr;
    }
    bool Standing() const { return std::abs(body->Velocity().y) < 0.01f; }

    std::map<int, engine::Vec2> doorAt_;  // by floor number

    // Plays until the hero stands on floor `target`: each floor's door is sought out, broken
    // and fallen through; a menu the way opens (a chest, a merchant) is closed again. Where the
    // doors are is noted while they stand, since a landing may break the next one at once.
    // `beforeEachMove` runs on every tick the hero stands on a floor, before it is moved on.
    void DescendTo(int target, const std::function<void()>& beforeEachMove = {}) {
        int placedOn = -1;
        for (int tick = 0; tick < kTickBudgetPerFloor * target; ++tick) {
            if (ui->menuOpen) ui->ContinueButton();
            stats->health = stats->maxHealth;
            const int floor = control->currentFloor;
            for (int n : {floor, floor + 1}) {
                if (const engine::SceneObject* door = DoorOf(n)) doorAt_[n] = door->Position();
            }
            if (floor == target && Standing()) return;
            const auto door = doorAt_.find(floor);
            if (door != doorAt_.end() && Standing() && placedOn != floor) {
                if (beforeEachMove) beforeEachMove();
                hero->SetPosition({door->second.x, door->second.y + 0.5f});
                body->SetVelocity({0.0f, 0.0f});
                placedOn = floor;
            }
            Frame();
        }
        FAIL() << "the hero did not reach floor " << target << "; it is on floor "
               << control->currentFloor << " at " << hero->Position().y;
    }
};

}  // namespace game::testing
