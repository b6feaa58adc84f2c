// A small dialog program on the host: a dialog with a menu bar, an edit
// field, a check box, three radio buttons, OK and Cancel, run by the usual
// loop (accelerators first, then the dialog's keys, then dispatch).
//
//   vektra-dialogdemo [--headless] [--replay FILE] [--screen WxH] [--zoom N]
//
// OK shows what was chosen in a message box; Cancel, the close box and
// "Lopeta" end the program.
#include <string>

#include "host/host.h"
#include "host/platform.h"

using namespace host;

namespace {

// Controls and menu items both report through WM_COMMAND, so these ids must differ from one
// another and from IDOK and IDCANCEL. The three colours must stay consecutive, because
// CheckRadioButton takes them as a range.
constexpr int kName = 101;
constexpr int kRemember = 102;
constexpr int kRed = 103;
constexpr int kGreen = 104;
constexpr int kBlue = 105;
constexpr int kQuit = 201;
constexpr int kUpper = 202;
constexpr int kAbout = 203;

// The order of the controls matters: the mnemonic of the "Nimi" label leads to the control after
// it, the edit field. WS_GROUP on the first radio button opens the group and WS_GROUP on OK ends
// it, so checking one colour clears only the other two.
const DialogTemplate kDialog{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    20,
    20,
    190,
    112,
    "Asetukset",
    "DEMOMENU",
    nullptr,
    8,
    "MS Sans Serif",
    {
        {CLASS_STATIC, "&Nimi:", -1, 8, 10, 30, 10, SS_LEFT},
        {CLASS_EDIT, "Vektra", kName, 40, 8, 94, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {CLASS_BUTTON, "&Muista nimi", kRemember, 40, 26, 94, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {CLASS_BUTTON, "Väri", -1, 8, 42, 126, 62, BS_GROUPBOX},
        {CLASS_BUTTON, "&Punainen", kRed, 16, 54, 70, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {CLASS_BUTTON, "&Vihreä", kGreen, 16, 69, 70, 12, BS_AUTORADIOBUTTON},
        {CLASS_BUTTON, "&Sininen", kBlue, 16, 84, 70, 12, BS_AUTORADIOBUTTON},
        {CLASS_BUTTON, "OK", IDOK, 142, 8, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        {CLASS_BUTTON, "Peruuta", IDCANCEL, 142, 26, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
    }};

const MenuTemplate kMenu{{
    {MF_POPUP, 0, "&Tiedosto", {{MF_STRING, kQuit, "&Lopeta", {}}}},
    {MF_POPUP, 0, "&Asetukset", {{MF_STRING, kUpper, "&Isot kirjaimet", {}}}},
    {MF_POPUP | MF_HELP, 0, "&Ohje", {{MF_STRING, kAbout, "&Tietoja", {}}}},
}};

// F1 tells about the program, whatever has the focus.
const AcceleratorTemplate kKeys{{{FVIRTKEY, VK_F1, kAbout}}};

// The names must match the menu name in kDialog and the one given to LoadAccelerators.
const std::vector<ResourceEntry> kResources{
    {RT_MENU, "DEMOMENU", &kMenu},
    {RT_ACCELERATOR, "DEMOKEYS", &kKeys},
};

// A text longer than 255 bytes is cut to fit the buffer with its terminating null.
std::string Text(HWND dialog, int id) {
  char buffer[256];
  GetDlgItemText(dialog, id, buffer, sizeof buffer);
  return buffer;
}

std::string Colour(HWND dialog) {
  if (IsDlgButtonChecked(dialog, kRed)) return "punainen";
  if (IsDlgButtonChecked(dialog, kGreen)) return "vihreä";
  if (IsDlgButtonChecked(dialog, kBlue)) return "sininen";
  return "ei valittu";
}

void Summary(HWND dialog) {
  std::string text = "Nimi: " + Text(dialog, kName) + "\nVäri: " + Colour(dialog);
  if (IsDlgButtonChecked(dialog, kRemember)) text += "\nNimi muistetaan.";
  MessageBox(dialog, text.c_str(), "Asetukset", MB_OK | MB_ICONASTERISK);
}

// The menu item's check mark is the only record of the state, so it is read before it is flipped.
// Only the letters A to Z change; ä stays as it is. "Vektra" becomes "VEKTRA" when switched on and
// "vektra" when switched off again.
void ToggleUpper(HWND dialog) {
  HMENU menu = GetMenu(dialog);
  const bool on = GetMenuState(menu, kUpper, MF_BYCOMMAND) & MF_CHECKED;
  CheckMenuItem(menu, kUpper, on ? MF_UNCHECKED : MF_CHECKED);
  std::string name = Text(dialog, kName);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z' && !on)
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z' && on)
      c = static_cast<char>(c - 'A' + 'a');
  }
  SetDlgItemText(dialog, kName, name.c_str());
}

BOOL DemoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: CheckRadioButton(dialog, kRed, kBlue, kGreen); return TRUE;
    case WM_COMMAND:
      // The low word is the id, whether a control, a menu item or an accelerator sent it; ids
      // without a case, such as the edit field's, return FALSE as not handled.
      switch (LOWORD(static_cast<LPARAM>(wParam))) {
        case IDOK: Summary(dialog); return TRUE;
        // This only ends the message loop; Program destroys the dialog afterwards.
        case IDCANCEL:
        case kQuit: PostQuitMessage(0); return TRUE;
        case kUpper: ToggleUpper(dialog); return TRUE;
        case kAbout:
          MessageBox(dialog, "Kokeiluohjelma VEKTRAn dialogeille.", "Tietoja", MB_OK | MB_ICONASTERISK);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

int Program(HINSTANCE, int showCommand) {
  // The resources come first, since creating the dialog looks up its menu by name.
  HINSTANCE instance = RegisterResources(&kResources);
  HWND dialog = CreateDialogIndirectParam(instance, &kDialog, 0, DemoProc, 0);
  if (dialog == 0) return 1;
  ShowWindow(dialog, showCommand);
  HACCEL keys = LoadAccelerators(instance, "DEMOKEYS");
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    // A message that either call has handled must not be dispatched as well, or it would act
    // twice.
    if (TranslateAccelerator(dialog, keys, &msg)) continue;
    if (IsDialogMessage(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  DestroyWindow(dialog);
  // The loop ended on WM_QUIT, whose wParam is the code given to PostQuitMessage.
  return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) { return HostMain(argc, argv, Program); }
