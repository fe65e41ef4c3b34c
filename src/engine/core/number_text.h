#pragma once
// The one way numbers become text: integers as plain digits, floats in the general format with
// up to seven significant digits and no trailing zeros, using the decimal separator set here.
#include <cstddef>
#include <string>

namespace engine {

std::string FormatNumber(int value);
std::string FormatNumber(float value);

// An amount (a balance, a score, the takings of a run) in at most `width` characters: its digits
// while they fit, else thousands, millions or billions with one decimal where it fits, cut
// rather than rounded so that it never shows more than there is (2147483647 in 4: "2.1B").
// Four characters hold every int this way; a narrower width is not asked for.
// A negative amount can only be damaged data and buys what nothing buys: it shows as 0.
std::string FormatAmount(int value, std::size_t width = 6);
// A level or a small count: two digits are more than any reaches, so a larger (damaged) one
// shows as "99+" and a negative one as 0.
std::string FormatLevel(int value);

// The character written in place of '.'; '.' until changed.
void SetDecimalSeparator(char separator);

}  // namespace engine
