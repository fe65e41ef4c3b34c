#pragma once
// The names keys go by in scripts and replays: the enumerator's own spelling.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/input.h"

namespace engine {

inline constexpr std::array<std::pair<std::string_view, Key>, static_cast<size_t>(Key::Count)>
    kKeyNames{{
        {"RightArrow", Key::RightArrow},
        {"D", Key::D},
        {"LeftArrow", Key::LeftArrow},
        {"A", Key::A},
        {"X", Key::X},
        {"Z", Key::Z},
        {"Escape", Key::Escape},
        {"P", Key::P},
        {"B", Key::B},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"UpArrow", Key::UpArrow},
        {"DownArrow", Key::DownArrow},
        {"Tab", Key::Tab},
        {"Shift", Key::Shift},
    }};

// The table is in enumerator order, so a key's name is found by its value.
constexpr bool KeyNamesInOrder() {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (static_cast<size_t>(kKeyNames[i].second) != i) return false;
    }
    return true;
}
static_assert(KeyNamesInOrder(), "kKeyNames lists every key once, in enumerator order");

constexpr std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i].first : std::string_view("?");
}

constexpr std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [text, key] : kKeyNames) {
        if (text == name) return key;
    }
    return std::nullopt;
}

}  // namespace engine
