// The service's answers to stock moves: every item of a move names its stock row, goods,
// quantity and target location; a move without them is refused as the service refuses it.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>

std::string FakeService::WmsMoveAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/moveWarehouse")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no items"})";
    for (const auto& item : items->children) {
        for (const char* field : {"wms_goods_stock_id", "number", "quantity", "to_warehouse_location_code"}) {
            if (item->GetChildValue(field).empty())
                return std::string(R"({"code":"400","msg":"missing )") + field + R"("})";
        }
    }
    // The move is the service's own work; its answer carries no rows.
    return R"({"code":"0","msg":"ok"})";
}
