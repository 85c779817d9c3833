// The service's side of the customer statement pages: statements created in a batch on the
// waybill statement page's path for the counterparts of another family (the batch dialog posts
// to the page's insert path), and the statement editor's saves of a held waybill statement.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"

#include "src/params/ParamItem.h"

#include <string>

namespace
{

std::string Refusal(const char* message)
{
    return std::string(R"({"code":"400","msg":")") + message + R"("})";
}

// The family whose insert path makes a batch of the counterparts the first item names: carriers
// (transfer statements), suppliers (T-order supplier statements) or bill periods (customer bills);
// empty for a batch of customers, which the waybill statements make themselves.
const char* BatchPathOf(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (item == nullptr || item->FindChild("is_batch") == nullptr)
        return nullptr;
    if (item->FindChild("begin_date") != nullptr)
        return "/api/insertCustomerBill";
    if (item->FindChild("carrier_name") != nullptr)
        return "/api/insertRZTransferOrderStatement";
    if (item->FindChild("supplier_name") != nullptr)
        return "/api/insertTSupplierStatement";
    return nullptr;
}

} // namespace

std::string FakeService::StatementPageAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/insertRZSOrderStatement")
        return {};
    const char* family = BatchPathOf(params);
    if (family == nullptr)
        return {};
    if (std::string(family) == "/api/insertCustomerBill")
        return CustomerBillAnswer(family, params);
    if (std::string(family) == "/api/insertRZTransferOrderStatement")
        return TransportStatementAnswer(RecordStore(), family, params);
    return PartnerStatementAnswer(RecordStore(), family, params);
}

std::string FakeService::StatementEditAnswer(const std::string& path, const CAPPParamItem& params)
{
    const bool save = path == "/api/updateRZSOrderStatement";
    const bool lines = path == "/api/adjustRZSOrderFee" || path == "/api/deleteRZSOrderStatementItem" ||
                       path == "/api/v1/tms/sorder/statement/freight/calc";
    if (!save && !lines)
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refusal("missing items");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return Refusal("missing id");
        // A waybill statement is saved only while the store holds it.
        if (save && Statements().Field("RZ_SHIPPING_ORDER_STATEMENT", id, "id").empty())
            return R"({"code":"404","msg":"statement not found"})";
        CAPPParamItem* row = answered->AddObject("item");
        row->AddChild("id", id);
        if (!save)
            continue;
        // The head's own fields as sent; its lines stay with the lines' own paths.
        for (const auto& field : item->children)
            if (field->children.empty() && field->name != "id") {
                row->AddChild(field->name, field->value);
                Statements().Put("RZ_SHIPPING_ORDER_STATEMENT", id, field->name, field->value);
            }
    }
    return reply.ToJson();
}
