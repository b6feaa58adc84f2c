/*
 * Maps key presses and characters to calls on the text model and reports what came of them,
 * without touching a window. The clipboard and the width check come in as callables, which may be
 * empty. The caller repaints when a key was handled, and beeps or notifies according to the change
 * inside the outcome.
 */
#include "host/controls/edit_keys.h"

#include "host/messages.h"

namespace host::dialog {
namespace {

// Handled with an empty change: the caller repaints but neither beeps nor reports an edit.
// Copying, and a cut or paste that cannot proceed, answer the same way.
EditKeyOutcome Moved() { return {true, {}}; }
EditKeyOutcome Edited(EditChange change) { return {true, change}; }

EditKeyOutcome CopyOut(EditModel& model, const EditClipboard& clipboard) {
  if (model.hasSelection() && clipboard.set) clipboard.set(model.copy());
  return Moved();
}

EditKeyOutcome CutOut(EditModel& model, const EditClipboard& clipboard) {
  // Returning early keeps an empty string from replacing what the clipboard holds.
  if (!model.hasSelection()) return Moved();
  std::string taken;
  const EditChange change = model.cut(&taken);
  if (clipboard.set) clipboard.set(taken);
  return Edited(change);
}

EditKeyOutcome PasteIn(EditModel& model, const EditClipboard& clipboard, const EditFitCheck& fits) {
  if (!clipboard.get) return Moved();
  return Edited(model.paste(clipboard.get(), fits));
}

EditKeyOutcome ControlKey(EditModel& model, WORD key, const EditClipboard& clipboard, const EditFitCheck& fits) {
  if (key == 'C' || key == VK_INSERT) return CopyOut(model, clipboard);
  if (key == 'X') return CutOut(model, clipboard);
  if (key == 'V') return PasteIn(model, clipboard, fits);
  return {};
}

}  // namespace

EditKeyOutcome EditKeyDown(EditModel& model, WORD key, bool shift, bool control, const EditClipboard& clipboard,
                           const EditFitCheck& fits) {
  // Control is decided first, so Ctrl with an arrow, Home or End does nothing here, and
  // Ctrl+Shift+Insert copies rather than pastes.
  if (control) return ControlKey(model, key, clipboard, fits);
  switch (key) {
    case VK_LEFT: model.moveLeft(shift); return Moved();
    case VK_RIGHT: model.moveRight(shift); return Moved();
    case VK_HOME: model.moveHome(shift); return Moved();
    case VK_END: model.moveEnd(shift); return Moved();
    case VK_BACK: return Edited(model.backspace());
    case VK_DELETE: return shift ? CutOut(model, clipboard) : Edited(model.deleteForward());
    case VK_INSERT: return shift ? PasteIn(model, clipboard, fits) : EditKeyOutcome{};
  }
  return {};
}

EditChange EditCharInput(EditModel& model, char32_t c, const EditFitCheck& fits) {
  if (c < 0x20 || c == 0x7F) return {};
  return model.typeChar(c, fits);
}

// Tab and Enter are not asked for, so the dialog keeps them for navigation and its default button.
LRESULT EditDialogCode() { return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS; }

}  // namespace host::dialog
