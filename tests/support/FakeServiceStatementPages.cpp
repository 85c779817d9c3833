// The service's side of the customer statement pages: statements created in a batch, one per
// counterpart, and the actions on the statements of customer orders.

#include "tests/support/FakeService.h"
#include "tests/support/StoreStatements.h"

#include "src/params/ParamItem.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct OrderStatementAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields;
};

const OrderStatementAction kOrderStatementActions[] = {
    {"/api/verifyRZOrderStatement", {{"statement_state", "verified"}}},
    {"/api/unverifyRZOrderStatement", {{"statement_state", "waiting"}}},
    {"/api/doneRZOrderStatement", {{"statement_state", "done"}}},
    {"/api/undoneRZOrderStatement", {{"statement_state", "verified"}}},
    {"/api/invalidRZOrderStatement", {{"is_invalid", "1"}}},
};

std::string Refusal(const char* message)
{
    return std::string(R"({"code":"400","msg":")") + message + R"("})";
}

// A new statement per item, numbered on from the sample list's statements.
std::string CreateInBatch(const CAPPParamItem& params)
{
    static std::atomic<int> next{61100};
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refusal("no statement");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* made = reply.AddArray("items");
    for (const auto& item : items->children) {
        // The counterpart and the period under the names of the statement table (bills: begin
        // and end).
        std::string customer = item->GetChildValue("customer_name");
        for (const char* party : {"carrier_name", "supplier_name"})
            if (customer.empty())
                customer = item->GetChildValue(party);
        const bool bill = item->FindChild("begin_date") != nullptr;
        const std::string start = item->GetChildValue(bill ? "begin_date" : "statement_start_date");
        const std::string end = item->GetChildValue(bill ? "end_date" : "statement_date");
        if (item->GetChildValue("is_batch") != "1" || customer.empty() || start.empty() || end.empty())
            return Refusal("bad batch item");
        const int id = ++next;
        CAPPParamItem* row = made->AddObject("item");
        row->AddChild("id", std::to_string(id));
        row->AddChild("number", "DZ20261" + std::to_string(id));
        row->AddChild("customer_name", customer);
        row->AddChild("statement_start_date", start);
        row->AddChild("statement_date", end);
        row->AddChild("statement_state", "waiting");
        row->AddChild("is_invalid", "0");
        row->AddChild("is_closed", "0");
        row->AddChild("department_id", item->GetChildValue("department_id"));
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::StatementPageAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertRZSOrderStatement" && params.FindChild("items") != nullptr &&
        params.FindChild("items")->children.size() > 0 &&
        params.FindChild("items")->children.front()->FindChild("is_batch") != nullptr)
        return CreateInBatch(params);
    for (const OrderStatementAction& action : kOrderStatementActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return Refusal("no statement");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            for (const auto& [field, value] : action.fields)
                row->AddChild(field, value);
        }
        return reply.ToJson();
    }
    return {};
}

std::string FakeService::StatementEditAnswer(const std::string& path, const CAPPParamItem& params)
{
    const bool save = path == "/api/updateRZSOrderStatement" || path == "/api/updateRZOrderStatement";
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
        if (path == "/api/updateRZSOrderStatement" && Statements().Field("RZ_SHIPPING_ORDER_STATEMENT", id, "id").empty())
            return R"({"code":"404","msg":"statement not found"})";
        CAPPParamItem* row = answered->AddObject("item");
        row->AddChild("id", id);
        if (!save)
            continue;
        // The head's own fields as sent; its lines stay with the lines' own paths.
        for (const auto& field : item->children)
            if (field->children.empty() && field->name != "id") {
                row->AddChild(field->name, field->value);
                if (path == "/api/updateRZSOrderStatement")
                    Statements().Put("RZ_SHIPPING_ORDER_STATEMENT", id, field->name, field->value);
            }
    }
    return reply.ToJson();
}
