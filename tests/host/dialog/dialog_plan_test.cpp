/*
 * Checks how a dialog template becomes a plan: its position, client size and control rectangles
 * turn from dialog units into pixels, null strings become empty, and a null class name gives way
 * to the default one.
 */
#include "host/dialog/dialog_plan.h"

#include <gtest/gtest.h>

#include "host/messages.h"

namespace host::dialog {
namespace {

TEST(DialogPlan, TemplateUnitsBecomePixelsAndControlsKeepTheirOrder) {
  const DialogTemplate tmpl{WS_CHILD | WS_VISIBLE,
                            5,
                            20,
                            394,
                            48,
                            nullptr,
                            nullptr,
                            nullptr,
                            8,
                            "MS Sans Serif",
                            {{CLASS_BUTTON, "&Kuvaa", 142, 270, 0, 32, 23, BS_DEFPUSHBUTTON | WS_TABSTOP},
                             {"edit", "1", 157, 238, 35, 25, 11, ES_RIGHT | WS_BORDER | WS_TABSTOP},
                             {CLASS_STATIC, nullptr, -1, 238, 23, 25, 11, SS_CENTER | WS_GROUP}}};
  const DialogPlan plan = PlanDialog(tmpl);
  EXPECT_EQ(plan.className, kDialogClassName);
  EXPECT_EQ(plan.caption, "");
  // x is 5 * 6 / 4 = 7.5 and y is 20 * 13 / 8 = 32.5; both halves round up.
  EXPECT_EQ(plan.position, (POINT{8, 33}));
  EXPECT_EQ(plan.client.cx, 591);
  EXPECT_EQ(plan.client.cy, 78);
  // Asserted, because the lines below index the three controls.
  ASSERT_EQ(plan.controls.size(), 3u);
  EXPECT_EQ(plan.controls[0].rect, (RECT{405, 0, 453, 37}));
  // The template gives only the first two styles; planning adds WS_CHILD and WS_VISIBLE.
  EXPECT_EQ(plan.controls[0].style, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE);
  // The template's "edit" comes out in upper case.
  EXPECT_EQ(plan.controls[1].className, "EDIT");
  EXPECT_EQ(plan.controls[2].text, "");
  EXPECT_EQ(plan.controls[2].id, -1);

  DialogTemplate own;
  own.caption = "Vizorurarudidu";
  own.className = "cVecClass";
  EXPECT_EQ(PlanDialog(own).className, "cVecClass");
  EXPECT_EQ(PlanDialog(own).caption, "Vizorurarudidu");
}

}  // namespace
}  // namespace host::dialog
