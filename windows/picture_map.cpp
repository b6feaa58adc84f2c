/*
 * Routes the messages and commands of both picture windows to their handlers: the window procedure
 * passes one shared table to MDialogWindowProc with each message it gets.
 */
#include "core/command_ids.h"
#include "host/messages.h"
#include "windows/picture_window.h"

// Handlers that draw through context->hdc are wrapped in withDC; the empty entry closes the table.
const MDialogEntry pictureWindowMap[] = {
    onCommand(CMD_MAP, mapFigures),
    onCommand(CMD_DELETE, deleteFigures),
    onCommands(CMD_ROTATE_X, CMD_ROTATE_Z_BACK, rotateCommand),
    onCommand(CMD_RESET_ROTATION, resetRotation),
    onCommands(CMD_ZOOM_IN, CMD_ZOOM_RESET, zoomCommand),
    withDC(onCommand(CMD_DRAW_NEWEST, drawNewestFigure)),
    withDC(onMessage(host::WM_PAINT, paintPictureWindow)),
    withDC(onMessage(host::WM_LBUTTONDOWN, mouseDown)),
    withDC(onMessage(host::WM_MOUSEMOVE, mouseMove)),
    onMessage(host::WM_SIZE, repaint),
    onCommand(CMD_REPAINT, repaint),
    onCommand(CMD_GRID, repaint),
    withDC(onMessage(host::WM_NCLBUTTONDOWN, titleBarClick)),
    {},
};

host::LRESULT KUVAWNDPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogWindowProc(pictureWindowMap, hwnd, message, wParam, lParam);
}
