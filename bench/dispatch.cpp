// MDialogDispatch, message by message, on the program's largest message
// map, against a plain switch and a hash map that send the same messages
// to handlers of the same kind. The map is a copy of the program's with
// every handler replaced by one that only takes note, so that the
// benchmark measures finding the entry and not the program's work.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/coefficients.h"
#include "app/main_dialog.h"
#include "app/ready_made.h"
#include "app/toolbar.h"
#include "common/side_by_side.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "windows/picture_window.h"

namespace {

std::int64_t noted = 0;

std::int32_t takeNote(MDialogContext* c) {
  noted += c->id + c->param + static_cast<std::int64_t>(c->wParam);
  return 0;
}

struct NamedMap {
  const char* name;
  const MDialogEntry* map;
};

int entries(const MDialogEntry* map) {
  int n = 0;
  while (map[n].message != 0) ++n;
  return n;
}

const NamedMap& largestMap() {
  static const NamedMap maps[] = {{"mainDialogMap", mainDialogMap},
                                  {"toolbarMap", toolbarMap},
                                  {"coefficientDialogMap", coefficientDialogMap},
                                  {"pictureWindowMap", pictureWindowMap},
                                  {"rotationDialogMap", rotationDialogMap},
                                  {"translationDialogMap", translationDialogMap},
                                  {"shearDialogMap", shearDialogMap},
                                  {"MDialogBackgroundMap", MDialogBackgroundMap}};
  const NamedMap* best = &maps[0];
  for (const NamedMap& m : maps) {
    if (entries(m.map) > entries(best->map)) best = &m;
  }
  return *best;
}

// The largest map with its keys as they are and note-taking handlers.
const std::vector<MDialogEntry>& stubMap() {
  static const std::vector<MDialogEntry> map = [] {
    std::vector<MDialogEntry> out;
    for (const MDialogEntry* e = largestMap().map; e->message != 0; ++e) {
      MDialogEntry copy = *e;
      if (copy.message != MD_SUBMAP) copy.handler = takeNote;
      out.push_back(copy);
    }
    out.push_back(MDialogEntry{});
    return out;
  }();
  return map;
}

struct Message {
  host::UINT message;
  host::WPARAM wParam;
  host::LPARAM lParam;
};

// One message for every entry (the middle of a range), and as many that no
// entry takes, as a window gets plenty of those.
const std::vector<Message>& messages() {
  static const std::vector<Message> list = [] {
    std::vector<Message> out;
    for (const MDialogEntry& e : stubMap()) {
      if (e.message == 0 || e.message == MD_SUBMAP || e.message == MD_ANY) continue;
      std::uint16_t id = e.id == MD_ANY ? 0 : e.id;
      if (e.id == MD_RANGE) id = static_cast<std::uint16_t>((e.lo.value + e.hi) / 2);
      out.push_back(Message{e.message, id, 0});
    }
    const std::size_t matched = out.size();
    const Message unmatched[] = {{host::WM_MOUSEMOVE, 0, 0x00200010},
                                 {host::WM_PAINT, 0, 0},
                                 {host::WM_COMMAND, 999, 0},
                                 {host::WM_SETCURSOR, 1, 0}};
    for (std::size_t i = 0; i < matched; ++i) out.push_back(unmatched[i % std::size(unmatched)]);
    return out;
  }();
  return list;
}

constexpr host::HWND WINDOW = 40;

void ours(benchmark::State& state) {
  const MDialogEntry* map = stubMap().data();
  const std::vector<Message>& list = messages();
  for (auto _ : state) {
    for (const Message& m : list) {
      benchmark::DoNotOptimize(MDialogDispatch(map, WINDOW, m.message, m.wParam, m.lParam, host::EndPaint));
    }
  }
  state.counters["items_per_iteration"] = static_cast<double>(list.size());
}

// What a handler of either peer gets: the context as the framework fills it.
MDialogContext contextOf(const Message& m) {
  MDialogContext c;
  c.hwnd = WINDOW;
  c.message = m.message;
  c.wParam = m.wParam;
  c.lParam = m.lParam;
  if (m.message == host::WM_COMMAND) {
    c.id = static_cast<std::uint16_t>(m.wParam & 0xFFFF);
    c.code = host::HIWORD(m.lParam);
    c.control = host::LOWORD(m.lParam);
  }
  return c;
}

// The main dialog's map written out by hand as a program without the
// framework would.
std::int32_t switchDispatch(const Message& m) {
  MDialogContext c = contextOf(m);
  switch (m.message) {
    case host::WM_INITDIALOG:
    case host::WM_SIZE:
    case host::WM_ERASEBKGND:
    case host::WM_CLOSE: return takeNote(&c);
    case host::WM_COMMAND: break;
    default: return MD_NOT_HANDLED;
  }
  const int id = c.id;
  switch (id) {
    case host::IDOK:
    case CMD_QUIT:
    case CMD_HELP:
    case CMD_ABOUT:
    case CMD_MAP:
    case CMD_SWITCH_FOCUS:
    case CMD_ROTATION_DIALOG:
    case CMD_TRANSLATION_DIALOG:
    case CMD_SHEAR_DIALOG:
    case CMD_GRID: return takeNote(&c);
    default: break;
  }
  if ((id >= CMD_FIRST_TOOL && id <= CMD_LAST_TOOL) || (id >= CMD_CELL_DOWN && id <= CMD_CELL_RIGHT) ||
      (id >= CMD_DELETE && id <= CMD_ZOOM_RESET) || (id >= CMD_DIMENSION_2 && id <= CMD_DIMENSION_4) ||
      (id >= CMD_FIRST_COLOUR && id <= CMD_LAST_COLOUR)) {
    return takeNote(&c);
  }
  return MD_NOT_HANDLED;
}

void withSwitch(benchmark::State& state) {
  const std::vector<Message>& list = messages();
  for (auto _ : state) {
    for (const Message& m : list) benchmark::DoNotOptimize(switchDispatch(m));
  }
  state.counters["items_per_iteration"] = static_cast<double>(list.size());
}

// Keyed by message and id; ranges are spelled out, MD_ANY has a key of its own.
using HandlerTable = std::unordered_map<std::uint32_t, MDialogHandler>;

std::uint32_t keyOf(host::UINT message, std::uint16_t id) { return (message << 16) | id; }

const HandlerTable& handlerTable() {
  static const HandlerTable table = [] {
    HandlerTable t;
    for (const MDialogEntry& e : stubMap()) {
      if (e.message == 0 || e.message == MD_SUBMAP) continue;
      if (e.id == MD_RANGE) {
        for (std::int32_t id = e.lo.value; id <= e.hi; ++id) {
          t.emplace(keyOf(e.message, static_cast<std::uint16_t>(id)), e.handler.handler);
        }
        continue;
      }
      t.emplace(keyOf(e.message, e.id), e.handler.handler);
    }
    return t;
  }();
  return table;
}

std::int32_t tableDispatch(const HandlerTable& table, const Message& m) {
  MDialogContext c = contextOf(m);
  auto found = table.find(keyOf(m.message, c.id));
  if (found == table.end()) found = table.find(keyOf(m.message, MD_ANY));
  if (found == table.end()) return MD_NOT_HANDLED;
  return found->second(&c);
}

void withHashMap(benchmark::State& state) {
  const HandlerTable& table = handlerTable();
  const std::vector<Message>& list = messages();
  for (auto _ : state) {
    for (const Message& m : list) benchmark::DoNotOptimize(tableDispatch(table, m));
  }
  state.counters["items_per_iteration"] = static_cast<double>(list.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("dispatch/ours", ours);
  benchmark::RegisterBenchmark("dispatch/switch", withSwitch);
  benchmark::RegisterBenchmark("dispatch/unordered_map", withHashMap);
  const NamedMap& largest = largestMap();
  std::vector<std::string> notes = {std::string("dispatch: time per message on ") + largest.name + " (" +
                                    std::to_string(entries(largest.map)) + " entries, the largest map), " +
                                    std::to_string(messages().size()) + " messages, half of them taken by no entry"};
  if (largest.map != mainDialogMap) notes.push_back("the switch peer mirrors mainDialogMap, not the largest map");
  const int status = runSideBySide(argc, argv, notes);
  benchmark::DoNotOptimize(noted);
  return status;
}
