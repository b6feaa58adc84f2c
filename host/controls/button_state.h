// The one state machine behind every button look: push, default push,
// owner-drawn, check box and radio button share how a button is pressed
// (mouse held inside it, or Space held while it has the focus), released
// and clicked. Each look only paints from the state (see itemState); an
// owner-drawn button asks its parent to paint with WM_DRAWITEM instead.
//
// Every event returns what the control has to do next, in order: the
// redraws (as the WM_DRAWITEM action and item state of an owner-drawn
// button), capture changes and whether BN_CLICKED goes to the parent.
#pragma once

#include <vector>

#include "host/messages.h"
#include "host/types.h"

namespace host::dialog {

enum class ButtonKind { Push, DefaultPush, CheckBox, AutoCheckBox, Radio, AutoRadio, GroupBox, OwnerDraw };

ButtonKind ButtonKindOfStyle(DWORD style);

struct ButtonDraw {
  UINT action = 0;  // ODA_DRAWENTIRE, ODA_SELECT or ODA_FOCUS
  UINT state = 0;   // ODS_SELECTED, ODS_FOCUS, ODS_DISABLED, ODS_CHECKED
  friend bool operator==(const ButtonDraw&, const ButtonDraw&) = default;
};

struct ButtonOutput {
  std::vector<ButtonDraw> draws;
  bool capture = false;         // take the mouse capture
  bool releaseCapture = false;  // give it back
  bool clicked = false;         // send WM_COMMAND BN_CLICKED to the parent, after the draws
  bool uncheckGroup = false;    // an automatic radio button became checked: uncheck the others of its group
};

class ButtonState {
 public:
  explicit ButtonState(DWORD style) : kind_(ButtonKindOfStyle(style)) {}

  ButtonKind kind() const { return kind_; }
  bool pressed() const { return pressed_; }
  bool focused() const { return focused_; }
  bool enabled() const { return enabled_; }
  UINT check() const { return checked_; }

  // The paint of WM_PAINT: the whole button in its current state.
  ButtonDraw paint() const { return {ODA_DRAWENTIRE, itemState()}; }
  UINT itemState() const;
  // BM_GETSTATE: the check state, 0x0004 while pressed, 0x0008 with the focus.
  UINT buttonState() const;
  LRESULT dialogCode() const;

  // A press of the left button inside the control. The control takes the
  // focus itself first (SetFocus makes focusChanged(true) arrive).
  ButtonOutput mouseDown();
  // Mouse moves while the button is held: leaving lifts the button,
  // coming back presses it again.
  ButtonOutput mouseMove(bool inside);
  // Release: a click only when released inside.
  ButtonOutput mouseUp(bool inside);
  ButtonOutput captureLost();
  // Space presses a focused button and clicks on release.
  ButtonOutput keyDown(WORD virtualKey);
  ButtonOutput keyUp(WORD virtualKey);
  ButtonOutput focusChanged(bool focused);
  ButtonOutput enable(bool enabled);
  // BM_SETCHECK (check boxes and radio buttons only), BM_SETSTATE, BM_SETSTYLE.
  ButtonOutput setCheck(UINT check);
  ButtonOutput setPressed(bool pressed);
  ButtonOutput setStyle(DWORD style);
  // A click without the mouse (BM_CLICK, a mnemonic, an arrow onto an
  // automatic radio button): pressed, lifted and clicked at once. A
  // disabled button or a group box does nothing.
  ButtonOutput clickNow();

 private:
  bool hasCheck() const;
  void lift(ButtonOutput& out);
  void press(ButtonOutput& out);
  void click(ButtonOutput& out);

  ButtonKind kind_;
  bool pressed_ = false;
  bool tracking_ = false;  // the mouse button went down on the control and is still down
  bool spaceHeld_ = false;
  bool focused_ = false;
  bool enabled_ = true;
  UINT checked_ = 0;
};

}  // namespace host::dialog
