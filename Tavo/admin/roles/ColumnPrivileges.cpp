/*
 * Caches, per server table, one record per column that holds the selected role's restrictions as
 * text flags, and turns them back into bit masks for a save. GetColumnRecords fills the cache from
 * the registry on first use. ApplyMasks then writes the replies into it, and SetPrivilegeFlag sets
 * one kind for a whole table. AppendSaveItems walks the whole cache and lets ComposeMask merge
 * flags and stored mask. The containers belong to the cache, so pointers from Find or
 * GetColumnRecords end with Clear.
 */
#include "Tavo/admin/roles/ColumnPrivileges.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <string>

namespace
{

// The field holding the mask the service gave the column.
constexpr const char* kStoredMask = "stored_mask";

UINT MaskOfText(const std::string& text)
{
    // Not a number counts as 0.
    return static_cast<UINT>(std::strtoul(text.c_str(), nullptr, 10));
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CRZTableContainer, and the map's unique_ptr needs the full type to delete it.
CColumnPrivileges::CColumnPrivileges() = default;
CColumnPrivileges::~CColumnPrivileges() = default;

// Callers drop their pointers to the column records first; SelectRole empties the lists before it
// calls this.
void CColumnPrivileges::Clear()
{
    m_columnCache.clear();
}

CRZTableContainer* CColumnPrivileges::Find(const CString& tableName) const
{
    const auto found = m_columnCache.find(tableName.str());
    return found != m_columnCache.end() ? found->second.get() : nullptr;
}

CRZTableContainer* CColumnPrivileges::GetColumnRecords(const CString& tableName)
{
    // A cached table comes back as it stands, so flags already ticked survive showing it again.
    if (CRZTableContainer* cached = Find(tableName))
        return cached;
    const CControlItem* table = tableName.IsEmpty() ? nullptr : theTableContainer.FindTable(tableName.str());
    if (table == nullptr)
        return nullptr;
    auto container = std::make_unique<CRZTableContainer>();
    container->m_name = tableName;
    for (const CControlItem* column : table->GetChildren()) {
        // A column skipped here gets no record, so ApplyMasks passes over its row and a save sends
        // no mask for it.
        if (column->db_type == ValueKind::Id || column->displayname.IsEmpty() ||
            (column->fmt2 & kFmt2UnsettledColumn))
            continue;
        auto* record = new CRZTable;
        // The title is converted in a copy, which leaves the registry's own text as it was.
        CString title = column->displayname;
        GbkToUtf8(title);
        record->SetValue("title", title);
        record->SetValue("column_name", column->name);
        container->AddTable(record);
    }
    // The raw pointer is taken before the move, since container is null afterwards; the object
    // itself stays where it is.
    CRZTableContainer* made = container.get();
    m_columnCache[tableName.str()] = std::move(container);
    return made;
}

CString CColumnPrivileges::FieldOf(const CString& entryType)
{
    return entryType == "query" ? CString("query") : CString("update");
}

// Any kind but "query" counts as update, matching FieldOf, so field and bit belong together.
UINT CColumnPrivileges::BitOf(const CString& entryType)
{
    return entryType == "query" ? kQueryBit : kUpdateBit;
}

void CColumnPrivileges::SetPrivilegeFlag(const CString& tableName, const CString& entryType,
                                         const char* value)
{
    CRZTableContainer* container = GetColumnRecords(tableName);
    if (container == nullptr)
        return;
    const CString field = FieldOf(entryType);
    for (CRZTable* column : container->Records())
        column->SetValue(field, value);
}

void CColumnPrivileges::ApplyMasks(const CString& tableName, const CString& entryType,
                                   const CAPPParamItem* rows, bool first)
{
    // This clears only the entry's own field, leaving the other kind as read or ticked, and it
    // also makes the records the Find below relies on.
    if (first)
        SetPrivilegeFlag(tableName, entryType, "0");
    CRZTableContainer* container = Find(tableName);
    if (container == nullptr || rows == nullptr)
        return;
    const CString field = FieldOf(entryType);
    const UINT bit = BitOf(entryType);
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        // The request names no table; a row that says which table it is for must be this one.
        if (const CAPPParamItem* table = row->FindChild("table_name");
            table && table->value != tableName.str())
            continue;
        const std::string columnName = row->GetChildValue("column_name");
        if (columnName.empty())
            continue;
        CRZTable* column = container->FindTable("column_name", CString(columnName.c_str()));
        if (column == nullptr)
            continue;
        // The whole mask is kept, not just this kind's bit: for a "query" entry a mask of 4 stores
        // "4" and sets "query" to "0", since 4 & 1 is 0.
        const UINT mask = MaskOfText(row->GetChildValue("mask"));
        column->SetValue(kStoredMask, CString(std::to_string(mask).c_str()));
        column->SetValue(field, (mask & bit) ? "1" : "0");
    }
}

UINT CColumnPrivileges::ComposeMask(const CRZTable& column)
{
    const UINT stored = MaskOfText(column.GetValue(kStoredMask).str());
    UINT mask = stored & ~(kQueryBit | kUpdateBit);
    const auto bitOf = [&](const char* field, UINT bit) {
        // A kind that was not read keeps its stored bit. With stored 7, "query" at "0" and no
        // "update" field, the base is 7 & ~5 = 2, query adds 0, update adds 7 & 4 = 4, and the
        // result is 6.
        if (!column.Has(field))
            return stored & bit;
        return column.GetValue(field) == "1" ? bit : 0u;
    };
    mask |= bitOf("query", kQueryBit);
    mask |= bitOf("update", kUpdateBit);
    return mask;
}

void CColumnPrivileges::AppendSaveItems(CAPPParamItem* items, const CString& roleId) const
{
    if (items == nullptr)
        return;
    for (const auto& [tableName, container] : m_columnCache) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("table_name", tableName);
        item->AddChild("user_role_id", roleId.str());
        CAPPParamItem* columns = item->AddArray("RZ_TABLE_PRIVILEGE");
        for (const CRZTable* column : container->Records()) {
            CAPPParamItem* entry = columns->AddObject("item");
            entry->AddChild("column_name", column->GetValue("column_name").str());
            entry->AddChild("mask", std::to_string(ComposeMask(*column)));
        }
    }
}
