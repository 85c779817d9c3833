#include "Tavo/tms/OrderEventWaybills.h"

#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

bool WaybillsOfOrderEvent(const CString& eventName, const CAPPParamItem* row, const CString& queryType,
                          CAPPParamItem& params)
{
    const char* key = eventName == "rz_transport_order"  ? "transport_order_id"
                      : eventName == "rz_transfer_order" ? "transfer_order_id"
                                                         : nullptr;
    const std::string id = row != nullptr ? row->GetChildValue("id") : std::string();
    if (key == nullptr || !IsPositiveIntString(id))
        return false;
    params.AddChild(key, id);
    if (!queryType.IsEmpty())
        params.AddChild("rz_query_type", queryType.str());
    return true;
}
