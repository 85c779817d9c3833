// The 3PL project orders and the 3PL workspace's transports on the record store: the sample
// orders, then what the order form, the import and the list's steps wrote. An order or transport
// the store does not hold, an order without its project, or a step its record is not in (storing
// a stored order, verifying a verified one) is refused, and a refused request changes nothing.

#include "tests/support/FakeServiceThreePL.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace three_pl
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// A list answer as the 3PL pages read it: the page's rows, and the count of all in "sum" too.
std::string PageReply(FakeRecordStore& store, const std::vector<Record>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const int total = static_cast<int>(rows.size());
    const int to = count > 0 ? std::min(total, offset + count) : total;
    for (int n = offset; n < to; ++n)
        store.WriteRecord(rows[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

// The conditions of a list query (and of done, submit and a rejection of the filter, which act on
// what it lists): exact flags and state, a part of the project and the other names.
bool MatchesConditions(const Record& order, const CAPPParamItem& params)
{
    for (const char* exact : {"id", "is_submit", "is_closed", "od_state", "is_invalid"})
        if (!store_replies::Matches(order, params, exact))
            return false;
    for (const char* text :
         {"project_name", "supplier", "carrier_name", "customer_name", "order_number", "serial"})
        if (!store_replies::Matches(order, params, text, false))
            return false;
    return true;
}

// Rule chosen: the day's new orders come first, the newest on top, ahead of the samples in the
// order the service held them, as the list showed them before the day began.
std::vector<Record> MatchingOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> earlier;
    std::vector<Record> made;
    for (Record& order : store.Query(kThreePLOrderRecords, {}))
        if (MatchesConditions(order, params))
            (std::atoll(Field(order, "id").c_str()) >= kThreePLOrderRecords.firstId ? made : earlier)
                .push_back(std::move(order));
    std::reverse(made.begin(), made.end());
    made.insert(made.end(), earlier.begin(), earlier.end());
    return made;
}

std::string ListOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const auto [offset, count] = store_replies::PageOf(params);
    return PageReply(store, MatchingOrders(store, params), offset, count);
}

// Rule chosen: an order is offered by a carrier contract in force on the order's day (its
// "bill_date", the service's day when it is sent without one): approved ("valid"), not
// invalidated, begun and not run out, naming the order's project and carrier and, for an order of
// a part, holding that part among its items. The business form is the form's own choice among the
// contract's items and is not matched here: a whole-vehicle order lists the parts it carries.
std::string ContractRefusal(FakeRecordStore& store, const CAPPParamItem& order)
{
    std::string day = order.GetChildValue("bill_date").substr(0, 10);
    if (day.empty())
        day = store_replies::NowText().substr(0, 10);
    const std::string project = order.GetChildValue("project_name");
    const std::string carrier = order.GetChildValue("carrier_name");
    const std::string serial = order.GetChildValue("serial");
    const std::vector<FakeRecordStore::Condition> parties = {
        {"contract_state", {"valid"}}, {"project_name", {project}}, {"carrier_name", {carrier}}};
    for (const Record& contract : store.Query(kCarrierContractRecords, parties)) {
        if (Field(contract, "is_invalid") == "1" || Field(contract, "start_date") > day ||
            (!Field(contract, "end_date").empty() && Field(contract, "end_date") < day))
            continue;
        if (serial.empty() || !store
                                   .Query(kCarrierContractItemRecords,
                                          {{"contract_id", {Field(contract, "id")}}, {"serial", {serial}}})
                                   .empty())
            return {};
    }
    return FakeRecordStore::Refusal("409", store_replies::Wire("没有生效的承运商合同：") + project + " " +
                                               carrier + (serial.empty() ? std::string() : " " + serial));
}

// Each sent row is an order of its own, numbered, waiting to be arranged, its flags cleared.
// Every row is checked before any is stored.
std::string InsertOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kThreePLOrderRecords, "items");
    for (const CAPPParamItem* item : sent)
        for (const char* field : kThreePLOrderRecords.required)
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kThreePLOrderRecords, field);
    for (const CAPPParamItem* item : sent)
        if (std::string refusal = ContractRefusal(store, *item); !refusal.empty())
            return refusal;
    std::vector<Record> made;
    for (const CAPPParamItem* item : sent) {
        CAPPParamItem order;
        order.CopyFrom(item);
        for (const char* field : {"id", "order_number"})
            order.SetChildValue(field, "");
        for (const char* flag : {"is_submit", "is_verified", "is_closed", "is_invalid"})
            order.SetChildValue(flag, "0");
        order.SetChildValue("update_count", "0");
        if (order.GetChildValue("department_id").empty())
            order.SetChildValue("department_id", "7");
        if (std::optional<Record> stored = store.Insert(kThreePLOrderRecords, order))
            made.push_back(std::move(*stored));
    }
    return PageReply(store, made, 0, 0);
}

// A change names its order by id; the fields sent are written over it and its change counted.
std::string UpdateOrder(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kThreePLOrderRecords, "items");
    const std::string id = item->GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kThreePLOrderRecords, "id");
    const std::optional<Record> held = store.Find(kThreePLOrderRecords, id);
    if (!held)
        return FakeRecordStore::UnknownRecord(kThreePLOrderRecords, id);
    CAPPParamItem fields;
    fields.CopyFrom(item);
    for (const char* kept : {"id", "order_number"})
        fields.SetChildValue(kept, Field(*held, kept));
    fields.SetChildValue("update_count", std::to_string(std::atoi(Field(*held, "update_count").c_str()) + 1));
    (void)store.Update(kThreePLOrderRecords, id, fields);
    return PageReply(store, {*store.Find(kThreePLOrderRecords, id)}, 0, 0);
}

// A step of an order or transport: the field it moves, the values it may leave and the one it takes.
struct Move {
    const char* path;
    const StoreTable* table;
    const char* field;
    std::vector<const char*> from;
    const char* to;
};
const std::vector<Move> kMoves = {
    {"/api/storage3PLOrder", &kThreePLOrderRecords, "od_state", {"wt"}, "storage"},
    {"/api/unstorage3PLOrder", &kThreePLOrderRecords, "od_state", {"storage"}, "wt"},
    {"/api/undone3PLOrder", &kThreePLOrderRecords, "od_state", {"do"}, "dd"},
    {"/api/verify3PLOrder", &kThreePLOrderRecords, "is_verified", {"0", ""}, "1"},
    {"/api/unverify3PLOrder", &kThreePLOrderRecords, "is_verified", {"1"}, "0"},
    {"/api/invalid3PLOrder", &kThreePLOrderRecords, "is_invalid", {"0", ""}, "1"},
    {"/api/close3PLOrder", &kThreePLOrderRecords, "is_closed", {"0", ""}, "1"},
    {"/api/unclose3PLOrder", &kThreePLOrderRecords, "is_closed", {"1"}, "0"},
    {"/api/reject3PLOrder", &kThreePLOrderRecords, "is_submit", {"1"}, "0"},
    {"/api/v1/transport/invalid", &kThreePLTransportRecords, "is_invalid", {"0", ""}, "1"},
    {"/api/v1/transport/verify", &kThreePLTransportRecords, "is_verified", {"0", ""}, "1"},
    {"/api/v1/transport/unverify", &kThreePLTransportRecords, "is_verified", {"1"}, "0"},
};

bool MayLeave(const Move& move, const Record& record)
{
    const std::string value = Field(record, move.field);
    return std::any_of(move.from.begin(), move.from.end(), [&](const char* from) { return value == from; });
}

// The sent ids moved, all of them or none; a rejection sent without ids rejects the submitted
// orders its filter lists.
std::string MoveRecords(FakeRecordStore& store, const Move& move, const CAPPParamItem& params)
{
    const StoreTable& table = *move.table;
    std::vector<Record> moving;
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty() && std::string(move.path) == "/api/reject3PLOrder") {
        for (Record& order : MatchingOrders(store, params))
            if (MayLeave(move, order))
                moving.push_back(std::move(order));
        if (moving.empty())
            return FakeRecordStore::Refusal("400", store_replies::Wire("没有订单"));
    }
    if (ids.empty() && moving.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (!MayLeave(move, *held))
            return FakeRecordStore::OutOfOrder(table, Field(*held, table.numberField));
        moving.push_back(std::move(*held));
    }
    for (Record& record : moving) {
        record[move.field] = move.to;
        (void)store.Update(table, Field(record, "id"), Record{{move.field, move.to}});
    }
    return PageReply(store, moving, 0, 0);
}

std::string DeleteOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<std::string> ids = store_replies::SentIds(params);
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        ids.push_back(id);
    if (ids.empty())
        return FakeRecordStore::MissingField(kThreePLOrderRecords, "id");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kThreePLOrderRecords, "id");
        if (!store.Find(kThreePLOrderRecords, id))
            return FakeRecordStore::UnknownRecord(kThreePLOrderRecords, id);
    }
    for (const std::string& id : ids)
        (void)store.Remove(kThreePLOrderRecords, id);
    return R"({"code":"0","msg":"ok"})";
}

// Done: the listed orders that arrived at the consignee ("dd", or "av" on the way back).
std::string DoneOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> done;
    for (Record& order : MatchingOrders(store, params)) {
        const std::string state = Field(order, "od_state");
        if (Field(order, "is_invalid") == "1" || (state != "dd" && state != "av"))
            continue;
        order["od_state"] = "do";
        (void)store.Update(kThreePLOrderRecords, Field(order, "id"), Record{{"od_state", "do"}});
        done.push_back(std::move(order));
    }
    return PageReply(store, done, 0, 0);
}

constexpr const char* kSubmitTag = "submit3pl-";

// Submit: a long job of the store over the listed unsubmitted valid orders, done at once, its
// progress given in two halves by the polls that follow.
std::string SubmitOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    for (const Record& order : MatchingOrders(store, params))
        if (Field(order, "is_submit") != "1" && Field(order, "is_invalid") != "1")
            (void)store.Update(kThreePLOrderRecords, Field(order, "id"), Record{{"is_submit", "1"}});
    const std::optional<Record> job =
        store.Insert(kLongJobRecords,
                     *store_replies::NodeOf({{"long_tag", "submit3pl"}, {"percent", "0"}, {"file_url", ""}}));
    const std::string tag = kSubmitTag + Field(*job, "id");
    (void)store.Update(kLongJobRecords, Field(*job, "id"), Record{{"long_tag", tag}});
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":"0","errcode":"0"})";
}

std::string PollSubmit(FakeRecordStore& store, const std::string& tag)
{
    const std::vector<Record> jobs = store.Query(kLongJobRecords, {{"long_tag", {tag}}}, 0, 1);
    if (jobs.empty())
        return FakeRecordStore::UnknownRecord(kLongJobRecords, tag);
    const std::string percent =
        std::to_string(std::min(100, std::atoi(Field(jobs.front(), "percent").c_str()) + 50));
    (void)store.Update(kLongJobRecords, Field(jobs.front(), "id"), Record{{"percent", percent}});
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":")" + percent +
           R"(","errcode":"0"})";
}

// The 3PL workspace's transport list, by a part of the number and the state.
std::string ListTransports(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    const std::string state = params.GetChildValue("transport_order_state");
    for (Record& transport : store.Query(kThreePLTransportRecords, {}))
        if (store_replies::Matches(transport, params, "number", false) &&
            (state.empty() || Field(transport, "t_s") == state))
            rows.push_back(std::move(transport));
    return PageReply(store, rows, 0, 0);
}

} // namespace three_pl

std::string ThreePLAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace three_pl;
    // The list query of the 3PL workspace names no batch or id; other transport queries go on to
    // their own answers.
    if (path == "/api/v1/transport/query")
        return params.GetChildValue("id").empty() && params.GetChildValue("batch_number").empty()
                   ? ListTransports(store, params)
                   : std::string();
    for (const Move& move : kMoves) {
        if (path != move.path)
            continue;
        // The transport steps are shared with the carrier's transport orders: a request naming
        // none of the 3PL transports is theirs.
        const std::vector<std::string> ids = store_replies::SentIds(params);
        if (move.table == &kThreePLTransportRecords &&
            std::none_of(ids.begin(), ids.end(),
                         [&](const std::string& id) { return store.Find(*move.table, id); }))
            return {};
        return MoveRecords(store, move, params);
    }
    if (path == "/api/queryLongTime")
        return params.GetChildValue("long_tag").rfind(kSubmitTag, 0) == 0
                   ? PollSubmit(store, params.GetChildValue("long_tag"))
                   : std::string();
    if (path == "/api/query3PLOrder")
        return ListOrders(store, params);
    if (path == "/api/insert3PLOrder")
        return InsertOrders(store, params);
    if (path == "/api/update3PLOrder")
        return UpdateOrder(store, params);
    if (path == "/api/delete3PLOrder")
        return DeleteOrders(store, params);
    if (path == "/api/done3PLOrder")
        return DoneOrders(store, params);
    if (path == "/api/submit3PLOrder")
        return SubmitOrders(store, params);
    return {};
}
