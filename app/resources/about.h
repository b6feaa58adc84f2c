// The text of "&Ohjelmasta": three paragraphs separated by empty lines.
#pragma once

#include <string_view>

inline constexpr std::string_view ABOUT_PURPOSE = "Ohjelma vizorurarudiduten havainnollistamiseen.";
inline constexpr std::string_view ABOUT_AUTHORS = "Tekijät: VEKTRA-ohjelmaryhmä";
inline constexpr std::string_view ABOUT_YEAR = "1996";

// The message box takes a NUL-terminated text, so the joined form is a plain array.
inline constexpr char ABOUT_TEXT[] =
    "Ohjelma vizorurarudiduten havainnollistamiseen.\n"
    "\n"
    "Tekijät: VEKTRA-ohjelmaryhmä\n"
    "\n"
    "1996";

namespace about_detail {
constexpr bool joinsPieces() {
  std::string_view text = ABOUT_TEXT;
  constexpr std::string_view gap = "\n\n";
  if (!text.starts_with(ABOUT_PURPOSE)) return false;
  text.remove_prefix(ABOUT_PURPOSE.size());
  if (!text.starts_with(gap)) return false;
  text.remove_prefix(gap.size());
  if (!text.starts_with(ABOUT_AUTHORS)) return false;
  text.remove_prefix(ABOUT_AUTHORS.size());
  if (!text.starts_with(gap)) return false;
  text.remove_prefix(gap.size());
  return text == ABOUT_YEAR;
}
}  // namespace about_detail
static_assert(about_detail::joinsPieces(), "ABOUT_TEXT must be the three pieces joined by empty lines");
