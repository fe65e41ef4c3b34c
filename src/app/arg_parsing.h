#pragma once
// The pieces every command of the game parses its arguments with, so that "--name=value", a
// value in the next argument and a bad value read the same for the game and the simulator.
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::cli {

// A whole number of type T: digits only, no sign, nothing after them.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// An option as typed: "--name=value" gives its name and the value after "="; any other
// argument is its own name.
struct Option {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

inline Option SplitOption(std::string_view arg) {
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos)
        return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

// The option's value: the one after "=", else the next argument (and `i` moves past it); empty
// when there is none.
inline std::string_view TakeValue(const Option& option, const std::vector<std::string_view>& args,
                                  size_t& i) {
    if (option.inlineValue) return *option.inlineValue;
    if (i + 1 < args.size()) return args[++i];
    return {};
}

inline std::string BadValueMessage(std::string_view option, std::string_view value,
                                   std::string_view wanted) {
    return std::string(option) + " needs " + std::string(wanted) + ", not '" + std::string(value) +
           "'";
}

}  // namespace app::cli
