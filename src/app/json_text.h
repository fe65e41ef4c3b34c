#pragma once
// The two pieces of JSON text the app writes (the sweep's files, the verdict of a replay, a
// submission to the leaderboard): a string, whatever bytes it holds (control characters and
// bytes beyond ASCII are escaped, so the text stays one line of ASCII), and a number, null when
// it is not finite.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace app {

inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20 || u >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

inline std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace app
