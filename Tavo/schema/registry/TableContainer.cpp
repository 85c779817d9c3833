/*
 * Stores the dictionary's definitions and gives registration code the helpers to fill them. Table
 * and local-table definitions sit in vectors searched front to back, so the first registration of
 * a name wins, while a UI table registered again replaces the earlier one. UI tables borrow column
 * pointers from table definitions, so a table must be registered before a layout draws on it and
 * must outlive that layout; the CopyMissing calls clone columns instead. The finders and helpers
 * here take no lock themselves.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/TableData.h"
#include "src/system/GlobalOrder.h"

#include <array>

CTableContainer theTableContainer TAVO_GLOBAL_ORDER(TableContainer);
TAVO_GLOBAL_MARK(TableContainer);

namespace
{

CControlItem* FindByName(const std::vector<CControlItem*>& list, const std::string& tableName)
{
    for (CControlItem* table : list) {
        if (table->name.str() == tableName)
            return table;
    }
    return nullptr;
}

void AppendMissingCopies(CControlItem* target, const CControlItem* source, bool qualifyEmptyValues = false)
{
    if (source == nullptr)
        return;
    for (const CControlItem* column : source->GetChildren()) {
        if (target->FindItem(column->name) != nullptr)
            continue;
        auto* copy = new CControlItem;
        copy->CopyFrom(column);
        // For a source with alias "a" and a column "piece", an empty value becomes "a.piece"; a
        // value the column already has is kept.
        if (qualifyEmptyValues && copy->value.IsEmpty())
            copy->value = source->alias + "." + column->name;
        // AddChild returns 0 when it refuses the copy; the target then does not own it, so it is
        // deleted here.
        if (target->AddChild(copy) == 0)
            delete copy;
    }
}

// A lookup into a table of codes whose rows are told apart by a type column.
void SetTypedLookup(CControlItem* column, const char* table, const char* codeItem, const char* typeItem,
                    const std::string& type, UINT flags)
{
    column->table_name = table;
    column->table_code_item_name = codeItem;
    column->table_descr_item_name = "descr";
    column->table_type_item_name = typeItem;
    column->table_type_item_value = type;
    // ORed in, so flags the column already carries survive and 0 changes nothing.
    column->fmt |= flags;
}

} // namespace

CTableContainer::CTableContainer() = default;

CTableContainer::~CTableContainer()
{
    CLockGuard guard(m_lock);
    DeleteAll();
}

// Takes no lock itself; the destructor and Clear call it with m_lock held.
void CTableContainer::DeleteAll()
{
    // UI tables borrow columns from the table definitions, so they go first.
    for (auto& entry : m_uiTables)
        delete entry.second;
    m_uiTables.clear();
    for (CControlItem* table : m_tables)
        delete table;
    m_tables.clear();
    DeleteLocalTables();
}

void CTableContainer::Clear()
{
    CLockGuard guard(m_lock);
    DeleteAll();
}

void CTableContainer::DeleteLocalTables()
{
    for (CControlItem* table : m_localTables)
        delete table;
    m_localTables.clear();
}

CControlItem* CTableContainer::FindTable(const std::string& tableName) const
{
    return FindByName(m_tables, tableName);
}

CControlItem* CTableContainer::FindLocalTable(const std::string& tableName) const
{
    return FindByName(m_localTables, tableName);
}

UITableDef* CTableContainer::FindUITable(std::string uiTableName) const
{
    auto it = m_uiTables.find(uiTableName);
    return it != m_uiTables.end() ? it->second : nullptr;
}

CControlItem* CTableContainer::AddTableColumns(UITableDef* uiTable, const std::string& tableName)
{
    CControlItem* table = FindTable(tableName);
    if (table != nullptr)
        uiTable->AddCaptionedChildren(table);
    return table;
}

// The layout receives the table's own column, not a copy, so a later change to that column shows
// in the layouts that borrowed it.
void CTableContainer::AddTableColumn(UITableDef* uiTable, const std::string& tableName,
                                     const std::string& columnName)
{
    CControlItem* table = FindTable(tableName);
    if (table == nullptr)
        return;
    if (CControlItem* column = table->FindItem(CString(columnName)))
        uiTable->AddExistingColumn(column);
}

void CTableContainer::AddMoneyColumns(UITableDef* uiTable, const std::string& tableName)
{
    const CControlItem* table = FindTable(tableName);
    if (table == nullptr)
        return;
    for (CControlItem* column : table->GetChildren()) {
        if (column->db_type == ValueKind::Money)
            uiTable->AddExistingColumn(column);
    }
}

// Runs as the kStrip step of a recipe and so acts on what earlier steps have added; a later step
// can bring a column back.
void CTableContainer::StripOrderColumns(UITableDef* uiTable)
{
    static constexpr std::array<const char*, 9> kOrderColumns = {
        "is_reconciled", "update_count", "uc",          "pic_count", "shipping_order_state",
        "need_pickup",   "days_in_wms",  "via_station", "dp_name"};
    for (const char* column : kOrderColumns)
        uiTable->RemoveColumn(column);
    uiTable->RemoveMoneyColumns();
}

void CTableContainer::AddShippingOrderColumns(UITableDef* uiTable)
{
    // The count must match the names: a larger one would leave null pointers at the end, and a
    // std::string for AddTableColumn cannot be built from null. The columns are borrowed in this
    // order.
    static constexpr std::array<const char*, 18> kColumns = {"accept_date",     "number",
                                                             "origin_station",  "dest_station",
                                                             "consignor_name",  "consignor_contact",
                                                             "consignor_phone", "consignor_address",
                                                             "consignee_name",  "consignee_contact",
                                                             "consignee_phone", "consignee_address",
                                                             "goods_name",      "package_name",
                                                             "piece",           "weight",
                                                             "volume",          "delivery_type"};
    for (const char* column : kColumns)
        AddTableColumn(uiTable, "RZ_SHIPPING_ORDER", column);
}

// For column "freight" with caption "运费" this yields freight, v_freight "运费已核", n_freight "运费未核",
// is_freight_closed "运费状态", then freight_closed_name, freight_closed_date and
// freight_closed_remark. The names derive from the money column, so renaming it renames the whole
// group.
void CTableContainer::AddClosedColumns(CControlItem* table, const char* moneyColumn, const char* caption)
{
    const CString x(moneyColumn);
    const CString k(caption);
    // The amount and its v_ column may already be declared in the table; they then keep their own
    // caption and width.
    if (table->FindItem(x) == nullptr)
        table->AddColumn(x, k, "money", 80, 0);
    if (table->FindItem("v_" + x) == nullptr)
        table->AddColumn("v_" + x, k + "已核", "money", 80, 0);
    if (CControlItem* unsettled = table->AddColumn("n_" + x, k + "未核", "money", 80, 0))
        unsettled->fmt2 |= kFmt2UnsettledColumn;
    table->AddColumn("is_" + x + "_closed", k + "状态", "bool", 80, 0);
    table->AddColumn(x + "_closed_name", k + "结清人", "string", 80, 16);
    table->AddColumn(x + "_closed_date", k + "结清日期", "date", 100, 0);
    table->AddColumn(x + "_closed_remark", k + "结清备注", "string", 100, 128);
}

void CTableContainer::AddClosedGroups(CControlItem* table, std::span<const ClosedGroupSpec> groups)
{
    for (const ClosedGroupSpec& group : groups)
        AddClosedColumns(table, group.column, group.caption);
}

void CTableContainer::AddPaymentColumns(CControlItem* item, int withOtherFee)
{
    static constexpr std::array<const char*, 6> kPayments = {"prepay",      "collect", "collect_card",
                                                             "receipt_pay", "monthly", "oil_card"};
    for (const char* payment : kPayments)
        item->AddItem(payment, nullptr, nullptr, nullptr, nullptr, 0);
    if (withOtherFee != 0)
        item->AddItem("other_fee", nullptr, nullptr, nullptr, nullptr, 0);
}

void CTableContainer::CopyMissingColumns(CControlItem* target, const std::string& localTableName)
{
    AppendMissingCopies(target, FindLocalTable(localTableName));
}

void CTableContainer::CopyMissingColumnsQualified(CControlItem* target, const std::string& localTableName)
{
    AppendMissingCopies(target, FindLocalTable(localTableName), true);
}

void CTableContainer::CopyMissingTableColumns(CControlItem* target, const std::string& tableName)
{
    AppendMissingCopies(target, FindTable(tableName));
}

UITableDef* CTableContainer::RegisterUITable(const char* uiName, const char* tableName, const char* caption,
                                             const char* kind, const char* privilegeCode)
{
    auto* uiTable = new UITableDef;
    uiTable->name = uiName;
    uiTable->table = tableName;
    uiTable->caption = caption;
    uiTable->kind = kind;
    uiTable->privilege_code = privilegeCode;
    // For a new name operator[] creates a null slot, and deleting null does nothing. For a name
    // already present the old layout is destroyed, so pointers to it obtained earlier must not be
    // used again.
    UITableDef*& slot = m_uiTables[uiTable->name];
    delete slot;
    slot = uiTable;
    return uiTable;
}

CControlItem* MergeColumn(CControlItem* target, const CControlItem* column)
{
    CControlItem* child = target->FindItem(column->name);
    if (child == nullptr) {
        child = new CControlItem;
        child->name = column->name;
        // The child already bears its name here, since AddChild refuses duplicates. On refusal the
        // new child is freed and the caller gets null.
        if (target->AddChild(child) == 0) {
            delete child;
            return nullptr;
        }
    }
    // From here a found child is treated like a new one: its settings are overwritten, so after
    // two merges under one name the last wins. Its length, value, default value and fmt2 are not
    // touched.
    child->displayname = column->displayname;
    child->alias = column->alias;
    child->db_type = column->db_type;
    child->type = column->type;
    child->bk_color = column->bk_color;
    child->text_color = column->text_color;
    child->name_rc = column->name_rc;
    child->table_code_item_name = column->table_code_item_name;
    child->table_descr_item_name = column->table_descr_item_name;
    child->table_name = column->table_name;
    child->table_type_item_name = column->table_type_item_name;
    child->table_type_item_value = column->table_type_item_value;
    child->namealign = column->namealign;
    child->valuealign = column->valuealign;
    // Assigned, not ORed as in SetTypedLookup, so flags the child had before are lost.
    child->fmt = column->fmt;
    child->secret = column->secret;
    return child;
}

void MergeUITableColumns(CControlItem* target, const UITableDef* uiTable)
{
    for (const CControlItem* column : uiTable->columns)
        MergeColumn(target, column);
}

// ApplyColumnAttributes calls this with flags 0, having ORed the column's fmt before. With
// constantType "unit" the lookup is limited to RZ_CONSTANT rows whose type is "unit", and shows
// descr for code.
void SetConstantLookup(CControlItem* column, const std::string& constantType, UINT flags)
{
    SetTypedLookup(column, "RZ_CONSTANT", "code", "type", constantType, flags);
}

void SetCTLookup(CControlItem* column, const std::string& type, UINT flags)
{
    SetTypedLookup(column, "CT", "c", "t", type, flags);
}
