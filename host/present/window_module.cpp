// The real window lives in a module of its own (vektra-sdl.so), loaded on
// first use: SDL and the display's and sound's libraries, some forty of
// them, are then mapped only by a program that opens a window, and a
// headless run starts without them.
#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "host/presenter.h"

#ifndef VEKTRA_MODULE_FROM_PROGRAM
#error "the build names the module's folder seen from the program's as VEKTRA_MODULE_FROM_PROGRAM"
#endif
#ifndef VEKTRA_MODULE_BUILD_DIR
#error "the build names the folder it writes the module to as VEKTRA_MODULE_BUILD_DIR"
#endif

namespace host {
namespace {

constexpr const char* kModule = "vektra-sdl.so";
constexpr const char* kEntry = "vektra_create_sdl_presenter";

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string program(path, static_cast<size_t>(length));
  const size_t slash = program.rfind('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

// Installed, the module lies among the program's libraries; in the build
// tree the programs lie in many folders and the module in one.
std::vector<std::string> Places() {
  std::vector<std::string> places;
  const std::string folder = ProgramFolder();
  if (!folder.empty()) places.push_back(folder + "/" VEKTRA_MODULE_FROM_PROGRAM "/" + kModule);
  places.push_back(std::string(VEKTRA_MODULE_BUILD_DIR "/") + kModule);
  return places;
}

// Stands in for the window when the module cannot be loaded: Open says why.
class MissingWindow : public Presenter {
 public:
  explicit MissingWindow(std::string why) : why_(std::move(why)) {}
  bool Open(const ScreenRequest&, ScreenShape*, std::string* error) override {
    *error = why_;
    return false;
  }
  void Present(const detail::Framebuffer&, const std::vector<RECT>&) override {}
  bool Poll(InputEvent*) override { return false; }
  bool Wait(InputEvent*) override { return false; }
  void SetCursor(const CursorImage&) override {}
  void ForgetCursor(std::uint64_t) override {}
  void SetIcon(const CursorImage&) override {}
  void Beep() override {}
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(const std::string&) override {}

 private:
  std::string why_;
};

}  // namespace

std::unique_ptr<Presenter> CreateSdlPresenter() {
  using Create = Presenter* (*)();
  std::string failure;
  for (const std::string& place : Places()) {
    // Never unloaded: SDL leaves threads and handlers behind that outlive
    // its shutdown.
    // Bound lazily, as a program linked with SDL is: binding the symbols of
    // all its libraries at once costs milliseconds at every start.
    void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      const char* why = dlerror();
      if (failure.empty() && access(place.c_str(), F_OK) == 0 && why != nullptr) failure = why;
      continue;
    }
    auto create = reinterpret_cast<Create>(dlsym(module, kEntry));
    if (create != nullptr) return std::unique_ptr<Presenter>(create());
  }
  if (failure.empty()) failure = std::string("the module ") + kModule + " is not installed with the program";
  return std::make_unique<MissingWindow>("Cannot open the window: " + failure);
}

}  // namespace host
#endif
