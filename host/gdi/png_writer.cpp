// The only file that speaks libpng.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "host/detail/framebuffer.h"

namespace host::detail {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<png_byte> RgbRow(const Framebuffer& picture, int y) {
  std::vector<png_byte> row(static_cast<size_t>(picture.width) * 3);
  const std::uint32_t* source = picture.row(y);
  for (int x = 0; x < picture.width; ++x) {
    row[x * 3 + 0] = static_cast<png_byte>(source[x] >> 16);
    row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
    row[x * 3 + 2] = static_cast<png_byte>(source[x]);
  }
  return row;
}

// libpng reports errors by longjmp; everything with a destructor is made
// outside the function that calls setjmp.
bool WriteRows(std::FILE* file, const Framebuffer& picture, const std::vector<std::vector<png_byte>>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (const auto& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteFramebufferPng(const Framebuffer& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  std::vector<std::vector<png_byte>> rows;
  rows.reserve(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) rows.push_back(RgbRow(picture, y));
  bool written = WriteRows(file.get(), picture, rows);
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace host::detail
