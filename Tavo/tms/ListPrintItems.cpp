/*
 * Builds the item trees that list pages print from: the page root, its columns, a footer or
 * signature bar, and the fonts. A caller picks the paper first, makes a root of that size, and
 * then fills the table's columns, since fitting relies on the widths already being set. Columns
 * come from the grid on screen when there is one and from the caller's fixed set otherwise.
 */
#include "Tavo/tms/ListPrintItems.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <tuple>

// The rectangles are set before the parent takes the item. The result is null when the parent
// refuses it, so callers check before using it.
CControlItem* AddListPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                               const char* valueKind, const CRect& captionRect, const CRect& valueRect)
{
    CControlItem* item = NewCaptionedItem(name, caption, kind, valueKind);
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    return AddedOrDropped(parent, item);
}

// The footer fills the lowest 70 units, inset 100 at each side. On a page 2100 wide and 2970 high
// it runs from 100 to 2000 across and from 2900 to 2970 down, with the date's value starting at
// 1775.
void AddListPrintFooter(CControlItem& root, int width, int height)
{
    CControlItem* bar = AddListPrintItem(root, "bottom_bar", "", "container", "",
                                         CRect(100, height - 70, width - 100, height),
                                         CRect(100, height - 70, width - 100, height));
    // A refused bar has already been deleted, so there is no parent for the two fields.
    if (bar == nullptr)
        return;
    if (CControlItem* lister =
            AddListPrintItem(*bar, "lister", "制表人:", "edit", "string",
                             CRect(100, height - 70, 280, height), CRect(280, height - 70, 505, height))) {
        lister->value = theSession != nullptr ? theSession->employeeName : CString();
        lister->raw_value = lister->value;
    }
    if (CControlItem* date = AddListPrintItem(*bar, "print_date", "打印日期: ", "edit", "date",
                                              CRect(width - 505, height - 70, width - 325, height),
                                              CRect(width - 325, height - 70, width - 100, height))) {
        date->value = GetTodayString().c_str();
        date->raw_value = date->value;
    }
}

// The two texts take the top 50 units of the bar. With left 100 and right 2000, the first spans
// 100 to 500 and the second 1650 to 2050, which is 50 past the bar's right edge.
void AddDispatchSignatureBar(CControlItem& form, int left, int right, int top, int bottom)
{
    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->type = "note";
    bar->db_type = "table";
    bar->value_rc.SetRect(left, top, right, bottom);
    bar->name_rc = bar->value_rc;
    for (const auto& [name, caption, from, to] :
         {std::tuple{"op_name", "制单人：", left, left + 400},
          std::tuple{"driver_name", "送货人：", right - 350, right + 50}}) {
        CControlItem* text = NewCaptionedItem(name, caption, "text", "string");
        text->name_rc.SetRect(from, top, to, top + 50);
        text->value_rc = text->name_rc;
        text->namealign = kAlignTop | kAlignLeft;
        bar->AddChild(text);
    }
    form.AddChild(bar);
}

void SetListPrintFont(CControlItem& item, int size, int weight)
{
    item.name_font_name = "微软雅黑";
    item.value_font_name = "微软雅黑";
    item.name_font_size = size;
    item.value_font_size = size;
    item.name_font_weight = weight;
    item.value_font_weight = weight;
}

// The caller owns the returned root; the owner dialog is only pointed to. Caption and value
// rectangles both cover the whole page.
std::unique_ptr<CControlItem> MakeListPrintPage(const char* name, int width, int height, bool landscape,
                                                CMyDialog* owner)
{
    auto root = std::make_unique<CControlItem>();
    root->name = name;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, width, height);
    root->value_rc.SetRect(0, 0, width, height);
    if (landscape)
        root->fmt |= kLayoutLandscape;
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteGrey16Text;
    root->owner = owner;
    SetListPrintFont(*root, 9, 400);
    return root;
}

// Scales the columns in proportion to their caption widths so that together they fill the table's
// value width exactly.
void FitPrintColumnsToWidth(CControlItem& table)
{
    const int count = table.GetChildCount();
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += table.GetChild(i)->name_rc.Width();
    const int width = table.value_rc.Width();
    // No columns, or widths that add up to nothing, leave the table untouched and avoid a division
    // by zero.
    if (count == 0 || sum <= 0)
        return;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        CControlItem* column = table.GetChild(i);
        // The product is made in 64 bits and rounded down, and the last column takes what is left.
        // Three columns of 100 in a width of 1000 become 333, 333 and 334.
        const int share =
            i + 1 < count ? static_cast<int>(column->name_rc.Width() * static_cast<long long>(width) / sum)
                          : width - used;
        column->name_rc.SetRect(used, column->name_rc.top, used + share, column->name_rc.bottom);
        used += share;
    }
}

// A page without a window is not searched for its list, and a list whose window is no CMyListCtrl
// gives a null grid, which PlaceListPrintColumns accepts.
ListPrintPaper ChooseListPrintPaper(CMyDialog& page, bool landscape)
{
    ListPrintPaper paper;
    paper.shown = page.GetSafeHwnd() != nullptr ? page.FindItem(page.m_mainListName) : nullptr;
    paper.grid = paper.shown != nullptr ? dynamic_cast<CMyListCtrl*>(paper.shown->window) : nullptr;
    // Shown columns wider than the portrait limit turn the paper even when the caller did not ask;
    // without a grid the caller's choice stands.
    paper.landscape =
        landscape || (paper.grid != nullptr && ShownColumnsWidth(*paper.grid) > kPortraitListWidth);
    paper.width = paper.landscape ? 2970 : 2100;
    paper.height = paper.landscape ? 2100 : 2970;
    return paper;
}

std::string ListPrintDepartment()
{
    if (theSession == nullptr)
        return {};
    // The department's title is preferred, and its name serves when the title is empty.
    const CString& title =
        theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
    return platform::Utf8ToGbkString(title.str());
}

// The columns must exist before they are aligned, and fitting comes last in both branches.
// addFixed is called only when there is no grid, and must then hold a callable.
void PlaceListPrintColumns(CMyDialog& page, CControlItem& table, const CControlItem& root, CMyListCtrl* grid,
                           const std::function<void()>& addFixed)
{
    if (grid != nullptr) {
        CopyShownListColumns(table, *grid);
        page.AlignListColumns(&table);
        FitPrintColumnsToPaper(table, root, grid, kSmallestListPrintPoints);
        return;
    }
    addFixed();
    page.AlignListColumns(&table);
    FitPrintColumnsToWidth(table);
}
