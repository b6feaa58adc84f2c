// The only file that speaks libpng.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// The caller says what failed, in one line of its own; libpng's default
// handlers would print theirs as well.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp; everything with a destructor is made
// outside the function that calls setjmp.
bool WriteRows(std::FILE* file, const Framebuffer& picture, const std::vector<std::vector<png_byte>>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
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

// The picture goes to a new file beside the target, which takes the
// target's name only when it is complete: a failed write leaves whatever
// was there before, never half a picture.
bool WriteFramebufferPng(const Framebuffer& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0 || path.empty()) return false;
  std::string partial;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    partial = path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(fdopen(fd, "wb"));
  if (!file) {
    close(fd);
    unlink(partial.c_str());
    return false;
  }
  std::vector<std::vector<png_byte>> rows;
  rows.reserve(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) rows.push_back(RgbRow(picture, y));
  bool written = WriteRows(file.get(), picture, rows);
  written = std::fflush(file.get()) == 0 && written;
  written = std::fclose(file.release()) == 0 && written;
  if (written && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  unlink(partial.c_str());
  return false;
}

}  // namespace host::detail
