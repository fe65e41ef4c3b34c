#pragma once
// The one way numbers become text: integers as plain digits, floats in the general format with
// up to seven significant digits and no trailing zeros, using the decimal separator set here.
#include <string>

namespace engine {

std::string FormatNumber(int value);
std::string FormatNumber(float value);

// The character written in place of '.'; '.' until changed.
void SetDecimalSeparator(char separator);

}  // namespace engine
