// Resources found by name, and the cursors and icons made from them.
#include "host/resources.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

const BitmapTemplate kBitmap{2, 1, {0x112233, 0x445566}};
const CursorTemplate kCursor{2, 2, 1, 1, {0, CURSOR_TRANSPARENT, 0xFFFFFF, 0}};
// A size of 3x3 needs nine pixels and there is one, so this template can be found by name but not
// made into a bitmap.
const BitmapTemplate kBroken{3, 3, {0x000000}};
// The table only points at the templates, and locking a resource hands out that same pointer. Both
// therefore have to live as long as the resources are in use.
const std::vector<ResourceEntry> kTable = {
    {RT_BITMAP, "KUUTIO1", &kBitmap},
    {RT_CURSOR, "CUR_KUUTIO", &kCursor},
    {RT_ICON, "IKONI", &kCursor},
    {RT_BITMAP, "RIKKI", &kBroken},
};

class ResourcesTest : public WindowTest {
 protected:
  // The base class goes first, as it starts the screen. The count it takes is also the one the
  // cursor test compares with.
  void SetUp() override {
    WindowTest::SetUp();
    instance = RegisterResources(&kTable);
  }
  HINSTANCE instance = 0;
};

TEST_F(ResourcesTest, ResourcesAreFoundByNameAndTypeAndLoadedUntilFreed) {
  // The table registered last in SetUp makes its instance the program's own.
  EXPECT_EQ(GetProgramInstance(), instance);
  HRSRC found = FindResource(instance, "kuutio1", MAKEINTRESOURCE(RT_BITMAP));
  ASSERT_NE(found, 0) << "names ignore case";
  EXPECT_EQ(FindResource(instance, "KUUTIO1", MAKEINTRESOURCE(RT_CURSOR)), 0) << "another type";
  EXPECT_EQ(FindResource(0, "KUUTIO1", MAKEINTRESOURCE(RT_BITMAP)), 0) << "not the system's";
  EXPECT_EQ(FindResource(instance, "KUUTIO1", MAKEINTRESOURCE(RT_BITMAP)), found) << "one handle a resource";
  // Loading gives a handle distinct from the one that was found. Only the loaded one can be
  // locked, and after it is freed it locks to null and a second free fails.
  HGLOBAL loaded = LoadResource(instance, found);
  ASSERT_NE(loaded, 0);
  EXPECT_EQ(LockResource(loaded), &kBitmap);
  EXPECT_EQ(LockResource(found), nullptr) << "only a loaded resource locks";
  GlobalUnlock(loaded);
  EXPECT_TRUE(FreeResource(loaded));
  EXPECT_EQ(LockResource(loaded), nullptr);
  EXPECT_FALSE(FreeResource(loaded));
}

TEST_F(ResourcesTest, LoadBitmapMakesABitmapOfTheTemplate) {
  HBITMAP bitmap = LoadBitmap(instance, "KUUTIO1");
  ASSERT_NE(bitmap, 0);
  BITMAP info;
  // GetObject returns the number of bytes it wrote, so the full size of the structure means
  // success.
  ASSERT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 2);
  std::uint32_t pixels[2];
  ASSERT_TRUE(GetBitmapPixels(bitmap, pixels, 2));
  EXPECT_EQ(pixels[1], 0x445566u);
  DeleteObject(bitmap);
  EXPECT_EQ(LoadBitmap(instance, "RIKKI"), 0) << "fewer pixels than its size";
  EXPECT_EQ(LoadBitmap(instance, "PUUTTUU"), 0);
}

TEST_F(ResourcesTest, CursorsFromResourcesLiveUntilDestroyedSystemOnesAlways) {
  // System cursors are shared: asking again gives the same handle, and a program cannot destroy
  // them.
  HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  ASSERT_NE(arrow, 0);
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
  EXPECT_FALSE(DestroyCursor(arrow));
  for (const char* id : {IDC_UPARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEALL, IDC_SIZENS}) {
    EXPECT_NE(LoadCursor(0, id), 0);
  }
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
  HCURSOR own = LoadCursor(instance, "CUR_KUUTIO");
  HICON icon = LoadIcon(instance, "IKONI");
  ASSERT_NE(own, 0);
  ASSERT_NE(icon, 0);
  EXPECT_EQ(LoadCursor(instance, "PUUTTUU"), 0);
  // Icons are counted together with cursors, so the two loaded here add two. The system cursors
  // loaded above add nothing.
  EXPECT_EQ(GetUserCounts().cursors, userBefore.cursors + 2);
  SetCursor(own);
  EXPECT_EQ(screen::ShownCursor(), own);
  EXPECT_TRUE(DestroyCursor(own));
  // Destroying the cursor being shown puts the arrow back, so the screen does not keep a handle
  // that no longer exists.
  EXPECT_EQ(screen::ShownCursor(), arrow) << "a destroyed cursor is not left on screen";
  EXPECT_FALSE(DestroyCursor(own));
  EXPECT_FALSE(DestroyCursor(icon)) << "an icon is not a cursor";
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_EQ(GetUserCounts().cursors, userBefore.cursors);
}

TEST_F(ResourcesTest, TheClipboardKeepsTextWithoutADesktop) {
  SetClipboardText("1,5");
  EXPECT_EQ(GetClipboardText(), "1,5");
}

}  // namespace
}  // namespace windowtest
