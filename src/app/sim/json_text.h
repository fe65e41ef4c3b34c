#pragma once
// The two pieces of JSON text the sweep's files are made of: a string we wrote ourselves (names
// of the game: no control characters) and a number, null when it is not finite.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace app::sim {

inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

inline std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace app::sim
