// Line segments as the benchmarks hand them to every drawing engine, ours
// and the peers alike, in screen pixels.
#pragma once

#include <cstdint>
#include <vector>

struct Segment {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::uint32_t colour = 0xFFFFFF;  // 0x00RRGGBB
  bool invert = false;              // inverts what is under it; colour is then unused
};

struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::uint32_t colour = 0;
};

// What a repaint or a preview step drew: areas filled first, then lines.
struct Drawing {
  std::vector<Area> fills;
  std::vector<Segment> lines;
};

// A fixed pseudo-random set of lines inside a width x height picture, the
// same on every run and machine: short ones, long ones, horizontal,
// vertical, diagonal, steep and shallow ones in turn.
std::vector<Segment> mixedLines(int width, int height, int count);
