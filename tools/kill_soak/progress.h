#pragma once
// What a kill must never take back: the values of the store that only grow while the soak's
// script plays and banks runs, read straight from the SQLite file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kill_soak {

// Each watched value by name; experience is ranked as (level, points), since a level-up sets
// the points back to 0. A key the file does not hold ranks below every value.
using Progress = std::map<std::string, int64_t>;

inline constexpr int64_t kAbsent = INT64_MIN;

struct Reading {
    std::string integrity;  // "ok", or what SQLite's integrity check or the open said
    Progress progress;
};

Reading ReadProgress(const std::filesystem::path& file);

// One line for every value that is lower in `after` than in `before`.
std::vector<std::string> WentBack(const Progress& before, const Progress& after);

}  // namespace kill_soak
