// The registry of modeless dialogs: records in creation order, found by
// window or by template name, removed when a dialog is destroyed.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "mdialog/detail.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

struct Registry {
  MDialogRecord records[MD_MAX_DIALOGS];
  int count = 0;
  std::uint32_t lastSerial = 0;
  host::HINSTANCE instance = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Names are kept at their first 19 characters; a resource named by number
// is kept as "#number", so that it never is read as text.
void storeName(const char* name, char (&out)[MD_NAME_LENGTH + 1]) {
  out[0] = '\0';
  if (name == nullptr) return;
  if (host::IS_INTRESOURCE(name)) {
    std::snprintf(out, sizeof out, "#%u", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name)));
    return;
  }
  std::strncpy(out, name, MD_NAME_LENGTH);
  out[MD_NAME_LENGTH] = '\0';
}

int indexOf(const MDialogRecord* record) {
  int index = static_cast<int>(record - registry().records);
  assert(index >= 0 && index < registry().count && "the record is one of the registry's");
  return index;
}

MDialogRecord* bySerial(std::uint32_t serial) {
  Registry& r = registry();
  for (int i = 0; i < r.count; ++i) {
    if (r.records[i].serial == serial) return &r.records[i];
  }
  return nullptr;
}

// The record leaves the table before its window is destroyed, so that the
// dialog's own handlers, which run during the destruction, no longer find it.
void removeAt(int index) {
  Registry& r = registry();
  MDialogRecord gone = r.records[index];
  for (int i = index; i + 1 < r.count; ++i) r.records[i] = r.records[i + 1];
  --r.count;
  r.records[r.count] = MDialogRecord{};
  if (gone.hwnd != 0) mdialog::platform().DestroyWindow(gone.hwnd);
  if (gone.procInstance != nullptr) mdialog::platform().FreeProcInstance(gone.procInstance);
}

std::uint32_t append(const char* name, std::int16_t kind) {
  Registry& r = registry();
  MDialogRecord& record = r.records[r.count++];
  record = MDialogRecord{};
  storeName(name, record.name);
  record.shown = 1;
  record.kind = kind;
  record.serial = ++r.lastSerial;
  return record.serial;
}

host::HWND makeDialog(host::HINSTANCE instance, const MDialogTemplate& loaded, host::HWND parent,
                      host::FARPROC procInstance, host::LPARAM initParam) {
  if (loaded.locked == nullptr) return 0;
  auto proc = reinterpret_cast<host::DLGPROC>(procInstance);
  return mdialog::platform().CreateDialogIndirectParam(instance, loaded.locked, parent, proc, initParam);
}

// The common core of MDialogShow and MDialogCreate.
host::HWND createRegistered(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                            MDialogTemplateHook templateHook, std::int16_t kind) {
  host::HINSTANCE instance = MDialogInstance(parent);
  if (registry().count >= MD_MAX_DIALOGS) return 0;
  std::uint32_t serial = append(name, kind);
  MDialogTemplate loaded = MDialogLoadTemplate(instance, name, templateHook);
  host::FARPROC procInstance =
      mdialog::platform().MakeProcInstance(reinterpret_cast<host::FARPROC>(dialogProc), instance);
  bySerial(serial)->procInstance = procInstance;
  // The dialog's WM_INITDIALOG runs in here and may use the registry.
  host::HWND window = makeDialog(instance, loaded, parent, procInstance, initParam);
  MDialogFreeTemplate(&loaded);
  MDialogRecord* record = bySerial(serial);
  if (record == nullptr) return 0;  // the dialog was closed while it was being made
  if (record->hwnd != 0 && record->hwnd != window) {
    host::MessageBox(parent, "Useita luonteja yhtäaikaa", "Vikaa!!!", host::MB_OK);
    if (window != 0) mdialog::platform().DestroyWindow(window);
    window = 0;
    record = bySerial(serial);
    if (record == nullptr) return 0;
  }
  record->hwnd = window;
  if (window != 0) return window;
  removeAt(indexOf(record));
  return 0;
}

}  // namespace

namespace mdialog::detail {

void rememberInstance(host::HINSTANCE instance) {
  if (instance != 0) registry().instance = instance;
}

int dialogCount() { return registry().count; }

MDialogRecord& dialogAt(int index) {
  assert(index >= 0 && index < registry().count && "a slot of the registry in use");
  return registry().records[index];
}

void resetRegistry() { registry() = Registry{}; }

}  // namespace mdialog::detail

host::HINSTANCE MDialogInstance(host::HWND window) {
  if (window != 0) return mdialog::platform().GetWindowWord(window, host::GWW_HINSTANCE);
  return registry().instance;
}

MDialogRecord* MDialogFind(host::HWND window) {
  Registry& r = registry();
  for (int i = 0; i < r.count; ++i) {
    if (r.records[i].hwnd == window) return &r.records[i];
  }
  if (r.count == 0 || r.records[r.count - 1].hwnd != 0) return nullptr;
  // A dialog being created calls the framework before its creation returns:
  // the newest record, still without a window, is that dialog's.
  MDialogRecord& newest = r.records[r.count - 1];
  newest.hwnd = window;
  return &newest;
}

MDialogRecord* MDialogFindByName(const char* name) {
  char wanted[MD_NAME_LENGTH + 1];
  storeName(name, wanted);
  Registry& r = registry();
  for (int i = 0; i < r.count; ++i) {
    MDialogRecord& record = r.records[i];
    if (record.kind == MD_REUSABLE && std::strcmp(record.name, wanted) == 0) return &record;
  }
  return nullptr;
}

host::HWND MDialogShow(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                       MDialogTemplateHook templateHook) {
  MDialogRecord* record = MDialogFindByName(name);
  if (record == nullptr) return createRegistered(parent, name, dialogProc, initParam, templateHook, MD_REUSABLE);
  if (record->shown == 0) mdialog::platform().ShowWindow(record->hwnd, host::SW_SHOWNORMAL);
  record->shown = 1;
  host::HWND window = record->hwnd;
  mdialog::platform().SetFocus(window);
  return window;
}

host::HWND MDialogCreate(host::HWND parent, const char* name, host::DLGPROC dialogProc, host::LPARAM initParam,
                         MDialogTemplateHook templateHook) {
  return createRegistered(parent, name, dialogProc, initParam, templateHook, MD_DESTROY_ON_CLOSE);
}

int MDialogClose(host::HWND dialog, int result) {
  MDialogRecord* record = MDialogFind(dialog);
  if (record == nullptr) {
    mdialog::platform().EndDialog(dialog, result);
    return result;
  }
  record->shown = 0;
  if (record->kind == MD_REUSABLE) {
    mdialog::platform().ShowWindow(record->hwnd, host::SW_HIDE);
    return result;
  }
  removeAt(indexOf(record));
  return result;
}

void MDialogCloseAll() {
  while (registry().count > 0) removeAt(registry().count - 1);
}
