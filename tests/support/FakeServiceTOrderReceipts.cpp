// The service's answers to the T-order receipt list (回单管理), the summary page (订单汇总), the
// income editor (订单收入) and the track requests list (轨迹记录). The receipts and the sums are
// those of the T orders the store holds: a receipt's state, counts and signer are fields of its
// order, moved by the receipt steps only from the states the list offers each step for (a
// verified receipt takes none), so the list reads back what a step did; the sums are worked out
// from the order's stored fees, which the income editor's fee-only update writes. The track
// requests of the transports are records of the store too, read by transport and page.

#include "tests/support/FakeServiceTOrderReceipts.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace torder_receipts
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// Each sample order's receipt: its state and whether the receipt was verified, by order id.
struct SampleReceipt {
    const char* id;
    const char* state;
    bool verified;
};

constexpr SampleReceipt kSampleReceipts[] = {
    {"88101", "waiting", false}, {"88102", "", false},         {"88103", "signed", false},
    {"88104", "recved", false},  {"88105", "returned", false}, {"88106", "signed", false},
    {"88107", "waiting", true},  {"88108", "recved", false},   {"88109", "signed", false},
    {"88110", "waiting", false}, {"88111", "returned", false}, {"88112", "waiting", false},
    {"88113", "signed", false},  {"88114", "recved", false},
};

// What each receipt step takes a receipt from (an order without a receipt state counts as
// waiting), the state it takes and the count it sets to the sent number_of_op (an undo: to 0).
struct TReceiptStep {
    const char* path;
    std::vector<const char*> from;
    const char* state;
    const char* count;
};

const TReceiptStep kTReceiptSteps[] = {
    {"/api/signedTReceipt", {"", "waiting"}, "signed", "number_of_signed"},
    {"/api/unsignedTReceipt", {"signed"}, "waiting", "number_of_signed"},
    {"/api/recvedTReceipt", {"", "waiting", "signed", "handin", "sent"}, "recved", "number_of_recved"},
    {"/api/unrecvedTReceipt", {"recved"}, "signed", "number_of_recved"},
    {"/api/returnedTReceipt", {"", "waiting", "handin", "recved"}, "returned", "number_of_returned"},
    {"/api/unreturnedTReceipt", {"returned"}, "recved", "number_of_returned"},
};

// 审核 verifies the order with its receipt; 取消审核 takes back a verified one.
struct TReceiptVerification {
    const char* path;
    const char* from;
    const char* to;
};

constexpr TReceiptVerification kTReceiptVerifications[] = {
    {"/api/verifyTReceipt", "0", "1"},
    {"/api/unverifyTReceipt", "1", "0"},
};

std::string TOrderCents(INT64 cents)
{
    return FixedToString(cents, 2);
}

// The receipt of a sample order as the service held it before the day began.
Record SampleReceiptFields(const SampleReceipt& receipt, const Record& order)
{
    const std::string state = receipt.state;
    const bool signedOnce = state == "signed" || state == "recved" || state == "returned";
    return {{"receipt_state", state},
            {"is_receipt_verified", receipt.verified ? "1" : "0"},
            {"number_of_receipt", "2"},
            {"receipt_count", "0"},
            {"receipt_descr", Field(order, "receipt_require")},
            {"delivery_type", "delivery"},
            {"number_of_signed", signedOnce ? "2" : "0"},
            {"receipt_signer", signedOnce ? store_replies::U8(u8"王芳") : ""},
            {"receipt_signed_date", signedOnce ? "2026-12-14" : ""},
            {"number_of_recved", state == "recved" || state == "returned" ? "2" : "0"},
            {"number_of_returned", state == "returned" ? "2" : "0"}};
}

// The service's sums: the order's fees are its income, what it pays its carriers its expense.
void FillSummary(Record& row)
{
    const INT64 income = ParseFixedPoint(Field(row, "total_fee"), 2);
    const INT64 freight = income * 6 / 10;
    const INT64 delivery = income / 10;
    const INT64 expense = freight + delivery;
    row["income"] = TOrderCents(income);
    row["r_freight"] = TOrderCents(freight);
    row["r_delivery_fee"] = TOrderCents(delivery);
    row["r_total_fee"] = TOrderCents(expense);
    row["expense"] = TOrderCents(expense);
    row["profit"] = TOrderCents(income - expense);
    // The rate is a fraction of the income, which the grid shows as a percentage.
    row["profit_rate"] = income > 0 ? FixedToString((income - expense) * 10000 / income, 4) : "0";
}

// The stored orders the query bar's values leave, one page of them (40 rows when the request
// names none), each as the receipt list shows it: under its order number as the receipt's number.
std::string Orders(FakeRecordStore& store, const CAPPParamItem& params, bool sums)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* name : {"id", "order_number", "customer_name", "consignor_name", "tos", "receipt_state"})
        if (const std::string value = params.GetChildValue(name); !value.empty())
            where.push_back({name, {value}});
    const auto [offset, count] = store_replies::PageOf(params);
    int total = 0;
    const std::vector<Record> page = store.Query(kTOrderRecords, where, offset, count, &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (Record row : page) {
        row["number"] = Field(row, "order_number");
        if (sums)
            FillSummary(row);
        store.WriteRecord(row, *items->AddObject("item"));
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

std::string TakeStep(FakeRecordStore& store, const TReceiptStep& step, const CAPPParamItem& params)
{
    return master_store::ChangeAll(
        store, kTOrderRecords, params,
        [&step](const Record&, const CAPPParamItem& sent) {
            const bool undo = std::string(step.path).rfind("/api/un", 0) == 0;
            Record changed = {{"receipt_state", step.state},
                              {step.count, undo ? "0" : sent.GetChildValue("number_of_op")}};
            if (std::string(step.path) == "/api/signedTReceipt")
                for (const auto& [field, sentField] :
                     {std::pair{"receipt_signer", "receipt_signer"},
                      std::pair{"receipt_signer_idnumber", "receipt_signer_idnumber"},
                      std::pair{"receipt_signed_date", "op_date"},
                      std::pair{"receipt_signed_remark", "remark"}})
                    changed[field] = sent.GetChildValue(sentField);
            return changed;
        },
        [&step](const Record& held) {
            const std::string state = Field(held, "receipt_state");
            const bool allowed = Field(held, "is_receipt_verified") != "1" &&
                                 std::any_of(step.from.begin(), step.from.end(),
                                             [&state](const char* from) { return state == from; });
            return allowed ? std::string() : master_store::OutOfOrder(kTOrderRecords, held);
        });
}

std::string Verify(FakeRecordStore& store, const TReceiptVerification& step, const CAPPParamItem& params)
{
    return master_store::ChangeAll(
        store, kTOrderRecords, params,
        [&step](const Record&, const CAPPParamItem&) {
            return Record{{"is_verified", step.to}, {"is_receipt_verified", step.to}};
        },
        [&step](const Record& held) {
            const std::string verified = Field(held, "is_verified") == "1" ? "1" : "0";
            return verified == step.from ? std::string() : master_store::OutOfOrder(kTOrderRecords, held);
        });
}

// The track requests of the sample transports, as the service held them before the day began;
// one names a transport id no page may open.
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

// The track requests the service recorded, each under its transport's number.
const StoreTable kTrackRequestRecords = {"rz_tracking_rd", "轨迹记录", nullptr,      nullptr, "",
                                         nullptr,          nullptr,    {"t_number"}, 96101};

// The page of the track requests of the transport asked for (every one when none is named), in
// the order recorded, with every field the record holds, the empty ones too.
std::string TrackRequests(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string tNumber = params.GetChildValue("t_number"); !tNumber.empty())
        where.push_back({"t_number", {tNumber}});
    const auto [offset, count] = store_replies::PageOf(params);
    int total = 0;
    const std::vector<Record> rows = store.Query(kTrackRequestRecords, where, offset, count, &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [field, value] : row)
            item->AddChild(field, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

void SeedTrackRequests(FakeRecordStore& store)
{
    int id = 96001;
    std::vector<Record> rows;
    for (const SampleTrackRequest& request : kSampleTrackRequests)
        rows.push_back({{"id", std::to_string(id++)},
                        {"transport_order_id", TOrderU8(request.transportOrderId)},
                        {"t_number", TOrderU8(request.tNumber)},
                        {"vehicle_number", TOrderU8(request.vehicle)},
                        {"veh_color", "2"},
                        {"begin_time", "2026-12-18 08:00:00"},
                        {"end_time", "2026-12-18 18:00:00"},
                        {"tracking_time", "2026-12-18 18:05:00"},
                        {"status", TOrderU8(request.status)},
                        {"err_code", *request.error != u8'\0' ? "E204" : ""},
                        {"err_msg", TOrderU8(request.error)},
                        {"created_time", "2026-12-18 18:05:00"}});
    store_replies::Adopt(store, kTrackRequestRecords, rows);
}

} // namespace torder_receipts

void SeedTOrderReceipts(FakeRecordStore& store)
{
    using namespace torder_receipts;
    SeedTrackRequests(store);
    // A kept store's receipts stay as the day left them.
    for (const SampleReceipt& receipt : kSampleReceipts)
        if (const std::optional<Record> order = store.Find(kTOrderRecords, receipt.id);
            order && Field(*order, "number_of_receipt").empty())
            (void)store.Update(kTOrderRecords, receipt.id, SampleReceiptFields(receipt, *order));
}

std::string FakeService::TOrderReceiptsAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace torder_receipts;
    FakeRecordStore& store = RecordStore();
    if (path == "/api/queryTReceipt")
        return Orders(store, params, false);
    if (path == "/api/queryTrackingRd")
        return TrackRequests(store, params);
    if (path == "/api/queryTOrderSummary")
        return Orders(store, params, true);
    for (const TReceiptStep& step : kTReceiptSteps)
        if (path == step.path)
            return TakeStep(store, step, params);
    for (const TReceiptVerification& step : kTReceiptVerifications)
        if (path == step.path)
            return Verify(store, step, params);
    // The income editor reads one order's fees by its id, and writes them alone.
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type") == "fee" &&
        !params.GetChildValue("id").empty() && store_replies::NumberOf(params, "rows") == 1)
        return Orders(store, params, false);
    if (path == "/api/updateRZTOrderFee")
        return store_saves::Update(store, kTOrderRecords, params);
    return {};
}
