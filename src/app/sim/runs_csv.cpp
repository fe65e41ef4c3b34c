#include "app/sim/runs_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <string_view>

namespace app::sim {

namespace {

// The names the hero's contact handlers give what hurts it.
constexpr std::array<std::string_view, 5> kKnownSources{"Thorn", "Slime", "Goblin Rider",
                                                        "Skeleton Shield", "Arrow"};
constexpr std::array<std::string_view, 16> kColumns{
    "seed",           "bot",     "character", "floors",      "score",     "time_alive",
    "coins",          "crystal", "books",     "chests",      "merchants", "cut",
    "cause_of_death", "stomps",  "revives",   "clean_floors"};
constexpr std::string_view kHitsPrefix = "hits ";

std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    std::string cell;
    while (std::getline(row, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma: "a,b," would give two cells where the row has
    // three.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

template <class T>
bool Number(const std::string& text, T& out) {
    // The whole text must be the number: "12x", " 12" and an empty cell all fail.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<std::string> HitSources(const std::vector<bots::RunResult>& runs) {
    std::vector<std::string> sources(kKnownSources.begin(), kKnownSources.end());
    std::vector<std::string> others;
    for (const bots::RunResult& run : runs) {
        for (const bots::Hits& hit : run.hits) {
            if (std::find(sources.begin(), sources.end(), hit.source) == sources.end() &&
                std::find(others.begin(), others.end(), hit.source) == others.end())
                others.push_back(hit.source);
        }
    }
    // Sorting makes the column order independent of the order of the runs.
    std::sort(others.begin(), others.end());
    sources.insert(sources.end(), others.begin(), others.end());
    return sources;
}

void WriteRunsCsv(std::ostream& out, const std::vector<bots::RunResult>& runs) {
    const std::vector<std::string> sources = HitSources(runs);
    for (std::string_view column : kColumns) out << column << ',';
    for (size_t i = 0; i < sources.size(); ++i)
        out << kHitsPrefix << sources[i] << (i + 1 < sources.size() ? "," : "\n");
    for (const bots::RunResult& r : runs) {
        out << r.seed << ',' << r.bot << ',' << r.character << ',' << r.floors << ',' << r.score
            << ',' << r.timeAlive << ',' << r.coins << ',' << r.crystal << ',' << r.books << ','
            << r.chests << ',' << r.merchants << ',' << (r.cut ? 1 : 0) << ',' << r.causeOfDeath
            << ',' << r.stomps << ',' << r.revives << ',' << r.cleanFloors;
        for (const std::string& source : sources) {
            int count = 0;
            for (const bots::Hits& hit : r.hits) {
                if (hit.source == source) count = hit.count;
            }
            out << ',' << count;
        }
        out << '\n';
    }
}

std::string ReadRunsCsv(std::istream& in, std::vector<bots::RunResult>& runs) {
    std::string line;
    if (!std::getline(in, line)) return "no header";
    const std::vector<std::string> header = SplitRow(line);
    if (header.size() < kColumns.size() ||
        !std::equal(kColumns.begin(), kColumns.end(), header.begin()))
        return "the header is not that of runs.csv";
    int row = 1;
    while (std::getline(in, line)) {
        ++row;
        if (line.empty()) continue;
        const std::vector<std::string> c = SplitRow(line);
        const std::string where = "row " + std::to_string(row);
        if (c.size() != header.size()) return where + ": " + std::to_string(c.size()) + " cells";
        bots::RunResult r;
        int cut = 0;
        r.bot = c[1];
        r.causeOfDeath = c[12];
        const bool ok =
            Number(c[0], r.seed) && Number(c[2], r.character) && Number(c[3], r.floors) &&
            Number(c[4], r.score) && Number(c[5], r.timeAlive) && Number(c[6], r.coins) &&
            Number(c[7], r.crystal) && Number(c[8], r.books) && Number(c[9], r.chests) &&
            Number(c[10], r.merchants) && Number(c[11], cut) && Number(c[13], r.stomps) &&
            Number(c[14], r.revives) && Number(c[15], r.cleanFloors);
        if (!ok) return where + ": not a number where one belongs";
        r.cut = cut != 0;
        r.started = true;
        for (size_t i = kColumns.size(); i < header.size(); ++i) {
            int count = 0;
            if (!Number(c[i], count)) return where + ": a hit count is not a number";
            const std::string_view name = std::string_view(header[i]).substr(kHitsPrefix.size());
            if (count > 0) r.hits.push_back({std::string(name), count});
        }
        runs.push_back(std::move(r));
    }
    return {};
}

}  // namespace app::sim
