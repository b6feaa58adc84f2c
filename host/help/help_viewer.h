// The help viewer: a window of the host's own showing a help file
// (help_file.h) page by page. It opens at the contents page; links lead to
// other pages, "Sisällys" goes back to the contents and "Takaisin" to the
// page before. Pages scroll with the scroll bar on the right, the mouse
// wheel (three lines a notch), the arrow keys, Page Up and Page Down, Home
// and End. On the host the program was
// written for the viewer was a program of its own, so the program's
// accelerator tables never take its keys (TranslateAccelerator skips it).
#pragma once

#include <cstddef>
#include <string>

#include "host/help/help_file.h"
#include "host/help/help_layout.h"
#include "host/types.h"

namespace host::dialog {

void RegisterHelpViewerClass();
bool IsHelpViewerWindow(HWND hwnd);

// Shows document (read from the file called name) at page, opening the
// viewer or bringing it forward; a viewer already on that file keeps its
// way back. False when the window cannot be made.
bool ShowHelp(const std::string& name, HelpDocument document, std::size_t page);
// What the open viewer shows: its window (0 when closed), page and
// scroll position.
HWND HelpViewerWindow();
std::size_t ShownHelpPage();
int ShownHelpScroll();
void CloseHelpViewer();

// What the viewer needs of its pages to draw them.
struct HelpView {
  const HelpLayout* layout = nullptr;
  int scroll = 0;
};
inline constexpr int kHelpButtonStrip = 30;  // the strip of buttons above the page
inline constexpr int kHelpScrollBar = 16;    // the scroll bar's width
void PaintHelpView(HDC dc, const RECT& client, const HelpView& view);
// The scroll bar's thumb for a page of contentHeight shown in a track.
RECT HelpThumb(const RECT& track, int scroll, int contentHeight);
HelpFonts HelpViewerFonts();

}  // namespace host::dialog
