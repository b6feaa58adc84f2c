#include "core/command_ids.h"
#include "host/messages.h"
#include "windows/picture_window.h"

const MDialogEntry pictureWindowMap[] = {
    {host::WM_COMMAND, CMD_MAP, MD_ANY, mapFigures, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_DELETE, MD_ANY, deleteFigures, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, rotateCommand, 0, 0, CMD_ROTATE_X, CMD_ROTATE_Z_BACK, nullptr},
    {host::WM_COMMAND, CMD_RESET_ROTATION, MD_ANY, resetRotation, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, zoomCommand, 0, 0, CMD_ZOOM_IN, CMD_ZOOM_RESET, nullptr},
    {host::WM_COMMAND, CMD_DRAW_NEWEST, MD_ANY, drawNewestFigure, 1, 0, 0, 0, nullptr},
    {host::WM_PAINT, MD_ANY, MD_ANY, paintPictureWindow, 1, 0, 0, 0, nullptr},
    {host::WM_LBUTTONDOWN, MD_ANY, MD_ANY, mouseDown, 1, 0, 0, 0, nullptr},
    {host::WM_MOUSEMOVE, MD_ANY, MD_ANY, mouseMove, 1, 0, 0, 0, nullptr},
    {host::WM_SIZE, MD_ANY, MD_ANY, repaint, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_REPAINT, MD_ANY, repaint, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_GRID, MD_ANY, repaint, 0, 0, 0, 0, nullptr},
    {host::WM_NCLBUTTONDOWN, MD_ANY, MD_ANY, titleBarClick, 1, 0, 0, 0, nullptr},
    {},
};

host::LRESULT KUVAWNDPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogWindowProc(pictureWindowMap, hwnd, message, wParam, lParam);
}
