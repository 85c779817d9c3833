#pragma once
// A named list of records, owning them unless set to borrow, with the totals part of the
// latest first-page reply. No lock of its own: its dialog guards it.

#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CString.h"

#include <list>
#include <memory>
#include <unordered_map>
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
    RecordList::const_iterator AddTable(CRZTable* record);
    // Unlinks the first entry holding the record without deleting it.
    void DetachTable(const CRZTable* record);
    // Unlinks this entry without deleting its record; returns the entry after it.
    RecordList::const_iterator DetachEntry(RecordList::const_iterator entry);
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

    // Entries come and go only through the calls above, so that the index below stays true.
    [[nodiscard]] const RecordList& Records() const { return m_records; }

    bool m_borrowsRecords = false;
    CString m_name;

  private:
    // A record's first entry and how many entries hold it.
    struct Links {
        RecordList::const_iterator first;
        int count = 0;
    };
    // The entry of the record that a removal takes, and its links; null when it is not listed.
    Links* FindLinks(const CRZTable* record);
    // Unlinks the entry, keeping the index; returns whether another entry still holds its record.
    bool Unlink(RecordList::const_iterator entry, Links& links);
    void DropIndex();

    RecordList m_records;
    // Made by the first removal of one record, so that removals after it find their entry without
    // a walk down the list (long statements lose lines one by one); kept until a whole-list change.
    std::unordered_map<const CRZTable*, Links> m_links;
    bool m_indexed = false;
    std::unique_ptr<CAPPParamItem> m_replyItem;
};
