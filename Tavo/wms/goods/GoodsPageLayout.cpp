#include "Tavo/wms/goods/GoodsPageLayout.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/QueryBarItems.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

GoodsBarWidths MeasureGoodsBar(CMyDialog& page)
{
    const int label = page.FitLabelWidth(70);
    const int value = page.FitDateWidth(100);
    return {label, value};
}

CControlItem* PlaceGoodsBarItem(CMyDialog& page, CControlItem& bar, const char* name, const CString& caption,
                                const char* kind, int length, int& x, int labelWidth, int valueWidth)
{
    CControlItem* item = bar.FindItemSz(name);
    if (item == nullptr) {
        item = bar.AddItem(name, caption, "", "string", kind, length);
        if (item == nullptr)
            return nullptr;
        item->namealign = kAlignRight;
    }
    const int y = kGoodsBarTop;
    item->name_rc.SetRect(x, y, x + labelWidth, y + kGoodsBarHeight);
    item->value_rc.SetRect(x + labelWidth, y, x + labelWidth + valueWidth, y + kGoodsBarHeight);
    if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
        item->window->MoveWindow(item->value_rc.left, y, valueWidth, kGoodsBarHeight, TRUE);
    page.MakeItemWindow(item);
    x += labelWidth + valueWidth;
    return item;
}

CControlItem* PlaceGoodsList(CRZMainClientSubDlg& page, const char* name, const char* caption,
                             const char* uiTable, const char* alias, int x, int y, bool ticks)
{
    // Page default columns, and a tick box in every row where the page acts on several.
    return PlaceQueryList(page, name, caption, uiTable, ticks ? 0x100u | 0x20u : 0x100u, x, y, alias);
}

int PlaceGoodsToolButtons(CMyDialog& page, int x, int top, std::span<const ToolButtonDef> tools)
{
    constexpr int kGoodsToolSpacing = 8;
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int y = top + (kGoodsCaptionRow - std::max(h, 22)) / 2;
    return PlaceToolButtons(page, x, y, tools, 22, kGoodsToolSpacing);
}
