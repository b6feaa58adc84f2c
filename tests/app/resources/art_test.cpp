/*
 * Tests the program's pictures at two levels. Small sources written inline go through
 * buildArtResources, which must either turn each into a typed entry or report an error for it. The
 * embedded pictures are then looked up by resource type and name, and checked by sampling fixed
 * pixels and counting distinct colours. Pixels are 0xRRGGBB values stored row after row, with
 * CURSOR_TRANSPARENT marking the see-through ones, so moving a drawing's edges or resizing it can
 * fail a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/resources/art_templates.h"
#include "resource_lookup.h"

using namespace host;

namespace {

// Duplicates collapse in the set, so its size is the number of distinct values; CURSOR_TRANSPARENT
// counts as one of them where it occurs.
std::set<std::uint32_t> colours(const std::vector<std::uint32_t>& pixels) {
  return std::set<std::uint32_t>(pixels.begin(), pixels.end());
}

// There is no range check: x must stay below the width, or the index runs on into the next row.
// With width 2, (1, 1) is element 3.
std::uint32_t at(const BitmapTemplate& b, int x, int y) { return b.pixels[y * b.width + x]; }

// Each build error becomes a failure of its own, so one run names them all before the counts are
// compared.
TEST(EmbeddedArt, EveryFileIsUsed) {
  const ArtResources& art = artResources();
  for (const std::string& error : art.errors) ADD_FAILURE() << error;
  EXPECT_EQ(art.entries.size(), embeddedArt().size());
}

TEST(ArtBuild, RefusesArtThatDoesNotSuitItsKind) {
  struct Case {
    ArtSource source;
    const char* message;
  };
  const Case cases[] = {
      {{ArtKind::Bitmap, "bitmaps/B.txt", "B 1 1 hotspot 0 0\nx = 0 0 0\n---\nx\n"}, "a bitmap has no hot spot"},
      {{ArtKind::Bitmap, "bitmaps/B.txt", "B 1 1\nx = none\n---\nx\n"}, "a bitmap has no transparent pixels"},
      {{ArtKind::Cursor, "cursors/C.txt", "C 1 1\nx = none\n---\nx\n"}, "a cursor needs \"hotspot X Y\""},
      {{ArtKind::Icon, "icons/OTHER.txt", "I 1 1\nx = none\n---\nx\n"}, "the name I differs from the file name"},
      {{ArtKind::Icon, "icons/I.txt", "I 2 1\nx = none\n---\nx\n"}, "icons/I.txt: I, line 4: row has 1 pixels"},
  };
  for (const Case& c : cases) {
    ArtResources built = buildArtResources({c.source});
    EXPECT_TRUE(built.entries.empty()) << c.message;
    ASSERT_EQ(built.errors.size(), 1u) << c.message;
    // A substring is enough, since the reported error may hold more than the message, such as the
    // file and line.
    EXPECT_NE(built.errors[0].find(c.message), std::string::npos) << built.errors[0];
  }
}

// Entries keep the order of their sources. The colour "1 2 3" becomes 0x010203, and "none" becomes
// CURSOR_TRANSPARENT.
TEST(ArtBuild, GivesEachKindItsResourceType) {
  ArtResources built = buildArtResources({
      {ArtKind::Bitmap, "bitmaps/B.txt", "B 2 1\nx = 1 2 3\n---\nxx\n"},
      {ArtKind::Cursor, "cursors/C.txt", "C 2 1 hotspot 1 0\nx = none\nk = 0 0 0\n---\nxk\n"},
      {ArtKind::Icon, "icons/I.txt", "I 1 1\nx = 9 9 9\n---\nx\n"},
  });
  ASSERT_TRUE(built.errors.empty());
  ASSERT_EQ(built.entries.size(), 3u);
  EXPECT_EQ(built.entries[0].type, RT_BITMAP);
  EXPECT_STREQ(built.entries[0].name, "B");
  // The entry's data is untyped, so the cast has to agree with the resource type.
  const auto* bitmap = static_cast<const BitmapTemplate*>(built.entries[0].data);
  EXPECT_EQ(bitmap->pixels, (std::vector<std::uint32_t>{0x010203, 0x010203}));
  EXPECT_EQ(built.entries[1].type, RT_CURSOR);
  const auto* cursor = static_cast<const CursorTemplate*>(built.entries[1].data);
  EXPECT_EQ(cursor->hotX, 1);
  EXPECT_EQ(cursor->pixels, (std::vector<std::uint32_t>{CURSOR_TRANSPARENT, 0}));
  EXPECT_EQ(built.entries[2].type, RT_ICON);
}

TEST(ToolbarArt, ColourSwatchesShowTheirColour) {
  struct Swatch {
    const char* name;
    std::uint32_t rgb;
  };
  for (Swatch s : {Swatch{"VIHREA", 0x00FF00}, Swatch{"PUNAINEN", 0xFF0000}, Swatch{"VIOLETTI", 0xFF00FF},
                   Swatch{"KELTAINEN", 0xFFFF00}, Swatch{"SININEN", 0x0000FF}, Swatch{"TURKOOSI", 0x00FFFF},
                   Swatch{"VALKOINEN", 0xFFFFFF}, Swatch{"TVIHREA", 0x00FF80}}) {
    const auto* b = findResource<BitmapTemplate>(RT_BITMAP, s.name);
    ASSERT_NE(b, nullptr) << s.name;
    EXPECT_EQ(at(*b, 19, 18), s.rgb) << s.name;
  }
}

// Only the lowest byte is compared for darkness, which orders greys correctly: the face's is 0xC0,
// or 192. The point (20, 4) must stay free of the drawing, as it samples the bare face.
TEST(ToolbarArt, UpLooksRaisedAndDownLooksSunken) {
  const std::pair<const char*, const char*> pairs[] = {
      {"KUUTIO1", "KUUTIO2"},    {"ELLIPSI1", "ELLIPSI2"}, {"PARAAB1", "PARAAB2"},  {"ZSPIR1", "ZSPIR2"},
      {"YSPIR1", "YSPIR2"},      {"KOLMIO1", "KOLMIO2"},   {"MOKKI1", "MOKKI2"},    {"VIIVA", "VIIVA2"},
      {"PISTE1", "PISTE12"},     {"PISTE2", "PISTE22"},    {"PISTE3", "PISTE32"},   {"XKIERTO1", "XKIERTO2"},
      {"YKIERTO1", "YKIERTO2"},  {"ZKIERTO1", "ZKIERTO2"}, {"ZOOMOUT", "ZOOMOUT2"}, {"ZOOMIN", "ZOOMIN2"},
      {"I_MATRIX1", "I_MATRIX2"}};
  const std::uint32_t white = 0xFFFFFF, face = 0xC0C0C0;
  for (auto [upName, downName] : pairs) {
    const auto* up = findResource<BitmapTemplate>(RT_BITMAP, upName);
    const auto* down = findResource<BitmapTemplate>(RT_BITMAP, downName);
    ASSERT_TRUE(up && down) << upName;
    EXPECT_EQ(at(*up, 1, 1), white) << upName << ": light top-left edge";
    EXPECT_LT(at(*up, 36, 35) & 0xFF, face & 0xFF) << upName << ": dark bottom-right edge";
    EXPECT_LT(at(*down, 1, 1) & 0xFF, face & 0xFF) << downName << ": dark top-left edge";
    EXPECT_LT(at(*down, 20, 4) & 0xFF, face & 0xFF) << downName << ": darker face";
    EXPECT_EQ(at(*up, 20, 4), face) << upName;
    // 256 is as many colours as an 8-bit palette holds.
    EXPECT_EQ(colours(up->pixels).size() <= 256, true) << upName;
  }
}

// The sets must be equal, so a cursor lacking black, white or transparent pixels fails just as one
// with an extra colour does.
TEST(OtherArt, CursorsAreMonochromeWithABlackHotSpot) {
  for (const char* name : {"CUR_KUUTIO", "CUR_ELLIPSI", "CUR_PARAABELI", "CUR_SPIRAALI", "CUR_KOLMIO", "CUR_MOKKI"}) {
    const auto* c = findResource<CursorTemplate>(RT_CURSOR, name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(colours(c->pixels), (std::set<std::uint32_t>{0x000000, 0xFFFFFF, CURSOR_TRANSPARENT})) << name;
    EXPECT_EQ(c->pixels[c->hotY * c->width + c->hotX], 0x000000u) << name;
  }
}

TEST(OtherArt, BackgroundAndIconHaveAtMostSixteenColours) {
  const auto* background = findResource<BitmapTemplate>(RT_BITMAP, "TAUSTA");
  const auto* icon = findResource<IconTemplate>(RT_ICON, "IKONI");
  ASSERT_TRUE(background && icon);
  EXPECT_LE(colours(background->pixels).size(), 16u);
  std::set<std::uint32_t> iconColours = colours(icon->pixels);
  // Transparency is a marker and not a colour, so it must not use up one of the sixteen.
  iconColours.erase(CURSOR_TRANSPARENT);
  EXPECT_LE(iconColours.size(), 16u);
}

}  // namespace
