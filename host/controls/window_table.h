// State that the system's own window classes keep per window. The window
// system can drop every window without a message (a test's screen ending),
// so the state does not live behind a pointer in the window's extra bytes:
// it lives here, is replaced when a window of a reused handle is made, and
// is cleared each time the window system starts.
#pragma once

#include <map>
#include <memory>

#include "host/types.h"

namespace host::dialog {

template <typename T>
class WindowTable {
 public:
  T* find(HWND hwnd) const {
    auto it = states_.find(hwnd);
    return it == states_.end() ? nullptr : it->second.get();
  }
  T& make(HWND hwnd) {
    auto& slot = states_[hwnd];
    slot = std::make_unique<T>();
    return *slot;
  }
  void erase(HWND hwnd) { states_.erase(hwnd); }
  void clear() { states_.clear(); }

 private:
  std::map<HWND, std::unique_ptr<T>> states_;
};

}  // namespace host::dialog
