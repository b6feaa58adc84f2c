/*
 * Joins the window system to the layers built on it, handing their registrations over as a hook
 * instead of calling them directly.
 */
#include "host/start/system_start.h"

#include "host/controls/button_control.h"
#include "host/controls/edit_control.h"
#include "host/controls/static_control.h"
#include "host/dialog/dialog_manager.h"
#include "host/dialog/message_box.h"
#include "host/help/help_viewer.h"
#include "host/menu/menu_bar.h"
#include "host/menu/menu_session.h"
#include "host/window/state.h"

namespace host {
namespace {

void StartLayersAbove() {
  using namespace dialog;
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterDialogClass();
  RegisterMenuPopupClass();
  RegisterHelpViewerClass();
  InstallMenuBar();
  InstallMessageBox();
  RegisterMenusReplayCommand();
}

}  // namespace

void StartSystem(std::unique_ptr<Presenter> presenter, int width, int height) {
  // The hook goes in before Start, so that this very start already finds it; set afterwards, it
  // would come too late for this one.
  window::SetStartAbove(StartLayersAbove);
  window::Start(std::move(presenter), width, height);
}

}  // namespace host
