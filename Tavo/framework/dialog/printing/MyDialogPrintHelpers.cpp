// Small helpers of the dialog base for printing and the main window: the paper code of a page
// size, the monitor that shows a window, hiding the caption buttons; and the base's small
// helpers of menus, sums, value kinds and button colours.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Wnd.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cinttypes>
#include <cstdio>

namespace
{

struct PaperSize {
    int width; // tenths of a millimetre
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
    for (CMyButton* button :
         {m_closeButton.get(), m_maximizeButton.get(), m_restoreButton.get(), m_minimizeButton.get()}) {
        if (button && button->GetSafeHwnd())
            button->ShowWindow(SW_HIDE);
    }
}

void CMyDialog::ShowMenuAt(int x, int y, int menuId)
{
    CMenu menu;
    if (!menu.LoadMenu(static_cast<UINT>(menuId)))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        (void)popup->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, this);
}

CSize WorkAreaSize()
{
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    return CSize(work.right - work.left, work.bottom - work.top);
}

void FillValueTypes(CAPPParamItem* record)
{
    if (record == nullptr)
        return;
    const CControlItem* table = theTableContainer.FindTable(record->name);
    if (table == nullptr)
        return;
    for (const auto& field : record->children) {
        if (!field->type.empty())
            continue;
        if (const CControlItem* column = table->FindItemSz(field->name.c_str()))
            field->type = column->db_type.str();
    }
}

void CMyDialog::SumItemsInto(CControlItem* target)
{
    if (target == nullptr)
        return;
    constexpr int kDecimals = 2;
    INT64 sum = 0;
    for (const CControlItem* part : target->GetChildren()) {
        const CControlItem* item = FindFormItem(part->name);
        if (item == nullptr)
            continue;
        INT64 value = 0;
        if (!ParseFixedPointChecked(item->GetValue().str().c_str(), kDecimals, value) ||
            !FixedCheckedAdd(sum, value, sum))
            return; // a sum that would wrap is no sum at all
    }
    const INT64 whole = sum / 100;
    const INT64 cents = sum % 100;
    char text[32];
    std::snprintf(text, sizeof(text), "%s%" PRId64 ".%02" PRId64, sum < 0 && whole == 0 ? "-" : "", whole,
                  cents < 0 ? -cents : cents);
    target->SetValue(text);
}

void CMyDialog::SetButtonGreyScheme(int id)
{
    const CControlItem* item = FindItemById(id);
    auto* button = item != nullptr ? dynamic_cast<CMyButton*>(item->window) : nullptr;
    if (button == nullptr)
        return;
    button->m_backColor = kPaletteGrey214Back;
    button->m_faceColors[0] = kPaletteSteelBlueFace;
    for (int entry = 1; entry <= 5; ++entry)
        button->m_faceColors[entry] = kPaletteDarkSlateBlue2Face;
    for (int entry = 6; entry <= 8; ++entry)
        button->m_faceColors[entry] = kPaletteRosyBrownFace;
    for (COLORREF& color : button->m_textColors)
        color = kPaletteWhiteButtonText;
    if (button->GetSafeHwnd() != nullptr)
        button->Invalidate();
}
