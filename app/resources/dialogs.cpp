// Dialog templates. Positions and sizes are dialog units; the host adds
// WS_CHILD | WS_VISIBLE to every control when it builds the dialog.
#include "app/resources/dialogs.h"

#include "core/command_ids.h"
#include "figures/factory.h"

using namespace host;

namespace {

// Builds the layouts of the main window, the toolbar, the coefficient cells and the three mapping
// dialogs. Small helpers make single controls, list functions arrange them for one dialog, and
// makeTemplate joins a list with a frame and a font. Each public function builds its template on
// the first call and returns the same static object afterwards, so its address can stand in the
// resource table for the whole run.
constexpr DWORD kFramedPopup = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
// The lower toolbar row spells this step out in numbers (1, 24, 47, 70 and so on up to 162), so a
// new side length means changing those positions too.
constexpr int kButtonSide = 23;

// Carries no WS_TABSTOP, unlike pushButton, so the Tab key does not stop here. The owner has to
// paint the button; the text alone shows nothing.
DialogControl ownerDrawn(int id, const char* text, int x, int y) {
  return {CLASS_BUTTON, text, id, x, y, kButtonSide, kButtonSide, BS_OWNERDRAW};
}

DialogControl pushButton(int id, const char* text, int x, int y, int cx = kButtonSide, int cy = kButtonSide) {
  return {CLASS_BUTTON, text, id, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP};
}

DialogControl defaultButton(int id, const char* text, int x, int y, int cx, int cy) {
  return {CLASS_BUTTON, text, id, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP};
}

DialogControl control(const char* className, int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return {className, text, id, x, y, cx, cy, style};
}

// The figure kinds' buttons side by side from the left of the top row.
std::vector<DialogControl> figureButtons() {
  std::vector<DialogControl> buttons;
  // Button i starts at 1 + 23 * i. Eight kinds end at 185, before the "&1-p" button at 190; a
  // ninth would reach 208 and overlap it.
  int x = 1;
  for (const FigureKind& kind : figureKinds) {
    buttons.push_back(ownerDrawn(kind.command, kind.label, x, 0));
    x += kButtonSide;
  }
  return buttons;
}

std::vector<DialogControl> toolbarControls() {
  std::vector<DialogControl> controls = figureButtons();
  std::vector<DialogControl> rest = {
      ownerDrawn(CMD_ONE_POINT, "&1-p", 190, 0),
      ownerDrawn(CMD_TWO_POINTS, "&2-p", 213, 0),
      ownerDrawn(CMD_THREE_POINTS, "&3-p", 236, 0),
      defaultButton(CMD_MAP, "&Kuvaa", 270, 0, 32, 23),
      pushButton(CMD_QUIT, "&Lopeta", 330, 0, 32, 23),
      pushButton(CMD_DELETE, "Po&ista", 1, 24),
      ownerDrawn(CMD_ROTATE_X, "&X", 24, 24),
      ownerDrawn(CMD_ROTATE_Y, "&Y", 47, 24),
      ownerDrawn(CMD_ROTATE_Z, "&Z", 70, 24),
      pushButton(CMD_RESET_ROTATION, "&Paluu", 93, 24),
      ownerDrawn(CMD_ZOOM_IN, "&+", 116, 24),
      ownerDrawn(CMD_ZOOM_OUT, "&-", 139, 24),
      pushButton(CMD_ZOOM_RESET, "Z-back", 162, 24),
      ownerDrawn(CMD_IDENTITY, "I-mat", 190, 24),
      pushButton(CMD_CALCULATOR, "Laskin", 213, 24),
      control(CLASS_EDIT, ID_Z_COORDINATE, "1", 238, 35, 25, 11, ES_RIGHT | WS_BORDER | WS_TABSTOP),
      control(CLASS_STATIC, -1, "z-koord:", 238, 23, 25, 11, SS_CENTER | WS_GROUP),
      ownerDrawn(ID_COLOUR_BUTTON, "", 272, 24),
  };
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

// Makes the 16 fields row by row, with cellId linking a matrix position to its control. Columns
// step by 22 for a width of 20 and rows by 12 for a height of 11, which leaves narrow gaps. The
// third row ends at 40; the fourth starts at 41, the very height coefficientTemplate gives the
// window.
std::vector<DialogControl> coefficientCells() {
  constexpr int kColumnX[4] = {5, 27, 49, 71};
  constexpr int kRowY[4] = {5, 17, 29, 41};
  std::vector<DialogControl> cells;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      cells.push_back(control(CLASS_EDIT, cellId(row, column), "", kColumnX[column], kRowY[row], 20, 11,
                              ES_AUTOHSCROLL | WS_BORDER));
    }
  }
  return cells;
}

std::vector<DialogControl> rotationControls() {
  constexpr DWORD radio = BS_AUTORADIOBUTTON | WS_TABSTOP;
  // The radio buttons stand together, and WS_GROUP on the label after them ends their group, so
  // checking one clears the other two and nothing else. That label comes right before the angle
  // field because the mnemonic of a static text passes the focus to the next control.
  return {
      control(CLASS_BUTTON, ID_ROTATION_AXIS_X, "&X-akseli", 92, 5, 60, 12, radio),
      control(CLASS_BUTTON, ID_ROTATION_AXIS_Y, "&Y-akseli", 92, 34, 60, 12, radio),
      control(CLASS_BUTTON, ID_ROTATION_AXIS_Z, "&Z-akseli", 92, 64, 60, 12, radio),
      control(CLASS_STATIC, -1, "&Kiertokulma:", 16, 13, 50, 10, SS_LEFT | WS_GROUP),
      control(CLASS_EDIT, ID_ROTATION_ANGLE, "", 16, 28, 30, 13, ES_RIGHT | WS_BORDER | WS_TABSTOP),
      control(CLASS_BUTTON, ID_ROTATION_REPLACE, "&Matriisiin sijoitus", 17, 59, 66, 21, BS_AUTOCHECKBOX | WS_TABSTOP),
      defaultButton(ID_ROTATION_OK, "&OK", 33, 82, 38, 19),
      pushButton(ID_ROTATION_CANCEL, "&Peruuta", 91, 82, 38, 19),
  };
}

// SIIRTO and VAANTO share one layout and differ in their numbers and in the
// spelling of the check box.
struct AxisFieldsIds {
  // labelZ has a number of its own, where the x and y labels use -1, because hideZField must find
  // the label to hide it together with its field.
  int editX, editY, editZ, labelZ, replace, ok, cancel;
  const char* replaceText;
};

std::vector<DialogControl> axisFieldControls(const AxisFieldsIds& ids) {
  constexpr DWORD label = SS_LEFT | WS_GROUP;
  constexpr DWORD edit = ES_LEFT | WS_BORDER | WS_TABSTOP;
  return {
      control(CLASS_STATIC, -1, "&x-akseli", 51, 28, 61, 13, label),
      control(CLASS_EDIT, ids.editX, "", 16, 28, 30, 13, edit),
      control(CLASS_STATIC, -1, "&y-akseli", 51, 45, 61, 13, label),
      control(CLASS_EDIT, ids.editY, "", 16, 45, 30, 13, edit),
      control(CLASS_STATIC, ids.labelZ, "&z-akseli", 51, 62, 61, 13, label),
      control(CLASS_EDIT, ids.editZ, "", 16, 62, 30, 13, edit),
      control(CLASS_BUTTON, ids.replace, ids.replaceText, 17, 99, 66, 21, BS_AUTOCHECKBOX | WS_TABSTOP),
      defaultButton(ids.ok, "&OK", 121, 17, 40, 22),
      pushButton(ids.cancel, "&Peruuta", 121, 53, 40, 22),
  };
}

// All templates share one font, which the host takes from here because every style passed in
// includes DS_SETFONT. The menu and window class stay at their defaults unless the caller sets
// them.
DialogTemplate makeTemplate(DWORD style, int x, int y, int cx, int cy, const char* caption,
                            std::vector<DialogControl> controls) {
  DialogTemplate t;
  t.style = style;
  t.x = x;
  t.y = y;
  t.cx = cx;
  t.cy = cy;
  t.caption = caption;
  t.pointSize = 8;
  t.faceName = "MS Sans Serif";
  t.controls = std::move(controls);
  return t;
}

}  // namespace

const DialogTemplate& mainDialogTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate main = makeTemplate(kFramedPopup, 10, 30, 400, 300, "Vizorurarudidu", {});
    // "MENU" must match the name of the menu in the resource table, and a window class called
    // "cVecClass" must be registered before this dialog is created. The control list is empty: the
    // buttons belong to the toolbar template, a child window.
    main.menuName = "MENU";
    main.className = "cVecClass";
    return main;
  }();
  return t;
}

const DialogTemplate& toolbarTemplate() {
  static const DialogTemplate t =
      makeTemplate(WS_CHILD | WS_VISIBLE | DS_SETFONT, 5, 20, 394, 48, nullptr, toolbarControls());
  return t;
}

const DialogTemplate& coefficientTemplate() {
  // The style leaves out WS_SYSMENU, which kFramedPopup has, so the caption offers no close box.
  static const DialogTemplate t = makeTemplate(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | DS_SETFONT, 181,
                                               -221, 96, 41, "KERTOIMET", coefficientCells());
  return t;
}

const DialogTemplate& rotationTemplate() {
  static const DialogTemplate t =
      makeTemplate(kFramedPopup | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 5, 18, 161, 110, "Kierto", rotationControls());
  return t;
}

const DialogTemplate& translationTemplate() {
  // The numbers follow the member order of AxisFieldsIds. Seven of them are plain ints, so the
  // compiler would not notice two that were swapped.
  static const DialogTemplate t = makeTemplate(
      kFramedPopup, 6, 15, 167, 119, "Siirto",
      axisFieldControls({ID_TRANSLATION_X, ID_TRANSLATION_Y, ID_TRANSLATION_Z, ID_TRANSLATION_Z_LABEL,
                         ID_TRANSLATION_REPLACE, ID_TRANSLATION_OK, ID_TRANSLATION_CANCEL, "&Matriisiin sijoitus"}));
  return t;
}

const DialogTemplate& shearTemplate() {
  static const DialogTemplate t =
      makeTemplate(kFramedPopup, 6, 15, 167, 119, "Vääntö",
                   axisFieldControls({ID_SHEAR_X, ID_SHEAR_Y, ID_SHEAR_Z, ID_SHEAR_Z_LABEL, ID_SHEAR_REPLACE,
                                      ID_SHEAR_OK, ID_SHEAR_CANCEL, "&Matriisin sijoitus"}));
  return t;
}
