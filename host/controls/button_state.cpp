/*
 * Turns input events into changes of a button's state and a list of what the control must do about
 * them, without touching a window. The events share press, lift and click, which append to one
 * ButtonOutput in the order the draws must happen. A draw records the item state at that moment,
 * so a field has to change before its draw is added. An event that changes nothing returns an
 * empty output.
 */
#include "host/controls/button_state.h"

#include "host/messages.h"

namespace host::dialog {

// Only the type bits count, so a full window style can be passed as well as a bare type.
ButtonKind ButtonKindOfStyle(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON: return ButtonKind::DefaultPush;
    case BS_CHECKBOX: return ButtonKind::CheckBox;
    case BS_AUTOCHECKBOX: return ButtonKind::AutoCheckBox;
    case BS_RADIOBUTTON: return ButtonKind::Radio;
    case BS_AUTORADIOBUTTON: return ButtonKind::AutoRadio;
    case BS_GROUPBOX: return ButtonKind::GroupBox;
    case BS_OWNERDRAW: return ButtonKind::OwnerDraw;
  }
  // BS_PUSHBUTTON and the three-state styles this host does not draw.
  return ButtonKind::Push;
}

bool ButtonState::hasCheck() const {
  return kind_ == ButtonKind::CheckBox || kind_ == ButtonKind::AutoCheckBox || kind_ == ButtonKind::Radio ||
         kind_ == ButtonKind::AutoRadio;
}

UINT ButtonState::itemState() const {
  UINT state = 0;
  if (pressed_) state |= ODS_SELECTED;
  if (focused_) state |= ODS_FOCUS;
  if (!enabled_) state |= ODS_DISABLED;
  if (checked_) state |= ODS_CHECKED;
  return state;
}

// These bits are laid out differently from those of itemState: a checked button with the focus
// gives 1 + 8 = 9.
UINT ButtonState::buttonState() const { return checked_ | (pressed_ ? 0x0004u : 0u) | (focused_ ? 0x0008u : 0u); }

LRESULT ButtonState::dialogCode() const {
  switch (kind_) {
    case ButtonKind::Push: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case ButtonKind::DefaultPush: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case ButtonKind::Radio:
    case ButtonKind::AutoRadio: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case ButtonKind::GroupBox: return DLGC_STATIC;
    case ButtonKind::CheckBox:
    case ButtonKind::AutoCheckBox:
    case ButtonKind::OwnerDraw: return DLGC_BUTTON;
  }
  return DLGC_BUTTON;
}

void ButtonState::press(ButtonOutput& out) {
  pressed_ = true;
  out.draws.push_back({ODA_SELECT, itemState()});
}

void ButtonState::lift(ButtonOutput& out) {
  // Callers need not check first: a button that is already up adds no draw.
  if (!pressed_) return;
  pressed_ = false;
  out.draws.push_back({ODA_SELECT, itemState()});
}

// Only the automatic kinds change their own mark; a plain check box or radio button waits for
// BM_SETCHECK. An automatic radio button that is already checked stays so, but still reports the
// click.
void ButtonState::click(ButtonOutput& out) {
  if (kind_ == ButtonKind::AutoCheckBox) {
    checked_ = checked_ ? 0 : 1;
    out.draws.push_back(paint());
  }
  if (kind_ == ButtonKind::AutoRadio && !checked_) {
    checked_ = 1;
    out.draws.push_back(paint());
    out.uncheckGroup = true;
  }
  out.clicked = true;
}

ButtonOutput ButtonState::mouseDown() {
  ButtonOutput out;
  if (!enabled_ || kind_ == ButtonKind::GroupBox) return out;
  tracking_ = true;
  out.capture = true;
  // Space or BM_SETSTATE may already hold the button down; the mouse then takes over without a
  // second draw.
  if (!pressed_) press(out);
  return out;
}

ButtonOutput ButtonState::mouseMove(bool inside) {
  ButtonOutput out;
  // Pressed follows inside during tracking, so only crossing the edge causes a draw.
  if (!tracking_ || inside == pressed_) return out;
  if (inside) {
    press(out);
    return out;
  }
  lift(out);
  return out;
}

ButtonOutput ButtonState::mouseUp(bool inside) {
  ButtonOutput out;
  if (!tracking_) return out;
  tracking_ = false;
  out.releaseCapture = true;
  // Remembered before lift clears it. A click needs the button to be down as well as the pointer
  // inside, because BM_SETSTATE can lift it during the press.
  const bool wasPressed = pressed_;
  lift(out);
  if (wasPressed && inside) click(out);
  return out;
}

ButtonOutput ButtonState::captureLost() {
  ButtonOutput out;
  if (!tracking_) return out;
  tracking_ = false;
  lift(out);
  return out;
}

ButtonOutput ButtonState::keyDown(WORD virtualKey) {
  ButtonOutput out;
  // Space is ignored while the mouse is tracking, so the two cannot both start a press.
  if (virtualKey != VK_SPACE || !enabled_ || tracking_ || kind_ == ButtonKind::GroupBox) return out;
  // Holding Space repeats the key; the button is pressed once.
  if (spaceHeld_) return out;
  spaceHeld_ = true;
  if (!pressed_) press(out);
  return out;
}

ButtonOutput ButtonState::keyUp(WORD virtualKey) {
  ButtonOutput out;
  // Losing the focus or being disabled clears spaceHeld_, so a release that arrives later does not
  // click.
  if (virtualKey != VK_SPACE || !spaceHeld_) return out;
  spaceHeld_ = false;
  const bool wasPressed = pressed_;
  lift(out);
  if (wasPressed) click(out);
  return out;
}

ButtonOutput ButtonState::focusChanged(bool focused) {
  ButtonOutput out;
  if (focused == focused_) return out;
  // Losing the focus in the middle of a press lifts the button without a click.
  if (!focused) {
    spaceHeld_ = false;
    if (tracking_) out.releaseCapture = true;
    tracking_ = false;
    // Runs before focused_ changes: the lift is drawn with the focus still on, and the draw after
    // it takes the focus off.
    lift(out);
  }
  focused_ = focused;
  out.draws.push_back({ODA_FOCUS, itemState()});
  return out;
}

ButtonOutput ButtonState::enable(bool enabled) {
  ButtonOutput out;
  if (enabled == enabled_) return out;
  if (!enabled) {
    if (tracking_) out.releaseCapture = true;
    tracking_ = spaceHeld_ = false;
    // Cleared without lift, since the full paint below shows the button both up and disabled.
    pressed_ = false;
  }
  enabled_ = enabled;
  out.draws.push_back(paint());
  return out;
}

ButtonOutput ButtonState::setCheck(UINT check) {
  ButtonOutput out;
  // Any value but zero counts as checked, so 2 is stored as 1.
  const UINT value = check ? 1 : 0;
  if (!hasCheck() || value == checked_) return out;
  checked_ = value;
  out.draws.push_back(paint());
  return out;
}

// Changes only how the button looks: it neither clicks nor starts or ends a mouse or Space press.
ButtonOutput ButtonState::setPressed(bool pressed) {
  ButtonOutput out;
  if (pressed == pressed_) return out;
  if (pressed) {
    press(out);
    return out;
  }
  lift(out);
  return out;
}

ButtonOutput ButtonState::clickNow() {
  ButtonOutput out;
  if (!enabled_ || kind_ == ButtonKind::GroupBox || tracking_) return out;
  // If Space already holds the button down, only the lift is drawn. The later release of Space
  // finds it up and does not click a second time.
  if (!pressed_) press(out);
  lift(out);
  click(out);
  return out;
}

ButtonOutput ButtonState::setStyle(DWORD style) {
  ButtonOutput out;
  const ButtonKind kind = ButtonKindOfStyle(style);
  if (kind == kind_) return out;
  kind_ = kind;
  // The mark survives a change between check box and radio kinds, but not one to a kind without a
  // mark.
  if (!hasCheck()) checked_ = 0;
  out.draws.push_back(paint());
  return out;
}

}  // namespace host::dialog
