/*
 * Turns one goods record into a parameter node for a request, leaving out optional fields that
 * hold no usable value, so those arrive as missing children rather than blank ones.
 */
#include "Tavo/tms/loading/RelateGoodsItem.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CAPPParamItem* BuildRelateGoodsItem(const CRZTable& goods)
{
    auto* item = new CAPPParamItem;
    item->name = "item";
    for (const char* field : {"id", "shipping_order_id", "shipping_order_state_id"}) {
        const CString value = goods.GetValue(field);
        if (IsPositiveIntString(value.str()))
            item->AddChild(field, value.str());
    }
    if (const CString split = goods.GetValue("split_type"); !split.IsEmpty())
        item->AddChild("split_type", split.str());
    // Presence decides here, not content: a record that has r_cost with empty text still sends it.
    if (goods.Has("r_cost"))
        item->AddChild("r_cost", goods.GetValue("r_cost").str());
    for (const char* field : {"r_piece", "r_weight", "r_volume", "dest_station_name", "is_truck_delivery",
                              "unit_of_weight", "unit_of_volume"}) {
        if (const CString value = goods.GetValue(field); !value.IsEmpty())
            item->AddChild(field, value.str());
    }
    // Blank text goes out too, so an emptied remark is still part of the request.
    item->AddChild("r_remark", goods.GetValue("r_remark").str());
    item->AddChild("iseq", goods.GetValue("iseq").str());
    return item;
}
