/*
 * Turns numbers into text for display, with one decimal separator shared by all callers.
 * FormatAmount tries thousands, millions and billions in turn until the text fits. The separator
 * is read as each text is made, so changing it leaves earlier texts as they were.
 */
#include "engine/core/number_text.h"

#include <array>
#include <charconv>

namespace engine {

namespace {

char decimalSeparator = '.';

}  // namespace

std::string FormatNumber(int value) { return std::to_string(value); }

std::string FormatAmount(int value, std::size_t width) {
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    if (digits.size() <= width) return digits;
    struct Unit {
        int size;
        char suffix;
    };
    static constexpr std::array<Unit, 3> kUnits{{{1000, 'K'}, {1000000, 'M'}, {1000000000, 'B'}}};
    std::string text;
    for (const Unit& unit : kUnits) {
        const int whole = value / unit.size;
        // 1234567 reads as 1.2M, not 1234K.
        if (whole >= 1000 && unit.suffix != kUnits.back().suffix) continue;
        // The first decimal, cut and not rounded: 1290000 leaves 290000 after the millions, and
        // 290000 / 100000 gives 2.
        const int tenth = value % unit.size / (unit.size / 10);
        text = std::to_string(whole);
        // The 3 stands for separator, digit and suffix. In a width of 4, 12345 would need five
        // characters as 12.3K, so it becomes 12K.
        if (tenth != 0 && text.size() + 3 <= width) {
            text += decimalSeparator;
            text += static_cast<char>('0' + tenth);
        }
        text += unit.suffix;
        if (text.size() <= width) break;
    }
    return text;
}

std::string FormatLevel(int value) {
    if (value > 99) return "99+";
    return std::to_string(value < 0 ? 0 : value);
}

std::string FormatNumber(float value) {
    // Minus zero reads as a glitch on screen.
    if (value == 0.0f) value = 0.0f;
    // to_chars ignores the C locale, unlike printf.
    std::array<char, 32> buffer;
    // Seven digits hide binary rounding, so 0.1f gives 0.1. Ten million needs eight digits and
    // switches to the exponent form, 1e+07.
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
