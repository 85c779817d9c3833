#include "Tavo/schema/registry/RZTableContainer.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

CRZTableContainer::CRZTableContainer() = default;

CRZTableContainer::~CRZTableContainer()
{
    Clear();
}

CRZTableContainer::RecordList::iterator CRZTableContainer::AddTable(CRZTable* record)
{
    return m_records.insert(m_records.end(), record);
}

void CRZTableContainer::DetachTable(const CRZTable* record)
{
    auto found = std::find(m_records.begin(), m_records.end(), record);
    if (found != m_records.end())
        m_records.erase(found);
}

void CRZTableContainer::RemoveTable(CRZTable* record)
{
    auto found = std::find(m_records.begin(), m_records.end(), record);
    if (found == m_records.end())
        return;
    m_records.erase(found);
    // A record linked twice stays owned by its other entry and is deleted with it.
    if (!m_borrowsRecords && std::find(m_records.begin(), m_records.end(), record) == m_records.end())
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
    for (auto it = m_records.begin(); it != m_records.end();) {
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
    RecordList records;
    records.swap(m_records);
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
        ++seq;
    }
}
