// Command and control identifiers. Windows talk to each other only through
// WM_COMMAND messages carrying these numbers, and the menu, the accelerator
// table PIKA and the dialog templates name the same numbers; every part of
// the program uses the names below instead of the bare values.
#pragma once

// ---- Toolbar: figure types (the tool placed next) ----
inline constexpr int CMD_CUBE = 131;       // "K&uutio", key u
inline constexpr int CMD_ELLIPSE = 132;    // "&Ellipsi", key e
inline constexpr int CMD_PARABOLA = 133;   // "Paraa&b", key b
inline constexpr int CMD_Z_SPIRAL = 134;   // "z-spi&r", key r
inline constexpr int CMD_Y_SPIRAL = 135;   // "y-&spir", key s
inline constexpr int CMD_TRIANGLE = 136;   // "Kol&Mio", key m
inline constexpr int CMD_COTTAGE = 137;    // "M&Ökki", key ö
inline constexpr int CMD_FREE_LINE = 138;  // "&Oma", key v
inline constexpr int CMD_FIRST_TOOL = CMD_CUBE;
inline constexpr int CMD_LAST_TOOL = CMD_FREE_LINE;

// ---- Toolbar: points per placement ----
inline constexpr int CMD_ONE_POINT = 139;     // "&1-p"
inline constexpr int CMD_TWO_POINTS = 140;    // "&2-p"
inline constexpr int CMD_THREE_POINTS = 141;  // "&3-p"

// ---- Toolbar: actions ----
inline constexpr int CMD_MAP = 142;     // "&Kuvaa", key k
inline constexpr int CMD_QUIT = 143;    // "&Lopeta", key l
inline constexpr int CMD_DELETE = 144;  // "Po&ista", key i

// ---- View of the active picture window ----
inline constexpr int CMD_ROTATE_X = 145;        // "&X", key x: +5 degrees
inline constexpr int CMD_ROTATE_Y = 146;        // "&Y", key y
inline constexpr int CMD_ROTATE_Z = 147;        // "&Z", key z
inline constexpr int CMD_ROTATE_X_BACK = 148;   // key X: -5 degrees
inline constexpr int CMD_ROTATE_Y_BACK = 149;   // key Y
inline constexpr int CMD_ROTATE_Z_BACK = 150;   // key Z
inline constexpr int CMD_RESET_ROTATION = 151;  // "&Paluu", key p
inline constexpr int CMD_ZOOM_IN = 152;         // "&+", key +
inline constexpr int CMD_ZOOM_OUT = 153;        // "&-", key _
inline constexpr int CMD_ZOOM_RESET = 154;      // "Z-back"
inline constexpr int CMD_FIRST_VIEW_COMMAND = CMD_ROTATE_X;
inline constexpr int CMD_LAST_VIEW_COMMAND = CMD_ZOOM_RESET;

// ---- Toolbar: the rest ----
inline constexpr int CMD_IDENTITY = 155;     // "I-mat"
inline constexpr int CMD_CALCULATOR = 156;   // "Laskin"
inline constexpr int ID_Z_COORDINATE = 157;  // edit field beside "z-koord:"
inline constexpr int ID_COLOUR_BUTTON = 158;

// ---- Keys only: moving between coefficient cells, switching the focus ----
inline constexpr int CMD_CELL_DOWN = 160;
inline constexpr int CMD_CELL_UP = 161;
inline constexpr int CMD_CELL_LEFT = 162;
inline constexpr int CMD_CELL_RIGHT = 163;
inline constexpr int CMD_SWITCH_FOCUS = 164;  // Tab

// ---- Menu ----
inline constexpr int CMD_ABOUT = 201;               // "&Ohjelmasta"
inline constexpr int CMD_HELP = 202;                // "&Avustus"
inline constexpr int CMD_DIMENSION_2 = 301;         // "&2x2"
inline constexpr int CMD_DIMENSION_3 = 302;         // "&3x3"
inline constexpr int CMD_DIMENSION_4 = 303;         // "&4x4"
inline constexpr int CMD_ROTATION_DIALOG = 304;     // "&Kierto"
inline constexpr int CMD_SHEAR_DIALOG = 305;        // "&Vääntö"
inline constexpr int CMD_TRANSLATION_DIALOG = 306;  // "&Siirto"
// Colours in menu order; the colour index is the command minus CMD_FIRST_COLOUR.
inline constexpr int CMD_COLOUR_GREEN = 307;  // "&Vihreä", checked at start
inline constexpr int CMD_COLOUR_RED = 308;
inline constexpr int CMD_COLOUR_VIOLET = 309;
inline constexpr int CMD_COLOUR_YELLOW = 310;
inline constexpr int CMD_COLOUR_BLUE = 311;
inline constexpr int CMD_COLOUR_TURQUOISE = 312;
inline constexpr int CMD_COLOUR_WHITE = 313;
inline constexpr int CMD_COLOUR_DARK_GREEN = 314;
inline constexpr int CMD_FIRST_COLOUR = CMD_COLOUR_GREEN;
inline constexpr int CMD_LAST_COLOUR = CMD_COLOUR_DARK_GREEN;
inline constexpr int CMD_GRID = 315;  // "&Näkyy"

// ---- Internal: never on a button, a menu item or a key ----
inline constexpr int CMD_REPAINT = 361;         // the dimension changed
inline constexpr int CMD_TOOLBAR_REDRAW = 362;  // the colour changed
inline constexpr int CMD_DRAW_NEWEST = 363;     // a figure has been completed

// ---- Coefficient dialog: cell of row i, column j is ID_FIRST_CELL + 4 i + j ----
inline constexpr int ID_FIRST_CELL = 401;
inline constexpr int ID_LAST_CELL = 416;
constexpr int cellId(int row, int column) { return ID_FIRST_CELL + 4 * row + column; }

// ---- Rotation dialog KIERROT ----
inline constexpr int ID_ROTATION_REPLACE = 450;  // "&Matriisiin sijoitus"
inline constexpr int ID_ROTATION_ANGLE = 451;
inline constexpr int ID_ROTATION_AXIS_X = 452;
inline constexpr int ID_ROTATION_AXIS_Y = 453;
inline constexpr int ID_ROTATION_AXIS_Z = 454;
inline constexpr int ID_ROTATION_OK = 455;
inline constexpr int ID_ROTATION_CANCEL = 456;

// ---- Translation dialog SIIRTO ----
inline constexpr int ID_TRANSLATION_X = 459;
inline constexpr int ID_TRANSLATION_Y = 460;
inline constexpr int ID_TRANSLATION_Z = 461;
inline constexpr int ID_TRANSLATION_OK = 462;
inline constexpr int ID_TRANSLATION_CANCEL = 463;
inline constexpr int ID_TRANSLATION_REPLACE = 464;  // "&Matriisiin sijoitus"
inline constexpr int ID_TRANSLATION_Z_LABEL = 465;

// ---- Shear dialog VAANTO (its numbers overlap those of KIERROT) ----
inline constexpr int ID_SHEAR_X = 453;
inline constexpr int ID_SHEAR_Y = 454;
inline constexpr int ID_SHEAR_Z = 455;
inline constexpr int ID_SHEAR_REPLACE = 456;  // "&Matriisin sijoitus"
inline constexpr int ID_SHEAR_OK = 457;
inline constexpr int ID_SHEAR_CANCEL = 458;
inline constexpr int ID_SHEAR_Z_LABEL = 466;
