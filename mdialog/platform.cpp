/*
 * Fills one table with the host's functions and keeps a second, replaceable copy that the
 * framework calls through. The host table is built once and stays constant; the copy starts equal
 * to it on first use. Replacing overwrites the copy in place, so a reference obtained earlier from
 * platform() sees the new functions at its next call.
 */
#include "mdialog/platform.h"

namespace mdialog {
namespace {

Platform makeHostPlatform() {
  // Value initialisation leaves a member that is not assigned below null, so a new member of
  // Platform needs its own line here.
  Platform p{};
  p.GetDlgCtrlID = host::GetDlgCtrlID;
  p.GetScrollPos = host::GetScrollPos;
  p.BeginPaint = host::BeginPaint;
  p.EndPaint = host::EndPaint;
  p.GetDC = host::GetDC;
  p.ReleaseDC = host::ReleaseDC;
  p.DefWindowProc = host::DefWindowProc;
  p.GetClientRect = host::GetClientRect;
  p.GetWindowWord = host::GetWindowWord;
  p.LoadBitmap = host::LoadBitmap;
  p.FindResource = host::FindResource;
  p.LoadResource = host::LoadResource;
  p.LockResource = host::LockResource;
  p.GlobalUnlock = host::GlobalUnlock;
  p.FreeResource = host::FreeResource;
  p.MakeProcInstance = host::MakeProcInstance;
  p.FreeProcInstance = host::FreeProcInstance;
  p.CreateDialogIndirectParam = host::CreateDialogIndirectParam;
  p.DialogBoxIndirectParam = host::DialogBoxIndirectParam;
  p.EndDialog = host::EndDialog;
  p.ShowWindow = host::ShowWindow;
  p.SetFocus = host::SetFocus;
  p.DestroyWindow = host::DestroyWindow;
  p.GetDlgItem = host::GetDlgItem;
  p.SetWindowText = host::SetWindowText;
  p.GetClassInfo = host::GetClassInfo;
  p.RegisterClass = host::RegisterClass;
  p.LoadIcon = host::LoadIcon;
  p.LoadCursor = host::LoadCursor;
  p.CreateWindowEx = host::CreateWindowEx;
  p.LoadAccelerators = host::LoadAccelerators;
  p.GetMessage = host::GetMessage;
  p.GetActiveWindow = host::GetActiveWindow;
  p.TranslateAccelerator = host::TranslateAccelerator;
  p.IsDialogMessage = host::IsDialogMessage;
  p.TranslateMessage = host::TranslateMessage;
  p.DispatchMessage = host::DispatchMessage;
  p.PostQuitMessage = host::PostQuitMessage;
  return p;
}

Platform& current() {
  static Platform table = hostPlatform();
  return table;
}

}  // namespace

const Platform& hostPlatform() {
  static const Platform table = makeHostPlatform();
  return table;
}

const Platform& platform() { return current(); }

Platform setPlatform(const Platform& table) {
  // Copied before the assignment, because current() refers to the very table being overwritten;
  // passing the result back to setPlatform restores it.
  Platform previous = current();
  current() = table;
  return previous;
}

}  // namespace mdialog
