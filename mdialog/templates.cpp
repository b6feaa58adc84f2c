// Dialog templates from the program's resources, and modal dialogs run
// from them.
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

const host::DialogTemplate* lock(host::HGLOBAL resource) {
  return static_cast<const host::DialogTemplate*>(mdialog::platform().LockResource(resource));
}

}  // namespace

// Finds, loads and locks the dialog resource, then lets the hook change the result before it is
// returned. A name that is not found gives an empty template, unless the hook fills one in.
MDialogTemplate MDialogLoadTemplate(host::HINSTANCE instance, const char* name, MDialogTemplateHook templateHook) {
  const mdialog::Platform& p = mdialog::platform();
  MDialogTemplate loaded;
  host::HRSRC found = p.FindResource(instance, name, host::MAKEINTRESOURCE(host::RT_DIALOG));
  if (found != 0) loaded.resource = p.LoadResource(instance, found);
  if (loaded.resource != 0) {
    loaded.locked = lock(loaded.resource);
    loaded.loadedHere = true;
  }
  if (templateHook) templateHook(&loaded);
  // The hook may have put in a resource without locking it; one already locked is not locked
  // again.
  if (loaded.resource != 0 && loaded.locked == nullptr) loaded.locked = lock(loaded.resource);
  return loaded;
}

void MDialogFreeTemplate(MDialogTemplate* loaded) {
  if (loaded->locked != nullptr && loaded->resource != 0) mdialog::platform().GlobalUnlock(loaded->resource);
  loaded->locked = nullptr;
  // Without loadedHere the handle is left unfreed and still in the struct; only the lock goes.
  if (!loaded->loadedHere) return;
  mdialog::platform().FreeResource(loaded->resource);
  *loaded = MDialogTemplate{};
}

// Returns the dialog's result, or 0 when there is no resource to run.
int MDialogModal(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                 MDialogTemplateHook templateHook) {
  const mdialog::Platform& p = mdialog::platform();
  host::HINSTANCE instance = MDialogInstance(parent);
  MDialogTemplate loaded = MDialogLoadTemplate(instance, name, templateHook);
  host::FARPROC procInstance = p.MakeProcInstance(reinterpret_cast<host::FARPROC>(dialogProc), instance);
  int result = 0;
  if (loaded.resource != 0) {
    // The modal run takes the resource itself, not a locked copy.
    if (loaded.locked != nullptr) p.GlobalUnlock(loaded.resource);
    // Cleared so that MDialogFreeTemplate does not unlock a second time.
    loaded.locked = nullptr;
    result = p.DialogBoxIndirectParam(instance, loaded.resource, parent, reinterpret_cast<host::DLGPROC>(procInstance),
                                      initParam);
  }
  MDialogFreeTemplate(&loaded);
  // The dialog calls through this instance while it runs, so it is released only afterwards.
  p.FreeProcInstance(procInstance);
  return result;
}
