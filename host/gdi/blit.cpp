// Block copies between DCs, plain and stretched.
#include <algorithm>
#include <vector>

#include "host/gdi.h"
#include "host/gdi/area_fill.h"

namespace host {
namespace {

// The source pixels a copy reads, as a picture whose (0, 0) is (left, top)
// of the source target. A copy within one framebuffer reads from a
// snapshot so that overlapping areas copy as if all at once.
struct Source {
  // Points either at the source DC's framebuffer or at this object's own snapshot, so a copied
  // Source would still point into the one it was copied from.
  const detail::Framebuffer* picture = nullptr;
  // Zero when the framebuffer is read directly; a snapshot sets them to the corner it was cut
  // from, so callers use the same source coordinates either way.
  long long left = 0, top = 0;
  detail::Framebuffer snapshot;

  bool has(long long x, long long y) const {
    return x >= left && y >= top && x < left + picture->width && y < top + picture->height;
  }
  // Nothing is checked here: has() must have accepted the point first, which also makes the
  // narrowing cast exact.
  std::uint32_t at(long long x, long long y) const { return picture->row(static_cast<int>(y - top))[x - left]; }
};

void MakeSource(Source& source, const detail::Framebuffer& from, bool sameTarget, const RECT& needed) {
  source.picture = &from;
  if (!sameTarget) return;
  // Only the part inside the picture is saved: needing columns 90 to 120 of a picture 100 wide
  // stores 10 columns and sets left to 90. has() then rejects the remaining columns.
  const RECT r = detail::IntersectRects(needed, RECT{0, 0, from.width, from.height});
  source.snapshot.resize(r.right - r.left, r.bottom - r.top);
  for (int y = r.top; y < r.bottom; ++y) {
    std::copy_n(from.row(y) + r.left, r.right - r.left, source.snapshot.row(y - r.top));
  }
  source.picture = &source.snapshot;
  source.left = r.left;
  source.top = r.top;
}

bool NeedsSource(DWORD rop) { return rop == SRCCOPY || rop == SRCINVERT; }
bool IsSourceless(DWORD rop) { return rop == PATCOPY || rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS; }

// SRCINVERT drawn twice with the same source restores the destination.
std::uint32_t Combine(DWORD rop, std::uint32_t dst, std::uint32_t src) { return rop == SRCINVERT ? dst ^ src : src; }

// map(i) gives the source offset of destination offset i along one axis.
template <typename MapX, typename MapY>
void Copy(gdi::DCObject& dst, const RECT& area, long long x0, long long y0, const Source& source, long long sx0,
          long long sy0, DWORD rop, MapX mapX, MapY mapY) {
  for (const RECT& piece : dst.clip.rects()) {
    const RECT r = detail::IntersectRects(piece, area);
    for (int y = r.top; y < r.bottom; ++y) {
      // Offsets count from the unclipped corner (x0, y0), not from r, so clipping never shifts the
      // picture: with x0 at -5, the first visible column 0 takes source offset 5.
      const long long sy = sy0 + mapY(y - y0);
      std::uint32_t* row = dst.target->row(y);
      for (int x = r.left; x < r.right; ++x) {
        const long long sx = sx0 + mapX(x - x0);
        // Where the source has no pixel, the destination keeps its old one.
        if (source.has(sx, sy)) row[x] = Combine(rop, row[x], source.at(sx, sy));
      }
    }
  }
}

// The plain copy: each row of the destination reads one run of the same
// row of the source, so only the run's ends need working out, not every
// pixel's (the start's toolbar and pictures are many such copies).
void CopyRows(gdi::DCObject& dst, const RECT& area, long long dx, long long dy, const Source& source, DWORD rop) {
  const long long sourceRight = source.left + source.picture->width;
  const long long sourceBottom = source.top + source.picture->height;
  for (const RECT& piece : dst.clip.rects()) {
    const RECT r = detail::IntersectRects(piece, area);
    const long long left = std::max<long long>(r.left, source.left - dx);
    const long long right = std::min<long long>(r.right, sourceRight - dx);
    if (left >= right) continue;
    const long long top = std::max<long long>(r.top, source.top - dy);
    const long long bottom = std::min<long long>(r.bottom, sourceBottom - dy);
    const auto count = static_cast<size_t>(right - left);
    for (long long y = top; y < bottom; ++y) {
      std::uint32_t* row = dst.target->row(static_cast<int>(y)) + left;
      const std::uint32_t* from =
          source.picture->row(static_cast<int>(y + dy - source.top)) + (left + dx - source.left);
      if (rop == SRCINVERT) {
        for (size_t i = 0; i < count; ++i) row[i] ^= from[i];
        continue;
      }
      std::copy_n(from, count, row);
    }
  }
}

struct Endpoints {
  gdi::DCObject* dst = nullptr;
  gdi::DCObject* src = nullptr;
};

// Looks both DCs up; a source is needed only for the ROPs that read one.
bool Resolve(HDC dst, HDC src, DWORD rop, Endpoints& out) {
  out.dst = gdi::LookupDC(dst);
  if (out.dst == nullptr || out.dst->target == nullptr) return false;
  // For these operations src is not even looked up, so it may be 0 or stale, and out.src stays
  // null. A code in neither list fails here.
  if (!NeedsSource(rop)) return IsSourceless(rop);
  out.src = gdi::LookupDC(src);
  return out.src != nullptr && out.src->target != nullptr;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
  Endpoints e;
  if (!Resolve(dst, src, rop, e)) return FALSE;
  if (!NeedsSource(rop)) return PatBlt(dst, x, y, width, height, rop);
  const RECT area = gdi::ToTarget(*e.dst, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height);
  const long long x0 = static_cast<long long>(x) + e.dst->origin.x;
  const long long y0 = static_cast<long long>(y) + e.dst->origin.y;
  const long long sx0 = static_cast<long long>(sx) + e.src->origin.x;
  const long long sy0 = static_cast<long long>(sy) + e.src->origin.y;
  Source source;
  MakeSource(source, *e.src->target, e.src->target == e.dst->target,
             gdi::ToTarget(*e.src, sx, sy, static_cast<long long>(sx) + width, static_cast<long long>(sy) + height));
  CopyRows(*e.dst, area, sx0 - x0, sy0 - y0, source, rop);
  return TRUE;
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, int swidth, int sheight,
                DWORD rop) {
  // With equal sizes the mapping would be the identity, so the plain copy does the work.
  if (width == swidth && height == sheight) return BitBlt(dst, x, y, width, height, src, sx, sy, rop);
  Endpoints e;
  if (!Resolve(dst, src, rop, e)) return FALSE;
  if (!NeedsSource(rop)) return PatBlt(dst, x, y, width, height, rop);
  // Mirroring by negative sizes is not supported.
  if (width < 0 || height < 0 || swidth < 0 || sheight < 0) return FALSE;
  // An empty side means nothing to copy, which counts as success; it also keeps zero out of the
  // divisors below.
  if (width == 0 || height == 0 || swidth == 0 || sheight == 0) return TRUE;
  const RECT area = gdi::ToTarget(*e.dst, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height);
  Source source;
  MakeSource(source, *e.src->target, e.src->target == e.dst->target,
             gdi::ToTarget(*e.src, sx, sy, static_cast<long long>(sx) + swidth, static_cast<long long>(sy) + sheight));
  // The nearest source pixel to the centre of each destination pixel.
  auto mapX = [&](long long i) { return (2 * i + 1) * swidth / (2LL * width); };
  // Shrinking 6 rows to 2 picks source rows 1 and 4 (6 / 4 and 18 / 4); growing 2 rows to 4 picks
  // 0, 0, 1, 1. The last offset still lands below sheight, so no index runs past the stretched
  // area.
  auto mapY = [&](long long i) { return (2 * i + 1) * sheight / (2LL * height); };
  Copy(*e.dst, area, static_cast<long long>(x) + e.dst->origin.x, static_cast<long long>(y) + e.dst->origin.y, source,
       static_cast<long long>(sx) + e.src->origin.x, static_cast<long long>(sy) + e.src->origin.y, rop, mapX, mapY);
  return TRUE;
}

}  // namespace host
