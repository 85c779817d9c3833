#pragma once

#include "platform/base/CString.h"

#include <map>
#include <string>

class CAPPParamItem;

// What the registry reads of the login session. The application core's session implements it,
// so that the registry, which sits below the core, does not depend on it.
class CSessionInfo
{
  public:
    virtual ~CSessionInfo() = default;
    // The company id as text, as the local layout cache keys its rows.
    virtual CString GetCompanyIdText() const = 0;
    // The company's fee items per order table name, in key order; each value's children are
    // the fee-item nodes in the service's order. Empty until the order fee items arrived.
    virtual const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const = 0;
    // The company's fee items in the service's order (fields expense_type, fee_type, fee_name,
    // in UTF-8), or null before they arrived.
    virtual const CAPPParamItem* GetFeeItems() const { return nullptr; }
    // The company's business type ("LTTL" after an offline login); some layouts differ by it.
    virtual CString GetBusinessType() const { return {}; }
    // The company's fee names as the service sent them ("fee_type", "fee_code", "fee_name" in
    // UTF-8), in its order; null or empty until they arrived.
    virtual const CAPPParamItem* GetFeeNames() const { return nullptr; }
    // The company's edition ("PSI" for purchase-sales-stock); some tables differ by it.
    virtual CString GetEdition() const { return {}; }
};
