/*
 * Drives one run of the program through a fixed list of steps instead of decoded bytes. At each
 * wait for input the idle hook runs steps until one queues something, and the step after it, run
 * at a later wait, judges what that input did before queuing its own. The order of the list
 * therefore matters. Faults are collected as text while the run goes on, and the quit key of the
 * last step ends the program.
 */
#include "tools/soak/check.h"

#include <cmath>
#include <functional>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "figures/figure_list.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "tools/drive/decoder.h"
#include "tools/drive/run.h"
#include "view/projection.h"
#include "view/window_set.h"

namespace soak {
namespace {

// Input of one step, queued as a user gives it.
class Typist {
 public:
  explicit Typist(host::replay::Context& context) : context_(context) {}

  void click(host::POINT p) {
    for (const host::InputEvent& e : drive::clickEvents(p)) context_.Input(e);
  }
  void clickControl(host::HWND dialog, int id) {
    host::RECT r;
    // The mouse events take screen coordinates, which GetWindowRect gives, so the middle needs no
    // conversion.
    host::GetWindowRect(host::GetDlgItem(dialog, id), &r);
    click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  void key(const char* name) {
    std::vector<host::InputEvent> events;
    host::replay::KeyEvents(name, &events);
    for (const host::InputEvent& e : events) context_.Input(e);
  }
  void type(const char* text) { context_.Input(host::TextEvent(text)); }

 private:
  host::replay::Context& context_;
};

using Step = std::function<void(Typist&)>;

// The matrix typed, as the cells read it, and what is typed for it.
constexpr double MATRIX[3][3] = {{1.0, 0.5, 0.0}, {0.0, 1.5, 0.0}, {0.0, 0.0, 1.0}};
// One cell is typed with a decimal comma and one with a point; both must be read as the numbers in
// MATRIX.
constexpr const char* TYPED[3][3] = {{"1", "0,5", "0"}, {"0", "1.5", "0"}, {"0", "0", "1"}};

host::HWND pictureWindow(std::int16_t slot) { return windowOfIndex(windowSet(), slot); }

// Where a world point is drawn in a picture window, as its axes are:
// through the window's view without its mapping.
host::POINT screenOf(std::int16_t slot, const Vector& world) {
  const cMuunnettuIkkuna* found = findView(windowSet(), pictureWindow(slot));
  if (found == nullptr) return {-1, -1};
  cMuunnettuIkkuna view = *found;
  // Callers pass points they have already multiplied by the typed matrix, so a mapping left in the
  // view would count twice. Only the copy is changed; the window keeps its own.
  view.mappingMatrix.setIdentity();
  const Pixel p = projectPoint(view, world);
  host::POINT screen{p.x, p.y};
  host::ClientToScreen(pictureWindow(slot), &screen);
  return screen;
}

// The pen's colour on one of the pixels around the point: the drawn line
// and the rounded point may be a pixel apart.
bool drawnNear(std::int16_t slot, const Vector& world, std::uint32_t colour) {
  const host::POINT p = screenOf(slot, world);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (host::testing::ScreenPixel(p.x + dx, p.y + dy) == colour) return true;
    }
  }
  return false;
}

// The fourth row and column stay those of the identity, so nothing is translated. The point (1.5,
// 1, 0) goes to (1.5 + 0.5 * 1, 1.5 * 1, 0) = (2, 1.5, 0).
Matrix typedMatrix() {
  Matrix m = Matrix::identity();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) m[row][column] = MATRIX[row][column];
  }
  return m;
}

// Points on the cube's bottom and left edges from its origin.
std::vector<Vector> edgePoints(const Vector& origin) {
  std::vector<Vector> points;
  // The corners (t of 0 and 1) are left out; two edges with three points each give six.
  for (double t : {0.25, 0.5, 0.75}) {
    points.emplace_back(origin.x() + t, origin.y(), origin.z(), 1.0);
    points.emplace_back(origin.x(), origin.y() + t, origin.z(), 1.0);
  }
  return points;
}

constexpr std::uint32_t GREEN = 0x00FF00;
const Vector CLICK(1.2, 1.5, 0.0, 1.0);

class Check {
 public:
  std::vector<std::string> run() {
    const std::vector<Step> steps = {
        [](Typist& in) {
          // Both keys are queued at one wait, so the dimension can be checked only in the next
          // step, after the program has handled them.
          in.key("Alt+D");
          in.key("3");
        },
        [this](Typist& in) {
          expect(appState().currentDimension == 3, "the menu's 3x3 did not set the dimension");
          in.clickControl(appState().toolbarDialog, CMD_CUBE);
          in.clickControl(appState().toolbarDialog, CMD_ONE_POINT);
          for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
              // The click gives the cell the focus; Home and Shift+End then select its old
              // content, so that the typed text replaces it.
              in.clickControl(appState().coefficientDialog, cellId(row, column));
              in.key("Home");
              in.key("Shift+End");
              in.type(TYPED[row][column]);
            }
          }
        },
        [](Typist& in) { in.click(screenOf(SOURCE_WINDOW_SLOT, CLICK)); },
        [this](Typist& in) {
          expect(figureList().count() == 1, "the click placed no figure");
          // Without exactly one figure there is no origin to read. Nothing is queued here, so the
          // last step runs at this same wait and still sends the quit key.
          if (figureList().count() != 1) return;
          // The origin comes from the placed figure, not from CLICK, so the expected edges follow
          // the cube wherever the click really put it.
          origin_ = figureList().lastFigure()->matrix.column(3);
          const Vector mapped = typedMatrix() * Vector(origin_.x() + 0.5, origin_.y(), origin_.z(), 1.0);
          // The same kind of point must be green after the mapping; were it green already, the
          // later test would prove nothing.
          expect(!drawnNear(IMAGE_WINDOW_SLOT, mapped, GREEN), "the image showed the cube before the mapping");
          expect(drawnNear(SOURCE_WINDOW_SLOT, Vector(origin_.x() + 0.5, origin_.y(), origin_.z(), 1.0), GREEN),
                 "the source picture does not show the placed cube");
          in.clickControl(appState().toolbarDialog, CMD_MAP);
        },
        [this](Typist& in) {
          const cMuunnettuIkkuna* view = findView(windowSet(), pictureWindow(IMAGE_WINDOW_SLOT));
          expect(view != nullptr && view->mappingMatrix == typedMatrix(),
                 "the image window's mapping is not the typed matrix");
          for (const Vector& p : edgePoints(origin_)) {
            const Vector mapped = typedMatrix() * p;
            expect(drawnNear(IMAGE_WINDOW_SLOT, mapped, GREEN),
                   "no edge of the mapped cube at (" + std::to_string(mapped.x()) + ", " + std::to_string(mapped.y()) +
                       ", " + std::to_string(mapped.z()) + ")");
          }
          // If the program waits again after this key, no step is left and the hook returns End,
          // which makes result.ended false.
          in.key("l");
        },
    };
    std::size_t next = 0;
    drive::RunHooks hooks;
    hooks.idle = [&](host::replay::Context& context) {
      Queue queue(context);
      Typist typist(queue);
      while (next < steps.size() && !queue.queued) steps[next++](typist);
      return queue.queued ? drive::Turn::Queued : drive::Turn::End;
    };
    drive::SpanBytes none(nullptr, 0);
    // The hook never returns Decode, so the empty byte source and the limit of 0 actions are not
    // consulted.
    const drive::RunResult result = drive::runProgram(none, 0, hooks);
    expect(next == steps.size(), "the program ended before the check was done");
    expect(result.ended, "the quit key did not end the program");
    return failures_;
  }

 private:
  // The replay's context, noting whether a step queued input: a step that
  // only looks lets the next one run at the same wait.
  struct Queue : host::replay::Context {
    explicit Queue(host::replay::Context& inner) : inner(inner) {}
    void Input(const host::InputEvent& e) override {
      inner.Input(e);
      queued = true;
    }
    std::ostream& Out() override { return inner.Out(); }
    host::replay::Context& inner;
    bool queued = false;
  };

  // A fault does not stop the steps, so one run can report several.
  void expect(bool ok, const std::string& fault) {
    if (!ok) failures_.push_back(fault);
  }

  // Set by the step that finds the placed cube and read by the one that looks for its mapped
  // edges.
  Vector origin_;
  std::vector<std::string> failures_;
};

}  // namespace

std::vector<std::string> runMappingCheck() { return Check().run(); }

}  // namespace soak
