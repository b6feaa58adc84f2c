// The view state of one picture window: its client geometry and zoom, and
// the three matrices every point drawn in it passes through, as
// deviceMatrix * viewMatrix * mappingMatrix * p.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/linear.h"
#include "host/types.h"

struct DrawTrace;

struct ClientRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

inline constexpr std::int16_t DEFAULT_SCALE = 30;

// One of a view's matrices, with a stamp that says which contents it holds:
// every way of changing it takes a stamp never given before, and a copy
// keeps the stamp of the bits it copied. A product taken from three stamps
// is therefore still the product of the three matrices while the stamps are
// the same, and checking that costs three comparisons instead of reading
// the matrices. It reads as a const Matrix&; anything that may write to it
// (a Matrix& taken from it, its cells, setIdentity, assignment) takes a new
// stamp first, so a reference to it must not be held across drawing.
class StampedMatrix {
 public:
  StampedMatrix() = default;
  StampedMatrix(const StampedMatrix&) = default;
  StampedMatrix& operator=(const StampedMatrix& other) { return *this = other.matrix_; }
  // Matrix's assignment keeps the sign of a zero already there, so the
  // bits may not be the source's: a stamp of its own.
  StampedMatrix& operator=(const Matrix& m) {
    edit() = m;
    return *this;
  }

  operator const Matrix&() const { return matrix_; }  // NOLINT(google-explicit-constructor)
  operator Matrix&() { return edit(); }               // NOLINT(google-explicit-constructor)
  const Matrix& get() const { return matrix_; }
  Matrix& edit() {
    stamp_ = nextStamp();
    return matrix_;
  }
  std::uint64_t stamp() const { return stamp_; }

  double operator()(int i, int j) const { return matrix_(i, j); }
  double& operator()(int i, int j) { return edit()(i, j); }
  const Vector& operator[](int i) const { return matrix_[i]; }
  StampedMatrix& setIdentity() {
    edit().setIdentity();
    return *this;
  }
  StampedMatrix& operator*=(const Matrix& b) {
    edit() *= b;
    return *this;
  }

 private:
  // Stamps count up from 1 across every view and thread.
  static std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }

  Matrix matrix_;
  std::uint64_t stamp_ = nextStamp();
};

// D * V * M of a view, kept with the stamps it was taken from (0 is no
// stamp, so a fresh one is taken at the first point). A copy starts empty:
// Matrix's assignment would not copy every bit.
struct KeptProduct {
  KeptProduct() = default;
  KeptProduct(const KeptProduct&) {}
  KeptProduct& operator=(const KeptProduct&) {
    device = view = mapping = 0;
    return *this;
  }

  std::uint64_t device = 0, view = 0, mapping = 0;
  std::optional<Matrix> product;
};

class cMuunnettuIkkuna {
 public:
  cMuunnettuIkkuna();

  host::HWND window = 0;
  host::HPEN releasedPen = 0;  // displaced by the last restorePen; nothing reads it
  host::HPEN savedPen = 0;     // displaced by the last selectPen
  ClientRect clientRect;
  StampedMatrix deviceMatrix;          // world units to pixels of this window
  std::int16_t scale = DEFAULT_SCALE;  // pixels per unit, always positive
  std::int16_t unitsAcross = 0;
  std::int16_t unitsUp = 0;
  double aspect = 1.0;
  double halfWidth = 0.0;
  double halfHeight = 0.0;
  StampedMatrix mappingMatrix;   // the mapping this window shows
  StampedMatrix viewMatrix;      // the turn of the whole scene
  std::int16_t gridExtent = 0;   // half-length of the axes and the grid, in units
  std::int16_t windowIndex = 0;  // 0 source picture, 1 image
  std::int16_t isActive = 0;
  host::HDC surface = 0;  // set only while the window is being drawn

  // The last point handed to the surface, before rounding, so that a line
  // to a point far outside the 16-bit pixel range still runs the right way.
  double lastPixelX = 0.0;
  double lastPixelY = 0.0;
  DrawTrace* trace = nullptr;  // records the primitives while set
  mutable KeptProduct kept;    // see projection.h
};

// Recomputes the geometry and the device matrix for a client area whose
// left and top are 0.
void fitToClient(cMuunnettuIkkuna& view, const host::RECT& client);
// The same for the view's window's current client area.
void fitToClient(cMuunnettuIkkuna& view);
// step +2, -2 or 0 (back to the default scale). A scale that would reach 0
// or below is reset to the default with a warning to the user.
void zoomView(cMuunnettuIkkuna& view, std::int16_t step);

// viewMatrix := viewMatrix * rotation; returns the previous viewMatrix.
Matrix rotateView(cMuunnettuIkkuna& view, const Matrix& rotation);
Matrix takeViewMatrix(cMuunnettuIkkuna& view);
// mappingMatrix := mappingMatrix * figure; returns the previous one.
Matrix pushFigureMatrix(cMuunnettuIkkuna& view, const Matrix& figure);
void setMappingMatrix(cMuunnettuIkkuna& view, const Matrix& mapping);
Matrix takeMappingMatrix(cMuunnettuIkkuna& view);
