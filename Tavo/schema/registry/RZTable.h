#pragma once
// One record: field names (ASCII) to value texts (UTF-8), walked in byte order of the names.
// The fields sit in one vector sorted by name, so a record of a reply row costs one allocation
// for its fields instead of one per field, and a lookup is a binary search. A name is the number
// of its text in the process's table of names, as the reply tree's nodes name their fields: a
// long list holds the same few dozen names on every record.

#include "platform/base/CString.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamText.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAPPParamItem;

// Storage of records, their fields and their list links: while a CParamArena is open on the
// thread (as while a reply fills a list), the records of the reply share its blocks instead of
// taking several heap blocks each, and lie side by side for the walks that follow.
template <typename T> class CRecordAllocator
{
  public:
    using value_type = T;
    static_assert(alignof(T) <= alignof(void*), "the arena aligns its pieces for pointers");

    CRecordAllocator() = default;
    template <typename U> CRecordAllocator(const CRecordAllocator<U>& /*other*/) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(CParamArena::AllocateNode(count * sizeof(T)));
    }
    void deallocate(T* pieces, std::size_t /*count*/) noexcept { CParamArena::FreeNode(pieces); }

    friend bool operator==(const CRecordAllocator&, const CRecordAllocator&) { return true; }
};

class CRZTable
{
  public:
    using Field = std::pair<CParamName, CString>;
    // Sorted by name, each name once.
    using FieldList = std::vector<Field, CRecordAllocator<Field>>;

    CRZTable() = default;
    virtual ~CRZTable() = default;
    static void* operator new(std::size_t size) { return CParamArena::AllocateNode(size); }
    static void operator delete(void* record) noexcept { CParamArena::FreeNode(record); }
    CRZTable(const CRZTable&) = delete;
    CRZTable& operator=(const CRZTable&) = delete;

    [[nodiscard]] virtual bool Has(const CString& fieldName) const;
    // Every value becomes empty; the names stay.
    virtual void ClearValues();
    // SetValue for every field of other: fields are added or replaced, the rest stay.
    virtual void MergeFrom(const CRZTable& other);
    // Becomes an exact copy of other's fields.
    virtual CRZTable& CopyFrom(const CRZTable& other);
    // Takes every leaf child of node (later duplicates win); null does nothing.
    virtual void LoadFromItem(const CAPPParamItem* node);

    // What loading the rows of one reply learns from a row: the rows name the same fields in the
    // same order, so their order by name is worked out once and reused while the rows fit it.
    class LoadOrder
    {
      private:
        friend class CRZTable;
        [[nodiscard]] bool Fits(const CAPPParamItem& node) const;
        void Learn(const CAPPParamItem& node);

        std::vector<std::pair<CParamName, bool>> m_children; // name and leaf, in the node's order
        std::vector<size_t> m_taken;                         // the children kept, in field order
    };
    // As LoadFromItem, with the order of the rows loaded before through the same order.
    void LoadFromItem(const CAPPParamItem* node, LoadOrder& order);
    // A new "item" node (the caller owns it) with one child per field; empty values are left
    // out unless allFields.
    [[nodiscard]] virtual CAPPParamItem* ToItem(bool allFields) const;
    virtual void SetValue(const CString& fieldName, const CString& fieldValue);
    virtual void RemoveValue(const CString& fieldName);
    [[nodiscard]] virtual CString GetValue(const CString& fieldName) const;
    // Existing fields take the value of the node's child of their name; nothing is added.
    virtual void UpdateFromItem(const CAPPParamItem* node);
    // Existing fields take other's value; nothing is added or removed.
    void UpdateFrom(const CRZTable& other);
    // The stored value of the field, without a copy; null when the record has no such field.
    // Valid until the record's fields are next added or removed.
    [[nodiscard]] const CString* FindValue(std::string_view fieldName) const;
    // The same, looking first at position, where the field sat (or would have sat) in a record
    // like this one: rows of one reply name the same fields, so a field is found there, or known
    // to be absent from its two neighbours, without a search. position is updated to the place
    // of the field in this record.
    [[nodiscard]] const CString* FindValue(std::string_view fieldName, size_t& position) const;
    // The same by the name's number, which is compared before any text is.
    [[nodiscard]] const CString* FindValueByName(const CParamName& fieldName, size_t& position) const;

    [[nodiscard]] const FieldList& Fields() const { return m_fields; }

    // The grid's tree node that shows this record, for lists shown as trees; never copied.
    void* m_treeRow = nullptr;

  private:
    FieldList::iterator LowerBound(std::string_view fieldName);
    FieldList::const_iterator LowerBound(std::string_view fieldName) const;

    FieldList m_fields;
};
