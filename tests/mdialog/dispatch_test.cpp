// The dispatcher against a stub window system: how messages are cracked,
// which entries match, in which order they are tried, and how device
// contexts and hooks wrap a handler.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"

namespace {

using mdtest::fake;
using mdtest::FakeScope;
using namespace host;

// Appears as 33 in the logged calls, since handles are written in decimal.
constexpr HWND WINDOW = 0x21;

// What the handlers of a test saw, in call order.
std::vector<MDialogContext> seen;
// The handlers are plain functions without access to the fixture, so they report through these two
// globals. SetUp clears them, otherwise one test would see the calls of another.
std::vector<std::string> trail;

std::int32_t record(MDialogContext* c) {
  // Copied by value, so the test can read it after the dispatcher has returned.
  seen.push_back(*c);
  trail.push_back("handler");
  return 0;
}
// Gives a status other than 0, which shows that the dispatcher passes a handler's own answer
// through.
std::int32_t answer7(MDialogContext* c) {
  seen.push_back(*c);
  trail.push_back("answer7");
  return 7;
}
// MD_CONTINUE sends the walk on to the entries after this one, unlike MD_NOT_HANDLED in `refuse`,
// which ends it.
std::int32_t goOn(MDialogContext* c) {
  seen.push_back(*c);
  trail.push_back("goOn");
  return MD_CONTINUE;
}
std::int32_t refuse(MDialogContext*) {
  trail.push_back("refuse");
  return MD_NOT_HANDLED;
}
// Writes to the fake's log instead of `trail`, so the handler's place between the calls that fetch
// and return the device context can be checked in one list.
std::int32_t logsDC(MDialogContext* c) {
  fake().log.push_back("handler " + std::to_string(c->hdc));
  return 0;
}
// A nonzero answer from a pre-hook keeps the handler from running; `allow` answers 0 and lets it
// run.
std::int32_t veto(MDialogContext*) {
  fake().log.push_back("pre veto");
  return 1;
}
std::int32_t allow(MDialogContext*) {
  fake().log.push_back("pre allow");
  return 0;
}
// No handler here returns 99, so it would stand out if a post-hook's answer ever reached the
// status.
std::int32_t after(MDialogContext*) {
  fake().log.push_back("post");
  return 99;
}
// Logs whether it was given a paint structure, since the dispatcher is expected to call it in both
// ways.
BOOL customEnd(HWND hwnd, const PAINTSTRUCT* ps) {
  fake().log.push_back("CustomEnd " + std::to_string(hwnd) + (ps ? " ps" : " null"));
  return TRUE;
}

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    trail.clear();
  }
  // Sends one message to WINDOW through the map and returns the raw status, before either
  // procedure converts it to a BOOL or an LRESULT.
  std::int32_t send(const MDialogEntry* map, UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                    MDialogPaintEnd paintEnd = nullptr) {
    // The default is the platform's own EndPaint, here the fake's. Any other function counts as a
    // custom one and gets an additional call with null.
    if (paintEnd == nullptr) paintEnd = mdialog::platform().EndPaint;
    return MDialogDispatch(map, WINDOW, message, wParam, lParam, paintEnd);
  }
  FakeScope scope;
};

// ---- Cracking: what a handler sees of each kind of message ----

struct CrackCase {
  // Becomes part of the test's name, so it must be unique in its suite and hold only characters
  // that googletest accepts there.
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // From here on the fields are expected values; the ones above, apart from the name, are what is
  // sent.
  std::uint16_t id;
  std::uint16_t code;
  HWND control;
  std::int16_t scrollBar;
};

// By name: the default print of the bytes holds addresses, which would make
// the discovered test names differ from run to run.
void PrintTo(const CrackCase& c, std::ostream* out) { *out << c.name; }

// Dispatch already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in Test a second time.
class Cracking : public Dispatch, public ::testing::WithParamInterface<CrackCase> {};

TEST_P(Cracking, FillsIdCodeAndControl) {
  // Control 0x35 is the only one with an id; the fake answers 0 for the others.
  fake().controlIds[0x35] = 7;
  fake().scrollPos = 42;
  // One entry that matches everything, so the case depends on the cracking alone. The empty entry
  // ends the map, as in the other maps here.
  const MDialogEntry map[] = {{MD_ANY, MD_ANY, MD_ANY, record, 0, 0, 0, 0, nullptr}, {}};
  const CrackCase& c = GetParam();
  ASSERT_EQ(send(map, c.message, c.wParam, c.lParam), 0);
  ASSERT_EQ(seen.size(), 1u);
  const MDialogContext& got = seen[0];
  EXPECT_EQ(got.hwnd, WINDOW);
  EXPECT_EQ(got.message, c.message);
  EXPECT_EQ(got.wParam, c.wParam);
  EXPECT_EQ(got.lParam, c.lParam);
  EXPECT_EQ(got.id, c.id);
  EXPECT_EQ(got.code, c.code);
  EXPECT_EQ(got.control, c.control);
  EXPECT_EQ(got.scrollBar, c.scrollBar);
  // The position is looked up for the two scroll messages alone; for the rest the field stays 0
  // although the fake would answer 42.
  bool scroll = c.message == WM_HSCROLL || c.message == WM_VSCROLL;
  EXPECT_EQ(got.scrollPos, scroll ? 42 : 0);
  if (scroll) {
    EXPECT_EQ(mdtest::callsOf("GetScrollPos"), std::vector<std::string>{"GetScrollPos " + std::to_string(c.control) +
                                                                        " " + std::to_string(c.scrollBar)});
  }
  EXPECT_EQ(got.hdc, 0);
}

// In the messages with a control, such as WM_COMMAND, the low word of lParam is the control and
// the high word the code. Scroll messages differ: the code is wParam, the low word is the position
// and the high word the control, so MAKELPARAM(9, 0x35) gives control 0x35 and id 7. With a high
// word of 0 the window itself is the control, and the id is 1 for vertical and 0 for horizontal.
// Plain messages leave id, code and control at 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Cracking,
    ::testing::Values(
        CrackCase{"MenuCommand", WM_COMMAND, 142, 0, 142, 0, 0, 0},
        CrackCase{"AcceleratorCommand", WM_COMMAND, 143, MAKELPARAM(0, 1), 143, 1, 0, 0},
        CrackCase{"ButtonCommand", WM_COMMAND, 401, MAKELPARAM(0x33, EN_CHANGE), 401, EN_CHANGE, 0x33, 0},
        CrackCase{"Activate", WM_ACTIVATE, WA_CLICKACTIVE, MAKELPARAM(0x44, 1), WA_CLICKACTIVE, 1, 0x44, 0},
        CrackCase{"ParentNotify", WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(5, 6), WM_LBUTTONDOWN, 6, 5, 0},
        CrackCase{"MenuSelect", WM_MENUSELECT, 307, MAKELPARAM(0x12, MF_CHECKED), 307, MF_CHECKED, 0x12, 0},
        CrackCase{"CharToItem", WM_CHARTOITEM, 'a', MAKELPARAM(0x13, 2), 'a', 2, 0x13, 0},
        CrackCase{"VKeyToItem", WM_VKEYTOITEM, VK_DOWN, MAKELPARAM(0x14, 3), VK_DOWN, 3, 0x14, 0},
        CrackCase{"MenuChar", WM_MENUCHAR, 'k', MAKELPARAM(0x15, 4), 'k', 4, 0x15, 0},
        CrackCase{"PlainSize", WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600), 0, 0, 0, 0},
        CrackCase{"PlainMouse", WM_LBUTTONDOWN, MK_LBUTTON, MAKEPOINTLPARAM(3, 4), 0, 0, 0, 0},
        CrackCase{"OwnVerticalBar", WM_VSCROLL, 5, MAKELPARAM(9, 0), 1, 5, WINDOW, SB_VERT},
        CrackCase{"OwnHorizontalBar", WM_HSCROLL, 6, MAKELPARAM(9, 0), 0, 6, WINDOW, SB_HORZ},
        CrackCase{"ScrollBarControl", WM_HSCROLL, 2, MAKELPARAM(9, 0x35), 7, 2, 0x35, SB_CTL},
        // A control without an id counts as the window's own bar for the key.
        CrackCase{"ControlWithoutId", WM_VSCROLL, 3, MAKELPARAM(9, 0x36), 1, 3, 0x36, SB_CTL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatch, ScrollKeyComesFromTheControlInTheHighWord) {
  fake().controlIds[0x35] = 7;
  const MDialogEntry map[] = {{MD_SCROLL, 7, MD_ANY, record, 0, 0, 0, 0, nullptr}, {}};
  EXPECT_EQ(send(map, WM_HSCROLL, 2, MAKELPARAM(9, 0x35)), 0);
  // Control 0x35 is 53 in decimal. The log is checked before the second send, so it holds the
  // first message's lookup alone.
  EXPECT_EQ(mdtest::callsOf("GetDlgCtrlID"), std::vector<std::string>{"GetDlgCtrlID 53"});
  EXPECT_EQ(send(map, WM_VSCROLL, 2, MAKELPARAM(7, 0)), MD_NOT_HANDLED);  // key 1, not the position
}

// ---- Matching ----

struct MatchCase {
  const char* name;
  // The handler slot is left empty in the table; the test body fills it in.
  MDialogEntry entry;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

class Matching : public Dispatch, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, DecidesByMessageIdAndCode) {
  const MatchCase& c = GetParam();
  // The parameter is const, so the entry is copied before it is changed.
  MDialogEntry map[] = {c.entry, {}};
  // Without a handler a matching entry would also end in MD_NOT_HANDLED, and a match could not be
  // told from a miss.
  map[0].handler = record;
  std::int32_t status = send(map, c.message, c.wParam, c.lParam);
  EXPECT_EQ(status, c.matches ? 0 : MD_NOT_HANDLED);
  EXPECT_EQ(seen.size(), c.matches ? 1u : 0u);
}

// Pairs of an id and its value, ended by MD_ANY. The double 5 shows that the first record wins,
// and MD_PARAM_ID as a value stands for the key that was searched. Entries hold the array's
// address, so it has to live as long as they do.
constexpr MDialogIdList ids[] = {{5, 50}, {9, MD_PARAM_ID}, {5, 51}, {MD_ANY, 0}};

// Both ends of a range belong to it: 131 and 138 match, 130 and 139 do not. A plain message is
// matched on its whole wParam and lParam, though its context shows id and code as 0. The code
// 0x01E00280 is thus a size of 640 (0x280) by 480 (0x1E0), and a height of 481 misses it.
// WM_COMMAND compares only the high word of lParam, so MAKELPARAM(0, 1) has code 1. Ranges keep
// their bounds in the two fields before the hooks, and a list puts its address in the first of
// them.
INSTANTIATE_TEST_SUITE_P(
    Entries, Matching,
    ::testing::Values(
        MatchCase{"RangeLowEnd", {WM_COMMAND, MD_RANGE, MD_ANY, {}, 0, 0, 131, 138, nullptr}, WM_COMMAND, 131, 0, true},
        MatchCase{
            "RangeHighEnd", {WM_COMMAND, MD_RANGE, MD_ANY, {}, 0, 0, 131, 138, nullptr}, WM_COMMAND, 138, 0, true},
        MatchCase{"BelowRange", {WM_COMMAND, MD_RANGE, MD_ANY, {}, 0, 0, 131, 138, nullptr}, WM_COMMAND, 130, 0, false},
        MatchCase{"AboveRange", {WM_COMMAND, MD_RANGE, MD_ANY, {}, 0, 0, 131, 138, nullptr}, WM_COMMAND, 139, 0, false},
        MatchCase{"ExactId", {WM_COMMAND, 142, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_COMMAND, 142, 0, true},
        MatchCase{"OtherId", {WM_COMMAND, 142, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_COMMAND, 143, 0, false},
        MatchCase{"OtherMessage", {WM_COMMAND, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_SYSCOMMAND, 142, 0, false},
        MatchCase{"AnyMatchesPaint", {MD_ANY, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_PAINT, 0, 0, true},
        MatchCase{"AnyMatchesCommand", {MD_ANY, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_COMMAND, 9, 0, true},
        MatchCase{
            "SizeAnyCode", {WM_SIZE, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_SIZE, 0, MAKELPARAM(640, 480), true},
        MatchCase{"SizeExactCode",
                  {WM_SIZE, MD_ANY, 0x01E00280, {}, 0, 0, 0, 0, nullptr},
                  WM_SIZE,
                  0,
                  MAKELPARAM(640, 480),
                  true},
        MatchCase{"SizeOtherCode",
                  {WM_SIZE, MD_ANY, 0x01E00280, {}, 0, 0, 0, 0, nullptr},
                  WM_SIZE,
                  0,
                  MAKELPARAM(640, 481),
                  false},
        MatchCase{"PlainIdIsWParam", {WM_SIZE, 2, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_SIZE, 2, 0, true},
        MatchCase{"PlainOtherWParam", {WM_SIZE, 2, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_SIZE, 0, 0, false},
        MatchCase{"CommandCodeIsHighWord",
                  {WM_COMMAND, 143, 1, {}, 0, 0, 0, 0, nullptr},
                  WM_COMMAND,
                  143,
                  MAKELPARAM(0, 1),
                  true},
        MatchCase{"CommandFromMenuHasCode0", {WM_COMMAND, 143, 1, {}, 0, 0, 0, 0, nullptr}, WM_COMMAND, 143, 0, false},
        MatchCase{
            "ScrollMatchesVertical", {MD_SCROLL, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_VSCROLL, 0, 0, true},
        MatchCase{
            "ScrollMatchesHorizontal", {MD_SCROLL, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_HSCROLL, 0, 0, true},
        MatchCase{"ScrollNotCommand", {MD_SCROLL, MD_ANY, MD_ANY, {}, 0, 0, 0, 0, nullptr}, WM_COMMAND, 0, 0, false},
        MatchCase{"ListHasKey", {WM_COMMAND, MD_LIST, MD_ANY, {}, 0, 0, ids, 0, nullptr}, WM_COMMAND, 9, 0, true},
        MatchCase{"ListLacksKey", {WM_COMMAND, MD_LIST, MD_ANY, {}, 0, 0, ids, 0, nullptr}, WM_COMMAND, 6, 0, false},
        // The terminator's id is not a member of the list.
        MatchCase{
            "ListTerminator", {WM_COMMAND, MD_LIST, MD_ANY, {}, 0, 0, ids, 0, nullptr}, WM_COMMAND, MD_ANY, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatch, EmptyMapHandlesNothing) {
  const MDialogEntry map[] = {{}};
  for (UINT message : {WM_INITDIALOG, WM_COMMAND, WM_PAINT, WM_VSCROLL}) {
    EXPECT_EQ(send(map, message, 1, 2), MD_NOT_HANDLED);
  }
  // Not even a paint or scroll message may cause a platform call when no entry matches; an
  // unanswered WM_PAINT must not have been begun.
  EXPECT_TRUE(fake().log.empty());
}

TEST_F(Dispatch, ParamIsCopiedOrTakenFromTheKeyOrTheList) {
  // The sixth field is the parameter: 1234 is passed on as it stands, while the MD_PARAM values
  // are replaced when the entry matches. The last entry asks for a list value but is a range,
  // which has no list to take it from.
  const MDialogEntry map[] = {
      {WM_COMMAND, 1, MD_ANY, record, 0, 1234, 0, 0, nullptr},
      {WM_COMMAND, 2, MD_ANY, record, 0, MD_PARAM_ID, 0, 0, nullptr},
      {WM_COMMAND, MD_LIST, MD_ANY, record, 0, MD_PARAM_LISTVALUE, ids, 0, nullptr},
      {WM_COMMAND, MD_RANGE, MD_ANY, record, 0, MD_PARAM_LISTVALUE, 20, 30, nullptr},
      {},
  };
  send(map, WM_COMMAND, 1);
  send(map, WM_COMMAND, 2);
  send(map, WM_COMMAND, 5);   // the first record of 5 gives the value
  send(map, WM_COMMAND, 9);   // MD_PARAM_ID in the list stands for the key
  send(map, WM_COMMAND, 25);  // no list searched: the list value is the key
  // The sends above each add one context, so the index below is the order of sending.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].param, 1234);
  EXPECT_EQ(seen[1].param, 2);
  EXPECT_EQ(seen[2].param, 50);
  EXPECT_EQ(seen[3].param, 9);
  EXPECT_EQ(seen[4].param, 25);
}

// ---- Order, MD_CONTINUE and nested maps ----

TEST_F(Dispatch, FirstEntryNotContinuingDecides) {
  // Key 6 misses the first entry, runs goOn in the second and is answered by the range 1 to 9 in
  // the third. The last entry would match too but is not reached, or "handler" would be in the
  // trail.
  const MDialogEntry map[] = {
      {WM_COMMAND, 5, MD_ANY, record, 0, 0, 0, 0, nullptr},
      {WM_COMMAND, MD_ANY, MD_ANY, goOn, 0, 0, 0, 0, nullptr},
      {WM_COMMAND, MD_RANGE, MD_ANY, answer7, 0, 0, 1, 9, nullptr},
      {WM_COMMAND, MD_ANY, MD_ANY, record, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(send(map, WM_COMMAND, 6), 7);
  EXPECT_EQ(trail, (std::vector<std::string>{"goOn", "answer7"}));
}

TEST_F(Dispatch, OnlyContinuingEntriesLeaveTheMessageUnhandled) {
  const MDialogEntry map[] = {
      {WM_COMMAND, MD_ANY, MD_ANY, goOn, 0, 0, 0, 0, nullptr},
      {MD_ANY, MD_ANY, MD_ANY, goOn, 0, 0, 0, 0, nullptr},
      {},
  };
  // Both entries run, and reaching the end of the map turns MD_CONTINUE into MD_NOT_HANDLED, so
  // the caller does not see the internal value.
  EXPECT_EQ(send(map, WM_COMMAND, 6), MD_NOT_HANDLED);
  EXPECT_EQ(trail.size(), 2u);
}

TEST_F(Dispatch, RefusingHandlerEndsTheWalk) {
  // The second entry matches every message, so its absence from the trail shows that
  // MD_NOT_HANDLED from a handler stops the search instead of moving on.
  const MDialogEntry map[] = {
      {WM_NCLBUTTONDOWN, MD_ANY, MD_ANY, refuse, 0, 0, 0, 0, nullptr},
      {MD_ANY, MD_ANY, MD_ANY, record, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(send(map, WM_NCLBUTTONDOWN, HTCAPTION), MD_NOT_HANDLED);
  EXPECT_EQ(trail, std::vector<std::string>{"refuse"});
}

// The maps are defined from the inside out, because each outer one holds the address of the next.
constexpr MDialogEntry innerMost[] = {{WM_COMMAND, 3, MD_ANY, answer7, 0, 0, 0, 0, nullptr}, {}};
constexpr MDialogEntry inner[] = {
    {WM_COMMAND, 2, MD_ANY, answer7, 0, 0, 0, 0, nullptr},
    {WM_COMMAND, 4, MD_ANY, goOn, 0, 0, 0, 0, nullptr},
    {MD_SUBMAP, 0, 0, innerMost, 0, 0, 0, 0, nullptr},
    {},
};
// A nested map sits in the handler field of an MD_SUBMAP entry. The range after it covers ids 1 to
// 4, so each id used below could also end there, and the status shows whether the nested map was
// tried first: 0 comes from this map, 7 from a nested one.
constexpr MDialogEntry outer[] = {
    {WM_COMMAND, 1, MD_ANY, record, 0, 0, 0, 0, nullptr},
    {MD_SUBMAP, 0, 0, inner, 0, 0, 0, 0, nullptr},
    {WM_COMMAND, MD_RANGE, MD_ANY, record, 0, 0, 1, 4, nullptr},
    {},
};

TEST_F(Dispatch, NestedMapIsSearchedAtItsPlace) {
  EXPECT_EQ(send(outer, WM_COMMAND, 1), 0);  // before the nested map: wins
  EXPECT_EQ(trail, std::vector<std::string>{"handler"});
  trail.clear();
  EXPECT_EQ(send(outer, WM_COMMAND, 2), 7);  // inside: wins over the range after it
  EXPECT_EQ(trail, std::vector<std::string>{"answer7"});
  trail.clear();
  EXPECT_EQ(send(outer, WM_COMMAND, 3), 7);  // two levels down
  trail.clear();
  EXPECT_EQ(send(outer, WM_COMMAND, 4), 0);  // continued inside: the entry after it runs
  EXPECT_EQ(trail, (std::vector<std::string>{"goOn", "handler"}));
}

// ---- Device contexts and hooks ----

TEST_F(Dispatch, PaintEntryRunsBetweenBeginAndEndPaint) {
  // The 1 in the fifth field asks for a device context. For WM_PAINT it comes from BeginPaint, and
  // 81 is the fake's paintDC in decimal.
  const MDialogEntry map[] = {{WM_PAINT, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr}, {}};
  EXPECT_EQ(send(map, WM_PAINT), 0);
  EXPECT_EQ(fake().log, (std::vector<std::string>{"BeginPaint 33", "handler 81", "EndPaint 33 ps"}));
}

TEST_F(Dispatch, OtherEntriesWithDCUseGetDCAndReleaseDC) {
  const MDialogEntry map[] = {
      {WM_MOUSEMOVE, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr},
      {WM_SIZE, MD_ANY, MD_ANY, logsDC, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(send(map, WM_MOUSEMOVE), 0);
  EXPECT_EQ(send(map, WM_SIZE), 0);
  // 97 is the fake's windowDC. The WM_SIZE entry asks for no context, so its handler gets 0 and
  // nothing is fetched or released.
  EXPECT_EQ(fake().log, (std::vector<std::string>{"GetDC 33", "handler 97", "ReleaseDC 33 97", "handler 0"}));
}

TEST_F(Dispatch, NoDeviceContextStopsTheWalk) {
  // Makes both ways of getting a context fail.
  fake().paintDC = 0;
  fake().windowDC = 0;
  const MDialogEntry map[] = {
      {WM_PAINT, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr},
      {WM_LBUTTONDOWN, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr},
      {MD_ANY, MD_ANY, MD_ANY, answer7, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(send(map, WM_PAINT), MD_NOT_HANDLED);
  EXPECT_EQ(send(map, WM_LBUTTONDOWN), MD_NOT_HANDLED);
  EXPECT_TRUE(trail.empty());
  // No EndPaint or ReleaseDC follows, since there is nothing to give back. The handlers did not
  // run, and the catch-all entry, which needs no context, was not tried either.
  EXPECT_EQ(fake().log, (std::vector<std::string>{"BeginPaint 33", "GetDC 33"}));
}

TEST_F(Dispatch, OwnPaintEndHearsOnceMoreWithoutPaintStructure) {
  const MDialogEntry map[] = {
      {WM_PAINT, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr},
      {WM_MOUSEMOVE, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, nullptr},
      {WM_SIZE, MD_ANY, MD_ANY, logsDC, 0, 0, 0, 0, nullptr},
      {},
  };
  send(map, WM_PAINT, 0, 0, customEnd);
  send(map, WM_MOUSEMOVE, 0, 0, customEnd);
  send(map, WM_SIZE, 0, 0, customEnd);
  // For WM_PAINT the custom function first ends the paint with the structure and is then called
  // again with null. For WM_MOUSEMOVE the context goes back through ReleaseDC and only the null
  // call follows. An entry without a context does not call it at all.
  EXPECT_EQ(fake().log,
            (std::vector<std::string>{"BeginPaint 33", "handler 81", "CustomEnd 33 ps", "CustomEnd 33 null", "GetDC 33",
                                      "handler 97", "ReleaseDC 33 97", "CustomEnd 33 null", "handler 0"}));
}

TEST_F(Dispatch, HooksWrapTheHandler) {
  const MDialogHooks hooks{allow, after};
  const MDialogEntry map[] = {
      {WM_MOUSEMOVE, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, &hooks},
      {WM_SIZE, MD_ANY, MD_ANY, nullptr, 0, 0, 0, 0, &hooks},
      {},
  };
  EXPECT_EQ(send(map, WM_MOUSEMOVE), 0);  // the post-hook's 99 is ignored
  // Without a handler only the hooks run, and the message stays unhandled.
  EXPECT_EQ(send(map, WM_SIZE), MD_NOT_HANDLED);
  // The context is fetched before the pre-hook and released before the post-hook, so a post-hook
  // can no longer draw with it.
  EXPECT_EQ(fake().log, (std::vector<std::string>{"GetDC 33", "pre allow", "handler 97", "ReleaseDC 33 97", "post",
                                                  "pre allow", "post"}));
}

TEST_F(Dispatch, VetoGivesTheDeviceContextBackAndEndsTheWalk) {
  // The post-hook is set only to show that a veto skips it: "post" must not appear in the log.
  const MDialogHooks vetoing{veto, after};
  const MDialogEntry map[] = {
      {WM_PAINT, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, &vetoing},
      {WM_MOUSEMOVE, MD_ANY, MD_ANY, logsDC, 1, 0, 0, 0, &vetoing},
      {WM_SIZE, MD_ANY, MD_ANY, logsDC, 0, 0, 0, 0, &vetoing},
      {MD_ANY, MD_ANY, MD_ANY, answer7, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(send(map, WM_PAINT), MD_VETOED);
  EXPECT_EQ(send(map, WM_MOUSEMOVE), MD_VETOED);
  EXPECT_EQ(send(map, WM_SIZE), MD_VETOED);
  EXPECT_TRUE(trail.empty());
  // The context is already held when the pre-hook refuses, so it must be given back on this path
  // too. The paint is ended with EndPaint, the mouse message with ReleaseDC, and WM_SIZE has
  // nothing to return.
  EXPECT_EQ(fake().log, (std::vector<std::string>{"BeginPaint 33", "pre veto", "EndPaint 33 ps", "GetDC 33", "pre veto",
                                                  "ReleaseDC 33 97", "pre veto"}));
}

// ---- The procedures' conversions ----

TEST_F(Dispatch, DialogProcedureAnswersFalseOnlyWhenUnhandled) {
  const MDialogHooks vetoing{veto, nullptr};
  const MDialogEntry map[] = {
      {WM_INITDIALOG, MD_ANY, MD_ANY, record, 0, 0, 0, 0, nullptr},
      {WM_COMMAND, 7, MD_ANY, answer7, 0, 0, 0, 0, nullptr},
      {WM_COMMAND, 8, MD_ANY, record, 0, 0, 0, 0, &vetoing},
      {WM_SIZE, MD_ANY, MD_ANY, goOn, 0, 0, 0, 0, nullptr},
      {},
  };
  // `record` answers 0 and the dialog procedure still says TRUE: it reports whether the message
  // was handled, not the handler's value.
  EXPECT_EQ(MDialogDialogProc(map, WINDOW, WM_INITDIALOG, 0, 0), TRUE);
  EXPECT_EQ(MDialogDialogProc(map, WINDOW, WM_COMMAND, 7, 0), TRUE);
  // A veto counts as handled, so the dialog manager does not process the message itself.
  EXPECT_EQ(MDialogDialogProc(map, WINDOW, WM_COMMAND, 8, 0), TRUE);
  // The entry matches but only continues, which ends up the same as having no entry, as for
  // WM_CLOSE below.
  EXPECT_EQ(MDialogDialogProc(map, WINDOW, WM_SIZE, 0, 0), FALSE);
  EXPECT_EQ(MDialogDialogProc(map, WINDOW, WM_CLOSE, 0, 0), FALSE);
}

TEST_F(Dispatch, WindowProcedureFallsBackToTheDefault) {
  // A value that no handler returns, so an answer of 55 can only come from DefWindowProc.
  fake().defWindowProcResult = 55;
  const MDialogHooks vetoing{veto, nullptr};
  const MDialogEntry map[] = {
      {WM_COMMAND, 7, MD_ANY, answer7, 0, 0, 0, 0, nullptr},
      {WM_COMMAND, 8, MD_ANY, record, 0, 0, 0, 0, &vetoing},
      {WM_NCLBUTTONDOWN, MD_ANY, MD_ANY, refuse, 0, 0, 0, 0, nullptr},
      {},
  };
  EXPECT_EQ(MDialogWindowProc(map, WINDOW, WM_COMMAND, 7, 0), 7);
  // A veto becomes -1 and must not reach the default, which the empty list below confirms.
  EXPECT_EQ(MDialogWindowProc(map, WINDOW, WM_COMMAND, 8, 0), -1);
  EXPECT_TRUE(mdtest::callsOf("DefWindowProc").empty());
  // Here the handler refuses by returning MD_NOT_HANDLED, and the default takes over just as it
  // does for a message without an entry.
  EXPECT_EQ(MDialogWindowProc(map, WINDOW, WM_NCLBUTTONDOWN, HTCAPTION, 0), 55);
  EXPECT_EQ(MDialogWindowProc(map, WINDOW, WM_CLOSE, 0, 0), 55);
  // 161 is WM_NCLBUTTONDOWN and 16 is WM_CLOSE in decimal.
  EXPECT_EQ(mdtest::callsOf("DefWindowProc"),
            (std::vector<std::string>{"DefWindowProc 33 161", "DefWindowProc 33 16"}));
}

}  // namespace
