// vektra [--headless] [--screen WxH] [--zoom N] [--replay FILE]
//        [--lesson NAME|FILE] [--record FILE]
//        vektra --help | --version | --lessons
#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "host/lesson.h"
#include "host/platform.h"

#ifndef VEKTRA_VERSION
#error "the build passes the project version as VEKTRA_VERSION"
#endif

namespace {

void printUsage() {
  std::printf(
      "Usage: vektra [OPTION]...\n"
      "Lineaarikuvaukset näkyviksi: kuviot, kuvausmatriisi ja niiden kuvat.\n"
      "Makes linear mappings visible: figures, a mapping matrix and their images.\n"
      "\n"
      "Options:\n"
      "%s"
      "  --lessons        list the lessons that come with the program and exit\n"
      "  --help           show this help and exit\n"
      "  --version        show the version and exit\n",
      host::HostOptionsUsage());
}

// One lesson a line: its name, then its title.
void printLessons() {
  for (const host::replay::LessonInfo& lesson : host::replay::ShippedLessons()) {
    std::printf("%-16s %s\n", lesson.name.c_str(), lesson.title.c_str());
  }
}

// --help, --version and --lessons answer on the terminal alone, so they must be seen
// before the host options open a screen. Returns -1 when none is given.
int answerInformationOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      printUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("vektra %s\n", VEKTRA_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--lessons") == 0) {
      printLessons();
      return 0;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int answered = answerInformationOption(argc, argv);
  if (answered >= 0) return answered;
  return host::HostMain(argc, argv, vektraProgram, "vektra " VEKTRA_VERSION, START_LAYOUT_WIDTH, START_LAYOUT_HEIGHT);
}
