/*
 * Keeps an ordered list of record pointers, in which one record may hold several entries, and
 * settles when a record is deleted. Removals of a single entry go through FindLinks and then
 * Unlink, which share a hash index from a record to its first entry and entry count. FindLinks
 * builds that index when it is missing, AddTable keeps it in step, and changes to the whole list
 * drop it. The Remove calls and Clear delete a record once no entry is left, unless the container
 * borrows; the Detach calls and ClearList delete no record.
 */
#include "Tavo/schema/registry/RZTableContainer.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

CRZTableContainer::CRZTableContainer() = default;

CRZTableContainer::~CRZTableContainer()
{
    Clear();
}

CRZTableContainer::RecordList::const_iterator CRZTableContainer::AddTable(CRZTable* record)
{
    const auto entry = m_records.insert(m_records.end(), record);
    if (m_indexed) {
        // Appended last, so an earlier entry of the record stays its first.
        Links& links = m_links.try_emplace(record, Links{entry, 0}).first->second;
        // A new element starts at 0, so this one step serves both cases: a first link gives 1, a
        // second gives 2.
        ++links.count;
    }
    return entry;
}

void CRZTableContainer::DropIndex()
{
    m_links.clear();
    // Without this, FindLinks would take the emptied map as complete and report every record as
    // not listed.
    m_indexed = false;
}

CRZTableContainer::Links* CRZTableContainer::FindLinks(const CRZTable* record)
{
    if (!m_indexed) {
        m_links.reserve(m_records.size());
        // Walks front to back, so try_emplace keeps the earliest entry and later ones only raise
        // the count.
        for (auto entry = m_records.cbegin(); entry != m_records.cend(); ++entry)
            ++m_links.try_emplace(*entry, Links{entry, 0}).first->second.count;
        m_indexed = true;
    }
    const auto found = m_links.find(record);
    return found != m_links.end() ? &found->second : nullptr;
}

// The entry must be in the list and links must be its record's element in m_links; that reference
// is dead once this returns false.
bool CRZTableContainer::Unlink(RecordList::const_iterator entry, Links& links)
{
    const CRZTable* record = *entry;
    const bool linkedAgain = --links.count > 0;
    if (!linkedAgain)
        m_links.erase(record);
    else if (links.first == entry)
        // A record listed twice is rare: its next entry is looked for after this one.
        links.first = std::find(std::next(entry), m_records.cend(), record);
    m_records.erase(entry);
    return linkedAgain;
}

void CRZTableContainer::DetachTable(const CRZTable* record)
{
    if (Links* links = FindLinks(record))
        (void)Unlink(links->first, *links);
}

CRZTableContainer::RecordList::const_iterator CRZTableContainer::DetachEntry(RecordList::const_iterator entry)
{
    // Taken first, because Unlink erases the entry; erasing from a list leaves iterators to other
    // nodes valid.
    const auto next = std::next(entry);
    if (Links* links = FindLinks(*entry))
        (void)Unlink(entry, *links);
    return next;
}

void CRZTableContainer::RemoveTable(CRZTable* record)
{
    Links* links = FindLinks(record);
    if (links == nullptr)
        return;
    // A record linked twice stays owned by its other entry and is deleted with it.
    if (!Unlink(links->first, *links) && !m_borrowsRecords)
        delete record;
}

void CRZTableContainer::RemoveTables(const std::vector<CRZTable*>& records)
{
    enum class Link { NotMet, Unlinked, LinkedAgain };
    std::unordered_map<const CRZTable*, Link> named;
    named.reserve(records.size());
    for (const CRZTable* record : records)
        if (record != nullptr)
            named.emplace(record, Link::NotMet);
    if (named.empty())
        return;
    DropIndex();
    for (auto it = m_records.begin(); it != m_records.end();) {
        // In the list A, B, A with A named, the first A is erased, the second marks it
        // LinkedAgain, and A stays linked and undeleted.
        const auto found = named.find(*it);
        if (found == named.end()) {
            ++it;
        } else if (found->second == Link::NotMet) {
            found->second = Link::Unlinked;
            it = m_records.erase(it);
        } else {
            found->second = Link::LinkedAgain;
            ++it;
        }
    }
    if (m_borrowsRecords)
        return;
    for (const auto& [record, link] : named)
        if (link == Link::Unlinked)
            delete record;
}

CRZTable* CRZTableContainer::FindTable(const CString& fieldName, const CString& fieldValue) const
{
    for (CRZTable* record : m_records) {
        if (record && record->GetValue(fieldName).str() == fieldValue.str())
            return record;
    }
    return nullptr;
}

void CRZTableContainer::Clear()
{
    // The list and index are emptied before the first record is deleted, so neither holds a
    // pointer to a deleted record.
    RecordList records;
    records.swap(m_records);
    DropIndex();
    if (!m_borrowsRecords) {
        // The same record may be linked twice; it is deleted once.
        std::vector<CRZTable*> owned(records.begin(), records.end());
        std::sort(owned.begin(), owned.end());
        owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
        for (CRZTable* record : owned)
            delete record;
    }
    m_replyItem.reset();
}

void CRZTableContainer::ClearList()
{
    m_records.clear();
    DropIndex();
    m_replyItem.reset();
}

void CRZTableContainer::SetReplyItem(CAPPParamItem* node)
{
    m_replyItem.reset(node);
}

void CRZTableContainer::AppendToItem(CAPPParamItem* node) const
{
    if (!node)
        return;
    for (const CRZTable* record : m_records) {
        if (record)
            node->AppendChild(record->ToItem(true));
    }
}

void CRZTableContainer::RenumberSeq()
{
    int seq = 1;
    for (CRZTable* record : m_records) {
        if (record)
            record->SetValue("iseq", CString(std::to_string(seq)));
        // Null entries are counted too: for A, null, B the records get 1 and 3.
        ++seq;
    }
}
