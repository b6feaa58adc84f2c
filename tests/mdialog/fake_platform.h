// A stand-in window system for the framework's tests: every call is logged
// as a line of text, and each answer can be set by the test. Installing it
// also empties the framework's registry, accelerator list and backgrounds.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/resources.h"
#include "host/types.h"
#include "host/user.h"
#include "mdialog/platform.h"

namespace mdtest {

struct FakePlatform {
  std::vector<std::string> log;

  // Dispatch.
  std::map<host::HWND, int> controlIds;
  int scrollPos = 0;
  host::HDC paintDC = 0x51;   // BeginPaint's answer; 0 fails
  host::HDC windowDC = 0x61;  // GetDC's answer; 0 fails
  host::LRESULT defWindowProcResult = 0;

  // Windows, instances, resources.
  host::HINSTANCE instance = 0x77;  // GetWindowWord(GWW_HINSTANCE) of every window
  std::map<host::HWND, host::RECT> clientRects;
  std::map<std::string, const host::DialogTemplate*> templates;
  std::set<std::string> accelTables;
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
  };
  std::map<std::string, Picture> bitmaps;  // LoadBitmap makes a real bitmap of one
  std::set<host::HWND> liveWindows;
  host::HWND nextWindow = 0x100;
  bool createFails = false;
  int locks = 0;  // LockResource minus GlobalUnlock
  int freedResources = 0;
  int procInstances = 0;  // made minus freed

  // Called inside CreateDialogIndirectParam and DialogBoxIndirectParam with
  // the new window, after WM_INITDIALOG went to the dialog procedure.
  std::function<void(host::HWND)> duringCreate;
  // DialogBoxIndirectParam answers what EndDialog was given for its window.
  std::map<host::HWND, int> endedWith;

  // Classes.
  std::set<std::string> classes;
  std::vector<host::WNDCLASS> registered;
  struct CreateCall {
    std::string className, title;
    host::DWORD style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    host::HWND parent = 0;
    host::HINSTANCE instance = 0;
  };
  std::vector<CreateCall> created;

  // The loop.
  std::vector<host::MSG> queue;  // GetMessage takes from the front; WM_QUIT ends
  host::HWND active = 0;
  // A table translates a WM_KEYDOWN whose key is in its set.
  std::map<host::HACCEL, std::set<host::WPARAM>> accelKeys;
  std::map<std::string, host::HACCEL> accelHandles;

  host::HWND newWindow();
};

FakePlatform& fake();

// Puts a fresh fake in use for the length of a test.
class FakeScope {
 public:
  FakeScope();
  ~FakeScope();
  FakeScope(const FakeScope&) = delete;
  FakeScope& operator=(const FakeScope&) = delete;

 private:
  mdialog::Platform previous_;
};

// Lines of the log that start with prefix.
std::vector<std::string> callsOf(const std::string& prefix);

}  // namespace mdtest
