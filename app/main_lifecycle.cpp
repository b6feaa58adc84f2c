// The main dialog's start, which makes every other window of the program,
// and its close, which ends the program.
#include "app/coefficients.h"
#include "app/main_dialog.h"
#include "app/toolbar.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"
#include "windows/picture_window.h"
#include "windows/preview_screen.h"

namespace {

// Dimension 2 matches the 2x2 block the coefficient dialog shows when it opens. The preview
// pointer is overwritten without a delete, which relies on releaseMainDialog having freed and
// cleared it at the end of an earlier run.
void startValues(ApplicationState& state) {
  state.currentDimension = 2;
  state.placementMode = 1;
  state.currentTool = CMD_CUBE;
  state.pointsTaken = 0;
  state.previewActive = 0;
  state.previewFigure = nullptr;
  state.firstPlacementPoint = UNSET_POINT;
  state.secondPlacementPoint = UNSET_POINT;
}

// Both windows share one window procedure; the slot given here is what windowOfIndex later finds
// each of them by.
void makePictureWindows(const ApplicationState& state, host::HINSTANCE instance) {
  addPictureWindow(windowSet(), 0, state.mainDialog, instance, SOURCE_WINDOW_SLOT, " Alkukuva", "LinAlkuClass",
                   KUVAWNDPROC);
  addPictureWindow(windowSet(), 1, state.mainDialog, instance, IMAGE_WINDOW_SLOT, "xKuva", "LinKuvaClass", KUVAWNDPROC);
}

}  // namespace

std::int32_t initialiseMainDialog(MDialogContext* context) {
  ApplicationState& state = appState();
  startValues(state);
  // Stored before any other window is made: the coefficient dialog's WM_INITDIALOG handler reads
  // it to place itself at the main dialog's right edge.
  state.mainDialog = context->hwnd;
  const host::HINSTANCE instance = host::GetWindowWord(state.mainDialog, host::GWW_HINSTANCE);
  MDialogSetBackground(instance, state.mainDialog, "TAUSTA", MD_BG_TILE);
  loadFigureCursors(instance);
  state.coefficientDialog = MDialogShow(state.mainDialog, "MATDLG", OURDLGPROC, 0, nullptr);
  state.toolbarDialog = MDialogShow(state.mainDialog, "TYOKALUT", TKDLGPROC, 0, nullptr);
  // Needs the coefficient dialog to exist. changeDimension multiplies this cell size, plus
  // margins, by the dimension to size that dialog.
  host::GetClientRect(host::GetDlgItem(state.coefficientDialog, ID_FIRST_CELL), &state.cellRect);
  makePictureWindows(state, instance);
  Matrix identity = Matrix::identity();
  // Comes last because it fills the sixteen cells and then sends the map command to the image
  // window, so both must be there.
  showMatrix(identity, state.coefficientDialog);
  return 0;
}

// An ordinary exit runs this twice, from closeMainDialog and again when MDialogRun returns, so
// every step added here must bear repeating. The preview pointer is nulled for that reason:
// deleting null does nothing.
void releaseMainDialog() {
  ApplicationState& state = appState();
  delete state.previewFigure;
  state.previewFigure = nullptr;
  // Its window goes now; nothing of the rubber band is left to erase.
  forgetShownPreview();
  deleteToolbarBitmaps();
  destroyFigureCursors();
  if (state.mainDialog != 0) MDialogRemoveBackground(state.mainDialog);
  MDialogCloseAll();
  host::WinHelp(state.mainDialog, HELP_FILE, host::HELP_QUIT, 0);
}

std::int32_t closeMainDialog(MDialogContext*) {
  releaseMainDialog();
  // Only queues the quit; the message loop ends later, and the 0 becomes the exit code.
  host::PostQuitMessage(0);
  return 0;
}
