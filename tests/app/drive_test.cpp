// The driver of the fuzzer and the soak run: the program under input
// decoded from bytes. The same bytes must give the same input, so that a
// finding replays; the program must start nothing outside the process;
// and a run tells a program that ended itself from input that ran out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/replay.h"
#include "host/testing.h"
#include "host/user.h"
#include "tools/drive/decoder.h"
#include "tools/drive/run.h"
#include "tools/drive/targets.h"

namespace {

// The seed alone picks the content, so a failure that prints its seed can be repeated with the
// same bytes.
std::vector<std::uint8_t> someBytes(std::uint64_t seed, std::size_t size) {
  drive::RandomBytes random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& b : bytes) b = random.next();
  return bytes;
}

// The actions of a run, as replay lines.
std::string scriptOf(const std::vector<std::uint8_t>& bytes, drive::RunResult* result = nullptr) {
  // The hook appends to this string by reference while runProgram is working, so the string has to
  // outlive that call. One line is added per action, in the order they were carried out.
  std::string script;
  drive::RunHooks hooks;
  hooks.acted = [&](const drive::Action& a) { script += a.script + "\n"; };
  drive::SpanBytes source(bytes.data(), bytes.size());
  const drive::RunResult r = drive::runProgram(source, 2000, hooks);
  if (result != nullptr) *result = r;
  return script;
}

TEST(Drive, TheSameBytesGiveTheSameInput) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const std::vector<std::uint8_t> bytes = someBytes(seed, 600);
    drive::RunResult first;
    const std::string script = scriptOf(bytes, &first);
    // Without this check two empty scripts would compare equal and the test would pass having
    // compared nothing.
    EXPECT_GT(first.actions, 0) << seed;
    // The second run follows the first in the same process, so leftovers of the first that changed
    // the input would show up here too.
    EXPECT_EQ(scriptOf(bytes), script) << seed;
  }
}

TEST(Drive, EveryKeyOfTheTableIsAKey) {
  for (const std::string& name : drive::keyNames()) {
    std::vector<host::InputEvent> events;
    EXPECT_TRUE(host::replay::KeyEvents(name, &events)) << name;
  }
}

// A run whose input is queued by its idle hook: each step at one wait.
drive::RunResult runSteps(const std::vector<std::function<void(host::replay::Context&)>>& steps) {
  // Counts the steps already handed out. It lives outside the hook because the hook is called
  // again at each wait: one step runs per call, and once all have run the hook answers End. A step
  // can therefore check what the input of the step before it has done. If the program ends
  // earlier, the remaining steps never run, which the quitting tests rely on.
  std::size_t next = 0;
  drive::RunHooks hooks;
  hooks.idle = [&](host::replay::Context& context) {
    if (next == steps.size()) return drive::Turn::End;
    steps[next++](context);
    return drive::Turn::Queued;
  };
  // No bytes and a limit of zero actions: nothing is decoded, so all input comes from the idle
  // hook.
  drive::SpanBytes none(nullptr, 0);
  return drive::runProgram(none, 0, hooks);
}

void click(host::replay::Context& context, host::HWND dialog, int id) {
  host::RECT r;
  // A failed ASSERT leaves only this function, so no input is queued but the calling step goes on.
  // ASSERT also needs the function to return void.
  ASSERT_TRUE(host::GetWindowRect(host::GetDlgItem(dialog, id), &r));
  for (const auto type :
       {host::InputEvent::Type::MouseMove, host::InputEvent::Type::MouseDown, host::InputEvent::Type::MouseUp}) {
    context.Input(host::MouseEvent(type, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
}

TEST(Drive, TheCalculatorButtonStartsNothing) {
  const drive::RunResult r =
      runSteps({[](host::replay::Context& c) { click(c, appState().toolbarDialog, CMD_CALCULATOR); }});
  // Exactly one refusal proves that the click reached the button and the program did try to start
  // something. Zero would mean that the click missed.
  EXPECT_EQ(r.refusedProgramStarts, 1);
  EXPECT_FALSE(r.ended);  // the input ran out
}

TEST(Drive, TheQuitButtonEndsTheRun) {
  // The second step is a tripwire: it runs only if the program comes to another wait after the
  // click.
  const drive::RunResult r = runSteps({[](host::replay::Context& c) { click(c, appState().toolbarDialog, CMD_QUIT); },
                                       [](host::replay::Context&) { ADD_FAILURE() << "the program went on"; }});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.status, 0);
}

}  // namespace

// ---- What a long run leaves out ----

drive::Action keyAction(const std::string& name) {
  // An action carries both the events, which give() queues, and the key's name, which is the form
  // the key lists in Targets use.
  drive::Action a;
  host::replay::KeyEvents(name, &a.events);
  a.key = name;
  return a;
}

drive::Action clickAction(host::POINT p) {
  drive::Action a;
  a.events = drive::clickEvents(p);
  return a;
}

drive::Action textAction(const std::string& text) {
  drive::Action a;
  a.events.push_back(host::TextEvent(text));
  return a;
}

host::POINT centre(host::HWND window) {
  host::RECT r{};
  host::GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

host::POINT controlCentre(int id) { return centre(host::GetDlgItem(appState().toolbarDialog, id)); }

host::POINT systemBox() {
  const host::HWND main = appState().mainDialog;
  host::RECT r{};
  // Asks the window itself where its box is, pixel by pixel from the top left corner, instead of
  // assuming a frame size. The first hit is returned, so the point lies on the box's top edge, not
  // in its middle.
  host::GetWindowRect(main, &r);
  for (int y = r.top; y < r.top + 40; ++y) {
    for (int x = r.left; x < r.left + 60; ++x) {
      if (host::SendMessage(main, host::WM_NCHITTEST, 0, host::MAKEPOINTLPARAM(x, y)) == host::HTSYSMENU) return {x, y};
    }
  }
  ADD_FAILURE() << "the main dialog has no system-menu box";
  return {-1, -1};
}

drive::Action doubleClickAction(host::POINT p) {
  // Both clicks go into one action at the same point, so they are queued back to back with no wait
  // between them.
  drive::Action a = clickAction(p);
  const drive::Action second = clickAction(p);
  a.events.insert(a.events.end(), second.events.begin(), second.events.end());
  return a;
}

host::HWND openPopup() {
  for (host::HWND w : drive::visibleTopLevelWindows()) {
    char name[16] = {};
    host::GetClassName(w, name, sizeof name);
    // "#32768" is the window class of popup menus. A longer class name is cut to 15 characters and
    // still cannot match. With no menu open the result is 0.
    if (std::string(name) == "#32768") return w;
  }
  return 0;
}

// Pressed on a bar item ("Tiedosto" is the first), held over "Tiedosto"
// and released where its popup opens.
drive::Action dragOntoQuitItem(std::size_t pressedItem) {
  const host::HWND main = appState().mainDialog;
  const std::vector<host::testing::MenuBarItem> bar = host::testing::MenuBarItems(main);
  const auto middle = [](const host::RECT& r) { return host::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  // The bar must have more than pressedItem items, as the index is not checked.
  drive::Action a = clickAction(middle(bar[pressedItem].rect));
  host::InputEvent over = a.events[0];
  over.x = middle(bar[0].rect).x;
  over.y = middle(bar[0].rect).y;
  // The edits below count on a click being move, press, release. Inserting at 2 gives move, press,
  // move over "Tiedosto", release, so the release is now event 3. Its height is half an item below
  // the bar: with a bar bottom of 40 and items 18 high it lands at 49.
  a.events.insert(a.events.begin() + 2, over);
  a.events[3].x = over.x;
  a.events[3].y = bar[0].rect.bottom + host::testing::MenuPopupItemHeight() / 2;
  return a;
}

drive::Action focusedToolbar(const std::string& key) {
  // The focus moves at once, while the key is only built here. Call this in the step that uses the
  // action, or the focus may have changed by then.
  host::SetFocus(host::GetDlgItem(appState().toolbarDialog, CMD_MAP));
  return keyAction(key);
}

drive::Action focusedQuit(const std::string& key) {
  host::SetFocus(host::GetDlgItem(appState().toolbarDialog, CMD_QUIT));
  return keyAction(key);
}

void give(host::replay::Context& context, const drive::Action& a) {
  for (const host::InputEvent& e : a.events) context.Input(e);
}

struct Way {
  const char* name;
  std::vector<std::string> before;  // keys that set the screen up
  // A function, not a finished action, because the points depend on windows that exist only once
  // the program runs and, for the popup, once the keys in before have been handled.
  std::function<drive::Action()> action;
};

// Every way the program can be ended: each one is left out, and given
// anyway it does end the program (so the table names real ways).
TEST(LeaveOut, EveryWayToQuitIsLeftOutAndWouldEndTheProgram) {
  const std::vector<Way> ways = {
      {"the quit key", {}, [] { return keyAction("L"); }},
      {"typed l", {}, [] { return textAction("1l"); }},
      {"Alt with the button's mnemonic", {}, [] { return focusedToolbar("Alt+L"); }},
      {"the button's mnemonic", {}, [] { return focusedToolbar("L"); }},
      {"the quit button", {}, [] { return clickAction(controlCentre(CMD_QUIT)); }},
      {"a double-click on the system-menu box", {}, [] { return doubleClickAction(systemBox()); }},
      {"Alt+F4", {}, [] { return keyAction("Alt+F4"); }},
      {"Enter in the open menu", {"Alt+T"}, [] { return keyAction("Enter"); }},
      {"the menu item's letter", {"Alt+T"}, [] { return keyAction("L"); }},
      {"a click on the menu item", {"Alt+T"}, [] { return clickAction(centre(openPopup())); }},
      {"a drag from the bar onto the menu item", {}, [] { return dragOntoQuitItem(0); }},
      {"a drag along the bar onto the menu item", {}, [] { return dragOntoQuitItem(2); }},
      {"Space on the focused button", {}, [] { return focusedQuit("Space"); }},
      {"Enter on the focused button", {}, [] { return focusedQuit("Enter"); }},
  };
  for (const Way& way : ways) {
    // Stays false if the step below never runs, so a way that cannot be tried fails instead of
    // passing unnoticed.
    bool wasLeftOut = false;
    std::vector<std::function<void(host::replay::Context&)>> steps;
    // Each key gets a step of its own, so the menu is already open when the action is built.
    for (const std::string& key : way.before)
      steps.push_back([key](host::replay::Context& c) { give(c, keyAction(key)); });
    steps.push_back([&](host::replay::Context& c) {
      const drive::Action a = way.action();
      // Asked before the action is queued, while the screen is still the one the action will meet.
      wasLeftOut = drive::reaches(a, drive::programInput().ending);
      give(c, a);
    });
    steps.push_back([&](host::replay::Context&) { ADD_FAILURE() << way.name << ": the program went on"; });
    const drive::RunResult r = runSteps(steps);
    EXPECT_TRUE(wasLeftOut) << way.name;
    EXPECT_TRUE(r.ended) << way.name;
  }
}

// What only looks like quitting is given: the buttons beside "Lopeta",
// other keys, numbers typed into the cells.
TEST(LeaveOut, OtherInputIsGiven) {
  std::vector<std::function<void(host::replay::Context&)>> steps = {[](host::replay::Context&) {
    // These actions are built and judged but never queued, so no click or key can change the
    // screen on which the next one is judged.
    const std::vector<std::pair<const char*, drive::Action>> given = {
        {"Kuvaa", clickAction(controlCentre(CMD_MAP))},
        {"the calculator", clickAction(controlCentre(CMD_CALCULATOR))},
        {"K", keyAction("K")},
        {"Alt+K", keyAction("Alt+K")},
        {"Enter", keyAction("Enter")},
        {"a number", textAction("-1,5e3")},
        {"the main dialog's middle", clickAction(centre(appState().mainDialog))},
    };
    for (const auto& [name, action] : given) {
      EXPECT_FALSE(drive::reaches(action, drive::programInput().ending)) << name;
      EXPECT_FALSE(drive::reaches(action, drive::programInput().rare)) << name;
    }
    // Rare input has to be recognised in each form used here: a click, a key and typed text.
    const std::vector<std::pair<const char*, drive::Action>> rare = {
        {"Poista", clickAction(controlCentre(CMD_DELETE))}, {"i", keyAction("I")}, {"inf", textAction("inf")}};
    for (const auto& [name, action] : rare) EXPECT_TRUE(drive::reaches(action, drive::programInput().rare)) << name;
  }};
  runSteps(steps);
}

// A key the decoder never gives would leave its way to quit open.
TEST(LeaveOut, ItsKeysAreKeysTheDecoderGives) {
  const std::vector<std::string>& decoded = drive::keyNames();
  for (const drive::Targets* t : {&drive::programInput().ending, &drive::programInput().rare}) {
    for (const auto* list : {&t->keys, &t->pressKeys, &t->chooseKeys, &t->closeKeys}) {
      // Names are compared as plain strings, so a key spelled differently from the decoder's table
      // fails here even if it means the same key.
      for (const std::string& key : *list)
        EXPECT_NE(std::find(decoded.begin(), decoded.end(), key), decoded.end()) << key;
    }
  }
}

// Whether a seed quits depends on how bytes are decoded and on how the program responds. A change
// to either can make a seed useless, and the first check in the test below then reports it; put
// another seed that quits in its place.
constexpr std::uint64_t SEEDS_THAT_QUIT[] = {1, 2, 4};

// Seeds whose input ends the program within 1,000 actions run to their
// end when the ways to quit are left out.
TEST(LeaveOut, RandomInputRunsToItsEnd) {
  constexpr long ACTIONS = 1000;
  for (std::uint64_t seed : SEEDS_THAT_QUIT) {
    drive::RandomBytes plain(seed);
    EXPECT_TRUE(drive::runProgram(plain, ACTIONS).ended) << seed << ": the seed shows nothing";
    // A fresh source from the same seed, because the plain run has already used up part of the
    // first one.
    drive::RandomBytes bytes(seed);
    drive::RunHooks hooks;
    hooks.leaveOut = &drive::programInput();
    const drive::RunResult r = drive::runProgram(bytes, ACTIONS, hooks);
    EXPECT_FALSE(r.ended) << seed;
    // The full count shows that the run went on to its limit and did not stop early for some other
    // reason.
    EXPECT_EQ(r.actions, ACTIONS) << seed;
    // At least one action must have been dropped, otherwise the run would not have exercised the
    // leaving out at all.
    EXPECT_GT(r.leftOut, 0) << seed;
  }
}
