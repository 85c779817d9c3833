#include "Tavo/pss/common/PssPageParts.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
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
    // The box 8 px lower than the row, centred in it.
    return PlaceQueryBarItem(page, bar, name, caption, kind, length, x, captionWidth, valueWidth, y + 4,
                             kPssBarHeight - 8);
}

void MakePssBarWindows(CMyDialog& page, CControlItem& bar)
{
    for (CControlItem* item : bar.GetChildren()) {
        if (!item->type.IsEmpty())
            page.MakeItemWindow(item);
    }
}

CControlItem* PlacePssStateCombo(CMyDialog& page, CControlItem& bar, const char* name,
                                 const char* constantType, unsigned flags, int length, int& x, int y,
                                 int captionWidth, int valueWidth)
{
    if (bar.FindItemSz(name) == nullptr) {
        CControlItem* state = bar.AddItem(name, "状态:", "", "string", "combo", length);
        if (state == nullptr)
            return nullptr;
        state->namealign = kAlignRight;
        SetConstantLookup(state, constantType, flags);
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    return PlacePssBarItem(page, bar, name, "状态:", "combo", length, x, y, captionWidth, valueWidth);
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

CControlItem* LayoutPssOrderForm(CRZMainClientSubDlg& page, const ListPageDef& def, const PssOrderForm& form,
                                 unsigned stateFlags, int exportTemplate)
{
    const PssBarUnits units = MeasurePssBar(page, 80);
    CControlItem* bar = ListQueryBar(page);
    const int rowHeight = kPssBarHeight - 8;
    int x = form.left + page.AddDateRange(bar, form.dateCaption, units.caption, units.value, form.left,
                                          kPssBarTop + 4, rowHeight, false);
    PlaceQueryFields(page, *bar, form.fields, x, units.caption, units.value, kPssBarTop + 4, rowHeight);
    (void)PlacePssStateCombo(page, *bar, form.stateName, form.stateType, stateFlags, form.stateLength, x,
                             kPssBarTop, units.caption / 2, units.value - form.stateValueLess);
    MakePssBarWindows(page, *bar);
    page.AddQueryButtons(x + 8, kPssBarTop, kPssBarHeight);

    CControlItem* list = PlaceQueryList(page, def.mainList, form.listCaption, def.uiTable, form.listFlags,
                                        form.left, form.listTop);
    page.AddLayoutButtons(list, true);
    if (exportTemplate != 0)
        page.AddExcelButtons(list, 1, form.listTop, 0, kCmdExportWorkbook, exportTemplate, 0,
                             page.GetSafeHwnd() != nullptr);
    if (list != nullptr) {
        (void)PlacePssToolButtons(page, list->name_rc.right + 10, form.listTop - kPssCaptionRow, def.tools);
        // At a large font on a narrow screen the whole tool row runs under 导出EXCEL.
        KeepExcelButtonsClearOfTools(page, *list, def.tools);
    }
    return list;
}
