/*
 * Builds and runs a report page from its setup: a query bar on top, a sheet with heads, dates and
 * grid below, a print layout, and the dialogs opened from a row. Layout runs again whenever the
 * page is laid out, so its helpers create an item on the first pass and afterwards mostly move it.
 * A query passes through BeforeQuery, AfterQuery and OnAnswer, which share the pending sequence
 * number, period and department, so that the sheet's heads change with the matching reply and not
 * with the bar.
 */
#include "Tavo/finance/reports/ReportPageKit.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/querybar/QueryRowOnPage.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace
{

constexpr int kReportBarRowHeight = 45;
constexpr int kReportPageBarHeight = 32;
constexpr int kReportRowHeight = 26;
constexpr int kReportPrintRowHeight = 70;
constexpr int kReportPrintButtonWidth = 70;
constexpr int kReportPrintButtonHeight = 32;
constexpr const char* kReportFace = "微软雅黑";

// The sheet and the print root share one look.
void StyleReportRoot(CControlItem& root, const CString& name, COLORREF background)
{
    root.name = name;
    root.db_type = "table";
    root.type = "note";
    root.alias = "o";
    root.fmt |= kFmtUpperCase;
    root.namealign = kAlignCenter;
    root.valuealign = kAlignCenter;
    root.bk_color = background;
    root.text_color = kPaletteTitleText;
    root.SetFontSpec(kReportFace, 12, 500, TRUE, FALSE);
    root.SetFontSpec(kReportFace, 9, 400, FALSE, FALSE);
}

// An existing text is returned untouched, so the caption counts only on creation. That lets a page
// change the sub-title later without the next layout putting the first caption back.
CControlItem* FindOrAddReportText(CControlItem& root, const char* name, const CString& caption, bool title)
{
    CControlItem* item = root.FindItemSz(name);
    if (item != nullptr)
        return item;
    item = new CControlItem;
    item->name = name;
    item->type = "text";
    item->displayname = caption;
    item->namealign = kAlignCenter;
    if (title) {
        item->SetFontSpec(kReportFace, 16, 600, TRUE, FALSE);
        item->SetFontSpec(kReportFace, 18, 600, FALSE, FALSE);
    } else {
        item->SetFontSpec(kReportFace, 12, 500, TRUE, FALSE);
    }
    // The root owns the item once it accepts it. A refused item is still owned here and is
    // deleted, and the caller gets whatever the root holds under that name, possibly null.
    if (!root.AddChild(item)) {
        delete item;
        return root.FindItemSz(name);
    }
    return item;
}

// A page without a window is skipped, so layout may run early; the controls are then made by a
// later pass.
void MakeReportWindows(CMyDialog& page, CControlItem* item)
{
    if (item != nullptr && page.GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*item, page, 0);
}

} // namespace

// Runs from the page's constructor, before there is a window, so it only sets members that the
// framework reads later. A null print type becomes an empty string, which is what Print tests to
// choose the built-in layout. The lookup paths are replaced only where the setup gives one, so the
// page's defaults stay otherwise.
void ReportPageKit::Configure(CRZMainClientSubDlg& page) const
{
    page.m_tableName = m_setup.tableName;
    page.m_mainListName = m_setup.listName;
    page.m_apiPaths[kPathMainQuery] = m_setup.queryPath;
    page.m_printType = m_setup.printType != nullptr ? m_setup.printType : "";
    if (m_setup.carrierLookupPath != nullptr)
        page.m_apiPaths[kPathCarrierLookup] = m_setup.carrierLookupPath;
    if (m_setup.driverLookupPath != nullptr)
        page.m_apiPaths[kPathDriverLookup] = m_setup.driverLookupPath;
    page.m_pagingMode = 1;
    page.m_autoQuery = m_setup.autoQuery ? 1 : 0;
    page.m_buttonMargin[0] = m_setup.x0;
    page.m_buttonMargin[1] = m_setup.y0;
    page.m_buttonMargin[2] = 0;
    if (m_setup.tinted) {
        page.m_backgroundColor = kPaletteReportSheetBack;
        page.m_disabledFaceColor = kPaletteReportSheetBack;
        // The framework makes the page's brush again in the new colour.
        page.m_backgroundBrush.DeleteObject();
    }
}

// Works on the grid's live control, so it has to follow the creation of the windows; before that,
// or if the item is not a CMyListCtrl, it does nothing.
void ReportPageKit::ColourGrid(CMyDialog& page) const
{
    CControlItem* grid = page.FindItemIn(m_setup.tableName, m_setup.listName);
    auto* control = grid != nullptr ? dynamic_cast<CMyListCtrl*>(grid->window) : nullptr;
    if (control == nullptr)
        return;
    control->SetBkColor(page.m_backgroundColor);
    control->SetTotalBkColor(kPaletteDarkSeaGreenTotalBack);
    control->SetGridColor(page.m_itemFrameColor);
    control->SetSelTextColorNoFocus(kPaletteBlackUnfocusedSelectionText);
    control->SetSelTextColor(kPaletteSelectionText);
    control->SetSelBkColorNoFocus(kPaletteGrey206UnfocusedSelectionBack);
    control->SetColumnTotal(0, "合计");
    control->SetHeaderTextColor(kPaletteGrey51HeaderText);
    // A paged sheet totals the rows shown and, on a bar of its own below, the whole period from
    // the reply's "sum": one bar for both would show one figure or the other, never both.
    if (control->m_showTotals != 0 && (grid->fmt & kFmtServerTotals) != 0 &&
        control->m_showServerTotals == 0) {
        // The extra bar takes room from the rows, so the scroll bars are laid out again before the
        // repaint. The test for a bar already switched on keeps a second call from repeating this.
        control->m_showServerTotals = 1;
        control->LayoutScrollBars();
        control->Invalidate();
    }
}

// Starts the name lookup that the bar's party fields need. The combined case asks for drivers
// first and carriers second; a page without such a field uses None and sends nothing.
void ReportPageKit::QueryNames(CMyDialog& page) const
{
    switch (m_setup.lookup) {
    case ReportNameLookup::Carrier:
        page.QueryCarrierNameCondition();
        break;
    case ReportNameLookup::Consignor:
        page.QueryConsignorNameCondition();
        break;
    case ReportNameLookup::Customer:
        page.QueryCustomerNameCondition();
        break;
    case ReportNameLookup::Driver:
        page.QueryDriverNameCondition();
        break;
    case ReportNameLookup::DriverThenCarrier:
        page.QueryDriverNameCondition();
        page.QueryCarrierNameCondition();
        break;
    case ReportNameLookup::None:
        break;
    }
}

// Prefers the department's title and falls back to its plain name; without a session the result is
// empty. It serves as the first sub-title of the sheet as well as the default one of the print.
CString ReportPageKit::DepartmentPrintTitle()
{
    if (theSession == nullptr)
        return {};
    const CString& title =
        theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
    return CString(platform::Utf8ToGbkString(title.str()).c_str());
}

// Rounds the free height down to whole rows so that no row is cut at the bottom. With a client
// height of 700, no margin and the grid at 136, the room is 700 - 32 - 136 - 24 = 508, which holds
// 19 rows of 26, so the result is 494.
int ReportPageKit::GridRowsHeight(int clientHeight, int bottomMargin, int gridTop)
{
    const int room = clientHeight - kReportPageBarHeight - bottomMargin - gridTop - 24;
    // A window shorter than the sheet's head gets an empty grid, not an inverted one.
    return room > 0 ? room / kReportRowHeight * kReportRowHeight : 0;
}

// The order matters: the bar is placed, then wrapped if it is too wide, and only then measured,
// because the sheet's top depends on where the wrapped bar ends.
void ReportPageKit::Layout(CRZMainClientSubDlg& page) const
{
    page.TakeClientSizeAsRequested();
    LayoutBar(page);
    // At a large font the bar wraps before 打印; the sheet starts under its last line.
    KeepQueryRowOnThePage(page);
    // Invisible fields and those of the Id kind are left out, since they take no room on the page.
    // The query and clear buttons are found by command id and measured separately.
    int barBottom = 0;
    if (const CControlItem* bar = page.FindItem(page.m_queryContainerName))
        for (const CControlItem* field : bar->GetChildren())
            if (field->visible != 0 && field->type != ControlKind::Id)
                barBottom = std::max(
                    barBottom, static_cast<int>(std::max(field->name_rc.bottom, field->value_rc.bottom)));
    for (const int id : {kCmdQuery, kCmdClearQuery})
        if (const CControlItem* button = page.FindItemById(id))
            barBottom = std::max(barBottom, static_cast<int>(button->name_rc.bottom));
    constexpr int kSheetGap = 6;
    // The sheet starts at least 45 below the bar's top, and lower when the bar has wrapped. With
    // y0 at 10, a bar ending at 40 gives max(55, 46) = 55, and one ending at 72 gives max(55, 78)
    // = 78.
    LayoutSheet(page, std::max(m_setup.y0 + kReportBarRowHeight, barBottom + kSheetGap));
}

// Walks the bar from left to right, with x as the next free position. Fields are looked up by name
// first, so a repeated layout reuses the items and the values the user entered instead of adding
// them twice.
void ReportPageKit::LayoutBar(CRZMainClientSubDlg& page) const
{
    const int width = page.m_requestedWidth;
    const int w = page.FitLabelWidth(70);
    const int y = m_setup.y0;
    const int h = m_setup.barHeight;
    int x = m_setup.x0;

    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        page.AddItem(bar);
    }
    // Has to be read before the date range adds the first children; afterwards the count no longer
    // tells a new bar from an old one, and the form styling would not be applied.
    const bool firstPass = bar->GetChildCount() == 0;
    x += page.AddDateRange(bar, m_setup.dateCaption,
                           m_setup.dateCaptionWidth > 0 ? m_setup.dateCaptionWidth : w,
                           page.FitDateWidth(m_setup.dateWidth), x, y, h, true);
    const UITableDef* captions =
        m_setup.barLayout != nullptr ? theTableContainer.FindUITable(m_setup.barLayout) : nullptr;
    for (const ReportBarField& field : m_setup.fields) {
        // A fixed caption width wins over the fitted one. Otherwise the cut is taken off the label
        // width: with w at 70 and a cut of 20 the caption gets 50.
        const int captionWidth = field.fixedCaption > 0 ? field.fixedCaption : w - field.captionCut;
        if (field.kind == ReportBarField::Department) {
            // When no combo comes back, x stays where it is and the next field takes the place,
            // leaving no gap.
            if (page.AddDepartmentCombo(x, y, captionWidth, field.valueWidth, h, FALSE, FALSE) != nullptr)
                x += captionWidth + field.valueWidth;
            continue;
        }
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        // For a hidden field the control entry holds its value, not a control type. It is given no
        // rectangle and does not move x, and the value is set once, so a later layout does not
        // reset it.
        if (field.kind == ReportBarField::Hidden) {
            if (made) {
                item->db_type = "string";
                item->value = field.control;
                item->default_value = field.control;
            }
        } else if (field.kind == ReportBarField::Column) {
            // The call returns the next free position itself, so x is replaced here, while the
            // other kinds add their widths to it. The captions may be null if the setup names no
            // layout or the layout is not found.
            x = page.ApplyColumnDef(item, captions, field.control, x, y, captionWidth, field.valueWidth, h,
                                    true);
            item->fmt |= field.fmt;
            item->namealign = kAlignRight;
        } else {
            if (made) {
                item->db_type = "string";
                item->type = field.control;
                item->displayname = field.caption;
                item->length = field.length;
                item->fmt |= field.fmt;
                item->namealign = kAlignRight;
                ItemFaceColor(*item) = kPaletteFace;
                if (field.lookupKey != nullptr)
                    item->table_code_item_name = field.lookupKey;
                if (field.lookupName != nullptr)
                    item->table_descr_item_name = field.lookupName;
            }
            // Placed on every pass, unlike the properties above, so the field follows a changed
            // label width or start position.
            item->name_rc.SetRect(x, y, x + captionWidth, y + h);
            item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + field.valueWidth, y + h);
            x += captionWidth + field.valueWidth;
        }
        // The bar takes over a new item it accepts; a refused one still belongs to this loop.
        // Items found in the bar must not be added or deleted here.
        if (made && !bar->AddChild(item))
            delete item;
    }
    if (firstPass)
        page.StyleFormItems(bar);
    // The bar's children join the page before their windows are made, so that the windows come
    // with the page's control ids.
    page.AdoptChildren(bar);
    MakeReportWindows(page, bar);
    page.AddQueryButtons(x + 4, y, h);

    // Aligned to the right edge, independent of the fields: with a width of 1200 and x0 at 10 the
    // button starts at 1200 - 10 - 70 = 1120.
    CControlItem* print = page.AddButtonItem("print_button", "打印", kCmdPrintList,
                                             width - m_setup.x0 - kReportPrintButtonWidth, y,
                                             kReportPrintButtonWidth, kReportPrintButtonHeight);
    MakeReportWindows(page, print);
}

// Stacks the sheet's parts from the given top: sub-title 26 high, title 39, date row 26, then the
// grid at an offset of 91. With a top of 45 the title begins at 71, the dates at 110 and the grid
// at 136.
void ReportPageKit::LayoutSheet(CRZMainClientSubDlg& page, int top) const
{
    const int width = page.m_requestedWidth;
    const int height = page.m_requestedHeight;
    const int x0 = m_setup.x0;
    const int bottom = page.m_buttonMargin[2];
    const int y1 = top;

    CControlItem* sheet = page.FindItem(m_setup.tableName);
    if (sheet == nullptr) {
        sheet = new CControlItem;
        StyleReportRoot(*sheet, m_setup.tableName, page.m_backgroundColor);
        page.AddItem(sheet);
    }
    sheet->name_rc.SetRect(x0, y1, width - x0, y1);
    sheet->value_rc.SetRect(x0, y1, width - x0, height - bottom);
    if (CControlItem* sub = FindOrAddReportText(*sheet, "sub_title", DepartmentPrintTitle(), false))
        sub->name_rc.SetRect(x0, y1, width - x0, y1 + 26);
    if (CControlItem* title = FindOrAddReportText(*sheet, "title", m_setup.sheetTitle, true))
        title->name_rc.SetRect(x0, y1 + 26, width - x0, y1 + 65);
    (void)page.AddDateRange(sheet, "统计日期:", 80, 120, x0, y1 + 65, 26, false);
    if (m_setup.plainSheetDates) {
        for (const auto& [name, flags] :
             {std::pair{"rz_start_date", 0x280U}, std::pair{"rz_stop_date", 0x200U}}) {
            // The type decides which window is made, so it is changed only while the date has
            // none. This is why it happens before the windows are made at the end.
            if (CControlItem* date = sheet->FindItemSz(name); date != nullptr && date->window == nullptr) {
                date->type = "edit";
                date->fmt |= flags;
                date->bk_color = page.m_backgroundColor;
            }
        }
    }

    PlaceSheetGrid(page, *sheet, y1 + 91);
    page.AdoptChildren(sheet);
    MakeReportWindows(page, sheet);
}

// Creates the grid on the first layout that has a window and repositions it on each later one.
// Without a window and without an earlier grid it adds nothing, so callers cannot rely on the grid
// existing after an early layout.
void ReportPageKit::PlaceSheetGrid(CRZMainClientSubDlg& page, CControlItem& sheet, int gridTop) const
{
    const int width = page.m_requestedWidth;
    const int height = page.m_requestedHeight;
    const int x0 = m_setup.x0;
    const int bottom = page.m_buttonMargin[2];
    const int rows = GridRowsHeight(height, bottom, gridTop);
    CControlItem* grid = sheet.FindItemSz(m_setup.listName);
    // The grid is made with its window, so that its columns come with it.
    if (grid == nullptr && page.GetSafeHwnd() != nullptr) {
        grid = new CControlItem;
        grid->name = m_setup.listName;
        grid->type = "list";
        grid->db_type = "table";
        grid->ui_table = m_setup.gridLayout;
        grid->namealign = kAlignLeft;
        grid->fmt |= m_setup.gridFmt;
        grid->grid_color = kPaletteGridLine;
        if (m_setup.gridFontSize > 0)
            grid->name_font_size = m_setup.gridFontSize;
        if (m_setup.gridRowHeight > 0)
            grid->row_height = m_setup.gridRowHeight;
        ItemHeaderColor(*grid) = kPaletteReportHeaderFace;
        // The columns must be in the item before its window is made, because this kind of grid
        // does not get them from the stored layout.
        AddOwnColumns(*grid, x0);
        grid->name_rc.SetRect(x0 + 10, gridTop, x0 + 10, gridTop);
        grid->value_rc.SetRect(x0 + 10, gridTop, width - x0 - 10, gridTop + rows + 25);
        if (!sheet.AddChild(grid)) {
            delete grid;
            grid = nullptr;
        } else {
            // The grid's activations and the dates' edits come with the ids of the page's controls.
            page.AdoptChildren(&sheet);
            // A grid of its own columns is made with the sheet's other windows.
            if (m_setup.ownColumns.empty()) {
                // A grid described by a stored layout gets its window at once, as its columns
                // arrive with it and can be aligned only then.
                page.CreateItem(grid);
                page.AlignListColumns(grid);
            }
            (void)page.GetOrAddTableContainer(*grid);
        }
    }
    if (grid != nullptr) {
        grid->name_rc.SetRect(x0 + 10, gridTop, x0 + 10, gridTop);
        // The box follows the window's size on each pass. For a grid at 136 with 494 of rows it
        // ends at 655, above the 32 kept free at the bottom of a 700 high page, which begin at
        // 668.
        grid->value_rc.SetRect(x0 + 10, gridTop, width - x0 - 10, gridTop + rows + 25);
        page.AddLayoutButtons(grid, true);
        page.AddExcelButtons(grid, 1, gridTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                             page.GetSafeHwnd() != nullptr);
        // Buttons grown at a large font rise above the date row: the title's box ends over them.
        if (CControlItem* title = sheet.FindItemSz("title"))
            for (const CControlItem* item : page.GetItems())
                if (item->table_name == grid->name && IsOneOf(item->type, {"button", "push_button"}) &&
                    item->name_rc.Height() > 0 && item->name_rc.top < title->name_rc.bottom)
                    title->name_rc.bottom = std::max(static_cast<int>(title->name_rc.top) + 1,
                                                     static_cast<int>(item->name_rc.top));
    }
}

// Splits a nominal width of 996, less both margins, into 15 units and gives each column its share.
// The division drops the remainder: with x0 at 10 a unit is 976 / 15 = 65, so two units make 130.
// A column the grid refuses is skipped, and the header height then goes to the next one accepted.
void ReportPageKit::AddOwnColumns(CControlItem& grid, int x0) const
{
    const int unit = (996 - 2 * x0) / 15;
    bool first = true;
    for (const ReportColumn& own : m_setup.ownColumns) {
        CControlItem* column = grid.AddItem(own.name, own.caption, "", own.kind, "edit", 0);
        if (column == nullptr)
            continue;
        column->namealign = kAlignCenter;
        column->valuealign = own.valueAlign;
        column->fmt |= own.fmt;
        // The first caption's height makes the header row.
        column->name_rc.SetRect(0, 0, own.units * unit, first ? 24 : 0);
        first = false;
    }
}

// Must run before the query is sent. It keeps the old sequence number for AfterQuery to compare
// with, and copies the period and department now, because the user may edit the bar before the
// reply arrives.
void ReportPageKit::BeforeQuery(CMyDialog& page)
{
    m_pendingSeq = page.m_querySeq;
    m_pendingStart = page.GetItemValue(page.m_queryContainerName.GetString(), "rz_start_date");
    m_pendingStop = page.GetItemValue(page.m_queryContainerName.GetString(), "rz_stop_date");
    m_pendingDepartment = page.GetItemValue(page.m_queryContainerName.GetString(), "department_id");
}

void ReportPageKit::AfterQuery(CMyDialog& page)
{
    // A query the bar's check refused sends nothing; the sheet keeps the period it shows.
    m_pendingSeq = page.m_querySeq != m_pendingSeq ? page.m_querySeq : 0;
}

bool ReportPageKit::OnAnswer(CMyDialog& page, const CAPPParamItem* reply)
{
    if (reply == nullptr || m_pendingSeq == 0)
        return false;
    // Both the list name and the sequence number must match, so a reply for another list or from
    // an older query leaves the heads alone. If query 8 is pending, a late reply to 7 is ignored.
    // A missing number reads as 0, which cannot match because 0 was ruled out above.
    if (GetParamValue(reply, "tag") != m_setup.listName ||
        std::atoi(GetParamValue(reply, "q_seq").c_str()) != m_pendingSeq)
        return false;
    // Cleared on the first match, so a further reply carrying the same number does not set the
    // heads again.
    m_pendingSeq = 0;
    m_answeredDepartment = m_pendingDepartment;
    for (const auto& [name, value] :
         {std::pair{"rz_start_date", m_pendingStart}, std::pair{"rz_stop_date", m_pendingStop}}) {
        if (CControlItem* date = page.FindItemIn(m_setup.tableName, name)) {
            date->SetValue(value);
            date->ShowValue(value);
        }
    }
    return true;
}

void ReportPageKit::Print(CMyDialog& page) const
{
    // A page with a print type goes through the framework's preview; the others open the print
    // view directly with empty template fields.
    if (!page.m_printType.IsEmpty()) {
        page.PrintPreview(page.m_printType, CString());
        return;
    }
    // Without a print type no stored template can be meant: the built-in layout is printed.
    DialogOpenArgs args;
    args.owner = &page;
    const CSize size = page.FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("print_type", "");
    args.SetField("temp_id", "");
    (void)OpenDialogModal("CPrintViewDlg", args);
}

// Scales the columns in proportion to their present widths until they fill the grid exactly.
// Widths of 100, 200 and 100 in a grid of 1000 become 250, 500 and 250.
void ReportPageKit::FitColumnsToWidth(CControlItem& grid)
{
    // The print lays the fee columns of a head side by side under it: those are what fill the
    // width, and the head spans them.
    std::vector<CControlItem*> leaves;
    for (CControlItem* column : grid.GetChildren()) {
        if (column->GetChildren().empty())
            leaves.push_back(column);
        else
            leaves.insert(leaves.end(), column->GetChildren().begin(), column->GetChildren().end());
    }
    long long sum = 0;
    for (const CControlItem* leaf : leaves)
        sum += std::max(0, leaf->name_rc.Width());
    // Without a positive total there is nothing to share out, and the division below would be by
    // zero.
    if (leaves.empty() || sum <= 0)
        return;
    const int width = grid.value_rc.Width();
    int used = 0;
    for (size_t i = 0; i < leaves.size(); ++i) {
        CControlItem* leaf = leaves[i];
        const int own = std::max(0, leaf->name_rc.Width());
        // The product is formed in 64 bits so that it cannot overflow an int. Shares are rounded
        // down and the last leaf takes what is left: three equal columns in 100 get 33, 33 and 34.
        const int share = i + 1 < leaves.size() ? static_cast<int>(own * static_cast<long long>(width) / sum)
                                                : width - used;
        leaf->name_rc.left = used;
        leaf->name_rc.right = used + share;
        used += share;
    }
    // Heads are set after all leaves have their place, from the left edge of the first child to
    // the right edge of the last.
    for (CControlItem* column : grid.GetChildren()) {
        if (column->GetChildren().empty())
            continue;
        column->name_rc.left = column->GetChildren().front()->name_rc.left;
        column->name_rc.right = column->GetChildren().back()->name_rc.right;
    }
}

// Builds a separate tree for the print, leaving the page's own sheet as it is. The caller owns the
// returned root. An empty title selects the print title of the setup.
CControlItem* ReportPageKit::BuildPrintLayout(CMyDialog& page, int landscape, const CString& subTitle,
                                              const CString& title) const
{
    const int width = landscape != 0 ? 2970 : 2100;
    const int height = landscape != 0 ? 2100 : 2970;
    auto root = std::make_unique<CControlItem>();
    StyleReportRoot(*root, m_setup.tableName, page.m_backgroundColor);
    root->name_rc.SetRect(0, 0, width, height);
    root->value_rc.SetRect(0, 0, width, height);
    if (CControlItem* sub = FindOrAddReportText(*root, "sub_title", subTitle, false))
        sub->name_rc.SetRect(100, 50, width - 100, 120);
    if (CControlItem* head =
            FindOrAddReportText(*root, "title", title.IsEmpty() ? CString(m_setup.printTitle) : title, true))
        head->name_rc.SetRect(100, 120, width - 100, 225);
    (void)page.AddDateRange(root.get(), "统计日期:", 200, 300, 100, 225, 70, false);

    auto grid = std::make_unique<CControlItem>();
    // The copy brings the columns as the page holds them now; the lines below then replace what
    // must differ on paper. If the sheet has no grid yet, the print grid starts without columns.
    if (const CControlItem* shown = page.FindItemIn(m_setup.tableName, m_setup.listName))
        grid->CopyFrom(shown);
    grid->name = m_setup.listName;
    grid->type = "list";
    grid->db_type = "table";
    grid->ui_table = m_setup.gridLayout;
    grid->namealign = kAlignLeft;
    grid->fmt |= kFmtFramed | kFmtTransparent | kFmtListTotals;
    grid->grid_color = kPaletteGridLine;
    grid->row_height = m_setup.printRowHeight > 0 ? m_setup.printRowHeight : kReportPrintRowHeight;
    if (m_setup.printFontSize > 0)
        grid->name_font_size = m_setup.printFontSize;
    for (CControlItem* column : grid->GetChildren()) {
        column->name_rc.top = 0;
        column->name_rc.bottom = 0;
    }
    // Whole rows are reserved here too. Upright, (2970 - 465) / 70 gives 35 rows, 2450 high, and
    // the grid ends at 2816; in landscape it is 23 rows, 1610 high, ending at 1976.
    const int rowsHeight = (height - 465) / kReportPrintRowHeight * kReportPrintRowHeight;
    grid->name_rc.SetRect(100, 295, 100, 295);
    grid->value_rc.SetRect(100, 295, width - 100, rowsHeight + 366);
    CControlItem* printed = grid.get();
    // Ownership passes to the root only when the child is accepted, so the release comes after the
    // call. If it is refused, the unique_ptr still frees the grid and the steps below are skipped.
    if (root->AddChild(grid.get()))
        (void)grid.release();
    else
        printed = nullptr;
    if (printed != nullptr) {
        // Fitting comes last so that its widths are final, and it needs the grid's rectangle,
        // which was set above.
        page.AlignListColumns(printed);
        FitColumnsToWidth(*printed);
    }
    // The print view keeps the tree after the page may be gone: nothing in it points back.
    root->SetOwner(nullptr);
    return root.release();
}

// Returns null for an activation in any control other than the report grid, which the page takes
// as nothing to open.
CRZTable* ReportPageKit::ActivatedRow(CMyDialog& page, int controlId) const
{
    CControlItem* item = page.FindItemById(controlId);
    if (item == nullptr || item->name != m_setup.listName)
        return nullptr;
    return page.GetCurrentRecord(item);
}

// The party field's name serves both as the column read from the row and as the argument passed
// on, so the opened dialog must know it by the same name. A row that stands for one day passes
// that day as both start and stop; other rows use the bar's period.
void ReportPageKit::OpenPartyDrillDown(CMyDialog& page, const CRZTable& row, const char* partyField,
                                       const char* listDialog, bool byRowDate, bool unpaidOnly) const
{
    DialogOpenArgs args = DrillDownArgs(page);
    args.SetField(partyField, row.GetValue(partyField));
    args.mode = unpaidOnly ? kUnpaidFeesOnly : 0;
    if (byRowDate) {
        const CString day = row.GetValue("date");
        args.SetField("rz_start_date", day);
        args.SetField("rz_stop_date", day);
    } else {
        SetBarPeriod(page, args);
    }
    (void)OpenDialogModal(listDialog, args);
}

// The arguments common to the drill-downs: owner, a size fitted to the screen, and the department.
// With no single department chosen the field is left out altogether, not sent as an empty value.
DialogOpenArgs ReportPageKit::DrillDownArgs(CMyDialog& page) const
{
    DialogOpenArgs args;
    args.owner = &page;
    const CSize size = page.FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    const CString department = page.GetItemValue(page.m_queryContainerName.GetString(), "department_id");
    if (IsPositiveIntString(department.str()))
        args.SetField("department_id", department);
    return args;
}

// Passes the dates under the same two names that the day branch of OpenPartyDrillDown uses, so the
// opened dialog reads its period in one way.
void ReportPageKit::SetBarPeriod(CMyDialog& page, DialogOpenArgs& args) const
{
    const CString bar = page.m_queryContainerName;
    args.SetField("rz_start_date", page.GetItemValue(bar.GetString(), "rz_start_date"));
    args.SetField("rz_stop_date", page.GetItemValue(bar.GetString(), "rz_stop_date"));
}
