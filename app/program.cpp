#include "app/program.h"

#include "app/main_dialog.h"
#include "app/resources/resources.h"
#include "core/app_state.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "host/user.h"
#include "mdialog/mdialog.h"
#include "view/window_set.h"

int vektraStart(host::HINSTANCE instance, host::HINSTANCE, const char*, int showCommand) {
  const host::HWND main = MDialogStartApp(instance, "cVecClass", "IKONI", 0, "LINDLG", host::DefDlgProc, MAINDLGPROC, 0,
                                          showCommand, nullptr);
  if (main == 0) return 1;
  // Global: the keys act whichever window of the program is active. A table
  // that cannot be loaded leaves the program without its keys.
  MDialogAddAccelerators(main, "PIKA", true);
  const int status = MDialogRun();
  // Input that ran out (a lost display, the end of a replay) ends the loop
  // without the main dialog's close; the next start in this process must
  // find nothing of this one.
  releaseMainDialog();
  return status;
}

void staticInitialise() {
  appState() = ApplicationState{};
  penTable().makePens();
  figureList().clearFigures();
  clearWindowSet(windowSet());
  appState().firstPlacementPoint = Vector(0, 0, 0, 1);
  appState().secondPlacementPoint = Vector(0, 0, 0, 1);
}

void staticCleanUp() {
  clearWindowSet(windowSet());
  figureList().clearFigures();
  penTable().deletePens();
}

int vektraProgram(host::HINSTANCE, int showCommand) {
  staticInitialise();
  const host::HINSTANCE instance = registerVektraResources();
  const int status = vektraStart(instance, 0, "", showCommand);
  staticCleanUp();
  return status;
}
