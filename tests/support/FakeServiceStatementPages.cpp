// The service's side of the customer statement pages: the statement editor's saves of a held
// waybill statement.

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

} // namespace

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
