/*
 * Builds the page as one tree of items in absolute page coordinates: the title, a band of header
 * cells, the list under it and a bottom bar whose own cells also count from the page's corner. The
 * list copies the dialog's grid and has its columns rescaled to the printed width. Unique pointers
 * hold the root and the list until the caller or the parent takes them over, so an early return or
 * an exception frees them.
 */
#include "Tavo/finance/handover/HandoverPrintLayout.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace
{

// The title's rectangle ends at 190 too, so moving this band means moving the title's lower edge
// with it.
constexpr int kHeaderTop = 190;
constexpr int kHeaderBottom = 260;

CControlItem* AddPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                           const char* valueKind, const CRect& captionRect, const CRect& valueRect,
                           UINT align)
{
    // The printed values are never typed in.
    const UINT fmt = std::string_view(kind) == "edit" ? kFmtReadOnly : 0;
    return AddStatementPrintItem(parent, name, caption, kind, valueKind, captionRect, valueRect, fmt, align);
}

// A cell of caption (180 wide) and value, the value ending where the next cell starts.
CControlItem* AddCell(CControlItem& parent, const HandoverPrintCell& cell, int left, int right, int top,
                      int bottom)
{
    // In portrait a header cell is 316 wide, which leaves 136 for the value after the caption's
    // 180.
    return AddPrintItem(parent, cell.name, cell.caption, "edit", cell.valueKind,
                        CRect(left, top, left + 180, bottom), CRect(left + 180, top, right, bottom),
                        cell.captionAlign);
}

// Takes null as well, so the result of AddPrintItem can be passed straight in.
void SetFixedValue(CControlItem* item, const CString& value)
{
    if (item == nullptr)
        return;
    item->value = value;
    item->raw_value = value;
}

// The widths in proportion to the shown ones, filling the list; the last takes the rest.
void FitColumns(CControlItem& table)
{
    const int count = table.GetChildCount();
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += std::max(0, table.GetChild(i)->name_rc.Width());
    // Nothing to share out; returning here also keeps the division below away from a zero sum.
    if (count == 0 || sum <= 0)
        return;
    const int width = table.value_rc.Width();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        CControlItem* column = table.GetChild(i);
        const int own = std::max(0, column->name_rc.Width());
        // The product is taken in long long so that it can't overflow an int, and the division
        // rounds down. Three columns of 100 on a list 1900 wide get 633, 633 and 634: the last one
        // takes what rounding left.
        const int share =
            i + 1 < count ? static_cast<int>(own * static_cast<long long>(width) / sum) : width - used;
        column->name_rc.SetRect(used, 0, used + share, 0);
        column->value_rc.top = 0;
        column->value_rc.bottom = 0;
        used += share;
    }
}

void AddTable(CMyDialog& dialog, CControlItem& root, const HandoverPrintSheet& sheet,
              const CControlItem* grid, int W, int H)
{
    auto table = std::make_unique<CControlItem>();
    if (grid != nullptr)
        table->CopyFrom(grid);
    // Set after CopyFrom, or the copy would bring back the grid's own name, table and layout.
    table->name = sheet.gridName;
    table->type = "list";
    table->db_type = "table";
    table->table_name = sheet.gridTable;
    table->ui_table = sheet.gridLayout;
    table->displayname = ":";
    table->name_rc.SetRect(100, kHeaderBottom, 100, kHeaderBottom);
    table->value_rc.SetRect(100, kHeaderBottom, W - 100, H - 100);
    CControlItem* printed = table.get();
    if (!root.AddChild(printed))
        return;
    (void)table.release();
    // Aligning comes first because FitColumns shares out the widths that it finds in the columns.
    dialog.AlignListColumns(printed);
    FitColumns(*printed);
}

void AddBottomBar(CControlItem& root, const HandoverPrintSheet& sheet, int W, int H, int a)
{
    CControlItem* bar = AddPrintItem(root, "bottom_bar", "", "container", "", CRect(),
                                     CRect(100, H - 100, W - 100, H - 30), kAlignLeft);
    if (bar == nullptr)
        return;
    const int top = H - 100;
    const int bottom = H - 30;
    // Copies, because the sheet is const and the bar sets both captions to the left whatever the
    // sheet asks for.
    HandoverPrintCell submitter = sheet.submitter;
    HandoverPrintCell receiver = sheet.receiver;
    submitter.captionAlign = kAlignLeft;
    receiver.captionAlign = kAlignLeft;
    (void)AddCell(*bar, submitter, 100, a + 100, top, bottom);
    (void)AddCell(*bar, receiver, a + 100, 2 * a + 100, top, bottom);
    // In portrait, with a at 316, the receiver ends at 732, the lister runs from 777 to 1182 and
    // the print date from 1595 to 2000, the right margin.
    SetFixedValue(AddPrintItem(*bar, "lister", "制表人:", "edit", "string",
                               CRect(2 * a + 145, top, 2 * a + 325, bottom),
                               CRect(2 * a + 325, top, 2 * a + 550, bottom), kAlignLeft),
                  theSession != nullptr ? theSession->employeeName : CString());
    SetFixedValue(AddPrintItem(*bar, "print_date", "打印日期: ", "edit", "string",
                               CRect(W - 505, top, W - 325, bottom), CRect(W - 325, top, W - 100, bottom),
                               kAlignLeft),
                  CString(GetTodayString().c_str()));
}

} // namespace

CControlItem* BuildHandoverPrintLayout(CMyDialog& dialog, const HandoverPrintSheet& sheet,
                                       const CControlItem* grid, int landscape)
{
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    // Portrait gives (2100 - 204) / 6 = 316 and landscape (2970 - 204) / 6 = 461. Six cells from
    // 100 on end at 1996 and 2866, inside the right margin at 2000 and 2870.
    const int a = (width - 204) / 6;
    auto root = std::make_unique<CControlItem>();
    root->name = sheet.pageName;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, width, 0);
    root->value_rc.SetRect(0, 0, width, height);
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteGrey16Text;
    SetCaptionAndValueFace(*root, 9, 400);

    // Only the department's title is converted to GBK; the suffix is appended as it stands.
    // Without a session the suffix is the whole heading.
    std::string heading =
        theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str()) : std::string();
    heading += sheet.titleSuffix;
    if (CControlItem* title = AddPrintItem(*root, "title", heading.c_str(), "text", "string",
                                           CRect(100, 50, width - 100, 190), CRect(), kAlignCenter))
        SetCaptionAndValueFace(*title, 18, 600);

    int left = 100;
    for (const HandoverPrintCell& cell : sheet.header) {
        (void)AddCell(*root, cell, left, left + a, kHeaderTop, kHeaderBottom);
        left += a;
    }
    AddTable(dialog, *root, sheet, grid, width, height);
    AddBottomBar(*root, sheet, width, height, a);
    // The print view keeps the tree after the dialog may be gone.
    root->SetOwner(nullptr);
    return root.release();
}
