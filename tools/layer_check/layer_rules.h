#pragma once
// The layering of src/: app > frontend > bots > content > game > engine. A layer includes only
// itself and the layers below it, and the platform libraries stay where they belong: SDL in
// frontend and app, Box2D and SQLite behind the engine. The build hides most wrong includes
// already; these rules also catch what an include path cannot hide (headers in /usr/include,
// relative paths).
//
// Inside game/, the subsystem folders have an order of their own (layer_rules.cpp,
// kSubsystems): a subsystem includes only itself and the ones below it.

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layer_check {

struct Violation {
    int line = 0;
    std::string message;
};

// An upward include inside game/ that is allowed for now: `include` as a path below src/.
struct KnownException {
    std::string_view file;
    std::string_view include;
};
std::span<const KnownException> KnownExceptions();
bool IsKnownException(std::string_view file, std::string_view include);
// `text` (the source of `file`) includes `target`, a path below src/.
bool Includes(std::string_view file, std::istream& text, std::string_view target);

// `file` is the path below src/ ("game/run/player_control.cpp"); files outside the five layer
// folders have no rules.
std::vector<Violation> CheckFile(std::string_view file, std::istream& text);

}  // namespace layer_check
