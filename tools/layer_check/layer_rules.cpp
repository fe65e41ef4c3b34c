#include "layer_check/layer_rules.h"

#include <array>
#include <filesystem>
#include <optional>

namespace layer_check {
namespace {

// Lowest first: each layer may include the ones before it.
constexpr std::array<std::string_view, 6> kLayers = {"engine", "game",     "content",
                                                     "bots",   "frontend", "app"};
// Only shown in messages. It repeats kLayers from the highest down, so the two must be changed
// together.
constexpr std::string_view kOrder = "app > frontend > bots > content > game > engine";

// Both layer names must appear in kLayers, since CheckInclude dereferences their ranks unchecked.
// home is used only in the message.
struct Library {
    std::string_view name;
    std::string_view home;
    std::string_view lowestLayer;  // the lowest layer allowed to include it
    std::string_view highestLayer;
    bool (*matches)(std::string_view path);
};

bool IsSdl(std::string_view path) {
    return path.starts_with("SDL2/") || path == "SDL.h" || path.starts_with("SDL_");
}
bool IsBox2d(std::string_view path) { return path.starts_with("box2d/"); }
bool IsSqlite(std::string_view path) { return path == "sqlite3.h" || path == "sqlite3ext.h"; }

constexpr std::array<Library, 3> kLibraries = {{
    {"SDL", "frontend", "frontend", "app", IsSdl},
    {"Box2D", "engine", "engine", "engine", IsBox2d},
    {"SQLite", "engine", "engine", "engine", IsSqlite},
}};

std::optional<int> LayerRank(std::string_view name) {
    for (size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// A path without a slash comes back whole, because find then gives npos: "SDL.h" stays "SDL.h",
// while "game/a/b.h" gives "game".
std::string FirstComponent(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

struct Include {
    bool quoted = false;
    std::string path;
};

// Reads `#include <path>` or `#include "path"`, with the spaces the preprocessor allows.
std::optional<Include> ParseInclude(std::string_view line) {
    auto skipSpaces = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpaces();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipSpaces();
    // This prefix also lets "include_next" through, but the underscore left over is neither < nor
    // a quote, so the check below turns it away.
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(std::string_view("include").size());
    skipSpaces();
    if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
    const char close = line.front() == '<' ? '>' : '"';
    // Searches from 1 to pass the opening mark, which for quotes is the same character as the
    // closing one. Text after the closing mark is ignored.
    const size_t end = line.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Include{close == '"', std::string(line.substr(1, end - 1))};
}

// The layer folder an include lands in, if any. Quoted paths that do not start with a layer are
// looked up next to the including file first, as the compiler does, so "../content/x.h" counts.
std::optional<int> TargetLayer(std::string_view file, const Include& include) {
    if (auto rank = LayerRank(FirstComponent(include.path))) return rank;
    if (!include.quoted) return std::nullopt;
    // For "game/a.cpp" and "../content/x.h" the joined path "game/../content/x.h" becomes
    // "content/x.h", so the target is content. This needs file to be relative to the folder that
    // holds the layers.
    const std::filesystem::path resolved =
        (std::filesystem::path(file).parent_path() / include.path).lexically_normal();
    return LayerRank(FirstComponent(resolved.generic_string()));
}

// game/'s subsystems, lowest first: each may include the ones before it. The interfaces and the
// data everyone reads sit at the bottom, the screens at the top (docs/architecture.md says why).
// Files directly in game/ (widgets.h, unbuilt.h, piece_names.h) are below them all.
constexpr std::array<std::string_view, 13> kSubsystems = {
    "ports", "balances", "audio", "badges", "progression", "inhabitants", "tower",
    "run",   "chest",    "ads",   "shop",   "replay",      "shell"};
constexpr std::string_view kSubsystemOrder =
    "shell > replay > shop > ads > chest > run > tower > inhabitants > progression > badges > "
    "audio > balances > ports";

std::optional<int> SubsystemRank(std::string_view name) {
    for (size_t i = 0; i < kSubsystems.size(); ++i) {
        if (kSubsystems[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The subsystem of a path below src/ ("game/run/a.h" is run); nullopt for a file directly in
// game/, which every subsystem may include.
std::optional<std::string> SubsystemOf(std::string_view path) {
    if (!path.starts_with("game/")) return std::nullopt;
    path.remove_prefix(std::string_view("game/").size());
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(0, slash));
}

// The include's path below src/: as written when it starts with a layer, else resolved next to
// the including file.
std::string TargetPath(std::string_view file, const Include& include) {
    if (LayerRank(FirstComponent(include.path)) || !include.quoted) return include.path;
    return (std::filesystem::path(file).parent_path() / include.path)
        .lexically_normal()
        .generic_string();
}

std::optional<std::string> CheckSubsystems(std::string_view file, const Include& include) {
    const std::optional<std::string> from = SubsystemOf(file);
    if (!from) return std::nullopt;
    const std::optional<int> fromRank = SubsystemRank(*from);
    if (!fromRank) {
        return "game/" + *from + " is not in game's subsystem order (" +
               std::string(kSubsystemOrder) + "): add it where it belongs";
    }
    const std::string target = TargetPath(file, include);
    const std::optional<std::string> to = SubsystemOf(target);
    if (!to) return std::nullopt;
    const std::optional<int> toRank = SubsystemRank(*to);
    if (toRank && *toRank <= *fromRank) return std::nullopt;
    if (!toRank) {
        return *from + " includes " + include.path + " from game/" + *to +
               ", which is not in game's subsystem order (" + std::string(kSubsystemOrder) + ")";
    }
    return *from + " includes " + include.path + " from the " + *to + " subsystem above it (" +
           std::string(kSubsystemOrder) + "; a subsystem includes only itself and the ones below)";
}

std::optional<std::string> CheckInclude(std::string_view file, int fileRank,
                                        const Include& include) {
    const std::string_view layer = kLayers[fileRank];
    if (auto target = TargetLayer(file, include); target && *target > fileRank) {
        return std::string(layer) + " includes " + include.path + " from the " +
               std::string(kLayers[*target]) + " layer above it (" + std::string(kOrder) +
               "; a layer includes only itself and the layers below)";
    }
    for (const Library& library : kLibraries) {
        if (!library.matches(include.path)) continue;
        if (fileRank >= *LayerRank(library.lowestLayer) &&
            fileRank <= *LayerRank(library.highestLayer)) {
            return std::nullopt;
        }
        return std::string(library.name) + " header <" + include.path + "> in " +
               std::string(layer) + "; " + std::string(library.name) + " belongs to " +
               std::string(library.home);
    }
    return CheckSubsystems(file, include);
}

}  // namespace

std::vector<Violation> CheckFile(std::string_view file, std::istream& text) {
    std::vector<Violation> violations;
    const std::optional<int> fileRank = LayerRank(FirstComponent(file));
    // A file outside the layer folders has no rules to keep and yields no violations.
    if (!fileRank) return violations;
    std::string line;
    // Counts every line from 1, with or without an include, so the number matches an editor's.
    // Conditionals are not evaluated: an include in an inactive #if branch is checked too.
    for (int number = 1; std::getline(text, line); ++number) {
        const std::optional<Include> include = ParseInclude(line);
        if (!include) continue;
        if (auto message = CheckInclude(file, *fileRank, *include)) {
            violations.push_back({number, std::move(*message)});
        }
    }
    return violations;
}

}  // namespace layer_check
