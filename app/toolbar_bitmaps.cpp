// The toolbar's bitmap tables and the drawing of its owner-drawn buttons.
#include <iterator>
#include <span>

#include "app/toolbar.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/factory.h"
#include "figures/pens.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "host/user.h"
#include "mdialog/mdialog.h"

namespace {

// Names no resource: loading it gives no bitmap.
constexpr const char* NO_RESOURCE = "???";

struct ButtonNames {
  const char* up;
  const char* down;
};

// The buttons after the figure kinds, CMD_ONE_POINT..CMD_IDENTITY.
constexpr ButtonNames OTHER_BUTTONS[] = {
    {"PISTE1", "PISTE12"},      {"PISTE2", "PISTE22"},   {"PISTE3", "PISTE32"},    {NO_RESOURCE, nullptr},
    {NO_RESOURCE, nullptr},     {NO_RESOURCE, nullptr},  {"XKIERTO1", "XKIERTO2"}, {"YKIERTO1", "YKIERTO2"},
    {"ZKIERTO1", "ZKIERTO2"},   {NO_RESOURCE, nullptr},  {NO_RESOURCE, nullptr},   {NO_RESOURCE, nullptr},
    {NO_RESOURCE, nullptr},     {"ZOOMOUT", "ZOOMOUT2"}, {"ZOOMIN", "ZOOMIN2"},    {NO_RESOURCE, nullptr},
    {"I_MATRIX1", "I_MATRIX2"},
};
// Records are found by command minus FIRST_BUTTON_COMMAND, so a name added or dropped without its
// command would shift every later picture. These two asserts stop the build instead.
static_assert(FIGURE_KIND_COUNT + std::size(OTHER_BUTTONS) == BUTTON_RECORDS, "one record per button command");
static_assert(CMD_LAST_TOOL + 1 == CMD_ONE_POINT, "the other buttons follow the figure kinds");

// The table is put together on the first call, figure kinds first, and later calls return the same
// records. That is how the handles stored by loadToolbarBitmaps reach drawButton and
// deleteToolbarBitmaps. Position is the only link between a record and its command, so figureKinds
// must keep the order of the tool commands.
std::span<ButtonBitmaps, BUTTON_RECORDS> buttons() {
  static ButtonBitmaps* const records = [] {
    static ButtonBitmaps made[BUTTON_RECORDS];
    int i = 0;
    for (const FigureKind& kind : figureKinds) made[i++] = {kind.bitmapUp, kind.bitmapDown, 0, 0};
    for (const ButtonNames& names : OTHER_BUTTONS) made[i++] = {names.up, names.down, 0, 0};
    return made;
  }();
  return std::span<ButtonBitmaps, BUTTON_RECORDS>(records, BUTTON_RECORDS);
}

// The index is the one read from the colour menu, so the order here must be that of the menu
// commands from CMD_FIRST_COLOUR on.
ColourBitmap colours[COLOUR_RECORDS] = {
    {"VIHREA", 0},  {"PUNAINEN", 0}, {"VIOLETTI", 0},  {"KELTAINEN", 0},
    {"SININEN", 0}, {"TURKOOSI", 0}, {"VALKOINEN", 0}, {"TVIHREA", 0},
};

// A null name is no resource either; the host is not asked for it.
host::HBITMAP load(host::HINSTANCE instance, const char* name) {
  if (name == nullptr) return 0;
  return host::LoadBitmap(instance, name);
}

// Setting the handle to 0 makes a second release harmless, and a name that gave no bitmap is
// passed over.
void release(host::HBITMAP& bitmap) {
  if (bitmap != 0) host::DeleteObject(bitmap);
  bitmap = 0;
}

// True only when the draw request comes from a change of selection that leaves the button down. A
// plain repaint of a held button has another action and does not count; otherwise drawColourButton
// would step the colour on each repaint.
bool pressed(const host::DRAWITEMSTRUCT& item) {
  return item.itemAction == host::ODA_SELECT && (item.itemState & host::ODS_SELECTED) != 0;
}

// Each press steps the checked colour of the menu on, from the last back
// to the first.
void drawColourButton(const host::DRAWITEMSTRUCT& item) {
  const host::HMENU menu = host::GetMenu(appState().mainDialog);
  std::int16_t index = ColourIndex(menu);
  if (pressed(item)) {
    // The index is asked of the menu again at every draw, so the check mark has to move along with
    // the picture. From the last colour, (7 + 1) % 8 gives 0.
    host::CheckMenuItem(menu, CMD_FIRST_COLOUR + index, host::MF_UNCHECKED);
    index = static_cast<std::int16_t>((index + 1) % COLOUR_RECORDS);
    host::CheckMenuItem(menu, CMD_FIRST_COLOUR + index, host::MF_CHECKED);
  }
  MDialogBlit(item.hDC, colours[index].bitmap, 0, 0);
}

// The chosen tool and point mode always look pressed.
bool chosen(int id) {
  const ApplicationState& state = appState();
  // placementMode counts from 1: CMD_ONE_POINT itself gives 0 + 1 = 1, and the command after it
  // gives 2.
  if (id >= CMD_ONE_POINT && id <= CMD_THREE_POINTS) return state.placementMode == id - CMD_ONE_POINT + 1;
  if (id >= CMD_FIRST_TOOL && id <= CMD_LAST_TOOL) return state.currentTool == id;
  return false;
}

void drawButton(const host::DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  // A control outside the range of the table has no record, and its id must not be used as an
  // index.
  if (id < FIRST_BUTTON_COMMAND || id >= FIRST_BUTTON_COMMAND + BUTTON_RECORDS) return;
  const ButtonBitmaps& record = buttons()[id - FIRST_BUTTON_COMMAND];
  MDialogBlit(item.hDC, pressed(item) ? record.down : record.up, 0, 0);
  // The down picture covers the up picture just drawn, so a chosen button still looks pressed
  // after it is let go.
  if (chosen(id)) MDialogBlit(item.hDC, record.down, 0, 0);
}

}  // namespace

ButtonBitmaps* buttonBitmaps() { return buttons().data(); }
ColourBitmap* colourBitmaps() { return colours; }

void loadToolbarBitmaps(host::HINSTANCE instance) {
  for (ButtonBitmaps& record : buttons()) {
    record.up = load(instance, record.upName);
    record.down = load(instance, record.downName);
  }
  for (ColourBitmap& record : colours) record.bitmap = load(instance, record.name);
}

void deleteToolbarBitmaps() {
  for (ButtonBitmaps& record : buttons()) {
    release(record.up);
    release(record.down);
  }
  for (ColourBitmap& record : colours) release(record.bitmap);
}

std::int32_t drawToolbarItem(MDialogContext* context) {
  const auto* item = reinterpret_cast<const host::DRAWITEMSTRUCT*>(context->lParam);
  if (item == nullptr) return 0;
  // The colour button is taken apart from the others because its picture follows the menu, and
  // drawing it can change the menu.
  if (item->CtlID == ID_COLOUR_BUTTON) {
    drawColourButton(*item);
    return 0;
  }
  drawButton(*item);
  return 0;
}
