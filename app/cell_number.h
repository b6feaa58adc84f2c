// Numbers as the dialogs' fields hold them: written with "%lg", read with
// "%lg" (coefficient cells, after blanks are dropped and commas made
// points) or "%lf" (the fields of the ready-made mapping dialogs, as typed).
#pragma once

#include <optional>
#include <string>

// "%lg" of the value: six significant digits, no trailing zeros.
std::string formatNumber(double value);
// The number a coefficient cell's text starts with; none when it holds no
// finite number.
std::optional<double> parseCellText(const char* text);
// The number a ready-made dialog's field starts with, the text taken as it
// is; none when it holds no finite number.
std::optional<double> parseFieldText(const char* text);
