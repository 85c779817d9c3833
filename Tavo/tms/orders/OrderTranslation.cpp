#include "Tavo/tms/orders/OrderTranslation.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// What a waybill takes over from its order; every other field of the order (its state, flags,
// statement, counters, operator) stays with the order.
constexpr const char* kWaybillFieldsOfOrder[] = {
    "department_id",
    "business_type",
    "customer_number",
    "origin_station",
    "dest_station",
    "consignor_contact",
    "consignor_phone",
    "consignor_address",
    "consignee_name",
    "consignee_contact",
    "consignee_phone",
    "consignee_address",
    "goods_name",
    "package_name",
    "specification",
    "model",
    "piece",
    "weight",
    "volume",
    "unit_of_weight",
    "unit_of_volume",
    "receipt_type",
    "number_of_receipt",
    "freight",
    "pickup_fee",
    "delivery_fee",
    "total_fee",
    "remark",
};

} // namespace

bool CanTranslateOrder(const CRZTable& order)
{
    const CString state = order.GetValue("order_state");
    return order.GetValue("is_invalid") != "1" && IsPositiveIntString(order.GetValue("id").str()) &&
           (state == "accepted" || state == "doing");
}

std::vector<std::pair<CString, CString>> WaybillFieldsFromOrder(const CRZTable& order)
{
    std::vector<std::pair<CString, CString>> fields;
    const CString number = order.GetValue("number");
    fields.emplace_back("number", number);
    fields.emplace_back("po_number", number);
    for (const char* name : kWaybillFieldsOfOrder)
        if (order.Has(name))
            fields.emplace_back(name, order.GetValue(name));
    fields.emplace_back("settlement_type", "monthly");
    fields.emplace_back("delivery_type", "delivery");
    fields.emplace_back("origin_order_id", order.GetValue("id"));
    fields.emplace_back("origin_order_type", "order");
    fields.emplace_back("consignor_name", order.GetValue("customer_name"));
    fields.emplace_back("order_numbers", number);
    return fields;
}

void OpenWaybillFromOrder(CWnd* owner, const CRZTable& order)
{
    if (!CanTranslateOrder(order))
        return;
    DialogOpenArgs args;
    args.owner = owner;
    args.newRecord = true;
    CSize size(1024, 748);
    if (auto* dialog = dynamic_cast<CMyDialog*>(owner))
        size = dialog->FitSizeToScreen(1024, 748);
    args.width = size.cx;
    args.height = size.cy;
    for (const auto& [name, value] : WaybillFieldsFromOrder(order))
        args.SetField(name.str().c_str(), value);
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}

void AddOrderItem(CAPPParamItem& items, const CRZTable& order)
{
    CAPPParamItem* item = items.AddChild("item", "");
    item->AddChild("id", order.GetValue("id").str());
    const CString department = order.GetValue("department_id");
    if (IsPositiveIntString(department.str()))
        item->AddChild("department_id", department.str());
}
