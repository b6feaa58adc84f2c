// WinHelp: HELP_INDEX (HELP_CONTENTS) shows the named help file at its
// contents page, HELP_CONTEXT at the page of that number, HELP_QUIT closes
// the viewer. A bare file name is looked for next to the program, then
// among an installed program's data (help_locate.h); a file that cannot be
// read is shown as a page saying where it was looked for or why it could
// not be read, and WinHelp answers FALSE.
#include <string>
#include <vector>

#include "host/detail/program_directory.h"
#include "host/help/help_file.h"
#include "host/help/help_locate.h"
#include "host/help/help_viewer.h"
#include "host/user.h"

namespace host {
namespace {

std::string Reason(const std::string& name, const std::vector<std::string>& candidates,
                   const dialog::HelpFileRead& read) {
  const std::string file = "Ohjetiedostoa \"" + read.path + "\"";
  switch (read.problem) {
    case dialog::HelpFileProblem::NotFound: {
      std::string places;
      for (const std::string& c : candidates) places += (places.empty() ? "" : ", ") + c;
      if (places.empty()) return "Ohjetiedostoa \"" + name + "\" ei löytynyt: ohjelman kansiota ei tiedetä.";
      return "Ohjetiedostoa \"" + name + "\" ei löytynyt ohjelman kansiosta eikä sen asennetuista tiedostoista (" +
             places + ").";
    }
    case dialog::HelpFileProblem::NotRegular: return file + " ei voi näyttää: se ei ole tavallinen tiedosto.";
    case dialog::HelpFileProblem::TooLarge:
      return file + " ei voi näyttää: se on suurempi kuin " + std::to_string(dialog::kHelpFileLimit >> 20) + " MiB.";
    case dialog::HelpFileProblem::Unreadable: return file + " ei voi lukea.";
    case dialog::HelpFileProblem::None: return "Ohjetiedostossa \"" + read.path + "\" ei ole yhtään sivua.";
  }
  return {};
}

dialog::HelpDocument MissingFile(const std::string& reason) {
  dialog::HelpDocument doc;
  dialog::HelpPage page;
  page.title = "Ohjetta ei löytynyt";
  page.blocks.push_back({dialog::HelpBlockKind::Paragraph, reason, dialog::kNoPage});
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
  const std::vector<std::string> candidates = dialog::HelpFileCandidates(name, detail::ProgramDirectory());
  const dialog::HelpFileRead read = dialog::ReadHelpFile(candidates);
  dialog::HelpDocument doc = read.text ? dialog::ParseHelpFile(*read.text) : dialog::HelpDocument{};
  const bool readable = !doc.pages.empty();
  if (!readable) doc = MissingFile(Reason(name, candidates, read));
  return dialog::ShowHelp(name, std::move(doc), page) && readable ? TRUE : FALSE;
}

}  // namespace host
