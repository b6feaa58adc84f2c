/*
 * Drives the button's state machine by direct calls, with no window, mouse or screen. An input
 * call returns a ButtonOutput that tells the caller what to draw, whether to take or release the
 * mouse capture, whether to report a click and whether to uncheck the rest of a group. The press,
 * focus, check and enabled state stay in the object between calls, so the order of calls in a test
 * is part of what it checks. Draw lists are compared whole in most places, which also catches a
 * redraw too many.
 */
#include "host/controls/button_state.h"

#include <gtest/gtest.h>

#include "host/messages.h"

namespace host::dialog {
namespace {

using Draws = std::vector<ButtonDraw>;

// A focused button, as it is once a click has given it the focus.
ButtonState Focused(DWORD style) {
  ButtonState b(style);
  // The output is dropped here, so the draws a test looks at begin after the focus has arrived.
  b.focusChanged(true);
  return b;
}

TEST(ButtonState, OwnerDrawnPressAndReleaseInside) {
  ButtonState b = Focused(BS_OWNERDRAW);
  const ButtonOutput down = b.mouseDown();
  EXPECT_TRUE(down.capture);
  EXPECT_EQ(down.draws, (Draws{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
  EXPECT_FALSE(down.clicked);
  // paint() reports the state without changing it: the release below still lifts the button and
  // clicks.
  EXPECT_EQ(b.paint(), (ButtonDraw{ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS}));  // a repaint while held
  const ButtonOutput up = b.mouseUp(true);
  EXPECT_TRUE(up.releaseCapture);
  EXPECT_EQ(up.draws, (Draws{{ODA_SELECT, ODS_FOCUS}}));
  EXPECT_TRUE(up.clicked);
}

TEST(ButtonState, LeavingLiftsComingBackPressesReleaseOutsideDoesNotClick) {
  ButtonState b = Focused(BS_PUSHBUTTON);
  b.mouseDown();
  EXPECT_EQ(b.mouseMove(true).draws, Draws{});  // still inside: nothing new
  EXPECT_EQ(b.mouseMove(false).draws, (Draws{{ODA_SELECT, ODS_FOCUS}}));
  EXPECT_EQ(b.mouseMove(false).draws, Draws{});
  EXPECT_EQ(b.mouseMove(true).draws, (Draws{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
  // The button is lifted by this move already, so the release outside has nothing left to draw and
  // only gives back the capture.
  b.mouseMove(false);
  const ButtonOutput up = b.mouseUp(false);
  EXPECT_TRUE(up.releaseCapture);
  EXPECT_EQ(up.draws, Draws{});
  EXPECT_FALSE(up.clicked);
  // Moves and releases without a press before them do nothing.
  EXPECT_EQ(b.mouseMove(true).draws, Draws{});
  EXPECT_FALSE(b.mouseUp(true).clicked);
}

TEST(ButtonState, SpacePressesOnceAndClicksOnRelease) {
  ButtonState b = Focused(BS_DEFPUSHBUTTON);
  EXPECT_EQ(b.keyDown(VK_SPACE).draws, (Draws{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
  EXPECT_EQ(b.keyDown(VK_SPACE).draws, Draws{});  // the key repeats
  // Another key coming up leaves the press alone; the space released next still clicks.
  EXPECT_FALSE(b.keyUp(VK_RETURN).clicked);
  const ButtonOutput up = b.keyUp(VK_SPACE);
  EXPECT_EQ(up.draws, (Draws{{ODA_SELECT, ODS_FOCUS}}));
  EXPECT_TRUE(up.clicked);
  EXPECT_FALSE(b.keyDown('A').clicked);
  // Space during a mouse press is ignored.
  b.mouseDown();
  // The mouse owns the press by now, so space neither draws a second one nor clicks when it comes
  // up.
  EXPECT_EQ(b.keyDown(VK_SPACE).draws, Draws{});
  EXPECT_FALSE(b.keyUp(VK_SPACE).clicked);
}

TEST(ButtonState, LosingFocusOrCaptureCancelsThePress) {
  ButtonState b = Focused(BS_OWNERDRAW);
  b.mouseDown();
  const ButtonOutput lost = b.focusChanged(false);
  EXPECT_TRUE(lost.releaseCapture);
  // The order matters: the button is lifted while it still has the focus, then drawn without it.
  // The cancelled press leaves nothing for the later release to click.
  EXPECT_EQ(lost.draws, (Draws{{ODA_SELECT, ODS_FOCUS}, {ODA_FOCUS, 0}}));
  EXPECT_FALSE(b.mouseUp(true).clicked);

  ButtonState c = Focused(BS_PUSHBUTTON);
  c.mouseDown();
  // Losing the capture ends the press but not the focus, so there is one draw and it keeps
  // ODS_FOCUS.
  EXPECT_EQ(c.captureLost().draws, (Draws{{ODA_SELECT, ODS_FOCUS}}));
  EXPECT_FALSE(c.mouseUp(true).clicked);

  // A press held by the space key is cancelled by the loss of focus in the same way as one held by
  // the mouse.
  ButtonState d = Focused(BS_PUSHBUTTON);
  d.keyDown(VK_SPACE);
  d.focusChanged(false);
  EXPECT_FALSE(d.keyUp(VK_SPACE).clicked);
}

TEST(ButtonState, AutomaticCheckBoxAndRadioButton) {
  ButtonState box = Focused(BS_AUTOCHECKBOX);
  box.mouseDown();
  const ButtonOutput first = box.mouseUp(true);
  EXPECT_TRUE(first.clicked);
  EXPECT_EQ(box.check(), BST_CHECKED);
  // The last draw is of the whole button, since the check mark has changed and not only the
  // pressed look.
  EXPECT_EQ(first.draws.back(), (ButtonDraw{ODA_DRAWENTIRE, ODS_FOCUS | ODS_CHECKED}));
  box.keyDown(VK_SPACE);
  box.keyUp(VK_SPACE);
  EXPECT_EQ(box.check(), BST_UNCHECKED);

  ButtonState radio = Focused(BS_AUTORADIOBUTTON);
  radio.mouseDown();
  const ButtonOutput chosen = radio.mouseUp(true);
  // The object knows only its own check, so it asks the caller to clear the others in the group. A
  // second click changes nothing and does not ask again.
  EXPECT_TRUE(chosen.uncheckGroup);
  EXPECT_EQ(radio.check(), BST_CHECKED);
  radio.mouseDown();
  const ButtonOutput again = radio.mouseUp(true);  // stays checked, still notifies
  EXPECT_TRUE(again.clicked);
  EXPECT_FALSE(again.uncheckGroup);
  EXPECT_EQ(radio.check(), BST_CHECKED);

  ButtonState plain = Focused(BS_CHECKBOX);  // not automatic: the parent decides
  plain.mouseDown();
  EXPECT_TRUE(plain.mouseUp(true).clicked);
  EXPECT_EQ(plain.check(), BST_UNCHECKED);
}

TEST(ButtonState, MessagesFromTheProgram) {
  // The buttons here never get the focus, so the expected states have no ODS_FOCUS.
  ButtonState push(BS_PUSHBUTTON);
  EXPECT_EQ(push.setCheck(BST_CHECKED).draws, Draws{});  // push buttons have no check
  EXPECT_EQ(push.setPressed(true).draws, (Draws{{ODA_SELECT, ODS_SELECTED}}));
  // The press set just above shows as 0x0004, and it outlives the change of style below, whose
  // redraw is still ODS_SELECTED.
  EXPECT_EQ(push.buttonState(), 0x0004u);
  EXPECT_EQ(push.setStyle(BS_DEFPUSHBUTTON).draws, (Draws{{ODA_DRAWENTIRE, ODS_SELECTED}}));
  EXPECT_EQ(push.dialogCode(), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);

  ButtonState radio(BS_AUTORADIOBUTTON | WS_TABSTOP);
  EXPECT_EQ(radio.setCheck(BST_CHECKED).draws, (Draws{{ODA_DRAWENTIRE, ODS_CHECKED}}));
  // Setting the check it already has draws nothing.
  EXPECT_EQ(radio.setCheck(BST_CHECKED).draws, Draws{});
  EXPECT_EQ(radio.dialogCode(), DLGC_BUTTON | DLGC_RADIOBUTTON);

  ButtonState off(BS_OWNERDRAW);
  EXPECT_EQ(off.enable(false).draws, (Draws{{ODA_DRAWENTIRE, ODS_DISABLED}}));
  // A disabled button refuses all three ways to press it: the mouse, the space key and a click
  // from the program.
  EXPECT_FALSE(off.mouseDown().capture);
  EXPECT_EQ(off.keyDown(VK_SPACE).draws, Draws{});
  EXPECT_FALSE(off.clickNow().clicked);
}

TEST(ButtonState, ClickWithoutTheMouseShowsThePressAndChecks) {
  ButtonState drawn(BS_OWNERDRAW);
  const ButtonOutput click = drawn.clickNow();
  // Both halves of the press are drawn within one call, and no capture is asked for because no
  // mouse button is down.
  EXPECT_EQ(click.draws, (Draws{{ODA_SELECT, ODS_SELECTED}, {ODA_SELECT, 0}}));
  EXPECT_TRUE(click.clicked);
  EXPECT_FALSE(click.capture);

  ButtonState radio(BS_AUTORADIOBUTTON);
  EXPECT_TRUE(radio.clickNow().uncheckGroup);
  EXPECT_EQ(radio.check(), BST_CHECKED);

  ButtonState held = Focused(BS_PUSHBUTTON);  // the mouse holds it: the press is the mouse's
  held.mouseDown();
  EXPECT_FALSE(held.clickNow().clicked);
}

}  // namespace
}  // namespace host::dialog
