#include "frontend/window_state.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/file_writes.h"

namespace frontend {

namespace {

constexpr const char* kHeader = "downspire-window 1";
// Larger than any display; a bigger size is a damaged file, not a window.
constexpr int kMaxExtent = 16384;

}  // namespace

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file);
    std::string header;
    std::string values;
    if (!std::getline(in, header) || header != kHeader || !std::getline(in, values)) {
        return std::nullopt;
    }
    std::istringstream line(values);
    WindowState s;
    int fullscreen = -1;
    std::string rest;
    // The read into `rest` has to fail: `0 0 540 960 0 7` still has a 7 left over and is refused.
    if (!(line >> s.x >> s.y >> s.width >> s.height >> fullscreen) || (line >> rest)) {
        return std::nullopt;
    }
    // Positions may be negative, as on a display left of the main one: x = -1920 passes, -16384
    // does not.
    const bool sane = s.width > 0 && s.height > 0 && s.width <= kMaxExtent &&
                      s.height <= kMaxExtent && s.x > -kMaxExtent && s.x < kMaxExtent &&
                      s.y > -kMaxExtent && s.y < kMaxExtent && (fullscreen == 0 || fullscreen == 1);
    if (!sane) return std::nullopt;
    s.fullscreen = fullscreen == 1;
    return s;
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state) {
    std::ostringstream text;
    text << kHeader << '\n'
         << state.x << ' ' << state.y << ' ' << state.width << ' ' << state.height << ' '
         << (state.fullscreen ? 1 : 0) << '\n';
    std::string why;
    return engine::WriteWhole(file, text.str(), why);
}

}  // namespace frontend
