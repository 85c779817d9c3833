#include "Tavo/finance/statements/StatementPartyTally.h"

#include "Tavo/schema/registry/RZTable.h"

bool CStatementPartyTally::Add(const CString& name, const CString& phone)
{
    if (name.IsEmpty())
        return false;
    const std::string& key = name.str();
    const std::string before = m_ranking.empty() ? std::string() : m_ranking.begin()->second;
    Entry& entry = m_entries[key];
    if (entry.count == 0)
        entry.name = name;
    else
        m_ranking.erase({-entry.count, key});
    ++entry.count;
    m_ranking.insert({-entry.count, key});
    if (entry.phone.IsEmpty() && !phone.IsEmpty())
        entry.phone = phone;
    const std::string& after = m_ranking.begin()->second;
    if (after == before)
        return false;
    if (!before.empty())
        m_entries[before].top = false;
    m_entries[after].top = true;
    return true;
}

void CStatementPartyTally::Clear()
{
    m_entries.clear();
    m_ranking.clear();
}

const CStatementPartyTally::Entry* CStatementPartyTally::Find(const CString& name) const
{
    auto found = m_entries.find(name.str());
    return found == m_entries.end() ? nullptr : &found->second;
}

const CStatementPartyTally::Entry* CStatementPartyTally::Top() const
{
    return m_ranking.empty() ? nullptr : Find(CString(m_ranking.begin()->second.c_str()));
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
