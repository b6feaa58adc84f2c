/*
 * Finds, loads and checks lessons: scripts of input commands that set up a scene. LoadLesson takes
 * either the plain name of a shipped lesson or a file path, and IsLessonName decides which.
 * CheckLesson then tries each command through RunLine on a context that drops the input, so a bad
 * line is reported by number before anything is played. LessonScreen reads a screen size from the
 * first line alone and needs no check beforehand.
 */
#include "host/lesson.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "host/detail/program_directory.h"
#include "host/present/screen_fit.h"
#include "host/replay.h"

namespace host::replay {
namespace {

// The commands that only give input.
const std::set<std::string>& InputCommands() {
  // CheckLesson refuses a command that is not in this set before RunLine sees it, so a new input
  // command must be added here too.
  static const std::set<std::string> commands = {"screen", "move",  "down", "up",   "click",
                                                 "drag",   "wheel", "key",  "type", "idle"};
  return commands;
}

// Checks each line as the replay runs it, without giving the input.
class DryRun : public Context {
 public:
  void Input(const InputEvent&) override {}
  std::ostream& Out() override { return sink_; }
  bool Shot(const RECT&, const std::string&) override { return false; }

 private:
  std::ostringstream sink_;
};

std::string FirstWord(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  return word;
}

// Where the shipped lessons lie, the program's own folder first: the
// places its help file is looked for.
std::vector<std::filesystem::path> LessonFolders() {
#if defined(__EMSCRIPTEN__)
  // The page's lessons are embedded at the root, beside the help file.
  return {"/lessons"};
#else
  std::vector<std::filesystem::path> folders;
  const std::string directory = detail::ProgramDirectory();
  if (directory.empty()) return folders;
  folders.emplace_back(std::filesystem::path(directory) / "lessons");
  std::error_code ec;
  // With an error_code, a failed read gives an empty path instead of throwing, and the second
  // folder is then left out.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  if (!ec && !program.empty()) {
    // A directory of /usr/bin and a program called demo give /usr/bin/../share/demo/lessons.
    folders.emplace_back(std::filesystem::path(directory) / ".." / "share" / program / "lessons");
  }
  return folders;
#endif
}

// The title is the first line that is not blank, if it is a comment: "## Draw a box" gives "Draw a
// box". When a command comes first, the title is empty.
std::string Title(const std::filesystem::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    if (line[start] != '#') return {};
    const size_t text = line.find_first_not_of(" \t#", start);
    return text == std::string::npos ? std::string() : line.substr(text);
  }
  return {};
}

bool ReadText(const std::string& path, std::string* text) {
  std::error_code ec;
  // On some systems an ifstream opens a directory without complaint, so that case is ruled out
  // first.
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  // Inserting an empty file's buffer sets the fail bit of all, but its text is still the right,
  // empty one, so an empty file counts as read.
  all << in.rdbuf();
  *text = all.str();
  // An editor's byte-order mark is no part of the first command.
  if (text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
  return true;
}

}  // namespace

// Dots and slashes are left out, so "intro" is a name while "./intro" and "intro.lesson" are
// paths.
bool IsLessonName(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::vector<LessonInfo> ShippedLessons() {
  std::vector<LessonInfo> lessons;
  for (const std::filesystem::path& folder : LessonFolders()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      const std::filesystem::path& file = entry.path();
      // A file whose stem is no lesson name is passed over, since LoadLesson would take that stem
      // for a path.
      if (file.extension() != ".lesson" || !IsLessonName(file.stem().string())) continue;
      lessons.push_back({file.stem().string(), Title(file), file.string()});
    }
    // The first folder that holds lessons is the program's own.
    if (!lessons.empty()) break;
  }
  // Directories are listed in no fixed order, so sorting keeps the list the same from run to run.
  std::sort(lessons.begin(), lessons.end(), [](const LessonInfo& a, const LessonInfo& b) { return a.name < b.name; });
  return lessons;
}

bool LoadLesson(const std::string& nameOrFile, std::string* text, std::string* error) {
  // A path is read directly; a plain name is looked up only among the shipped lessons, not in the
  // current folder.
  if (!IsLessonName(nameOrFile)) {
    if (ReadText(nameOrFile, text)) return true;
    *error = "cannot read the lesson \"" + nameOrFile + "\"";
    return false;
  }
  for (const LessonInfo& lesson : ShippedLessons()) {
    if (lesson.name == nameOrFile && ReadText(lesson.path, text)) return true;
  }
  *error =
      "there is no lesson \"" + nameOrFile + "\" (--lessons lists them; a file needs a path, as ./" + nameOrFile + ")";
  return false;
}

bool CheckLesson(const std::string& text, std::string* error) {
  std::istringstream in(text);
  int number = 0;
  DryRun dry;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and comments count as well, so the number matches what an editor shows.
    ++number;
    const std::string command = FirstWord(line);
    if (command.empty() || command[0] == '#') continue;
    std::string reason;
    if (command == "quit" || command == "shot") {
      reason = "a lesson cannot hold \"" + command + "\": it only gives input";
    } else if (InputCommands().count(command) == 0) {
      reason = "a lesson only gives input, not \"" + command + "\"";
    } else {
      bool quit = false;
      // RunLine needs somewhere to put quit, but the value is not read: the quit command was
      // refused above.
      if (RunLine(line, dry, &quit, &reason)) continue;
    }
    *error = "line " + std::to_string(number) + ": " + reason;
    return false;
  }
  return true;
}

// Gives 1024 by 768 unless the first line is a comment holding a valid size: "# Boxes: screen
// 800x600" gives 800 and 600.
void LessonScreen(const std::string& text, int* width, int* height) {
  *width = 1024;
  *height = 768;
  const size_t end = text.find('\n');
  const std::string first = text.substr(0, end);
  const size_t at = first.find(": screen ");
  if (first.rfind("# ", 0) != 0 || at == std::string::npos) return;
  int w = 0, h = 0;
  char x = 0;
  // The 9 is the length of ": screen ", so reading starts at the width. Whatever follows the
  // height is ignored.
  std::istringstream in(first.substr(at + 9));
  if (!(in >> w >> x >> h) || x != 'x' || w < present::kMinScreen || h < present::kMinScreen ||
      w > present::kMaxScreen || h > present::kMaxScreen) {
    return;
  }
  *width = w;
  *height = h;
}

}  // namespace host::replay
