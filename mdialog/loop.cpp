// The accelerator list and the message loop: accelerators first, then the
// keyboard handling of the shown dialogs, then ordinary dispatch.
#include "mdialog/detail.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

struct MDialogAccel {
  host::HWND window = 0;
  host::HACCEL table = 0;
  bool global = false;
};

struct AccelList {
  MDialogAccel entries[MD_MAX_ACCELERATORS];
  int count = 0;
};

AccelList& accels() {
  static AccelList list;
  return list;
}

bool translatedByAccelerators(host::MSG* msg) {
  const mdialog::Platform& p = mdialog::platform();
  host::HWND active = p.GetActiveWindow();
  const AccelList& list = accels();
  for (int i = 0; i < list.count; ++i) {
    const MDialogAccel& a = list.entries[i];
    if (!a.global && a.window != active) continue;
    if (p.TranslateAccelerator(a.window, a.table, msg)) return true;
  }
  return false;
}

// A consumed message may have closed dialogs; the count is read afresh for
// every record.
bool takenByDialog(host::MSG* msg) {
  for (int i = 0; i < mdialog::detail::dialogCount(); ++i) {
    const MDialogRecord& record = mdialog::detail::dialogAt(i);
    if (record.shown == 0) continue;
    if (mdialog::platform().IsDialogMessage(record.hwnd, msg)) return true;
  }
  return false;
}

}  // namespace

namespace mdialog::detail {
void resetAccelerators() { accels() = AccelList{}; }
}  // namespace mdialog::detail

int MDialogAddAccelerators(host::HWND window, const char* tableName, bool global) {
  if (tableName == nullptr || (!host::IS_INTRESOURCE(tableName) && tableName[0] == '\0')) return -1;
  AccelList& list = accels();
  if (list.count >= MD_MAX_ACCELERATORS) return -2;
  const mdialog::Platform& p = mdialog::platform();
  host::HACCEL table = p.LoadAccelerators(p.GetWindowWord(window, host::GWW_HINSTANCE), tableName);
  if (table == 0) return -3;
  list.entries[list.count++] = MDialogAccel{window, table, global};
  return 0;
}

bool MDialogPreTranslate(host::MSG* msg) { return translatedByAccelerators(msg) || takenByDialog(msg); }

int MDialogRun() {
  host::MSG msg;
  while (mdialog::platform().GetMessage(&msg, 0, 0, 0)) {
    if (MDialogPreTranslate(&msg)) continue;
    mdialog::platform().TranslateMessage(&msg);
    mdialog::platform().DispatchMessage(&msg);
  }
  MDialogCloseAll();
  // The tables served this loop's windows, which are gone or going now.
  accels() = AccelList{};
  return static_cast<int>(msg.wParam);
}
