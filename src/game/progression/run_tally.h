#pragma once
// What a run did that the feats count: chests opened, merchants met, enemies stomped, stones of
// life taken, and the longest run of floors left without losing health. A new run clears it, a
// revive keeps it (the revived run is the same run).
//
// A floor counts as left clean when the hero reaches a deeper floor with no damage taken since
// he reached it; a hit a shield takes whole is no damage. The first floor reached starts the
// count, so the lobby is never a floor.
namespace game {

struct RunTally {
    int chests = 0;
    int merchants = 0;
    int stomps = 0;
    int revives = 0;
    int cleanFloors = 0;  // the longest run of floors left clean, in a row

    // The hero is on `floor`; only a deeper one than before counts.
    void FloorReached(int floor) {
        if (floor <= deepest_) return;
        if (deepest_ >= 1) {
            streak_ = hurt_ ? 0 : streak_ + 1;
            if (streak_ > cleanFloors) cleanFloors = streak_;
        }
        deepest_ = floor;
        hurt_ = false;
    }
    void Hurt() { hurt_ = true; }

private:
    int deepest_ = 0;
    int streak_ = 0;
    bool hurt_ = false;
};

}  // namespace game
