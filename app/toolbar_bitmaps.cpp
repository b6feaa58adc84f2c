// The toolbar's bitmap tables and the drawing of its owner-drawn buttons.
#include "app/toolbar.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/pens.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "host/user.h"
#include "mdialog/mdialog.h"

namespace {

// Names no resource: loading it gives no bitmap.
constexpr const char* NO_RESOURCE = "???";

ButtonBitmaps buttons[BUTTON_RECORDS] = {
    {"KUUTIO1", "KUUTIO2", 0, 0},     {"ELLIPSI1", "ELLIPSI2", 0, 0}, {"PARAAB1", "PARAAB2", 0, 0},
    {"ZSPIR1", "ZSPIR2", 0, 0},       {"YSPIR1", "YSPIR2", 0, 0},     {"KOLMIO1", "KOLMIO2", 0, 0},
    {"MOKKI1", "MOKKI2", 0, 0},       {"VIIVA", "VIIVA2", 0, 0},      {"PISTE1", "PISTE12", 0, 0},
    {"PISTE2", "PISTE22", 0, 0},      {"PISTE3", "PISTE32", 0, 0},    {NO_RESOURCE, nullptr, 0, 0},
    {NO_RESOURCE, nullptr, 0, 0},     {NO_RESOURCE, nullptr, 0, 0},   {"XKIERTO1", "XKIERTO2", 0, 0},
    {"YKIERTO1", "YKIERTO2", 0, 0},   {"ZKIERTO1", "ZKIERTO2", 0, 0}, {NO_RESOURCE, nullptr, 0, 0},
    {NO_RESOURCE, nullptr, 0, 0},     {NO_RESOURCE, nullptr, 0, 0},   {NO_RESOURCE, nullptr, 0, 0},
    {"ZOOMOUT", "ZOOMOUT2", 0, 0},    {"ZOOMIN", "ZOOMIN2", 0, 0},    {NO_RESOURCE, nullptr, 0, 0},
    {"I_MATRIX1", "I_MATRIX2", 0, 0},
};

ColourBitmap colours[COLOUR_RECORDS] = {
    {"VIHREA", 0},  {"PUNAINEN", 0}, {"VIOLETTI", 0},  {"KELTAINEN", 0},
    {"SININEN", 0}, {"TURKOOSI", 0}, {"VALKOINEN", 0}, {"TVIHREA", 0},
};

// A null name is no resource either; the host is not asked for it.
host::HBITMAP load(host::HINSTANCE instance, const char* name) {
  if (name == nullptr) return 0;
  return host::LoadBitmap(instance, name);
}

void release(host::HBITMAP& bitmap) {
  if (bitmap != 0) host::DeleteObject(bitmap);
  bitmap = 0;
}

bool pressed(const host::DRAWITEMSTRUCT& item) {
  return item.itemAction == host::ODA_SELECT && (item.itemState & host::ODS_SELECTED) != 0;
}

// Each press steps the checked colour of the menu on, from the last back
// to the first.
void drawColourButton(const host::DRAWITEMSTRUCT& item) {
  const host::HMENU menu = host::GetMenu(appState().mainDialog);
  std::int16_t index = ColourIndex(menu);
  if (pressed(item)) {
    host::CheckMenuItem(menu, CMD_FIRST_COLOUR + index, host::MF_UNCHECKED);
    index = static_cast<std::int16_t>((index + 1) % COLOUR_RECORDS);
    host::CheckMenuItem(menu, CMD_FIRST_COLOUR + index, host::MF_CHECKED);
  }
  MDialogBlit(item.hDC, colours[index].bitmap, 0, 0);
}

// The chosen tool and point mode always look pressed.
bool chosen(int id) {
  const ApplicationState& state = appState();
  if (id >= CMD_ONE_POINT && id <= CMD_THREE_POINTS) return state.placementMode == id - CMD_ONE_POINT + 1;
  if (id >= CMD_FIRST_TOOL && id <= CMD_LAST_TOOL) return state.currentTool == id;
  return false;
}

void drawButton(const host::DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  if (id < FIRST_BUTTON_COMMAND || id >= FIRST_BUTTON_COMMAND + BUTTON_RECORDS) return;
  const ButtonBitmaps& record = buttons[id - FIRST_BUTTON_COMMAND];
  MDialogBlit(item.hDC, pressed(item) ? record.down : record.up, 0, 0);
  if (chosen(id)) MDialogBlit(item.hDC, record.down, 0, 0);
}

}  // namespace

ButtonBitmaps* buttonBitmaps() { return buttons; }
ColourBitmap* colourBitmaps() { return colours; }

void loadToolbarBitmaps(host::HINSTANCE instance) {
  for (ButtonBitmaps& record : buttons) {
    record.up = load(instance, record.upName);
    record.down = load(instance, record.downName);
  }
  for (ColourBitmap& record : colours) record.bitmap = load(instance, record.name);
}

void deleteToolbarBitmaps() {
  for (ButtonBitmaps& record : buttons) {
    release(record.up);
    release(record.down);
  }
  for (ColourBitmap& record : colours) release(record.bitmap);
}

std::int32_t drawToolbarItem(MDialogContext* context) {
  const auto* item = reinterpret_cast<const host::DRAWITEMSTRUCT*>(context->lParam);
  if (item == nullptr) return 0;
  if (item->CtlID == ID_COLOUR_BUTTON) {
    drawColourButton(*item);
    return 0;
  }
  drawButton(*item);
  return 0;
}
