// Lessons: scripts that set up a scene and then hand the program over to
// the user (or to a replay that follows). A lesson only gives input, as a
// user would: it cannot end the program, save pictures or write anything,
// so a lesson from someone else (a shared link) is safe to run.
//
// The lessons that come with a program lie in a folder "lessons" beside
// its help file: next to the program, or among an installed program's
// data (<bin>/../share/<program>/lessons). Each is NAME.lesson, its first
// comment line its title.
#pragma once

#include <string>
#include <vector>

namespace host::replay {

struct LessonInfo {
  std::string name;
  std::string title;
  std::string path;
};

// The shipped lessons, by name.
std::vector<LessonInfo> ShippedLessons();

// A shipped lesson's name: letters, digits, '-' and '_'. Anything else
// given to --lesson is the path of a file.
bool IsLessonName(const std::string& text);

// Reads the lesson a name or a file path gives. False with a one-line
// reason in error.
bool LoadLesson(const std::string& nameOrFile, std::string* text, std::string* error);

// Every line of a lesson must give input (screen, move, down, up, click,
// drag, key, type, idle) and be well formed. False with "line N: reason"
// in error for the first line that is not.
bool CheckLesson(const std::string& text, std::string* error);

// The screen a lesson was written for: the size a recording's first line
// names ("# ...: screen WxH, zoom Z"), else 1024x768, the screen the
// shipped lessons are written for. Sizes outside 64..8192 are not taken.
void LessonScreen(const std::string& text, int* width, int* height);

}  // namespace host::replay
