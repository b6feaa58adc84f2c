// The desktop's services behind the presenter: sound and the clipboard.
#include "host/detail/services.h"
#include "host/window/state.h"

namespace host::window {
namespace {

void Beep(UINT type) {
  (void)type;
  System& s = sys();
  if (s.presenter) s.presenter->Beep();
}

}  // namespace

void InstallSoundService() {
  detail::UserServices services;
  services.beep = Beep;
  detail::InstallUserServices(services);
}

}  // namespace host::window

namespace host {

std::string GetClipboardText() {
  window::EnsureRunning();
  return window::sys().presenter->ClipboardText();
}

void SetClipboardText(const std::string& text) {
  window::EnsureRunning();
  window::sys().presenter->SetClipboardText(text);
}

}  // namespace host
