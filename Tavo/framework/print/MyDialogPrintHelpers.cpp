// Small helpers of the dialog base for printing and the main window: the paper code of a page
// size, the monitor that shows a window, and hiding the caption buttons.

#include "Tavo/controls/MyButton.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/Wnd.h"

namespace
{

struct PaperSize {
    int width;  // tenths of a millimetre
    int height;
    int code;
};

// The first row that matches wins; only the orientations listed match.
constexpr PaperSize kPaperSizes[] = {
    {1397, 2159, 6},  {1842, 2667, 7},  {2159, 2794, 1},  {2159, 3556, 5},  {2794, 4318, 3},
    {4318, 2794, 4},  {2970, 4200, 8},  {4200, 2970, 8},  {2100, 2970, 9},  {2970, 2100, 9},
    {1480, 2100, 11}, {2100, 1480, 11}, {2500, 3540, 12}, {3540, 2500, 12}, {1820, 2570, 13},
    {2570, 1820, 13}, {984, 2254, 19},  {1048, 2413, 20}, {2150, 2750, 15}, {2159, 3302, 14},
    {2540, 3556, 16},
};

// The printer driver's code of a size of its own.
constexpr int kUserDefinedPaper = 256;

} // namespace

int PaperSizeCode(int width, int height)
{
    for (const PaperSize& paper : kPaperSizes) {
        if (paper.width == width && paper.height == height)
            return paper.code;
    }
    return kUserDefinedPaper;
}

void GetMonitorSize(HWND window, int& width, int& height)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const HMONITOR monitor = MonitorFromPoint(POINT{rect.left, rect.top}, MONITOR_DEFAULTTONEAREST);
    if (monitor && GetMonitorInfo(monitor, &info)) {
        // The whole monitor: the tool tip may cover the taskbar.
        width = info.rcMonitor.right - info.rcMonitor.left;
        height = info.rcMonitor.bottom - info.rcMonitor.top;
        return;
    }
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    width = work.right - work.left;
    height = work.bottom - work.top;
}

void CMyDialog::HideCaptionButtons()
{
    for (CMyButton* button : {m_closeButton.get(), m_maximizeButton.get(), m_restoreButton.get(),
                              m_minimizeButton.get()}) {
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_HIDE);
    }
}
