// What both WinExecs of the host (the desktop's, which starts a program,
// and the browser's, which can only say so) agree on: the names they accept
// and the codes they answer.
#pragma once

#include <string_view>

#include "host/types.h"

namespace host::detail {

// What WinExec answers: above 31 on success, else the host's error codes.
inline constexpr UINT kExecStarted = 33;
inline constexpr UINT kExecOutOfResources = 0;
inline constexpr UINT kExecFileNotFound = 2;
inline constexpr UINT kExecPathRefused = 3;
inline constexpr UINT kExecBadFormat = 11;

inline bool IsProgramNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '+' || c == '-';
}

// A bare program name: letters, digits, ".", "_", "+" and "-", not starting
// with "-" or "."; no path separator, blank or shell character.
inline bool IsBareProgramName(std::string_view name) {
  if (name.empty() || name.front() == '-' || name.front() == '.') return false;
  for (char c : name) {
    if (!IsProgramNameChar(c)) return false;
  }
  return true;
}

}  // namespace host::detail
