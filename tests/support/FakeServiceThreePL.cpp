#include "tests/support/FakeServiceThreePL.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{

struct ThreePLShelf {
    std::mutex mutex;
    std::vector<std::unique_ptr<CAPPParamItem>> orders; // newest first
    int nextOrder = 7401;
    int nextNumber = 301;
    int nextJob = 1;
    std::map<std::string, int> jobs; // long tag -> percent
    std::vector<std::unique_ptr<CAPPParamItem>> transports;
};

std::mutex& ThreePLShelfMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<ThreePLShelf>& ThreePLShelfSlot()
{
    static std::unique_ptr<ThreePLShelf> shelf;
    return shelf;
}

// The sample orders, read afresh for each service that starts.
ThreePLShelf& ThreePLShelfOf()
{
    std::lock_guard<std::mutex> lock(ThreePLShelfMutex());
    std::unique_ptr<ThreePLShelf>& shelf = ThreePLShelfSlot();
    if (shelf == nullptr) {
        shelf = std::make_unique<ThreePLShelf>();
        const std::string text = FakeService::FixtureText("threepl_orders.json");
        CAPPParamItem parsed;
        (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
        if (const CAPPParamItem* items = parsed.FindChild("items"))
            for (const auto& item : items->children) {
                auto order = std::make_unique<CAPPParamItem>();
                order->CopyFrom(item.get());
                order->name = "item";
                shelf->orders.push_back(std::move(order));
            }
        const std::string transports = FakeService::FixtureText("threepl_transports.json");
        CAPPParamItem listed;
        (void)ParseJsonText(&listed, transports.c_str(), static_cast<int>(transports.size()));
        if (const CAPPParamItem* items = listed.FindChild("items"))
            for (const auto& item : items->children) {
                auto transport = std::make_unique<CAPPParamItem>();
                transport->CopyFrom(item.get());
                transport->name = "item";
                shelf->transports.push_back(std::move(transport));
            }
    }
    return *shelf;
}

CAPPParamItem* FindThreePLOrder(ThreePLShelf& shelf, const std::string& id)
{
    for (auto& order : shelf.orders)
        if (order->GetChildValue("id") == id)
            return order.get();
    return nullptr;
}

std::string ThreePLRows(const std::vector<const CAPPParamItem*>& rows, int offset, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

// The conditions of a list query (and of done and submit, which act on what it lists): exact
// flags and state, the project and the names within.
bool MatchesThreePLConditions(const CAPPParamItem& order, const CAPPParamItem& params)
{
    if (const std::string id = params.GetChildValue("id"); !id.empty() && order.GetChildValue("id") != id)
        return false;
    for (const char* flag : {"is_submit", "is_closed", "od_state", "is_invalid"}) {
        const std::string wanted = params.GetChildValue(flag);
        if (!wanted.empty() && order.GetChildValue(flag) != wanted)
            return false;
    }
    for (const char* text : {"project_name", "supplier", "carrier_name", "customer_name", "order_number", "serial"}) {
        const std::string wanted = params.GetChildValue(text);
        if (!wanted.empty() && order.GetChildValue(text).find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

std::string ListThreePLOrders(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    std::vector<const CAPPParamItem*> matching;
    for (const auto& order : shelf.orders)
        if (MatchesThreePLConditions(*order, params))
            matching.push_back(order.get());
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count = rowsText.empty() ? 40 : std::max(1, std::atoi(rowsText.c_str()));
    std::vector<const CAPPParamItem*> page;
    for (int n = offset; n < static_cast<int>(matching.size()) && n < offset + count; ++n)
        page.push_back(matching[static_cast<size_t>(n)]);
    return ThreePLRows(page, offset, static_cast<int>(matching.size()));
}

// Each posted row is an order of its own: numbered, waiting to be arranged.
std::string InsertThreePLOrders(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有订单"})";
    std::vector<const CAPPParamItem*> made;
    for (const auto& item : items->children) {
        auto order = std::make_unique<CAPPParamItem>();
        order->CopyFrom(item.get());
        order->name = "item";
        order->SetChildValue("id", std::to_string(shelf.nextOrder++));
        order->SetChildValue("order_number", "SD2612" + std::to_string(1000 + shelf.nextNumber++).substr(0, 4));
        order->SetChildValue("od_state", "wt");
        order->SetChildValue("is_submit", "0");
        order->SetChildValue("is_verified", "0");
        order->SetChildValue("is_closed", "0");
        order->SetChildValue("is_invalid", "0");
        order->SetChildValue("department_id", "7");
        made.push_back(order.get());
        shelf.orders.insert(shelf.orders.begin(), std::move(order));
    }
    return ThreePLRows(made, 0, static_cast<int>(made.size()));
}

std::string UpdateThreePLOrder(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    CAPPParamItem* stored = item != nullptr ? FindThreePLOrder(shelf, item->GetChildValue("id")) : nullptr;
    if (stored == nullptr)
        return R"({"code":"404","msg":"订单不存在"})";
    for (const auto& field : item->children)
        stored->SetChildValue(field->name, field->value);
    stored->SetChildValue("update_count", std::to_string(std::atoi(stored->GetChildValue("update_count").c_str()) + 1));
    return ThreePLRows({stored}, 0, 1);
}

struct ThreePLMove {
    const char* path;
    const char* field;
    const char* value;
};
constexpr ThreePLMove kThreePLMoves[] = {
    {"/api/storage3PLOrder", "od_state", "storage"}, {"/api/unstorage3PLOrder", "od_state", "wt"},
    {"/api/undone3PLOrder", "od_state", "dd"},       {"/api/verify3PLOrder", "is_verified", "1"},
    {"/api/unverify3PLOrder", "is_verified", "0"},   {"/api/invalid3PLOrder", "is_invalid", "1"},
    {"/api/close3PLOrder", "is_closed", "1"},        {"/api/unclose3PLOrder", "is_closed", "0"},
    {"/api/reject3PLOrder", "is_submit", "0"},
};

// Posted ids moved; without items (a rejection of the filter) every matching order is.
std::string MoveThreePLOrders(ThreePLShelf& shelf, const ThreePLMove& move, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    std::vector<CAPPParamItem*> moved;
    if (items != nullptr && !items->children.empty()) {
        for (const auto& item : items->children)
            if (CAPPParamItem* order = FindThreePLOrder(shelf, item->GetChildValue("id")))
                moved.push_back(order);
    } else if (std::string(move.path) == "/api/reject3PLOrder") {
        for (auto& order : shelf.orders)
            if (MatchesThreePLConditions(*order, params))
                moved.push_back(order.get());
    }
    if (moved.empty())
        return R"({"code":"400","msg":"没有订单"})";
    std::vector<const CAPPParamItem*> rows;
    for (CAPPParamItem* order : moved) {
        order->SetChildValue(move.field, move.value);
        rows.push_back(order);
    }
    return ThreePLRows(rows, 0, static_cast<int>(rows.size()));
}

std::string DeleteThreePLOrders(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    std::vector<std::string> ids;
    if (items != nullptr)
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        ids.push_back(id);
    for (const std::string& id : ids)
        shelf.orders.erase(std::remove_if(shelf.orders.begin(), shelf.orders.end(),
                                          [&](const auto& order) { return order->GetChildValue("id") == id; }),
                           shelf.orders.end());
    return R"({"code":"0","msg":"ok"})";
}

// Done: the matching orders that arrived at the consignee.
std::string DoneThreePLOrders(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    std::vector<const CAPPParamItem*> rows;
    for (auto& order : shelf.orders) {
        if (!MatchesThreePLConditions(*order, params) || order->GetChildValue("is_invalid") == "1")
            continue;
        const std::string state = order->GetChildValue("od_state");
        if (state != "dd" && state != "av")
            continue;
        order->SetChildValue("od_state", "do");
        rows.push_back(order.get());
    }
    return ThreePLRows(rows, 0, static_cast<int>(rows.size()));
}

// Submit: a long job over the matching unsubmitted orders, done at once, followed by polls.
std::string SubmitThreePLOrders(ThreePLShelf& shelf, const CAPPParamItem& params)
{
    for (auto& order : shelf.orders)
        if (MatchesThreePLConditions(*order, params) && order->GetChildValue("is_submit") != "1" &&
            order->GetChildValue("is_invalid") != "1")
            order->SetChildValue("is_submit", "1");
    const std::string tag = "submit3pl-" + std::to_string(shelf.nextJob++);
    shelf.jobs[tag] = 0;
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":"0","errcode":"0"})";
}

std::string PollThreePLJob(ThreePLShelf& shelf, const std::string& tag)
{
    const auto job = shelf.jobs.find(tag);
    if (job == shelf.jobs.end())
        return {};
    job->second = std::min(100, job->second + 50);
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":")" + std::to_string(job->second) +
           R"(","errcode":"0"})";
}

// The 3PL workspace's transports: the list by number and state, and the actions of its page.
std::string ThreePLTransportAnswer(ThreePLShelf& shelf, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/transport/query") {
        std::vector<const CAPPParamItem*> rows;
        const std::string number = params.GetChildValue("number");
        const std::string state = params.GetChildValue("transport_order_state");
        for (const auto& transport : shelf.transports)
            if ((number.empty() || transport->GetChildValue("number").find(number) != std::string::npos) &&
                (state.empty() || transport->GetChildValue("t_s") == state))
                rows.push_back(transport.get());
        return ThreePLRows(rows, 0, static_cast<int>(rows.size()));
    }
    const struct {
        const char* path;
        const char* field;
        const char* value;
    } moves[] = {{"/api/v1/transport/invalid", "is_invalid", "1"},
                 {"/api/v1/transport/verify", "is_verified", "1"},
                 {"/api/v1/transport/unverify", "is_verified", "0"}};
    const CAPPParamItem* items = params.FindChild("items");
    std::vector<const CAPPParamItem*> changed;
    for (const auto& move : moves) {
        if (path != move.path || items == nullptr)
            continue;
        for (const auto& item : items->children)
            for (auto& transport : shelf.transports)
                if (transport->GetChildValue("id") == item->GetChildValue("id")) {
                    transport->SetChildValue(move.field, move.value);
                    changed.push_back(transport.get());
                }
    }
    return changed.empty() ? std::string() : ThreePLRows(changed, 0, static_cast<int>(changed.size()));
}

} // namespace

void ResetThreePLOrders()
{
    std::lock_guard<std::mutex> lock(ThreePLShelfMutex());
    ThreePLShelfSlot().reset();
}

std::string ThreePLAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The transports of the 3PL workspace: the list query, which names no batch or id, and the
    // actions on them; other transport requests go on to their own answers.
    const bool transportList = path == "/api/v1/transport/query" && params.GetChildValue("id").empty() &&
                               params.GetChildValue("batch_number").empty();
    const bool transportAction = path == "/api/v1/transport/invalid" || path == "/api/v1/transport/verify" ||
                                 path == "/api/v1/transport/unverify";
    if (transportList || transportAction) {
        ThreePLShelf& shelf = ThreePLShelfOf();
        std::lock_guard<std::mutex> lock(shelf.mutex);
        return ThreePLTransportAnswer(shelf, path, params);
    }
    if (path.find("3PLOrder") == std::string::npos && path != "/api/queryLongTime")
        return {};
    ThreePLShelf& shelf = ThreePLShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (path == "/api/queryLongTime")
        return PollThreePLJob(shelf, params.GetChildValue("long_tag"));
    if (path == "/api/query3PLOrder")
        return ListThreePLOrders(shelf, params);
    if (path == "/api/insert3PLOrder")
        return InsertThreePLOrders(shelf, params);
    if (path == "/api/update3PLOrder")
        return UpdateThreePLOrder(shelf, params);
    if (path == "/api/delete3PLOrder")
        return DeleteThreePLOrders(shelf, params);
    if (path == "/api/done3PLOrder")
        return DoneThreePLOrders(shelf, params);
    if (path == "/api/submit3PLOrder")
        return SubmitThreePLOrders(shelf, params);
    for (const ThreePLMove& move : kThreePLMoves)
        if (path == move.path)
            return MoveThreePLOrders(shelf, move, params);
    return {};
}
