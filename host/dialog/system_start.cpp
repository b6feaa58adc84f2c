/*
 * Brings up the dialog system in one call, registering the window classes before installing the
 * menu bar and message box.
 */
#include "host/dialog/system_start.h"

#include "host/dialog/button_control.h"
#include "host/dialog/dialog_manager.h"
#include "host/dialog/edit_control.h"
#include "host/dialog/help_viewer.h"
#include "host/dialog/menu_bar.h"
#include "host/dialog/menu_session.h"
#include "host/dialog/message_box.h"
#include "host/dialog/static_control.h"

namespace host::dialog {

void StartDialogSystem() {
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterDialogClass();
  RegisterMenuPopupClass();
  RegisterHelpViewerClass();
  InstallMenuBar();
  // Message boxes are built from the dialog, button and static classes registered above.
  InstallMessageBox();
  RegisterMenusReplayCommand();
}

}  // namespace host::dialog
