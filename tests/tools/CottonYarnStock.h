#pragma once
// The stock chain tests' goods: the cotton yarn (SP-1003) of the demo's warehouse (301).

#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <memory>
#include <string>

// The cotton yarn's total stock as 库存管理 lists it for the demo's warehouse.
inline std::string ListedTotal(FakeService& fake)
{
    const auto reply = Ask(fake, "/api/queryWMSStock", R"({"warehouse_id":"301","number":"SP-1003"})");
    const CAPPParamItem* items = reply->FindChild("items");
    return items != nullptr && items->children.size() == 1 ? items->children.front()->GetChildValue("stock")
                                                           : "none";
}
