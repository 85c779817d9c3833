// Column layouts of lists: the user's cached layout or the registry's UI table, the sequence
// column, alignment by value kind, the local copies of the server's layouts, and the row field
// accessors that read and write a cell or, without such a column, the record.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/numbers/FixedPoint.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr UINT kChildNameAlign = kAlignMiddle | kAlignCenter;
constexpr int kDefaultRegistryWidth = 80;
constexpr int kDefaultLayoutWidth = 60;
constexpr int kRegistryColumnHeight = 20;
// A list shows no more columns than this, whatever a stored layout holds.
constexpr size_t kMaxLayoutColumns = 500;

// The widest a column may be: the screen's width.
int MaxColumnWidth()
{
    const int screen = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    return screen > 0 ? screen : 1920;
}

// Whether the list can show a layout's column of this code: a column of the list's UI table or
// of one of its column groups; any code when the list has no table to know its columns by.
bool IsKnownLayoutCode(const UITableDef* table, const CString& code)
{
    if (table == nullptr)
        return true;
    if (table->FindColumn(code.str()) != nullptr)
        return true;
    for (const CControlItem* column : table->columns)
        if (column->FindItem(code) != nullptr)
            return true;
    return false;
}

CMyListCtrl* GridOf(const CControlItem* item)
{
    if (!item || !item->window || !item->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyListCtrl*>(item->window);
}

// A decimal integer with an optional sign; 0 when the text is none.
int ReadWidth(const std::string& text)
{
    if (text.empty())
        return 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() || *end != '\0' ? 0 : static_cast<int>(value);
}

const UITableDef* FindLayoutTable(const CControlItem* list)
{
    return list->ui_table.IsEmpty() ? nullptr : theTableContainer.FindUITable(list->ui_table.str());
}

// An operator's login beside the operator's name under one caption (op and op_name, both 制单人;
// accept_op and accept_op_name): the grid shows the name once; the login stays in each row's
// record for what is sent. Other pairs (a supplier beside supplier_name) may hold the name in
// either column and keep both.
bool ShownByItsNameColumn(const UITableDef& table, const CControlItem& column)
{
    const std::string name = column.name.str();
    if (name != "op" && !(name.size() > 3 && name.compare(name.size() - 3, 3, "_op") == 0))
        return false;
    const std::string partner = name + "_name";
    if (!table.HasColumn(partner))
        return false;
    const CControlItem* named = table.FindColumn(partner);
    return named != nullptr && named->displayname == column.displayname;
}

void CopyLookupAndKind(CControlItem& column, const CControlItem& registry)
{
    column.fmt = registry.fmt;
    column.fmt2 = registry.fmt2;
    column.table_code_item_name = registry.table_code_item_name;
    column.table_descr_item_name = registry.table_descr_item_name;
    column.table_name = registry.table_name;
    column.table_type_item_name = registry.table_type_item_name;
    column.table_type_item_value = registry.table_type_item_value;
    column.db_type = registry.db_type;
    column.bk_color = registry.bk_color;
    column.text_color = registry.text_color;
    column.secret = registry.secret;
}

// The value alignment of a column by its lookup, kind and name (the first rule that matches).
UINT AlignedValue(const CControlItem& column, bool feeRightAlign)
{
    const UINT kept = column.valuealign & kAlignSuperscripts;
    if (column.table_name == "RZ_CONSTANT" || column.db_type == ValueKind::Bool ||
        IsOneOf(column.name, {"days_in_warehouse", "unit", "price", "piece", "weight", "volume",
                              "package_name", "number"}) ||
        column.db_type == ValueKind::Int || (column.fmt & kFmtDueDate) ||
        column.name.str().find("state") != std::string::npos)
        return kept | kAlignCenter;
    if (column.db_type == ValueKind::Money)
        return feeRightAlign ? kAlignRight : kAlignCenter;
    if (IsOneOf(column.db_type, {"float", "weight", "volume", "piece"}))
        return kAlignRight;
    return column.valuealign;
}

} // namespace

CString SessionValue(CString (CDialogEnvironment::*read)() const)
{
    if (!DialogEnvironment().HasSession())
        return {};
    return (DialogEnvironment().*read)();
}

int CMyDialog::InitItemWindow(CControlItem* item)
{
    if (!item || item->type != ControlKind::List)
        return 0;
    if (!LoadUserColumnsFromCache(item) && !item->ui_table.IsEmpty()) {
        if (!(item->fmt & (kFmtNoSequence | kFmtSequenceName)))
            AddSequenceColumn(item);
        if (item->fmt & kFmtOwnColumns) {
            BuildListColumns(item);
        } else if (const UITableDef* table = FindLayoutTable(item)) {
            for (const CControlItem* registry : table->columns) {
                if (registry->displayname.IsEmpty() || ShownByItsNameColumn(*table, *registry))
                    continue;
                auto* column = new CControlItem;
                column->name = registry->name;
                column->displayname = registry->displayname;
                column->alias = registry->alias;
                CopyLookupAndKind(*column, *registry);
                column->type = registry->type;
                column->valuealign = registry->valuealign;
                column->namealign = kAlignCenter;
                // The registry keeps no preferred width apart from the caption box.
                column->name_rc = registry->name_rc.Width() >= 1
                                      ? registry->name_rc
                                      : CRect(0, 0, kDefaultRegistryWidth, kRegistryColumnHeight);
                if (!item->AddChild(column))
                    delete column;
            }
        }
    }
    AlignListColumns(item);
    SetupEditableColumns(item);
    SetChildNameAlign(item);
    return 0;
}

bool CMyDialog::LoadUserColumnsFromCache(CControlItem* list)
{
    CAPPParamItem layouts;
    const CString company = SessionValue(&CDialogEnvironment::GetCompanyId);
    const CString user = SessionValue(&CDialogEnvironment::GetLoginName);
    if (company.IsEmpty() || user.IsEmpty() ||
        !theLogisticsDB.GetUITableUser(company, list->name, user, &layouts))
        return false;
    if (layouts.children.size() != 1)
        return false;
    CAPPParamItem nodes;
    const CString layoutId(GetParamValue(layouts.children.front().get(), "id"));
    // Codes the list does not know are left in the store, so that the cap on what is read counts
    // only the columns it can show.
    const UITableDef* table = FindLayoutTable(list);
    const auto known = [table](const std::string& code) { return IsKnownLayoutCode(table, CString(code)); };
    if (!theLogisticsDB.GetUITableUserItems(layoutId, &nodes, known) || nodes.children.empty())
        return false;
    BuildColumnsFromLayout(list, &nodes);
    return true;
}

namespace
{

// Shares the parent's width among the list's columns as their own widths share it, and returns
// the scale from the parent's width (or the list's) to the grid's.
double FitColumnsToParent(CControlItem* list, CMyListCtrl* grid)
{
    CRect client;
    grid->GetClientRect(&client);
    const int parentWidth = list->parent ? list->parent->value_rc.Width() : 0;
    int sum = 0;
    for (const CControlItem* column : list->GetChildren())
        sum += column->name_rc.Width();
    if (parentWidth > 0 && sum > 0) {
        for (CControlItem* column : list->GetChildren()) {
            const int width =
                static_cast<int>(column->name_rc.Width() * parentWidth / static_cast<double>(sum));
            column->name_rc = CRect(0, column->name_rc.top, width, column->name_rc.bottom);
        }
    }
    const int reference = parentWidth > 0 ? parentWidth : list->value_rc.Width();
    // Without any width to fit to, the columns keep their own widths.
    return reference > 0 ? static_cast<double>(client.Width()) / reference : 1.0;
}

} // namespace

void CMyDialog::BuildColumnsFromLayout(CControlItem* list, CAPPParamItem* layout)
{
    if (!list || !layout)
        return;
    CMyListCtrl* grid = GridOf(list);
    if (grid) {
        grid->BeginUpdate();
        grid->DeleteAllItems();
        while (grid->GetColumnCount() > 0)
            grid->DeleteColumn(0);
    }
    list->RemoveAllChildren();
    AddSequenceColumn(list);
    const UITableDef* table = FindLayoutTable(list);

    // A stored layout is held to what the list can show: codes it does not know are dropped
    // (a group the layout names as a parent stays), and so is anything past the column limit.
    std::vector<const CAPPParamItem*> nested;
    std::set<std::string> groups;
    for (const auto& node : layout->children) {
        if (const std::string parent = GetParamValue(node.get(), "parent_code"); !parent.empty()) {
            nested.push_back(node.get());
            groups.insert(parent);
        }
    }
    size_t columns = 0;
    size_t dropped = 0;
    for (const auto& node : layout->children) {
        const std::string code = GetParamValue(node.get(), "code");
        if (!GetParamValue(node.get(), "parent_code").empty() || code == "seq" || code == "sequence")
            continue;
        if (columns >= kMaxLayoutColumns ||
            (!IsKnownLayoutCode(table, CString(code)) && groups.count(code) == 0)) {
            ++dropped;
            continue;
        }
        if (AddLayoutColumn(node.get(), table, list) != nullptr)
            ++columns;
    }
    for (const CAPPParamItem* node : nested) {
        CControlItem* parent = list->FindItem(CString(GetParamValue(node, "parent_code")));
        if (parent == nullptr)
            continue;
        if (columns >= kMaxLayoutColumns || !IsKnownLayoutCode(table, CString(GetParamValue(node, "code")))) {
            ++dropped;
            continue;
        }
        if (AddLayoutColumn(node, table, parent) != nullptr)
            ++columns;
    }
    if (dropped > 0)
        theLog.Write(kLogError, "%s,%d\nlayout of %s: %zu columns the list cannot show dropped", "MyDialog",
                     __LINE__, list->name.GetString(), dropped);
    SetupEditableColumns(list);
    AlignListColumns(list);

    const double scale = m_fitColumns && grid ? FitColumnsToParent(list, grid) : 1.0;
    if (grid) {
        ControlItemContext().SetupListColumns(*list, scale);
        grid->EndUpdate();
        if (CRZTableContainer* container = FindTableContainer(list->name))
            FillListFromTable(list, container, false);
    }
    OnColumnsBuilt();
}

CControlItem* CMyDialog::AddLayoutColumn(const CAPPParamItem* node, const UITableDef* uiTable,
                                         CControlItem* parent)
{
    auto* column = new CControlItem;
    column->name = GetParamValue(node, "code");
    column->valuealign = kAlignLeft;
    int width = ReadWidth(GetParamValue(node, "width"));
    // A width no screen holds is no width the user gave (none can drag a column so wide) but a
    // damaged layout: the column takes the width it has without one.
    if (width > MaxColumnWidth())
        width = -1;
    if (const CControlItem* registry = uiTable ? uiTable->FindColumn(column->name.str()) : nullptr) {
        CopyLookupAndKind(*column, *registry);
        column->type = registry->type;
        if (registry->valuealign & kAlignSuperscripts)
            column->valuealign |= kAlignSuperscripts;
        if (width == -1)
            width = registry->name_rc.Width();
        if (width < 1)
            width = kDefaultLayoutWidth;
        column->displayname = registry->displayname;
    }
    column->name_rc = CRect(0, 0, width < 0 ? kDefaultLayoutWidth : width, 0);
    column->namealign = kAlignCenter;
    if (!parent->AddChild(column)) {
        delete column;
        return nullptr;
    }
    return column;
}

void CMyDialog::AddSequenceColumn(CControlItem* list)
{
    if (!list)
        return;
    auto* column = new CControlItem;
    column->displayname = "序号";
    column->namealign = kAlignCenter;
    int width = 40;
    if (list->fmt & kFmtSequenceName) {
        column->name = "sequence";
        column->valuealign = kAlignCenter;
        width = (list->fmt & kFmtListCheckBoxes) ? 80 : 40;
    } else if (list->fmt & kFmtNoSequence) {
        delete column;
        return;
    } else {
        column->name = "seq";
        column->valuealign = kAlignLeft;
        if (list->fmt & kFmtListCheckBoxes)
            width = 60;
        else if (list->fmt & kFmtListFilterRow)
            width = 56;
    }
    column->name_rc = CRect(0, 0, width, 0);
    if (!list->AddChild(column))
        delete column;
}

void CMyDialog::AlignListColumns(CControlItem* list)
{
    if (!list)
        return;
    const bool feeRight = DialogEnvironment().HasSession() && DialogEnvironment().IsFeeRightAligned();
    for (CControlItem* column : list->GetChildren()) {
        column->valuealign = AlignedValue(*column, feeRight);
        for (CControlItem* child : column->GetChildren())
            child->valuealign = AlignedValue(*child, feeRight);
        column->namealign = kAlignCenter;
    }
}

void CMyDialog::SetChildNameAlign(CControlItem* item)
{
    if (!item)
        return;
    for (CControlItem* child : item->GetChildren())
        child->namealign = kChildNameAlign;
}

bool CMyDialog::StoreUITableLocally(const CAPPParamItem* uiTable)
{
    const std::string id = GetParamValue(uiTable, "id");
    if (id.empty() || GetParamValue(uiTable, "code").empty())
        return false;
    if (!theLogisticsDB.ReplaceUITable(uiTable)) {
        theLog.Write(kLogError, "%s,%d\n insert ui_table error.", "Tavo", __LINE__);
        return false;
    }
    const CAPPParamItem* columns = uiTable->FindChild("UI_TABLE_ITEM");
    // A failed column write takes the layout row with it, so no half layout is ever used.
    return !columns || theLogisticsDB.ReplaceUITableItems(CString(id), columns);
}

bool CMyDialog::StoreUITableUserLocally(const CAPPParamItem* userLayout)
{
    const std::string id = GetParamValue(userLayout, "id");
    if (id.empty() || GetParamValue(userLayout, "code").empty())
        return false;
    if (!theLogisticsDB.ReplaceUITableUser(userLayout)) {
        theLog.Write(kLogError, "%s,%d\n insert ui_table_user error.", "Tavo", __LINE__);
        return false;
    }
    const CAPPParamItem* columns = userLayout->FindChild("UI_TABLE_USER_ITEM");
    return !columns || theLogisticsDB.ReplaceUITableUserItems(CString(id), columns);
}

void CMyDialog::SetRowFieldValue(const char* name, const CString& value, CRZTable* record, CMyListCtrl* grid,
                                 int rowId, int notify)
{
    const ColumnInfo* column = grid ? grid->FindColumnByName(name) : nullptr;
    if (!column) {
        if (record)
            record->SetValue(name, value);
        return;
    }
    if (column->m_item && (column->m_item->fmt & kFmtCoded)) {
        grid->SetItemValueByName(rowId, name, value, notify);
        return;
    }
    CString text = value;
    Utf8ToGbk(text);
    grid->SetItemTextByName(rowId, name, text, notify);
}

INT64 CMyDialog::GetRowFieldMoney(const char* name, const CRZTable* record, int rowId, CMyListCtrl* grid)
{
    if (grid && grid->FindColumnByName(name))
        return ParseFixedPoint(grid->GetItemTextByName(rowId, name).str(), 2);
    if (record)
        return ParseFixedPoint(record->GetValue(name).str(), 2);
    return 0;
}

int CMyDialog::GetFeeDecimals() const
{
    if (!DialogEnvironment().HasSession())
        return 2;
    return DialogEnvironment().GetFeeDecimals(m_tableName == "RZ_SHIPPING_ORDER");
}
