#pragma once
// A memory of the customer names shown for stored customer ids, for the length of one fill of
// a list: a reply of thousands of rows names a few dozen customers, and each id is looked up in
// the local store once instead of once per cell.

#include "platform/base/CString.h"

#include <string>
#include <unordered_map>

class CCustomerNameMemo
{
  public:
    // Becomes the current memory of this thread unless one is current already (an inner fill
    // shares the outer one's).
    CCustomerNameMemo();
    ~CCustomerNameMemo();
    CCustomerNameMemo(const CCustomerNameMemo&) = delete;
    CCustomerNameMemo& operator=(const CCustomerNameMemo&) = delete;

    // The memory in force on this thread, or null.
    [[nodiscard]] static CCustomerNameMemo* Current();
    // The name remembered for the id; false when the id was not looked up yet.
    [[nodiscard]] bool Find(const std::string& customerId, CString& customerName) const;
    void Remember(const std::string& customerId, const CString& customerName);

  private:
    std::unordered_map<std::string, CString> m_names;
};
