// Menu MENU and the accelerator tables PIKA and MENU.
#include "app/resources/menus.h"

#include "core/command_ids.h"
#include "figures/factory.h"

using namespace host;

namespace {

// Describes the main menu and the keyboard shortcuts as static tables that tie a text or key to a
// command number. item and popup build the menu tree, while character and virtualKey build
// shortcut entries. Buttons, menu items and keys share the same command numbers, so one handler
// can serve them all. Each table is built on the first call and keeps its address from then on.
MenuItemTemplate item(int id, const char* text, UINT flags = MF_STRING) {
  return {flags, static_cast<UINT>(id), text, {}};
}

// A popup has number 0 since it opens its items and sends no command of its own.
MenuItemTemplate popup(const char* text, std::vector<MenuItemTemplate> items, UINT flags = 0) {
  return {MF_POPUP | flags, 0, text, std::move(items)};
}

// Character entries match the typed character exactly, so "x" and "X" differ.
ACCEL character(char32_t c, int command) { return {0, static_cast<WORD>(c), static_cast<WORD>(command)}; }

// FVIRTKEY makes the host compare key codes instead of characters; arrow keys produce no character
// to match.
ACCEL virtualKey(WORD key, int command) { return {FVIRTKEY, key, static_cast<WORD>(command)}; }

}  // namespace

const MenuTemplate& mainMenuTemplate() {
  // Green starts with the check mark. The template fixes just this first state, so a later choice
  // of colour has to move the mark at run time.
  static const MenuTemplate menu{{
      popup("&Tiedosto", {item(CMD_QUIT, "&Lopeta")}),
      popup("&Valmiit kuvaukset", {item(CMD_ROTATION_DIALOG, "&Kierto"), item(CMD_TRANSLATION_DIALOG, "&Siirto"),
                                   item(CMD_SHEAR_DIALOG, "&Vääntö")}),
      popup("&Dimensio", {item(CMD_DIMENSION_2, "&2x2"), item(CMD_DIMENSION_3, "&3x3"), item(CMD_DIMENSION_4, "&4x4")}),
      popup("V&ärit", {item(CMD_COLOUR_GREEN, "&Vihreä", MF_STRING | MF_CHECKED), item(CMD_COLOUR_RED, "&Punainen"),
                       item(CMD_COLOUR_VIOLET, "V&ioletti"), item(CMD_COLOUR_YELLOW, "&Keltainen"),
                       item(CMD_COLOUR_BLUE, "&Sininen"), item(CMD_COLOUR_TURQUOISE, "&Turkoosi"),
                       item(CMD_COLOUR_WHITE, "V&alkoinen"), item(CMD_COLOUR_DARK_GREEN, "T&ummanvihreä")}),
      popup("V&erkko", {item(CMD_GRID, "&Näkyy")}),
      popup("&Apua", {item(CMD_HELP, "&Avustus"), item(CMD_ABOUT, "&Ohjelmasta")}, MF_HELP),
  }};
  return menu;
}

const AcceleratorTemplate& pikaAccelerators() {
  static const AcceleratorTemplate table = [] {
    // Case picks the direction of a turn: 'x' sends CMD_ROTATE_X and 'X' sends CMD_ROTATE_X_BACK.
    AcceleratorTemplate made{{
        character(U'i', CMD_DELETE),
        virtualKey(VK_RIGHT, CMD_CELL_RIGHT),
        virtualKey(VK_LEFT, CMD_CELL_LEFT),
        virtualKey(VK_UP, CMD_CELL_UP),
        virtualKey(VK_DOWN, CMD_CELL_DOWN),
        virtualKey(VK_TAB, CMD_SWITCH_FOCUS),
        character(U'+', CMD_ZOOM_IN),
        character(U'_', CMD_ZOOM_OUT),
        character(U'l', CMD_QUIT),
        character(U'k', CMD_MAP),
        character(U'p', CMD_RESET_ROTATION),
        character(U'x', CMD_ROTATE_X),
        character(U'y', CMD_ROTATE_Y),
        character(U'z', CMD_ROTATE_Z),
        character(U'X', CMD_ROTATE_X_BACK),
        character(U'Y', CMD_ROTATE_Y_BACK),
        character(U'Z', CMD_ROTATE_Z_BACK),
    }};
    // The figure keys join the fixed ones, so a new kind must not use a character taken above,
    // such as 'k' or 'l': one key press can reach just one of two equal entries.
    for (const FigureKind& kind : figureKinds) made.entries.push_back(character(kind.key, kind.command));
    return made;
  }();
  return table;
}

const AcceleratorTemplate& menuAccelerators() {
  static const AcceleratorTemplate table{{virtualKey(VK_TAB, CMD_ABOUT)}};
  return table;
}
