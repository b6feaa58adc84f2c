// A picture that one drawing engine draws segments into: the host's own
// graphics, or a peer's. The benchmarks time the same work on each.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/segments.h"

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void clear(std::uint32_t colour) = 0;
  // Every line on its own, as a program that draws unrelated lines would.
  virtual void drawLines(const std::vector<Segment>& lines) = 0;
  // The fills, then the lines; lines that continue one another in the same
  // style go as one path, as a program of that engine would draw a figure.
  virtual void draw(const Drawing& drawing) = 0;
  // Returns once everything drawn so far is in the pixels.
  virtual void finish() = 0;
  // One pixel, 0x00RRGGBB, after finish.
  virtual std::uint32_t pixel(int x, int y) = 0;
};

using CanvasMaker = std::unique_ptr<Canvas> (*)(int width, int height);

// The host's graphics: a memory DC with a bitmap, pens and SetROP2.
std::unique_ptr<Canvas> makeOurCanvas(int width, int height);

// The pixels an engine sets for the lines, each line counted on its own on
// a black width x height picture: what one pass of drawLines writes.
std::int64_t countPixels(CanvasMaker maker, int width, int height, const std::vector<Segment>& lines);
