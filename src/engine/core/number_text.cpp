#include "engine/core/number_text.h"

#include <array>
#include <charconv>

namespace engine {

namespace {

char decimalSeparator = '.';

}  // namespace

std::string FormatNumber(int value) { return std::to_string(value); }

std::string FormatNumber(float value) {
    // Minus zero reads as a glitch on screen.
    if (value == 0.0f) value = 0.0f;
    // to_chars ignores the C locale, unlike printf.
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

}  // namespace engine
