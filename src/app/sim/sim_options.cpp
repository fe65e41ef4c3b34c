/*
 * Parses the words of the command into SimOptions, or into a message when one is wrong.
 * ParseSimArgs walks the words once from left to right, filling the options and noting how the
 * seeds were given; the checks that need all of them at once come after the loop, since options
 * may stand in any order. The first error ends the parse, and its SimParse has no options.
 */
#include "app/sim/sim_options.h"

#include <algorithm>
#include <array>
#include <limits>

#include "app/arg_parsing.h"

namespace app::sim {

namespace {

using cli::ParseNumber;

SimParse Fail(std::string message) { return {std::nullopt, std::move(message)}; }

SimParse BadValue(std::string_view option, std::string_view value, std::string_view wanted) {
    return Fail(cli::BadValueMessage(option, value, wanted));
}

// "A..B", both ends included, A at most B.
bool ParseSeedRange(std::string_view text, uint64_t& first, uint64_t& last) {
    // For "5..9" `dots` is 1 and the ends are "5" and "9"; "7..7" is one seed. npos is tested
    // first, as dots + 2 would wrap round on it.
    const size_t dots = text.find("..");
    return dots != std::string_view::npos && ParseNumber(text.substr(0, dots), first) &&
           ParseNumber(text.substr(dots + 2), last) && first <= last;
}

// "Orb of Health:3,Boots of Warrior": names with an optional level (1 without one).
bool ParseBadges(std::string_view text, std::vector<bots::BadgeChoice>& out) {
    // Each turn cuts one item off the front, so "A:2,B" gives A at level 2, then B. An empty item
    // fails, but one comma at the end is accepted, as nothing is left to read after it. Badges are
    // appended, so a second --badges adds to the first.
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        bots::BadgeChoice badge;
        if (const size_t colon = item.rfind(':'); colon != std::string_view::npos) {
            if (!ParseNumber(item.substr(colon + 1), badge.level)) return false;
            item = item.substr(0, colon);
        }
        if (item.empty()) return false;
        badge.name = item;
        out.push_back(std::move(badge));
    }
    return !out.empty();
}

}  // namespace

bots::RunSetup SimOptions::Setup(uint64_t seed) const {
    return {
        .seed = seed, .bot = bot, .character = character, .badges = badges, .timeLimit = timeLimit};
}

std::string SimUsage() {
    // The defaults are typed out here, so a change to the initialisers of SimOptions needs one in
    // this text too.
    return "usage: downspire sim [options]          play seeded runs with a bot, headless\n"
           "       downspire sim --merge DIR... --out DIR   merge the folders of several sweeps\n"
           "\n"
           "options:\n"
           "  --runs N          play N runs from consecutive seeds (default 100)\n"
           "  --seed S          the first seed (default 1)\n"
           "  --seeds A..B      the seeds A to B, both included (instead of --runs and --seed)\n"
           "  --bot NAME        idle, door, greedy or shopper (default greedy)\n"
           "  --character K     the character 1 to 6 (default 1, the knight)\n"
           "  --badges LIST     badges carried, 'Orb of Health:3,Boots of Warrior' (level 1 if "
           "none)\n"
           "  --jobs J          threads, 0 for every core (default 0)\n"
           "  --time-limit S    cut a run at S game seconds (default 900)\n"
           "  --out DIR         write runs.csv and summary.json to DIR (default sim-out)\n";
}

SimParse ParseSimArgs(const std::vector<std::string_view>& args) {
    SimOptions options;
    bool runsGiven = false;
    bool seedGiven = false;
    bool rangeGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const cli::Option option = cli::SplitOption(args[i]);
        const std::string_view arg = option.name;
        if (arg == "--help") {
            // No return yet: a wrong word elsewhere still wins over the help.
            options.help = true;
            continue;
        }
        if (arg == "--merge") {
            // Takes the folders up to the next word that starts with "--" and leaves `i` on the
            // last of them, so the loop goes on with that option.
            while (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                options.merge.emplace_back(args[++i]);
            if (options.merge.empty()) return Fail("--merge needs the folders of the sweeps");
            continue;
        }
        static constexpr std::array<std::string_view, 9> kTakeValues{
            "--runs",   "--seed", "--seeds",      "--bot", "--character",
            "--badges", "--jobs", "--time-limit", "--out"};
        // Checked before a value is taken. It also lets the final else below stand for --out
        // alone, so a new option needs both an entry in the list and a branch.
        if (std::find(kTakeValues.begin(), kTakeValues.end(), arg) == kTakeValues.end())
            return Fail("unknown argument '" + std::string(args[i]) + "'");
        const std::string_view v = cli::TakeValue(option, args, i);
        if (v.empty()) return Fail(std::string(arg) + " needs a value");
        if (arg == "--runs") {
            if (!ParseNumber(v, options.runs) || options.runs < 1)
                return BadValue(arg, v, "a count above 0");
            runsGiven = true;
        } else if (arg == "--seed") {
            if (!ParseNumber(v, options.firstSeed)) return BadValue(arg, v, "a whole number");
            seedGiven = true;
        } else if (arg == "--seeds") {
            uint64_t first = 0;
            uint64_t last = 0;
            // The subtraction runs only once first <= last is known, so it cannot wrap. "1..100"
            // gives 99 + 1 = 100 runs; the limit keeps the count, one more than the difference,
            // within an int.
            if (!ParseSeedRange(v, first, last) ||
                last - first >= static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return BadValue(arg, v, "A..B with A at most B");
            options.firstSeed = first;
            options.runs = static_cast<int>(last - first + 1);
            rangeGiven = true;
        } else if (arg == "--bot") {
            options.bot = v;
        } else if (arg == "--character") {
            if (!ParseNumber(v, options.character)) return BadValue(arg, v, "a number from 1 to 6");
        } else if (arg == "--badges") {
            if (!ParseBadges(v, options.badges)) return BadValue(arg, v, "NAME[:LEVEL],...");
        } else if (arg == "--jobs") {
            if (!ParseNumber(v, options.jobs)) return BadValue(arg, v, "a count, 0 for all cores");
        } else if (arg == "--time-limit") {
            // Written as a negation so that NaN is refused as well.
            if (!ParseNumber(v, options.timeLimit) || !(options.timeLimit > 0.0))
                return BadValue(arg, v, "seconds above 0");
        } else {
            options.out = v;
        }
    }
    if (rangeGiven && (runsGiven || seedGiven))
        return Fail("--seeds says which seeds; it goes without --runs and --seed");
    if (options.help) return {options, {}};
    // A merge plays nothing, so its setup is not checked.
    if (options.merge.empty()) {
        if (std::string why = bots::CheckSetup(options.Setup(options.firstSeed)); !why.empty())
            return Fail(why);
    }
    return {options, {}};
}

}  // namespace app::sim
