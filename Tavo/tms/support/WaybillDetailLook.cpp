#include "Tavo/tms/support/WaybillDetailLook.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include <vector>

void PaintWaybillGoodsGrid(CMyListCtrl& grid, COLORREF unfocusedSelectionText)
{
    grid.SetBkColor(kPaletteCanvas);
    grid.SetTotalBkColor(kPaletteDarkSeaGreenTotalBack);
    grid.SetGridColor(kPaletteGridLine);
    grid.SetSelBkColor(kPaletteGrey206SelectionBack);
    grid.SetSelTextColorNoFocus(unfocusedSelectionText);
    grid.SetHeaderTextColor(kPaletteGrey51HeaderText);
    grid.SetColumnTotal(0, "合计");
}

void WheelListsScrollPage(CWnd& page)
{
    std::vector<HWND> windows{page.GetSafeHwnd()};
    while (!windows.empty()) {
        HWND window = windows.back();
        windows.pop_back();
        for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
            windows.push_back(child);
        if (auto* grid = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(window)))
            grid->SetWheelToParent(true);
    }
}
