// What a lesson may hold: input and nothing else, each line well formed.
#include "host/lesson.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

TEST(Lesson, HoldsInputAlone) {
  struct Case {
    const char* text;
    bool ok;
    const char* error;
  } cases[] = {
      {"# a title\n\nscreen 800 600\nmove 1 2\ndown 1 2\nup 1 2 right\nclick 3 4\ndrag 1 1 9 9\nkey Shift+X\n"
       "type quit\nidle\n",
       true, ""},
      {"click 1 1\r\nquit\r\n", false, "line 2: a lesson cannot hold \"quit\": it only gives input"},
      {"  shot x.png\n", false, "line 1: a lesson cannot hold \"shot\": it only gives input"},
      {"key K\n# quit\nwindows\n", false, "line 3: a lesson only gives input, not \"windows\""},
      {"menus\n", false, "line 1: a lesson only gives input, not \"menus\""},
      {"click 1\n", false, "line 1: expected the coordinates X Y"},
      {"key NoSuchKey\n", false, "line 1: unknown key \"NoSuchKey\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(replay::CheckLesson(c.text, &error), c.ok) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Upper and lower case letters, digits, "-" and "_" pass. A dot, a slash, a space or an empty text
// fails, so "kierto.lesson" is refused although "kierto" is fine.
TEST(Lesson, ANameIsNoPath) {
  for (const char* name : {"kierto", "siirto-3d", "Oma_tunti2"}) EXPECT_TRUE(replay::IsLessonName(name)) << name;
  for (const char* path : {"", "../kierto", "/etc/passwd", "kierto.lesson", "a b", ".", "..", "./x"}) {
    EXPECT_FALSE(replay::IsLessonName(path)) << path;
  }
  // This name is well formed, so the failure comes from there being no such lesson.
  std::string text, error;
  EXPECT_FALSE(replay::LoadLesson("nosuchlesson", &text, &error));
  EXPECT_NE(error.find("no lesson \"nosuchlesson\""), std::string::npos) << error;
}

}  // namespace
}  // namespace windowtest
