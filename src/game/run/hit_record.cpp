/*
 * Tallies hits per source in a vector searched from the front, so entries keep first-hit order,
 * and keeps the newest hit's source and remaining health.
 */
#include "game/run/hit_record.h"

#include <algorithm>

namespace game {

void HitRecord::Count(std::string_view source, float healthAfter) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [source](const Entry& e) { return e.source == source; });
    // A new source starts at 0 because the increment below makes it 1.
    if (it == entries_.end()) it = entries_.insert(entries_.end(), Entry{std::string(source), 0});
    ++it->count;
    lastSource_ = source;
    healthAfterLast_ = healthAfter;
}

void HitRecord::Clear() {
    entries_.clear();
    lastSource_.clear();
    healthAfterLast_ = 0.0f;
}

int HitRecord::CountOf(std::string_view source) const {
    for (const Entry& e : entries_) {
        if (e.source == source) return e.count;
    }
    return 0;
}

}  // namespace game
