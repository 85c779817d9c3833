// The service's answers to the T-order receipt list (回单管理), the summary page (订单汇总), the
// income editor (订单收入) and the track requests list (轨迹记录): the sample orders with their
// receipts and their sums, the receipt steps each coming back with the state they set, the
// fee-only update, the track requests of the transports and a document's change log.

#include "tests/support/FakeService.h"

#include "src/numbers/FixedPoint.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace
{

constexpr const char* kTOrderSamples = "api_queryRZTOrder_list.json";

// Each sample order's receipt: its state and whether the receipt was verified, by order id.
struct SampleReceipt {
    const char* id;
    const char* state;
    bool verified;
};

constexpr SampleReceipt kSampleReceipts[] = {
    {"88101", "waiting", false},  {"88102", "", false},        {"88103", "signed", false},
    {"88104", "recved", false},   {"88105", "returned", false}, {"88106", "signed", false},
    {"88107", "waiting", true},   {"88108", "recved", false},  {"88109", "signed", false},
    {"88110", "waiting", false},  {"88111", "returned", false}, {"88112", "waiting", false},
    {"88113", "signed", false},   {"88114", "recved", false},
};

// What each receipt step sets on the orders it names.
struct TReceiptStep {
    const char* path;
    const char* state;     // the receipt state after it; null leaves it
    const char* count;     // the count the step's number_of_op goes to
    const char* verified;  // the verification flags after it; null leaves them
};

constexpr TReceiptStep kTReceiptSteps[] = {
    {"/api/signedTReceipt", "signed", "number_of_signed", nullptr},
    {"/api/unsignedTReceipt", "waiting", "number_of_signed", nullptr},
    {"/api/recvedTReceipt", "recved", "number_of_recved", nullptr},
    {"/api/unrecvedTReceipt", "signed", "number_of_recved", nullptr},
    {"/api/returnedTReceipt", "returned", "number_of_returned", nullptr},
    {"/api/unreturnedTReceipt", "recved", "number_of_returned", nullptr},
    {"/api/verifyTReceipt", nullptr, nullptr, "1"},
    {"/api/unverifyTReceipt", nullptr, nullptr, "0"},
};

int TOrderNumberText(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

std::string TOrderCents(INT64 cents)
{
    return FixedToString(cents, 2);
}

// The sample orders the query bar's values leave, one page of them, each completed by fill.
template <class Fill>
std::string TOrderSamples(const CAPPParamItem& params, Fill fill)
{
    FakeService::FixtureFilter filter;
    for (const char* name : {"id", "order_number", "customer_name", "consignor_name", "tos"}) {
        const std::string value = params.GetChildValue(name);
        if (!value.empty())
            filter.emplace_back(name, value);
    }
    const std::string answer = FakeService::PagedFixture(kTOrderSamples, 0, 0, filter);
    CAPPParamItem all;
    (void)ParseJsonText(&all, answer.c_str(), static_cast<int>(answer.size()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::string receiptState = params.GetChildValue("receipt_state");
    const int offset = TOrderNumberText(params, "offset");
    const int rows = TOrderNumberText(params, "rows") > 0 ? TOrderNumberText(params, "rows") : 40;
    int total = 0;
    if (const CAPPParamItem* found = all.FindChild("items")) {
        for (const auto& order : found->children) {
            CAPPParamItem row;
            row.CopyFrom(order.get());
            row.name = "item";
            fill(row);
            if (!receiptState.empty() && row.GetChildValue("receipt_state") != receiptState)
                continue;
            const int at = total++;
            if (at >= offset && at < offset + rows)
                items->AppendCopy(&row);
        }
    }
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

void FillReceipt(CAPPParamItem& row)
{
    const std::string id = row.GetChildValue("id");
    for (const SampleReceipt& receipt : kSampleReceipts) {
        if (id != receipt.id)
            continue;
        const std::string state = receipt.state;
        row.SetChildValue("number", row.GetChildValue("order_number"));
        row.SetChildValue("receipt_state", state);
        row.SetChildValue("is_receipt_verified", receipt.verified ? "1" : "0");
        row.SetChildValue("number_of_receipt", "2");
        row.SetChildValue("receipt_count", "0");
        row.SetChildValue("receipt_descr", row.GetChildValue("receipt_require"));
        row.SetChildValue("delivery_type", "delivery");
        const bool signedOnce = state == "signed" || state == "recved" || state == "returned";
        row.SetChildValue("number_of_signed", signedOnce ? "2" : "0");
        row.SetChildValue("receipt_signer", signedOnce ? reinterpret_cast<const char*>(u8"王芳") : "");
        row.SetChildValue("receipt_signed_date", signedOnce ? "2026-12-14" : "");
        row.SetChildValue("number_of_recved", state == "recved" || state == "returned" ? "2" : "0");
        row.SetChildValue("number_of_returned", state == "returned" ? "2" : "0");
    }
}

// The service's sums: the order's fees are its income, what it pays its carriers its expense.
void FillSummary(CAPPParamItem& row)
{
    const INT64 income = ParseFixedPoint(row.GetChildValue("total_fee"), 2);
    const INT64 freight = income * 6 / 10;
    const INT64 delivery = income / 10;
    const INT64 expense = freight + delivery;
    row.SetChildValue("income", TOrderCents(income));
    row.SetChildValue("r_freight", TOrderCents(freight));
    row.SetChildValue("r_delivery_fee", TOrderCents(delivery));
    row.SetChildValue("r_total_fee", TOrderCents(expense));
    row.SetChildValue("expense", TOrderCents(expense));
    row.SetChildValue("profit", TOrderCents(income - expense));
    // The rate is a fraction of the income, which the grid shows as a percentage.
    row.SetChildValue("profit_rate", income > 0 ? FixedToString((income - expense) * 10000 / income, 4) : "0");
}

std::string TReceiptStepAnswer(const TReceiptStep& step, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有回单"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", item->GetChildValue("id"));
        if (step.state != nullptr)
            row->AddChild("receipt_state", step.state);
        if (step.count != nullptr) {
            const bool undo = std::string(step.path).find("/api/un") == 0;
            row->AddChild(step.count, undo ? "0" : item->GetChildValue("number_of_op"));
        }
        if (std::string(step.path) == "/api/signedTReceipt") {
            row->AddChild("receipt_signer", item->GetChildValue("receipt_signer"));
            row->AddChild("receipt_signed_date", item->GetChildValue("op_date"));
            row->AddChild("receipt_signed_remark", item->GetChildValue("remark"));
        }
        if (step.verified != nullptr) {
            row->AddChild("is_verified", step.verified);
            row->AddChild("is_receipt_verified", step.verified);
        }
    }
    return reply.ToJson();
}

// The track requests of the sample transports; one names a transport id no page may open.
struct SampleTrackRequest {
    const char8_t* transportOrderId;
    const char8_t* tNumber;
    const char8_t* vehicle;
    const char8_t* status;
    const char8_t* error;
};

const SampleTrackRequest kSampleTrackRequests[] = {
    {u8"71001", u8"T2612180001", u8"浙A82K61", u8"1", u8""},
    {u8"71002", u8"T2612170009", u8"浙A5M330", u8"1", u8""},
    {u8"71003&next=http://evil.example/", u8"T2612160004", u8"浙A7L902", u8"0", u8"车辆未入网"},
    {u8"", u8"T2612150002", u8"浙A3Q118", u8"0", u8"轨迹为空"},
};

const char* TOrderU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string TrackingPage(CAPPParamItem& reply, int total)
{
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

std::string TrackRequests(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::string tNumber = params.GetChildValue("t_number");
    int total = 0;
    int id = 96001;
    for (const SampleTrackRequest& request : kSampleTrackRequests) {
        const int rowId = id++;
        if (!tNumber.empty() && tNumber != TOrderU8(request.tNumber))
            continue;
        ++total;
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("id", std::to_string(rowId));
        row->AddChild("transport_order_id", TOrderU8(request.transportOrderId));
        row->AddChild("t_number", TOrderU8(request.tNumber));
        row->AddChild("vehicle_number", TOrderU8(request.vehicle));
        row->AddChild("veh_color", "2");
        row->AddChild("begin_time", "2026-12-18 08:00:00");
        row->AddChild("end_time", "2026-12-18 18:00:00");
        row->AddChild("tracking_time", "2026-12-18 18:05:00");
        row->AddChild("status", TOrderU8(request.status));
        row->AddChild("err_code", *request.error != u8'\0' ? "E204" : "");
        row->AddChild("err_msg", TOrderU8(request.error));
        row->AddChild("created_time", "2026-12-18 18:05:00");
    }
    return TrackingPage(reply, total);
}

// The recorded changes of a sample document, oldest first: the counter's own row and a row
// without a field among them, as the service logs them.
struct SampleChange {
    const char8_t* time;
    const char8_t* item; // null: the row names no field
    const char8_t* oldValue;
    const char8_t* newValue;
};

const SampleChange kSampleChanges[] = {
    {u8"2026-12-15 09:30:12", u8"update_count", u8"0", u8"1"},
    {u8"2026-12-15 09:30:12", u8"freight", u8"100.00", u8"122.40"},
    {u8"2026-12-15 09:30:12", u8"tos", u8"w", u8"r"},
    {u8"2026-12-15 09:30:12", u8"consignee_phone", u8"13916200980", u8"13916200981"},
    {u8"2026-12-16 14:02:45", nullptr, u8"", u8""},
    {u8"2026-12-16 14:02:45", u8"remark", u8"", u8"客户要求周五前送达"},
    {u8"2026-12-17 08:15:03", u8"pickup_fee", u8"0", u8"30.00"},
};

std::string ChangeLog(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (params.GetChildValue("op_type") == "update" && !params.GetChildValue("table_id").empty()) {
        int id = 97001;
        for (const SampleChange& change : kSampleChanges) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("id", std::to_string(id++));
            row->AddChild("op_time", TOrderU8(change.time));
            if (change.item != nullptr)
                row->AddChild("item", TOrderU8(change.item));
            row->AddChild("old_value", TOrderU8(change.oldValue));
            row->AddChild("op", "update");
            row->AddChild("new_value", TOrderU8(change.newValue));
            row->AddChild("op_name", reinterpret_cast<const char*>(u8"王晓明"));
        }
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::TOrderReceiptsAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryTReceipt")
        return TOrderSamples(params, FillReceipt);
    if (path == "/api/queryTrackingRd")
        return TrackRequests(params);
    if (path == "/api/queryOpLog")
        return ChangeLog(params);
    if (path == "/api/queryTOrderSummary")
        return TOrderSamples(params, FillSummary);
    for (const TReceiptStep& step : kTReceiptSteps)
        if (path == step.path)
            return TReceiptStepAnswer(step, params);
    // The income editor reads one order's fees by its id.
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type") == "fee" &&
        !params.GetChildValue("id").empty() && TOrderNumberText(params, "rows") == 1)
        return TOrderSamples(params, [](CAPPParamItem&) {});
    if (path == "/api/updateRZTOrderFee") {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有订单"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* saved = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem order;
            order.CopyFrom(item.get());
            order.name = "item";
            saved->AppendCopy(&order);
        }
        return reply.ToJson();
    }
    return {};
}
