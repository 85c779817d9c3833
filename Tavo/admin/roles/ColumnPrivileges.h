#pragma once
// The column restrictions of one role, per server table: one record per column the registry
// shows for the table, carrying "不让看" in "query" and "不让改" in "update" once an entry of
// that kind was read, and the mask the service last gave the column. A save composes each
// column's mask from the kinds read and takes every other bit from the stored mask, so no
// restriction the page never showed is lost.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <map>
#include <memory>
#include <string>

class CAPPParamItem;
class CRZTable;
class CRZTableContainer;

class CColumnPrivileges
{
  public:
    // The mask's bits: hidden from queries, not modifiable.
    static constexpr UINT kQueryBit = 0x1;
    static constexpr UINT kUpdateBit = 0x4;

    CColumnPrivileges();
    ~CColumnPrivileges();
    CColumnPrivileges(const CColumnPrivileges&) = delete;
    CColumnPrivileges& operator=(const CColumnPrivileges&) = delete;

    // The table's column records, made from the registry on first use; null (and nothing
    // kept) when the registry has no such table.
    CRZTableContainer* GetColumnRecords(const CString& tableName);
    [[nodiscard]] CRZTableContainer* Find(const CString& tableName) const;
    [[nodiscard]] bool IsEmpty() const { return m_columnCache.empty(); }
    void Clear();

    // The field an entry's kind is kept in: "query", else "update".
    [[nodiscard]] static CString FieldOf(const CString& entryType);
    [[nodiscard]] static UINT BitOf(const CString& entryType);
    // Every column of the table takes the value for the entry's kind.
    void SetPrivilegeFlag(const CString& tableName, const CString& entryType, const char* value);
    // One chunk of masks for the table's entry of that kind; the first chunk clears the kind
    // first. Rows naming another table are passed over.
    void ApplyMasks(const CString& tableName, const CString& entryType, const CAPPParamItem* rows,
                    bool first);
    // The mask a save sends for the column.
    [[nodiscard]] static UINT ComposeMask(const CRZTable& column);
    // One "item" per table looked at, in ascending byte order of the names.
    void AppendSaveItems(CAPPParamItem* items, const CString& roleId) const;

  private:
    std::map<std::string, std::unique_ptr<CRZTableContainer>> m_columnCache;
};
