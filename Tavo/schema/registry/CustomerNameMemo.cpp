#include "Tavo/schema/registry/CustomerNameMemo.h"

namespace
{

thread_local CCustomerNameMemo* t_currentCustomerMemo = nullptr;

} // namespace

CCustomerNameMemo::CCustomerNameMemo()
{
    if (t_currentCustomerMemo == nullptr)
        t_currentCustomerMemo = this;
}

CCustomerNameMemo::~CCustomerNameMemo()
{
    if (t_currentCustomerMemo == this)
        t_currentCustomerMemo = nullptr;
}

CCustomerNameMemo* CCustomerNameMemo::Current()
{
    return t_currentCustomerMemo;
}

bool CCustomerNameMemo::Find(const std::string& customerId, CString& customerName) const
{
    const auto found = m_names.find(customerId);
    if (found == m_names.end())
        return false;
    customerName = found->second;
    return true;
}

void CCustomerNameMemo::Remember(const std::string& customerId, const CString& customerName)
{
    m_names.emplace(customerId, customerName);
}
