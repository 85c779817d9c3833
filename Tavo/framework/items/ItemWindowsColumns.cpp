// The grid half of "list" items: the grid window, its columns built from the column items,
// and rows written cell by cell in the form users see.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ItemWindowsParts.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ListFonts.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "Tavo/schema/registry/RZTable.h"

#include "platform/windows/WinApp.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace item_windows;

namespace
{

CMyListCtrl* GridOf(const CControlItem& list)
{
    return list.type == ControlKind::List && HasLiveWindow(list) ? static_cast<CMyListCtrl*>(list.window)
                                                                 : nullptr;
}

// The grid options that the list's flag words switch.
void ApplyGridOptions(CMyListCtrl& grid, const CControlItem& list)
{
    grid.m_style = static_cast<int>(list.fmt);
    if ((list.fmt & kFmtListCheckBoxes) != 0)
        grid.SetCheckFirstColumn(1);
    if ((list.fmt & kFmtListNoHighlight) != 0)
        grid.m_noSelHighlight = 1;
    if ((list.fmt & kFmtListFlat) != 0)
        grid.m_flat = 1;
    if ((list.fmt & kFmtListTotals) != 0)
        grid.m_showTotals = 1;
    if ((list.fmt & kFmtTreeRows) != 0)
        grid.m_treeMode = 1;
    // 0x4000 stays in the style word: it turns the header's sorting off. It is no row header,
    // which would move the captions off the columns they name.
    if ((list.fmt & kFmtListNoGridLines) != 0)
        grid.m_gridLines = 0;
    if ((list.fmt2 & kFmt2ScanCheck) != 0)
        grid.m_scanCheck = 1;
    if ((list.fmt2 & kFmt2UniqueIds) != 0)
        grid.m_keepChecked = 1;
}

// Horizontal and vertical scale of a list on its parent: a dialog that scales its content to
// its window fits its design size into the client area; otherwise the user's font size.
void ListScale(CWnd* parentWnd, double& sx, double& sy)
{
    sx = 1.0;
    sy = 1.0;
    auto* dialog = dynamic_cast<CMyDialog*>(parentWnd);
    const int dw = dialog != nullptr ? dialog->m_designRect.Width() : 0;
    const int dh = dialog != nullptr ? dialog->m_designRect.Height() : 0;
    if (dialog != nullptr && dialog->m_scaleToWindow && dw > 0 && dh > 0) {
        CRect client;
        dialog->GetClientRect(&client);
        const int w = client.Width();
        const int h = client.Height();
        const int f = static_cast<int>(static_cast<double>(w) / dw * dh);
        int fittedWidth = w;
        int fittedHeight = f;
        if (f > h) {
            fittedWidth = static_cast<int>(static_cast<double>(h) / dh * dw);
            fittedHeight = h;
        }
        sx = static_cast<double>(fittedWidth) / dw;
        sy = static_cast<double>(fittedHeight) / dh;
        return;
    }
    sx = CMyListCtrl::ColumnScaleForSetting(CMyListCtrl::GetFontSizeSetting());
}

// The list's widths come from the font-size setting rather than from its window.
bool ListScalesByFontSize(CWnd* parentWnd)
{
    auto* dialog = dynamic_cast<CMyDialog*>(parentWnd);
    return dialog == nullptr || !dialog->m_scaleToWindow || dialog->m_designRect.Width() <= 0 ||
           dialog->m_designRect.Height() <= 0;
}

// The rules every column item of a list goes through: the row-header option and totals.
void ApplyColumnRules(const CControlItem& list, CControlItem& column)
{
    if ((list.fmt & kFmtTreeRows) != 0)
        column.fmt |= kFmtColumnNoSorting;
    if ((list.fmt & kFmtListTotals) != 0 && IsOneOf(column.db_type, {"float", "int", "money"})) {
        if (column.name.Find("item_") >= 0 || column.name.Find("price") >= 0)
            column.fmt &= ~kFmtNumeric;
        else
            column.fmt |= kFmtNumeric;
    }
}

CControlItem* MakeSequenceItem(const CControlItem& list, const char* itemName)
{
    auto* seq = new CControlItem;
    seq->name = itemName;
    seq->displayname = "序号";
    seq->namealign = kAlignCenter;
    seq->valuealign = kAlignCenter;
    seq->name_rc = CRect(0, 0, (list.fmt & kFmtListCheckBoxes) != 0 ? 60 : 40, 0);
    seq->owner = list.owner;
    return seq;
}

// The hidden in-place editor of a column, on the grid, in the grid's cell font.
void MakeCellEditor(CMyListCtrl& grid, CControlItem& item)
{
    const CString& kind = item.type;
    if (kind == "combo") {
        item_windows::CreateCombo(item, &grid);
        if (HasLiveWindow(item))
            static_cast<CMyComboBox*>(item.window)->SetFont(grid.GetCellFont());
    } else if (kind == "region") {
        item_windows::CreateRegion(item, &grid);
    } else if (IsOneOf(kind, {"edit_button", "edit", "date", "datemin", "datetime"})) {
        item_windows::CreateControls(item, &grid, 0);
    } else {
        return;
    }
    if (!HasLiveWindow(item))
        return;
    if (kind != "combo" && grid.GetCellFont() != nullptr)
        item.window->SetFont(grid.GetCellFont());
    item.window->ShowWindow(SW_HIDE);
}

// The filter item of a column in the grid's filter row.
void MakeFilterItem(CMyListCtrl& grid, ColumnInfo& column, const CControlItem& item, CMyDialog* owner)
{
    auto* filter = new CControlItem;
    filter->name = item.name;
    filter->type = "edit";
    filter->table_name = item.table_name;
    filter->table_code_item_name = item.table_code_item_name;
    filter->table_descr_item_name = item.table_descr_item_name;
    filter->table_type_item_name = item.table_type_item_name;
    filter->table_type_item_value = item.table_type_item_value;
    filter->db_type = item.db_type;
    if (item.db_type == ValueKind::Bool) {
        filter->db_type = "string";
        filter->table_name = "bool";
    }
    filter->fmt2 = item.fmt2;
    filter->fmt |= kFmtFramed;
    filter->value_font_name = item.value_font_name;
    filter->valuealign = item.valuealign;
    filter->value_font_size = item.value_font_size != 0 ? item.value_font_size : 10;
    filter->value_font_weight = item.value_font_weight;
    filter->owner = owner;
    if (owner != nullptr)
        filter->id = ControlItemContext().TakeNextControlId(*owner);
    column.m_filterItem = filter;
    if (filter->window == nullptr)
        item_windows::CreateControls(*filter, &grid, 0);
}

constexpr const char* kListWindowClass = "RZListWnd";

// The list window class, registered by the first grid that asks for it.
LPCTSTR ListWindowClass()
{
    WNDCLASS wc;
    if (!GetClassInfo(AfxGetInstanceHandle(), kListWindowClass, &wc)) {
        wc = WNDCLASS();
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpszClassName = kListWindowClass;
        (void)RegisterClass(&wc);
    }
    return kListWindowClass;
}

CString ToGbk(const CString& utf8)
{
    return ItemTextToGbk(utf8.str());
}

} // namespace

CWnd* item_windows::CreateListWindow(CControlItem& list, CWnd* parentWnd)
{
    auto* grid = new CMyListCtrl;
    list.window = grid;
    grid->SetGridColor(list.grid_color);
    grid->SetBkColor(list.bk_color);
    ApplyGridOptions(*grid, list);
    const BOOL created =
        (list.fmt2 & kFmt2OwnListClass) != 0
            ? grid->CreateEx(0, ListWindowClass(), nullptr, 0x52030000, CRect(0, 0, 0, 0), parentWnd,
                             static_cast<UINT>(list.id))
            : grid->Create(0x52030000, CRect(0, 0, 0, 0), parentWnd, static_cast<UINT>(list.id));
    if (!created) {
        delete grid;
        list.window = nullptr;
        return nullptr;
    }
    if (list.owner != nullptr) {
        grid->SetPageSize(ControlItemContext().GetOwnerPageSize(*list.owner));
        grid->SetPaged(ControlItemContext().OwnerPagesList(*list.owner, list.name) ? TRUE : FALSE);
    }
    CreateItemFont(list, parentWnd, TRUE);
    CFont* headerFont = list.name_font != nullptr ? ItemFontObject(list.name_font) : &theGridSecondFont;
    if (headerFont->GetSafeHandle() != nullptr)
        grid->SetHeaderFont(headerFont);
    CreateItemFont(list, parentWnd, FALSE);
    CFont* cellFont = list.value_font != nullptr ? ItemFontObject(list.value_font) : &theGridMainFont;
    if (cellFont->GetSafeHandle() != nullptr)
        grid->SetCellFont(cellFont);
    if (HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), "list_size_cursor"))
        grid->SetResizeCursor(cursor);
    double sx = 1.0;
    double sy = 1.0;
    ListScale(parentWnd, sx, sy);
    grid->SetColumnsFollowFontSize(ListScalesByFontSize(parentWnd));
    if (list.row_height > 0)
        grid->SetRowHeight(static_cast<int>(list.row_height * sy));
    grid->BeginUpdate();
    SetupListColumns(list, sx);
    grid->EndUpdate();
    return grid;
}

namespace
{

// Where a list's columns go as they are added: the scale of their widths, the grid position of
// the next, and the header's height, which the first column with a caption height gives.
struct ColumnPlacing {
    double scale = 1.0;
    int position = 0;
    int headerHeight = 0;
    bool headerFixed = false;
};

CControlItem* ListChildNamed(CControlItem& list, const char* childName)
{
    for (CControlItem* child : list.GetChildren()) {
        if (child->name == childName)
            return child;
    }
    return nullptr;
}

void PutColumnFirst(CControlItem& list, CControlItem* child)
{
    if (!list.GetChildren().empty() && list.GetChildren().front() == child)
        return;
    (void)list.RemoveChild(child);
    list.PrependChild(child);
}

// The sequence column first, named as the list's marks ask; none where they say so.
void PutSequenceColumnFirst(CControlItem& list)
{
    if ((list.fmt & kFmtSequenceName) != 0) {
        if (CControlItem* seq = ListChildNamed(list, "seq")) {
            // Renamed while unlinked, so a name index follows the new name.
            (void)list.RemoveChild(seq);
            seq->name = "sequence";
            list.PrependChild(seq);
        }
        CControlItem* sequence = ListChildNamed(list, "sequence");
        if (sequence == nullptr) {
            sequence = MakeSequenceItem(list, "sequence");
            list.PrependChild(sequence);
        }
        PutColumnFirst(list, sequence);
        if (sequence->displayname.IsEmpty())
            sequence->displayname = "序号";
    } else if ((list.fmt & kFmtNoSequence) == 0) {
        CControlItem* seq = ListChildNamed(list, "seq");
        if (seq == nullptr)
            list.PrependChild(MakeSequenceItem(list, "seq"));
        else
            PutColumnFirst(list, seq);
    }
}

// A column of columns: a group under the child's caption over each captioned sub-column.
void AddGroupedColumns(CControlItem& list, CMyListCtrl* grid, CControlItem& child, ColumnPlacing& placing)
{
    CControlItem* first = child.GetChildren().front();
    first->default_value.Empty();
    first->namealign = kAlignCenter;
    auto* group = new ColumnGroup;
    group->m_caption = child.displayname;
    group->m_name = child.name;
    grid->AddColumnGroup(group);
    for (CControlItem* sub : child.GetChildren()) {
        ApplyColumnRules(list, *sub);
        if (sub->displayname.IsEmpty())
            sub->name_rc.SetRectEmpty();
        else
            placing.position = AddListColumn(list, grid, sub, placing.position, placing.scale, group) + 1;
    }
}

// The column of a child of the list, or its group of columns; nothing for a child without a caption.
void AddChildColumns(CControlItem& list, CMyListCtrl* grid, CControlItem& child, ColumnPlacing& placing)
{
    child.default_value.Empty();
    child.namealign = (child.namealign & ~(kAlignRight | kAlignLeft)) | kAlignCenter;
    ApplyColumnRules(list, child);
    const bool leaf = child.GetChildren().empty();
    if ((leaf && (child.displayname.IsEmpty() || child.type == ControlKind::Null)) ||
        child.name == "row_height") {
        child.name_rc.SetRectEmpty();
        return;
    }
    if (!placing.headerFixed && child.name_rc.Height() > 0) {
        placing.headerHeight = static_cast<int>(child.name_rc.Height() * placing.scale);
        placing.headerFixed = true;
    }
    if (leaf || (child.fmt & kFmtCoded) != 0)
        placing.position = AddListColumn(list, grid, &child, placing.position, placing.scale, nullptr) + 1;
    else
        AddGroupedColumns(list, grid, child, placing);
}

} // namespace

void item_windows::SetupListColumns(CControlItem& list, double scale)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr)
        return;
    PutSequenceColumnFirst(list);
    ColumnPlacing placing{.scale = scale};
    const std::vector<CControlItem*> children = list.GetChildren();
    for (CControlItem* child : children)
        AddChildColumns(list, grid, *child, placing);
    if (placing.headerHeight > 0)
        grid->SetHeaderHeight(placing.headerHeight);
    if ((list.fmt & kFmtListTotals) != 0)
        grid->SetColumnTotal(0, "合计");
    if ((list.fmt & kFmtServerTotals) != 0)
        grid->SetColumnServerTotal(0, "总计");
}

int item_windows::AddListColumn(CControlItem& list, CMyListCtrl* grid, CControlItem* columnItem, int position,
                                double scale, ColumnGroup* group)
{
    if (grid == nullptr || columnItem == nullptr)
        return -1;
    CControlItem& item = *columnItem;
    UINT options = item.fmt;
    if (item.name == "seq" || item.name == "sequence")
        options |= 0x4000;
    if (item.type == ControlKind::Percent) {
        item.bk_color = kPalettePercentBarFill;
        item.text_color = kPalettePercentBarText;
        item.alt_bk_color = kPalettePercentBarEmpty;
        item.name_rc.right = item.name_rc.left + 80;
    }
    const int index = grid->InsertColumn(position, item.displayname, static_cast<int>(options),
                                         static_cast<int>(item.namealign), static_cast<int>(item.valuealign));
    if (index < 0)
        return -1;
    ColumnInfo* column = grid->GetColumn(index);
    if (group != nullptr) {
        if (group->m_firstColumn == nullptr)
            group->m_firstColumn = column;
        ++group->m_count;
        column->m_group = group;
    }
    column->m_item = columnItem;
    MakeCellEditor(*grid, item);
    if ((grid->m_style & kFmtListFilterRow) != 0 && (item.fmt2 & kFmt2NoFilterCell) == 0 &&
        column->m_filterItem == nullptr)
        MakeFilterItem(*grid, *column, item, list.owner);
    grid->SetColumnWidth(index, static_cast<int>(item.name_rc.Width() * scale));
    // A caption wider than its laid width widens the column rather than lose its end.
    grid->FitColumnToCaption(index);
    return index;
}

int item_windows::InsertListRow(CControlItem& list, const CRZTable* record, int position)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr || record == nullptr)
        return 0;
    const int rowId = grid->InsertItem(position, "");
    if (rowId == 0)
        return 0;
    ShowRecordInNewRow(list, rowId, *record, position);
    return rowId;
}

void item_windows::ShowRecordInNewRow(CControlItem& list, int rowId, const CRZTable& record, int position)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr)
        return;
    const CString key = record.GetValue("id");
    if (!key.IsEmpty())
        grid->SetItemKey(rowId, key.str());
    FillRowCells(list, grid, rowId, &record, TRUE);
    // A record without a number of its own shows its place under 序号.
    if (!record.Has("seq"))
        grid->NumberPutRows(position);
}

void item_windows::FillRowCells(const CControlItem& list, CMyListCtrl* grid, int rowId,
                                const CRZTable* record, BOOL all)
{
    if (grid == nullptr || record == nullptr || !::IsWindow(grid->GetSafeHwnd()))
        return;
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        const CControlItem* item = info != nullptr ? info->m_item : nullptr;
        if (item == nullptr)
            continue;
        // The sequence column numbers its rows itself unless a record brings its own number.
        if ((info->m_kindFlags & GRID_KIND_SEQUENCE) != 0 && !record->Has(item->name))
            continue;
        if (all || record->Has(item->name))
            FillListCell(list, grid, rowId, column, record, item);
    }
}

void item_windows::FillListCell(const CControlItem& list, CMyListCtrl* grid, int rowId, int column,
                                const CRZTable* record, const CControlItem* columnItem)
{
    if (grid == nullptr || columnItem == nullptr || !::IsWindow(grid->GetSafeHwnd()))
        return;
    const CControlItem& item = *columnItem;
    const CString text = record != nullptr ? record->GetValue(item.name) : CString();
    RowInfo* row = grid->FindRow(rowId);
    RowItem* cell = row != nullptr ? row->Cell(column) : nullptr;
    if (cell == nullptr)
        return;
    // The value first: the grid derives a shown text from it, which the rule's text replaces.
    const auto showCode = [&](const CString& shown) {
        grid->SetItemValue(rowId, column, text);
        grid->SetItemText(rowId, column, shown);
    };
    if (!item.table_name.IsEmpty()) {
        if ((item.fmt & kFmtCoded) == 0)
            grid->SetItemText(rowId, column, ToGbk(text));
        else
            showCode(item.GetDisplayText(text));
        return;
    }
    if (item.db_type == ValueKind::Bool) {
        if ((item.fmt & kFmtColumnCheckBox) != 0) {
            grid->SetCheck(rowId, column, text == "1" ? 1 : 0, 1);
            cell->SetValue(text);
        } else {
            showCode(FormatFlagLabel(item.name, text));
        }
        return;
    }
    if ((item.fmt & kFmtCoded) != 0) {
        showCode(item.GetDisplayText(text));
        return;
    }
    if (item.name == "sex") {
        showCode(text == "M" ? CString("男") : text == "F" ? CString("女") : ToGbk(text));
        return;
    }
    CString shown;
    if (item.db_type == ValueKind::Date || item.db_type == ValueKind::DateTime) {
        if (text.Find("0000-00-00") < 0)
            shown = ToGbk(text);
        if ((item.fmt & kFmtDueDate) != 0 && record != nullptr) {
            const int delta = AtoiClamp(record->GetValue(item.name + "_delta").GetString());
            const int mark = AtoiClamp(record->GetValue(item.name + "_cancel").GetString()) >= 1 ? 8 : 0;
            grid->SetItemText(rowId, column, shown, 0, delta, mark);
            return;
        }
    } else if (item.name == "piece") {
        const double x = std::atof(text.GetString());
        const int n = AtoiClamp(text.GetString());
        if (x > n)
            shown.Format("%0.2f", x);
        else if (n != 0)
            shown.Format("%d", n);
    } else if (item.db_type == ValueKind::Price ||
               (item.name == "price" &&
                (item.db_type == ValueKind::Float || item.db_type == ValueKind::Money))) {
        shown = ControlItemContext().FormatPrice(ToGbk(text));
    } else if (item.db_type == ValueKind::Money) {
        shown = list.owner != nullptr ? ControlItemContext().PadFeeDecimals(*list.owner, ToGbk(text))
                                      : ToGbk(text);
    } else if (IsOneOf(item.db_type, {"int", "float", "piece", "volume", "weight"})) {
        shown = TrimItemNumber(ToGbk(text), 30);
    } else {
        shown = ToGbk(text);
    }
    grid->SetItemText(rowId, column, shown);
}

CRZTable* item_windows::CollectRowRecord(CControlItem& list)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr)
        return nullptr;
    auto* record = new CRZTable;
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (info != nullptr && info->m_item != nullptr && !info->m_item->name.IsEmpty())
            record->SetValue(info->m_item->name, info->m_item->value);
    }
    const int rowId = InsertListRow(list, record, -1);
    if (rowId == 0) {
        delete record;
        return nullptr;
    }
    (void)grid->SetItemData(rowId, record);
    return record;
}

void item_windows::ApplyColumnWidths(CControlItem& list)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        if (const ColumnInfo* info = grid->GetColumn(column); info->m_item != nullptr)
            grid->SetColumnWidth(column, info->m_item->name_rc.Width());
    }
    grid->EndUpdate();
}

void item_windows::ScaleColumnsToWidth(CControlItem& list, int width)
{
    CMyListCtrl* grid = GridOf(list);
    if (grid == nullptr)
        return;
    const auto isSeq = [](const ColumnInfo* info) {
        return info->m_item != nullptr && info->m_item->name == "seq";
    };
    int seqWidth = 0;
    int others = 0;
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (isSeq(info))
            seqWidth = info->Width();
        else
            others += info->Width();
    }
    if (others == 0)
        return;
    const double factor = static_cast<double>(width - seqWidth) / others;
    grid->BeginUpdate();
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (!isSeq(info))
            grid->SetColumnWidth(column, static_cast<int>(info->Width() * factor));
    }
    grid->EndUpdate();
}
