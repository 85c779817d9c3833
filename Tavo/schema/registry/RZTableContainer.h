#pragma once
// A named list of records, owning them unless set to borrow, with the totals part of the
// latest first-page reply. No lock of its own: its dialog guards it.

#include "Tavo/schema/registry/RZTable.h"
#include "platform/CString.h"

#include <list>
#include <memory>
#include <vector>

class CAPPParamItem;

class CRZTableContainer
{
  public:
    using RecordList = std::list<CRZTable*, CRecordAllocator<CRZTable*>>;

    CRZTableContainer();
    virtual ~CRZTableContainer();
    CRZTableContainer(const CRZTableContainer&) = delete;
    CRZTableContainer& operator=(const CRZTableContainer&) = delete;

    // Appends the record; the container takes it unless it borrows.
    RecordList::iterator AddTable(CRZTable* record);
    // Unlinks the first entry holding the record without deleting it.
    void DetachTable(const CRZTable* record);
    // Unlinks the first entry holding the record and deletes it unless borrowing or still
    // linked by another entry.
    void RemoveTable(CRZTable* record);
    // RemoveTable for many records at once, in one pass over the list (each record named once).
    void RemoveTables(const std::vector<CRZTable*>& records);
    // First record whose field equals the value byte for byte; null when none.
    [[nodiscard]] CRZTable* FindTable(const CString& fieldName, const CString& fieldValue) const;
    // Deletes (or, borrowing, unlinks) every record and the reply item.
    void Clear();
    // Unlinks every record whatever the ownership; deletes the reply item.
    void ClearList();
    // Takes the node; the one held so far is deleted.
    void SetReplyItem(CAPPParamItem* node);
    [[nodiscard]] CAPPParamItem* GetReplyItem() const { return m_replyItem.get(); }
    // Appends ToItem(true) of every record, in list order, as children of node.
    void AppendToItem(CAPPParamItem* node) const;
    // "iseq" = 1, 2, 3 ... in list order.
    void RenumberSeq();

    [[nodiscard]] const RecordList& Records() const { return m_records; }
    [[nodiscard]] RecordList& Records() { return m_records; }

    bool m_borrowsRecords = false;
    CString m_name;

  private:
    RecordList m_records;
    std::unique_ptr<CAPPParamItem> m_replyItem;
};
