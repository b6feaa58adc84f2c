// WinHelp: HELP_INDEX (HELP_CONTENTS) shows the named help file at its
// contents page, HELP_CONTEXT at the page of that number, HELP_QUIT closes
// the viewer. A bare file name is looked for next to the program, then in
// the current directory; a file that cannot be read is shown as a page
// saying so, and WinHelp answers FALSE.
#include <string>
#include <vector>

#include "host/dialog/help_file.h"
#include "host/dialog/help_locate.h"
#include "host/dialog/help_viewer.h"
#include "host/user.h"

namespace host {
namespace {

dialog::HelpDocument MissingFile(const std::string& name) {
  dialog::HelpDocument doc;
  dialog::HelpPage page;
  page.title = "Ohjetta ei löytynyt";
  page.blocks.push_back({dialog::HelpBlockKind::Paragraph,
                         "Ohjetiedostoa \"" + name + "\" ei löytynyt ohjelman kansiosta eikä nykyisestä kansiosta.",
                         dialog::kNoPage});
  doc.pages.push_back(std::move(page));
  return doc;
}

}  // namespace

BOOL WinHelp(HWND hwnd, const char* helpFile, UINT command, DWORD data) {
  (void)hwnd;  // the viewer belongs to no window of the program
  if (command == HELP_QUIT) {
    dialog::CloseHelpViewer();
    return TRUE;
  }
  if ((command != HELP_INDEX && command != HELP_CONTEXT) || helpFile == nullptr || helpFile[0] == '\0') return FALSE;
  const std::string name = helpFile;
  const std::size_t page = command == HELP_CONTEXT ? static_cast<std::size_t>(data) : 0;
  const std::string programDirectory = dialog::ProgramDirectory();
  std::vector<std::string> candidates = dialog::HelpFileCandidates(name, programDirectory);
  // An installed program finds its help among its data, after the places a
  // build tree or a copied-out program keeps it.
  const std::string installed = dialog::InstalledHelpFile(name, programDirectory);
  if (!installed.empty()) candidates.push_back(installed);
  const auto text = dialog::ReadFirstFile(candidates);
  dialog::HelpDocument doc = text ? dialog::ParseHelpFile(*text) : dialog::HelpDocument{};
  const bool readable = !doc.pages.empty();
  if (!readable) doc = MissingFile(name);
  return dialog::ShowHelp(name, std::move(doc), page) && readable ? TRUE : FALSE;
}

}  // namespace host
