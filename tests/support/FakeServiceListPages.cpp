// The service's answers to the actions of the list pages on shipping-order statements.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

// Answers the statement and fee actions of the list pages from the request alone, by looking the
// path up and echoing each posted item's id with the fields the action sets. ListPageAction tries
// the two fee paths first, then the table of statement actions; both lead to ChangedItemsReply,
// which builds the reply and lets a callback fill each row. Nothing is stored, so an action leaves
// no trace for later requests to read.
struct StatementAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the action sets
};

const StatementAction kStatementActions[] = {
    {"/api/verifyRZSOrderStatement", {{"statement_state", "verified"}, {"is_verified", "1"}}},
    {"/api/unverifyRZSOrderStatement", {{"statement_state", "waiting"}, {"is_verified", "0"}}},
    {"/api/doneRZSOrderStatement", {{"statement_state", "done"}, {"is_done", "1"}}},
    {"/api/undoneRZSOrderStatement", {{"statement_state", "verified"}, {"is_done", "0"}}},
    {"/api/submitRZSOrderStatement", {{"statement_state", "w_approve"}}},
    {"/api/unsubmitRZSOrderStatement", {{"statement_state", "verified"}}},
    {"/api/approveRZSOrderStatement", {{"statement_state", "approved"}}},
    {"/api/unapproveRZSOrderStatement", {{"statement_state", "waiting"}}},
    {"/api/rejectRZSOrderStatement", {{"statement_state", "reject"}}},
    {"/api/invalidRZSOrderStatement", {{"is_invalid", "1"}}},
    {"/api/uninvalidRZSOrderStatement", {{"is_invalid", "0"}}},
    {"/api/enableRZSOrderStatement", {{"is_deactive", "0"}}},
    {"/api/deactivateRZSOrderStatement", {{"is_deactive", "1"}}},
    {"/api/freezeRZSOrderStatement", {{"is_hold", "1"}}},
    {"/api/unfreezeRZSOrderStatement", {{"is_hold", "0"}}},
    {"/api/closeRZSOrderStatement", {{"is_closed", "1"}}},
    {"/api/uncloseRZSOrderStatement", {{"is_closed", "0"}}},
};

// Each item of the request comes back by its id with what the action changed; no items is
// refused with the message.
template <class Change>
std::string ChangedItemsReply(const CAPPParamItem& params, const char* refusal, Change change)
{
    // A missing list and an empty one are refused alike, before any row is built.
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return std::string(R"({"code":"400","msg":")") + refusal + R"("})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem* row = changed->AddObject("item");
        // The id is echoed as posted, without a lookup, so any id is answered as changed.
        row->AddChild("id", item->GetChildValue("id"));
        change(*item, *row);
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::ListPageAction(const std::string& path, const CAPPParamItem& params)
{
    // One fee of each item closed or reopened: the item comes back with its fee's flag.
    if (path == "/api/closeFee" || path == "/api/uncloseFee") {
        const char* flag = path == "/api/closeFee" ? "1" : "0";
        return ChangedItemsReply(params, "no fee", [flag](const CAPPParamItem& item, CAPPParamItem& row) {
            // The field name is built from the item's own fee_type: a fee_type of "x" closed gives
            // is_x_closed with "1", reopened with "0".
            row.AddChild("is_" + item.GetChildValue("fee_type") + "_closed", flag);
        });
    }
    for (const StatementAction& action : kStatementActions) {
        // Paths must match in full, and the first match ends the search.
        if (path == action.path)
            return ChangedItemsReply(params, "no statement", [&action](const CAPPParamItem&, CAPPParamItem& row) {
                for (const auto& [field, value] : action.fields)
                    row.AddChild(field, value);
            });
    }
    // An empty string tells the caller that the path is none of these actions, unlike a refusal,
    // which is a reply in itself.
    return {};
}
