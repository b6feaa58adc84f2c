// The table of every resource by type and name.
#include "app/resources/resources.h"

#include "app/resources/art_templates.h"
#include "app/resources/dialogs.h"
#include "app/resources/menus.h"

using namespace host;

// Joins the fixed dialogs, menu and accelerators with the embedded art in one list. The first call
// builds all the templates; later calls return the same list. Entries hold addresses, not copies,
// so each template must be a static object.
const std::vector<ResourceEntry>& vektraResourceEntries() {
  static const std::vector<ResourceEntry> entries = [] {
    std::vector<ResourceEntry> table = {
        {RT_DIALOG, "LINDLG", &mainDialogTemplate()},  {RT_DIALOG, "TYOKALUT", &toolbarTemplate()},
        {RT_DIALOG, "MATDLG", &coefficientTemplate()}, {RT_DIALOG, "KIERROT", &rotationTemplate()},
        {RT_DIALOG, "SIIRTO", &translationTemplate()}, {RT_DIALOG, "VAANTO", &shearTemplate()},
        {RT_MENU, "MENU", &mainMenuTemplate()},        {RT_ACCELERATOR, "PIKA", &pikaAccelerators()},
        {RT_ACCELERATOR, "MENU", &menuAccelerators()},
    };
    const ArtResources& art = artResources();
    // Copies the entries alone; the pixels and names stay in the static object behind
    // artResources.
    table.insert(table.end(), art.entries.begin(), art.entries.end());
    return table;
  }();
  return entries;
}
