/*
 * Counts lines per party and maintains a cached winner, so asking for the top needs no scan. Add
 * is the step that can move the top, and it keeps the cached name, the cached count and the
 * entry's flag in step. PartyOfLine picks the name to count under from a line's table, and an
 * empty name is not counted.
 */
#include "Tavo/finance/statements/StatementPartyTally.h"

#include "Tavo/schema/registry/RZTable.h"

bool CStatementPartyTally::Add(const CString& name, const CString& phone)
{
    if (name.IsEmpty())
        return false;
    const auto [counted, fresh] = m_entries.try_emplace(name.str());
    Entry& entry = counted->second;
    if (fresh)
        entry.name = name;
    ++entry.count;
    if (entry.phone.IsEmpty() && !phone.IsEmpty())
        entry.phone = phone;
    // The leader only extends its lead here; the cached count must follow its entry, or later
    // comparisons use a stale number.
    if (entry.top) {
        ++m_topCount;
        return false;
    }
    // On equal counts the smaller name wins: with B on top at 2, A reaching 2 takes over, but C
    // reaching 2 does not.
    if (entry.count < m_topCount || (entry.count == m_topCount && m_topName < counted->first))
        return false;
    if (const auto before = m_entries.find(m_topName); before != m_entries.end())
        before->second.top = false;
    entry.top = true;
    m_topName = counted->first;
    m_topCount = entry.count;
    return true;
}

void CStatementPartyTally::Clear()
{
    m_entries.clear();
    m_topName.clear();
    m_topCount = 0;
}

const CStatementPartyTally::Entry* CStatementPartyTally::Find(const CString& name) const
{
    auto found = m_entries.find(name.str());
    return found == m_entries.end() ? nullptr : &found->second;
}

const CStatementPartyTally::Entry* CStatementPartyTally::Top() const
{
    return m_topName.empty() ? nullptr : Find(CString(m_topName.c_str()));
}

CString CStatementPartyTally::PartyOfLine(const CString& table, const CRZTable& line)
{
    if (table == "RZ_SHIPPING_ORDER_STATEMENT") {
        const CString name = line.GetValue("consignor_name");
        return name.IsEmpty() ? line.GetValue("consignor_contact") : name;
    }
    if (table == "RZ_TRANSPORT_ORDER" || table == "RZ_DRAYAGE_ORDER")
        return line.GetValue("driver_name");
    if (table == "RZ_TRANSFER_ORDER")
        return line.GetValue("carrier_name");
    return {};
}
