#include "Tavo/pss/common/PssPageParts.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>

PssBarUnits MeasurePssBar(CMyDialog& page, int captionMinimum)
{
    return {page.FitLabelWidth(captionMinimum), page.FitDateWidth(100)};
}

CString PssColumnCaption(const char* uiTable, const char* column)
{
    const UITableDef* layout = theTableContainer.FindUITable(uiTable);
    const CControlItem* found = layout != nullptr ? layout->FindColumn(column) : nullptr;
    CString caption = found != nullptr ? found->displayname : CString(column);
    caption += ":";
    return caption;
}

CControlItem* PlacePssBarItem(CMyDialog& page, CControlItem& bar, const char* name, const CString& caption,
                              const char* kind, int length, int& x, int y, int captionWidth, int valueWidth)
{
    CControlItem* item = bar.FindItemSz(name);
    if (item == nullptr) {
        item = bar.AddItem(name, caption, "", "string", kind, length);
        if (item == nullptr)
            return nullptr;
        item->namealign = kAlignRight;
    }
    const int height = kPssBarHeight - 8;
    const int top = y + (kPssBarHeight - height) / 2;
    item->name_rc.SetRect(x, top, x + captionWidth, top + height);
    item->value_rc.SetRect(x + captionWidth, top, x + captionWidth + valueWidth, top + height);
    if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
        item->window->MoveWindow(item->value_rc.left, top, valueWidth, height, TRUE);
    page.MakeItemWindow(item);
    x += captionWidth + valueWidth;
    return item;
}

void MakePssBarWindows(CMyDialog& page, CControlItem& bar)
{
    for (CControlItem* item : bar.GetChildren()) {
        if (!item->type.IsEmpty())
            page.MakeItemWindow(item);
    }
}

void PlacePssFlagCombo(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                       const char* const (*entries)[2], std::size_t count, int& x, int y, int captionWidth,
                       int valueWidth)
{
    CControlItem* combo = bar.FindItemSz(name);
    if (combo == nullptr) {
        combo = bar.AddItem(name, caption, "", "bool", "combo", 1);
        if (combo == nullptr)
            return;
        combo->namealign = kAlignRight;
        // Chosen by code, no blank entry before the first.
        combo->fmt = (combo->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        for (std::size_t n = 0; n < count; ++n)
            (void)combo->AddItem(entries[n][0], entries[n][1], entries[n][0], nullptr, nullptr, 0);
        if (count > 0) {
            combo->default_value = entries[0][0];
            combo->value = entries[0][0];
        }
    }
    (void)PlacePssBarItem(page, bar, name, caption, "combo", 1, x, y, captionWidth, valueWidth);
}

CControlItem* PlacePssList(CRZMainClientSubDlg& page, const char* name, const char* caption,
                           const char* uiTable, int x, int y, UINT flags)
{
    CControlItem* list = page.FindItem(name);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = name;
        list->table_name = page.m_tableName;
        list->ui_table = uiTable;
        list->displayname = caption;
        list->fmt |= flags;
        page.PlaceQueryItem(list, x, y);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, x, y);
    list->name_rc.SetRect(x, y - kPssCaptionRow, x + 110, y);
    return list;
}

int PlacePssToolButtons(CMyDialog& page, int x, int top, std::span<const ToolButtonDef> tools)
{
    constexpr int kPssToolHeight = 24;
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int y = top + (kPssCaptionRow - std::max(h, kPssToolHeight)) / 2;
    const int end = PlaceToolButtons(page, x, y, tools, kPssToolHeight);
    // Each button carries its right as its value.
    for (const ToolButtonDef& tool : tools)
        if (CControlItem* item = page.FindItemById(tool.id); item != nullptr && tool.right != nullptr)
            item->value = tool.right;
    return end == x ? x : end - kToolButtonGap;
}
