#pragma once
// A session holding the fee names a test gives it, fields as the service sends them (UTF-8).

#include "Tavo/schema/registry/SessionInfo.h"
#include "src/params/ParamItem.h"

#include <map>
#include <string>

class FeeNameSession : public CSessionInfo
{
  public:
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return feeItems; }
    const CAPPParamItem* GetFeeNames() const override { return &feeNames; }

    void AddFeeName(const char* type, const char* code, const char8_t* utf8Name)
    {
        CAPPParamItem* item = feeNames.AddChild("item", "");
        item->AddChild("fee_type", type);
        item->AddChild("fee_code", code);
        item->AddChild("fee_name", reinterpret_cast<const char*>(utf8Name));
    }

    CAPPParamItem feeNames;
    std::map<std::string, CAPPParamItem*> feeItems;
};
