#pragma once
// What has hurt the hero in the current run, by the name of what hit it. The game decides
// nothing by it; it is there for whoever studies runs (the balance simulator's cause-of-death
// columns). Only hits that cost health count: a deflected or evaded hit is no hit.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class HitRecord {
public:
    struct Entry {
        std::string source;
        int count = 0;
    };

    void Count(std::string_view source, float healthAfter);
    void Clear();

    // In the order of each source's first hit.
    const std::vector<Entry>& BySource() const { return entries_; }
    int CountOf(std::string_view source) const;
    // Empty before the first hit.
    const std::string& LastSource() const { return lastSource_; }
    float HealthAfterLast() const { return healthAfterLast_; }

private:
    std::vector<Entry> entries_;
    std::string lastSource_;
    float healthAfterLast_ = 0.0f;
};

}  // namespace game
