/*
 * Builds what the warehouse report pages have in common, on screen and on paper. Configure stores
 * a page's names, colours and margins in its members, and the later steps find the query bar,
 * sheet and grid through them. AddQueryBar and StyleGrid serve the dialog's start, while
 * LayoutScreen can run again on each layout because it looks up the sheet and grid before making
 * them. For paper, BuildPrintSheet makes a separate sheet with a copy of the shown grid, and the
 * fitting methods adjust its columns.
 */
#include "Tavo/wms/reports/WarehouseReportKit.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr UINT kReportLandscapeFlag = kLayoutLandscape;
constexpr UINT kReportTitleAlign = kAlignMiddle | kAlignCenter;
constexpr UINT kReportDisplayOnly = kFmtTransparent | kFmtReadOnly;
constexpr UINT kReportBarComboFlags = kFmtUnscaled | kFmtFramed | kFmtReadOnly;
constexpr UINT kReportCustomerFlags = 0x1001;
// Also passed to the query buttons, so that they take the same height as the bar's items.
constexpr int kReportBarHeight = 40;
constexpr int kReportPrintButtonWidth = 80;
constexpr int kReportPrintButtonHeight = 32;
constexpr const char* kReportFace = "微软雅黑";
constexpr const char* kReportYearMissing = "您还没有选择年份，请选择年份后在查询！";

// The text a printed column shows for a row of the screen grid: the grid's cell where the grid
// has the column, else the row's record.
CString ReportCellText(CMyListCtrl& rows, const CControlItem& column, int rowId)
{
    // Takes a row id, not a position, so callers convert with GetRowId first. The cell is found by
    // column name because the layout's column order need not be the grid's.
    if (const ColumnInfo* cell = rows.FindColumnByName(column.name))
        return rows.GetItemText(rowId, cell->m_index);
    const CRZTable* record = rows.GetItemData(rowId);
    return record != nullptr ? record->GetValue(column.name) : CString();
}

// A sheet of layout columns prints only those its rows fill: the layout is the WMS order list's,
// and the rows of a report fill few of its columns (the storage fee rows carry no order's 单号).
// Before the first query the sheet keeps every column; the row number stays.
void DropColumnsNoRowFills(CControlItem& grid, CMyListCtrl* rows)
{
    if (rows == nullptr || rows->GetItemCount() == 0)
        return;
    // Runs backwards, so that removing a column does not shift the ones still to be checked.
    for (int i = grid.GetChildCount() - 1; i >= 0; --i) {
        CControlItem* column = grid.GetChild(i);
        if (column->name == "seq" || column->name == "sequence")
            continue;
        bool filled = false;
        // Stops at the first row with text; one filled cell is enough to keep the column.
        for (int pos = 0; pos < rows->GetItemCount() && !filled; ++pos)
            filled = !ReportCellText(*rows, *column, rows->GetRowId(pos)).IsEmpty();
        if (filled)
            continue;
        // The column is detached before it is freed, so the grid is not left with a pointer to a
        // deleted item.
        grid.RemoveChild(column);
        delete column;
    }
}

void MakeReportItemWindows(CMyDialog& page, CControlItem* item)
{
    // Does nothing for an item that already has its window, or while the page has none. That lets
    // the layout code call it on each pass.
    if (item != nullptr && item->window == nullptr && page.GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*item, page, 0);
}

CControlItem* AddReportBarItem(CControlItem& bar, const char* name, const char* caption, UINT fmt, int length)
{
    CControlItem* item = bar.AddItem(name, caption, "", "string", "combo", length);
    if (item == nullptr)
        return nullptr;
    // The flags are added to those AddItem has set, whereas the caption's alignment is replaced.
    item->fmt |= fmt;
    item->namealign = kAlignRight;
    return item;
}

void AddReportEntries(CControlItem& combo, int first, int count, int step, const char* format)
{
    // With first 2024, count 5 and step -1 the entries run from 2024 down to 2020.
    for (int i = 0; i < count; ++i) {
        CString text;
        text.Format(format, first + i * step);
        (void)combo.AddItem(text.GetString(), text.GetString(), text.GetString(), nullptr, nullptr, 0);
    }
}

void PlaceReportBarItem(CControlItem* item, int x, int y, int captionWidth, int valueWidth)
{
    if (item == nullptr)
        return;
    // Caption and value share an edge: x 170 with widths 50 and 110 puts the caption at 170 to 220
    // and the value at 220 to 330.
    item->name_rc.SetRect(x, y, x + captionWidth, y + kReportBarHeight);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + kReportBarHeight);
}

} // namespace

void WarehouseReportKit::Configure(CMyDialog& page, COLORREF background, int left, int top, int bottom,
                                   const char* tableName, const char* queryPath)
{
    page.m_backgroundColor = background;
    page.m_disabledFaceColor = background;
    // The earlier brush is released first, because the member can hold only one handle and the old
    // one would otherwise be in the way of the new.
    page.m_backgroundBrush.DeleteObject();
    page.m_backgroundBrush.CreateSolidBrush(background);
    page.m_buttonMargin[0] = left;
    page.m_buttonMargin[1] = top;
    page.m_buttonMargin[2] = bottom;
    page.m_printType = kPrintType;
    page.m_tableName = tableName;
    // A null path becomes an empty text, as a string cannot be assigned from a null pointer.
    page.m_apiPaths[kPathMainQuery] = queryPath != nullptr ? queryPath : "";
}

void WarehouseReportKit::AddQueryBar(CMyDialog& page, const WarehouseReportBar& at)
{
    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    // Remembers whether the bar was made here: only then is it styled at the end, and a bar that
    // already existed keeps its look.
    const bool made = bar == nullptr;
    if (made) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        page.AddItem(bar);
    }
    SYSTEMTIME now{};
    GetLocalTime(&now);
    int x = at.x;
    // Each item is looked up before it is added. One that is already there keeps its entries and
    // value and is only placed again.
    if (bar->FindItemSz(at.yearName) == nullptr) {
        if (CControlItem* year = AddReportBarItem(*bar, at.yearName, "年份:", kReportBarComboFlags, 0)) {
            // Offers the current year and the four before it, with the current one as the default.
            AddReportEntries(*year, now.wYear, 5, -1, "%d");
            year->value.Format("%d", now.wYear);
            year->default_value = year->value;
        }
    }
    PlaceReportBarItem(bar->FindItemSz(at.yearName), x, at.y, 50, 110);
    // The caption and value take 50 + 110 = 160. From x 10 the month starts at 170 and the
    // customer part follows from 330.
    x += 160;
    if (bar->FindItemSz("month") == nullptr) {
        if (CControlItem* month = AddReportBarItem(*bar, "month", "月份:", kReportBarComboFlags, 0)) {
            AddReportEntries(*month, 1, 12, 1, at.monthFormat);
            month->value.Format("%02d", now.wMonth);
            month->default_value = month->value;
        }
    }
    PlaceReportBarItem(bar->FindItemSz("month"), x, at.y, 50, 110);
    x += 160;
    // A customer's own account has no choice of customer: the query names its own.
    if (DialogEnvironment().GetUserType() != "custom") {
        // The item is fetched into a variable so that a found and a newly made one are placed by
        // the same call; a failed add leaves null, which the placing accepts.
        CControlItem* customer = bar->FindItemSz("customer_name");
        if (customer == nullptr) {
            customer = AddReportBarItem(*bar, "customer_name", "客户名称:", kReportCustomerFlags, 64);
            if (customer != nullptr) {
                // The choices come from this table, with its id as the code and its name as the
                // description.
                customer->table_name = "RZ_CUSTOMER";
                customer->table_code_item_name = "id";
                customer->table_descr_item_name = "name";
            }
        }
        PlaceReportBarItem(customer, x + 8, at.y, 70, 200);
        // Adds the 8 before the item, its 70 + 200 and another 8 after it: from 330 the buttons
        // start at 616, or at 346 when there is no customer item.
        x += 8 + 270 + 8;
    } else {
        x += 16;
    }
    if (made)
        page.StyleFormItems(bar);
    // Comes after the items are added, so that the new ones are included. The buttons follow last
    // because their x depends on which items the bar has.
    page.AdoptChildren(bar);
    page.AddQueryButtons(x, at.y, kReportBarHeight);
}

void WarehouseReportKit::StyleGrid(CMyDialog& page)
{
    // The bar's combos show their defaults (this year, this month) once their windows exist.
    if (CControlItem* bar = page.FindItem(page.m_queryContainerName)) {
        for (CControlItem* item : bar->GetChildren()) {
            // Items with an empty value, such as a customer not yet chosen, are left alone.
            if (item->type != ControlKind::Combo || item->value.IsEmpty())
                continue;
            item->ShowValue(CString(item->value));
            // A box whose entries are not loaded yet selects none: the number is its text.
            if (auto* box = dynamic_cast<CMyComboBox*>(item->window);
                box != nullptr && box->GetText().IsEmpty())
                box->SetWindowText(item->value);
        }
    }
    CControlItem* grid = page.FindItemIn(page.m_tableName.GetString(), page.m_mainListName.GetString());
    auto* control = grid != nullptr ? dynamic_cast<CMyListCtrl*>(grid->window) : nullptr;
    // Without a grid window there is nothing to colour. The combos above have been handled by
    // then, so they do not depend on the grid.
    if (control == nullptr)
        return;
    CControlItem* sheet = page.FindItem(page.m_tableName);
    // The grid takes the sheet's own background so that the two look like one surface; the palette
    // colour stands in when there is no sheet.
    control->SetBkColor(sheet != nullptr ? static_cast<COLORREF>(sheet->bk_color) : kPaletteReportSheetBack);
    control->SetTotalBkColor(kPaletteDarkSeaGreenTotalBack);
    control->SetGridColor(page.m_itemFrameColor);
    control->SetSelTextColorNoFocus(kPaletteBlackUnfocusedSelectionText);
    control->SetSelTextColor(kPaletteSelectionText);
    control->SetSelBkColorNoFocus(kPaletteGrey206UnfocusedSelectionBack);
    control->SetColumnTotal(0, "合计");
    control->SetHeaderTextColor(kPaletteGrey51HeaderText);
}

// A page without the year item passes, since there is nothing to choose. False is returned only
// after the warning has been shown, so a caller needs no message of its own.
bool WarehouseReportKit::CheckYear(CMyDialog& page, const char* yearName)
{
    const CControlItem* year = page.FindItemIn(page.m_queryContainerName.GetString(), yearName);
    if (year == nullptr || !year->GetValue().IsEmpty())
        return true;
    page.ShowWarning(kReportYearMissing);
    return false;
}

void WarehouseReportKit::Preview(CMyDialog& page)
{
    // Uses the page's m_printType, which Configure sets to kPrintType. A page that changes the
    // member afterwards previews with its own type, while PrintWithTemplate stays with kPrintType.
    page.PrintPreview(page.m_printType, CString());
}

void WarehouseReportKit::PrintWithTemplate(CMyDialog& page)
{
    (void)page.PrintWithTemplate(kPrintType, 1, CString());
}

CControlItem* WarehouseReportKit::LayoutScreen(CMyDialog& page, const CString& title,
                                               const WarehouseReportGrid& names,
                                               const WarehouseReportScreen& at)
{
    // Before the window exists the requested size stands in for the client area, so items already
    // get sensible positions.
    CRect client(0, 0, page.m_requestedWidth, page.m_requestedHeight);
    if (page.GetSafeHwnd() != nullptr)
        page.GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    const int left = page.m_buttonMargin[0];

    // The button is set from the right edge: with a width of 1000 and a margin of 10 it starts at
    // 1000 - 10 - 80 = 910.
    CControlItem* print =
        page.AddButtonItem("print_button", "打印", kCmdPrintList, width - left - kReportPrintButtonWidth,
                           at.buttonY, kReportPrintButtonWidth, kReportPrintButtonHeight);
    MakeReportItemWindows(page, print);

    const int y0 = at.sheetY;
    CControlItem* sheet = page.FindItem(page.m_tableName);
    // The sheet is made on the first pass only; later passes find it by name and just move it.
    if (sheet == nullptr) {
        sheet = NewSheet(page, page.m_tableName.GetString(), 0);
        page.AddItem(sheet);
    }
    sheet->name_rc.SetRect(left, y0, width, 0);
    sheet->value_rc.SetRect(left, y0, width - left, height);
    const int x = left + 10;
    // For a sheet at y 50 the title takes 78 to 106, the warehouse row 106 to 134, and the grid
    // starts at 134.
    if (CControlItem* head = SheetTitle(*sheet, title))
        head->name_rc.SetRect(x, y0 + 28, width - x, y0 + 56);
    const int y1 = y0 + 56;
    if (CControlItem* warehouse = SheetWarehouse(page, *sheet)) {
        warehouse->name_rc.SetRect(x, y1, x + 60, y1 + 28);
        warehouse->value_rc.SetRect(x + 60, y1, x + 180, y1 + 28);
    }
    CControlItem* grid = sheet->FindItemSz(names.listName);
    // The grid is made with its window, so that its columns come with it.
    if (grid == nullptr && page.GetSafeHwnd() != nullptr) {
        grid = NewGrid(page, names);
        // A grid the sheet does not accept still belongs to this method and has to be freed here.
        if (!sheet->AddChild(grid)) {
            delete grid;
            return nullptr;
        }
        // The page's extra columns go in before CreateItem, so that the window is built with them.
        if (names.addOwnColumns != nullptr)
            names.addOwnColumns(*grid);
        page.AdoptChildren(sheet);
        // StyleGrid finds the grid through this name, so it has to match the grid that was really
        // made.
        page.m_mainListName = names.listName;
        page.CreateItem(grid);
        page.AlignListColumns(grid);
        (void)page.GetOrAddTableContainer(*grid);
    }
    // Runs for a new and an existing grid alike, so a resized window moves the grid. The bottom
    // edge leaves gridBelow free under it.
    if (grid != nullptr) {
        grid->name_rc.SetRect(x, y1 + 28, x, y1 + 28);
        grid->value_rc.SetRect(x, y1 + 28, width - x, height - at.gridBelow);
        page.AddLayoutButtons(grid, true);
        page.AddExcelButtons(grid, 1, y1 + 28, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                             page.GetSafeHwnd() != nullptr);
    }
    // The title and warehouse items may have been added on this pass, so the children are adopted
    // again before windows are made.
    page.AdoptChildren(sheet);
    MakeReportItemWindows(page, sheet);
    // Null when the grid does not exist and the page has no window yet; a caller that uses the
    // result has to check it.
    return grid;
}

// The caller owns the returned sheet until it hands it to a page or a smart pointer.
CControlItem* WarehouseReportKit::NewSheet(CMyDialog& page, const char* name, int landscape)
{
    auto* sheet = new CControlItem;
    sheet->name = name;
    sheet->db_type = "table";
    sheet->type = "note";
    sheet->alias = "j";
    // Any landscape value other than 0 counts as landscape.
    sheet->fmt |= kLayoutPaging | (landscape != 0 ? kReportLandscapeFlag : 0U);
    sheet->bk_color = kPaletteReportSheetBack;
    sheet->namealign = kAlignCenter;
    sheet->valuealign = kAlignCenter;
    sheet->SetFontSpec(kReportFace, 12, 500, TRUE, FALSE);
    sheet->SetFontSpec(kReportFace, 9, 400, FALSE, FALSE);
    sheet->SetOwner(&page);
    // Changes the page as well as the sheet: SheetWarehouse takes its background from this member,
    // so calling it after NewSheet makes the warehouse box match the sheet.
    page.m_disabledFaceColor = kPaletteReportSheetBack;
    return sheet;
}

CControlItem* WarehouseReportKit::SheetSubTitle(CControlItem& sheet)
{
    // A sheet that already has the item gets it back unchanged, so repeated calls add no second
    // one.
    if (CControlItem* found = sheet.FindItemSz("sub_title"))
        return found;
    CControlItem* item = sheet.AddItem("sub_title", DepartmentTitle().GetString(), "0", "", "text", 0);
    if (item == nullptr)
        return nullptr;
    item->default_value = "0";
    item->namealign = kAlignCenter;
    item->SetFontSpec(kReportFace, 12, 500, TRUE, FALSE);
    return item;
}

CControlItem* WarehouseReportKit::SheetTitle(CControlItem& sheet, const CString& title)
{
    // An existing title is returned as it is, so another text passed on a later call has no
    // effect.
    if (CControlItem* found = sheet.FindItemSz("title"))
        return found;
    CControlItem* item = sheet.AddItem("title", title.GetString(), "", "", "text", 0);
    if (item == nullptr)
        return nullptr;
    item->namealign = kReportTitleAlign;
    item->SetFontSpec(kReportFace, 16, 600, TRUE, FALSE);
    item->SetFontSpec(kReportFace, 18, 600, FALSE, FALSE);
    return item;
}

CControlItem* WarehouseReportKit::SheetWarehouse(CMyDialog& page, CControlItem& sheet)
{
    if (CControlItem* found = sheet.FindItemSz("warehouse_name"))
        return found;
    CControlItem* item = sheet.AddItem("warehouse_name", "仓库:", "", "string", "edit", 0);
    if (item == nullptr)
        return nullptr;
    // The name is shown for information only, so the box is made read-only and transparent.
    item->fmt |= kReportDisplayOnly;
    item->namealign = kAlignLeft;
    item->bk_color = page.m_disabledFaceColor;
    // Read once, when the item is made. A later call returns the existing item and does not look
    // the name up again.
    item->default_value = CurrentWarehouseName();
    item->value = item->default_value;
    return item;
}

CControlItem* WarehouseReportKit::NewGrid(CMyDialog& page, const WarehouseReportGrid& names)
{
    // A missing ui table is passed on as an empty text, not as null.
    auto* grid =
        NewListItem(names.listName, names.tableName, names.uiTable != nullptr ? names.uiTable : "", ":");
    grid->fmt |= names.fmt;
    grid->namealign = kAlignLeft;
    // A negative frame colour means none was given, and the page's own is used.
    grid->grid_color =
        names.frameColor >= 0 ? static_cast<COLORREF>(names.frameColor) : page.m_itemFrameColor;
    // ItemHeaderColor gives access to the grid's stored header colour, which this assignment sets.
    ItemHeaderColor(*grid) = kPaletteReportHeaderFace;
    return grid;
}

void WarehouseReportKit::FitColumnsToWidth(CMyDialog& /*page*/, CControlItem& sheet)
{
    // A printed grid has no window: its column items are scaled themselves, the last one taking
    // what the others leave; a grid whose columns have no width keeps them.
    for (CControlItem* grid : sheet.GetChildren()) {
        if (grid->type != ControlKind::List || grid->GetChildCount() == 0)
            continue;
        long long sum = 0;
        // A column with a negative width counts as 0 here and in the loop below, so both work from
        // the same sum.
        for (const CControlItem* column : grid->GetChildren())
            sum += std::max(0, column->name_rc.Width());
        // Also guards the division by sum below.
        if (sum <= 0)
            continue;
        const int width = grid->value_rc.Width();
        const int count = grid->GetChildCount();
        int used = 0;
        for (int i = 0; i < count; ++i) {
            CControlItem* column = grid->GetChild(i);
            const int own = std::max(0, column->name_rc.Width());
            // Widths 50, 30 and 40 in a grid 100 wide have the sum 120: the first two become 41
            // and 25, cut to whole units, and the last takes 100 - 66 = 34. The columns therefore
            // fill the width exactly, and the product is formed in 64 bits so that it cannot
            // overflow an int.
            const int share =
                i + 1 < count ? static_cast<int>(own * static_cast<long long>(width) / sum) : width - used;
            // The columns are set edge to edge from 0, replacing their earlier positions; top and
            // bottom stay as they were.
            column->name_rc.left = used;
            column->name_rc.right = used + share;
            used += share;
        }
    }
}

void WarehouseReportKit::FitLayoutColumns(CMyDialog& page, CControlItem& sheet)
{
    const CDialogEnvironment& environment = DialogEnvironment();
    for (CControlItem* grid : sheet.GetChildren()) {
        if (grid->type != ControlKind::List)
            continue;
        CAPPParamItem saved;
        // A layout saved by this user decides which columns are printed, so none is dropped and
        // they are only scaled.
        if (theLogisticsDB.GetUITableUser(environment.GetCompanyId(), grid->name, environment.GetLoginName(),
                                          &saved) &&
            !saved.children.empty()) {
            // Covers each list of the sheet, not just the current one.
            FitColumnsToWidth(page, sheet);
            continue;
        }
        // The screen grid is found by the printed grid's name, so the two have to share it.
        // Without a shown grid rows is null and no column is dropped.
        const CControlItem* shown = page.FindItemIn(page.m_tableName.GetString(), grid->name.GetString());
        CMyListCtrl* rows = shown != nullptr ? dynamic_cast<CMyListCtrl*>(shown->window) : nullptr;
        // Empty columns go first, so that the sizing deals only with the columns that will be
        // printed.
        DropColumnsNoRowFills(*grid, rows);
        SizePrintColumnsToContent(*grid, sheet, rows);
    }
}

void WarehouseReportKit::RaisePrintHeader(CControlItem& grid, int rowHeight)
{
    // Columns copied from the screen keep its 28-pixel band, which prints 2.8 mm high: the
    // 9-point captions' ink then runs up over the warehouse row above the grid.
    int band = 0;
    for (const CControlItem* column : grid.GetChildren())
        band = std::max(band, static_cast<int>(column->name_rc.Height()));
    // A band that is already high enough is kept, and a grid without columns has no first column
    // to change.
    if (band >= rowHeight || grid.GetChildCount() == 0)
        return;
    // Raising one column is enough, because the band is as high as its tallest column. AddColumns
    // relies on the same rule when it gives the height to column 0 alone.
    CControlItem* first = grid.GetChild(0);
    first->name_rc.bottom = first->name_rc.top + rowHeight;
}

void WarehouseReportKit::AddColumns(CControlItem& grid, const WarehouseReportColumn* columns, int count,
                                    int rowHeight)
{
    for (int i = 0; i < count; ++i) {
        const WarehouseReportColumn& own = columns[i];
        CControlItem* column = grid.AddColumn(own.name, own.caption, own.valueKind, own.width, 0);
        if (column == nullptr)
            continue;
        column->type = "edit";
        column->namealign = kAlignCenter;
        // Amounts line up on the right and other values are centred. The kind is wrapped in a
        // CString so that its text is compared and not the pointer.
        column->valuealign = CString(own.valueKind) == "float" ? kAlignRight : kAlignCenter;
        column->name_rc.SetRect(0, 0, own.width, i == 0 ? rowHeight : 0);
    }
}

void WarehouseReportKit::AlignCaptionsLeft(CControlItem& sheet)
{
    for (CControlItem* child : sheet.GetChildren()) {
        // The title and plain text items, such as the subtitle, keep their alignment.
        if (child->name != "title" && child->type != ControlKind::Text)
            child->namealign = kAlignLeft;
    }
}

CString WarehouseReportKit::DepartmentTitle()
{
    // Without a session the subtitle is simply empty.
    if (theSession == nullptr)
        return {};
    // The session's text is UTF-8 and is converted to GBK before it goes into the item.
    return CString(platform::Utf8ToGbkString(theSession->departmentTitle.str()).c_str());
}

CString WarehouseReportKit::CurrentWarehouseName()
{
    CDialogEnvironment& session = DialogEnvironment();
    const CString id = session.GetCurrentWarehouseId();
    if (id.IsEmpty())
        return {};
    // The name in the warehouse list is preferred. The session's own name is used when there is no
    // list or the id is not in it.
    if (const CAPPParamItem* warehouses = session.GetWarehouseList()) {
        for (const auto& warehouse : warehouses->children) {
            if (warehouse->GetChildValue("id") == id.str())
                return CString(warehouse->GetChildValue("name").c_str());
        }
    }
    return session.GetCurrentWarehouseName();
}

int WarehouseReportKit::OnPageCommand(CMyDialog& page, int id, const char* yearName)
{
    // A 1 means the command is finished here and -1 that it is left to others. A query with a year
    // therefore gives -1 and goes on, while one without gives 1 and ends after the warning.
    switch (id) {
    case kCmdPrint:
        PrintWithTemplate(page);
        return 1;
    case kCmdPrintList:
        Preview(page);
        return 1;
    case kCmdQuery:
        return CheckYear(page, yearName) ? -1 : 1;
    default:
        return -1;
    }
}

CControlItem* WarehouseReportKit::BuildPrintSheet(CMyDialog& page, const WarehouseReportPrint& at,
                                                  const WarehouseReportGrid& names, int landscape)
{
    const int width = PrintWidth(landscape);
    const int height = PrintHeight(landscape);
    const int h = PrintRow(landscape);
    // Held by a smart pointer while it is being built, and released only at the end, when the
    // caller takes it over.
    std::unique_ptr<CControlItem> sheet(NewSheet(page, at.sheetName, landscape));
    sheet->name_rc = at.sheetCaption;
    // The print engine takes the sheet's value box as the paper: the whole A4 page, so that the
    // grid, placed from x 110 to 110 before the right edge, is printed whole.
    sheet->value_rc.SetRect(0, 0, width, height);
    (void)at.sheetValue;
    if (CControlItem* sub = SheetSubTitle(*sheet))
        sub->name_rc = at.subTitle;
    // With a row height of 80 and top 0 the title takes 80 to 160, the warehouse row 160 to 240,
    // and the grid starts at 240.
    if (CControlItem* head = SheetTitle(*sheet, at.title))
        head->name_rc.SetRect(110, at.top + h, width - 110, at.top + 2 * h);
    if (CControlItem* warehouse = SheetWarehouse(page, *sheet)) {
        warehouse->name_rc.SetRect(110, at.top + 2 * h, 290, at.top + 3 * h);
        warehouse->value_rc.SetRect(290, at.top + 2 * h, landscape != 0 ? 933 : 643, at.top + 3 * h);
    }
    // The printed grid is a copy of the shown one: the same columns, in their shown widths.
    auto grid = std::make_unique<CControlItem>();
    // Without a shown grid the copy is skipped and the printed grid has no columns, but its name,
    // look and position are still set.
    if (const CControlItem* shown = page.FindItemIn(page.m_tableName.GetString(), names.listName))
        grid->CopyFrom(shown);
    // A throwaway grid that only supplies settings. Its names and colours replace the copied ones,
    // while its flags are added to them, so the screen grid's own flags survive.
    std::unique_ptr<CControlItem> look(NewGrid(page, names));
    grid->name = look->name;
    grid->table_name = look->table_name;
    grid->ui_table = look->ui_table;
    grid->type = "list";
    grid->db_type = "table";
    grid->displayname = ":";
    grid->fmt |= look->fmt;
    grid->namealign = look->namealign;
    grid->grid_color = look->grid_color;
    // The header band starts under the warehouse row: a row on paper is 80 or 116 high, so the
    // 28 a screen row takes would put the captions over "仓库:" and the warehouse's name.
    const int gridTop = at.top + 3 * h;
    grid->name_rc.SetRect(110, gridTop, 110, gridTop);
    grid->value_rc.SetRect(110, gridTop, width - 110, height - 110);
    CControlItem* printed = grid.get();
    // Ownership passes to the sheet only when AddChild succeeds. Otherwise the smart pointer frees
    // the grid, and printed is cleared so that the steps below do not touch it.
    if (sheet->AddChild(printed))
        (void)grid.release();
    else
        printed = nullptr;
    if (printed != nullptr) {
        page.AlignListColumns(printed);
        // The copied columns still have the low screen header, so the band is raised to one paper
        // row.
        RaisePrintHeader(*printed, h);
    }
    return sheet.release();
}
