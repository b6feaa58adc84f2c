/*
 * Writes bitmaps to PNG files in the temporary folder and reads them back with libpng, comparing
 * size and pixels with the art they were drawn from. A failed read yields a 0x0 picture instead of
 * an error, so tests must check the size before trusting the pixels.
 */
#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;

struct Decoded {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

// Reads with libpng's simplified API, independent of the writer's code.
Decoded ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Decoded out;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  // Asking for RGB makes libpng convert whatever is stored to three 8-bit channels without alpha,
  // which is the layout the loop below relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return out;
  // The size is set only after the pixels were decoded, so a file that fails halfway also reports
  // 0x0.
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // Three bytes make one pixel: the 5x2 picture gives 30 bytes and 10 pixels, and bytes 1, 2, 3
  // become 0x010203.
  for (size_t i = 0; i + 2 < buffer.size(); i += 3) {
    out.pixels.push_back(static_cast<std::uint32_t>(buffer[i] << 16 | buffer[i + 1] << 8 | buffer[i + 2]));
  }
  return out;
}

TEST(Png, RoundTripKeepsEveryPixel) {
  const testsupport::Art art = {"rgb.#", "ymcdl"};
  HBITMAP bitmap = testsupport::BitmapFromArt(art);
  const auto path = std::filesystem::temp_directory_path() / "vektra-png-round-trip.png";
  ASSERT_TRUE(WriteBitmapPng(bitmap, path.string()));
  const Decoded back = ReadPng(path.string());
  // Removed before the comparisons, so a failing one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(back.width, 5);
  ASSERT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, testsupport::FramebufferFromArt(art).pixels);
  DeleteObject(bitmap);
}

TEST(Png, RefusesABadHandleOrAnUnwritablePath) {
  HBITMAP bitmap = testsupport::BitmapFromArt({"r"});
  EXPECT_FALSE(WriteBitmapPng(bitmap, "/nonexistent-folder/x.png"));
  EXPECT_FALSE(WriteBitmapPng(0, (std::filesystem::temp_directory_path() / "vektra-never.png").string()));
  DeleteObject(bitmap);
}

}  // namespace
