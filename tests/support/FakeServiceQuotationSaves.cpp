// The stand-in's quotations as the editor and the order forms use them, on the record store. A
// quotation is saved with its price ranges, each range a record of its own under the quotation:
// an insert stores a new quotation whatever id the form carried, an update writes over the held
// one (a voided quotation takes no change), a range sent with an id is one the quotation holds.
// A quotation opened by id comes with its ranges in the order kept. The order forms' look-up
// (its query names a kind) reads the branch's enabled customer quotations of the customer and
// the road sent, a row for each range, so a quotation saved in the editor is what the next
// waybill is priced by. A
// station sent for a road is the city's name with or without its "市", the plain reading of a
// station against a quotation's cities.

#include "tests/support/FakeServiceQuotationSaves.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

const StoreTable kQuotationRangeRecords = {
    "rz_quotation_range", "报价区间", nullptr, nullptr, "", nullptr, nullptr, {"quotation_id"}, 9301};
const StoreTable kCarrierQuotationRangeRecords = {
    "rz_carrier_quotation_range", "报价区间", nullptr, nullptr, "", nullptr, nullptr, {"quotation_id"}, 9351};
const StoreTable kDistributionQuotationRangeRecords = {"rz_distribution_quotation_range",
                                                       "报价区间",
                                                       nullptr,
                                                       nullptr,
                                                       "",
                                                       nullptr,
                                                       nullptr,
                                                       {"quotation_id"},
                                                       9381};
const StoreTable kDistributionQuotationRecords = {"rz_distribution_quotation",
                                                  "分流报价",
                                                  "api_queryDistributionQuotation.json",
                                                  nullptr,
                                                  "",
                                                  "quotation_state",
                                                  nullptr,
                                                  {},
                                                  4201};

// A named namespace: the support files are compiled in unity batches.
namespace quotation_saves
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

struct QuotationKind {
    const char* noun; // "CarrierQuotation" in "/api/insertCarrierQuotation"
    const StoreTable* table;
    const char* rangeList; // the ranges' list in the record sent and answered
    const StoreTable* ranges;
};

const QuotationKind kKinds[] = {
    {"Quotation", &kCustomerQuotationRecords, "RZ_QUOTATION_RANGE", &kQuotationRangeRecords},
    {"CarrierQuotation", &kCarrierQuotationRecords, "RZ_CARRIER_QUOTATION_RANGE",
     &kCarrierQuotationRangeRecords},
    {"DistributionQuotation", &kDistributionQuotationRecords, "RZ_DISTRIBUTION_QUOTATION_RANGE",
     &kDistributionQuotationRangeRecords},
};

// What a new quotation starts with when the form sends none of it: in force, not voided.
const Record kNewQuotation = {{"quotation_state", "enabled"}, {"is_invalid", "0"}};

std::string Path(const char* verb, const QuotationKind& kind, const char* tail = "")
{
    return std::string("/api/") + verb + kind.noun + tail;
}

std::vector<Record> RangesOf(FakeRecordStore& store, const QuotationKind& kind, const std::string& id)
{
    return store.Query(*kind.ranges, {{"quotation_id", {id}}});
}

// The quotation with its ranges nested, as the editor reads it.
void WriteQuotation(FakeRecordStore& store, const QuotationKind& kind, const Record& quotation,
                    CAPPParamItem& node)
{
    store.WriteRecord(quotation, node);
    CAPPParamItem* ranges = node.AddArray(kind.rangeList);
    for (const Record& range : RangesOf(store, kind, Field(quotation, "id")))
        store.WriteRecord(range, *ranges->AddObject("item"));
}

std::string QuotationsReply(FakeRecordStore& store, const QuotationKind& kind,
                            const std::vector<Record>& quotations, const CAPPParamItem& params)
{
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(quotations.size()) && n < offset + count; ++n)
        WriteQuotation(store, kind, quotations[static_cast<size_t>(n)], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(quotations.size()));
    return reply.ToJson();
}

bool SameCity(const std::string& city, const std::string& sent)
{
    static const std::string kCitySuffix = master_store::Utf8(u8"市");
    return city == sent || city == sent + kCitySuffix;
}

// A quotation as the order forms' fee engine reads it: one price row for each of its ranges (one
// row when it has none), each with the quotation's fields, its charge type as the row's price type
// and the freight as its kind of fee (the quotation's own business type names the transport,
// which the engine does not group by).
std::vector<Record> PriceRows(FakeRecordStore& store, const QuotationKind& kind, const Record& quotation)
{
    Record base = quotation;
    base["quotation_id"] = Field(quotation, "id");
    base["price_type"] = Field(quotation, "quotation_charge_type");
    base["business_type"] = "freight";
    std::vector<Record> rows;
    for (const Record& range : RangesOf(store, kind, Field(quotation, "id"))) {
        Record row = base;
        for (const char* field : {"range_op_type", "begin_range", "end_range", "price", "iseq"})
            row[field] = Field(range, field);
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        rows.push_back(std::move(base));
    return rows;
}

// The branch's enabled customer quotations for the customer and the road the order form sends.
std::string PriceLookup(FakeRecordStore& store, const CAPPParamItem& params)
{
    const QuotationKind& kind = kKinds[0];
    std::vector<FakeRecordStore::Condition> where = {{"quotation_state", {"enabled"}}};
    for (const char* field : {"customer_name", "department_id"})
        if (const std::string sent = params.GetChildValue(field); !sent.empty())
            where.push_back({field, {sent}});
    std::vector<Record> rows;
    for (const Record& quotation : store.Query(*kind.table, where)) {
        if (Field(quotation, "is_invalid") == "1")
            continue;
        bool matches = true;
        for (const char* field :
             {"origin_province", "origin_city", "dest_province", "dest_city", "project_name"})
            matches = matches && store_replies::Matches(quotation, params, field);
        if (const std::string origin = params.GetChildValue("origin_station"); !origin.empty())
            matches = matches && SameCity(Field(quotation, "origin_city"), origin);
        if (const std::string dest = params.GetChildValue("dest_station"); !dest.empty())
            matches = matches && SameCity(Field(quotation, "dest_city"), dest);
        if (!matches)
            continue;
        for (Record& row : PriceRows(store, kind, quotation))
            rows.push_back(std::move(row));
    }
    const auto [offset, count] = store_replies::PageOf(params);
    return store_replies::RowsReply(rows, offset, count);
}

// The quotation and its ranges stored; every range is checked before anything is written.
std::string Save(FakeRecordStore& store, const QuotationKind& kind, const CAPPParamItem& params, bool insert)
{
    const StoreTable& table = *kind.table;
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    std::string id = insert ? std::string() : sent->GetChildValue("id");
    if (!insert) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (Field(*held, "is_invalid") == "1")
            return master_store::OutOfOrder(table, *held);
    }
    const CAPPParamItem* ranges = sent->FindChild(kind.rangeList);
    std::vector<const CAPPParamItem*> sentRanges;
    if (ranges != nullptr)
        for (const auto& range : ranges->children) {
            const std::string rangeId = range->GetChildValue("id");
            const std::optional<Record> held =
                rangeId.empty() ? std::nullopt : store.Find(*kind.ranges, rangeId);
            if (!rangeId.empty() && (insert || !held || Field(*held, "quotation_id") != id))
                return FakeRecordStore::UnknownRecord(*kind.ranges, rangeId);
            sentRanges.push_back(range.get());
        }
    Record fields = store_replies::FieldsOf(*sent);
    fields.erase("id");
    if (insert) {
        Record made = kNewQuotation;
        for (const auto& [field, value] : fields)
            made[field] = value;
        std::string refusal;
        const std::optional<Record> stored = store.Insert(table, *store_replies::NodeOf(made), &refusal);
        if (!stored)
            return refusal;
        id = Field(*stored, "id");
    } else {
        (void)store.Update(table, id, fields);
    }
    for (const CAPPParamItem* range : sentRanges) {
        Record line = store_replies::FieldsOf(*range);
        line["quotation_id"] = id;
        if (const std::string rangeId = range->GetChildValue("id"); !rangeId.empty())
            (void)store.Update(*kind.ranges, rangeId, line);
        else
            (void)store.Insert(*kind.ranges, *store_replies::NodeOf(line));
    }
    return QuotationsReply(store, kind, {*store.Find(table, id)}, params);
}

std::string KindAnswer(FakeRecordStore& store, const QuotationKind& kind, const std::string& path,
                       const CAPPParamItem& params)
{
    // One quotation opened by its id, wherever its branch; an id the store lacks finds none.
    if (path == Path("query", kind) && !params.GetChildValue("id").empty()) {
        std::vector<Record> found;
        if (std::optional<Record> held = store.Find(*kind.table, params.GetChildValue("id")))
            found.push_back(std::move(*held));
        return QuotationsReply(store, kind, found, params);
    }
    if (path == Path("insert", kind) || path == Path("update", kind)) {
        // Rows of the Excel import go to the import ledger.
        if (const CAPPParamItem* sent = store_replies::FirstItem(params);
            sent != nullptr && sent->GetChildValue("is_import") == "1")
            return {};
        return Save(store, kind, params, path == Path("insert", kind));
    }
    if (path == Path("delete", kind, "Range"))
        return master_store::RemoveAll(store, *kind.ranges, params);
    return {};
}

// The distribution quotations' list page enables a draft or disabled quotation, disables an
// enabled one and deletes any; a deleted one is listed no more.
const std::vector<StoreStep> kDistributionQuotationSteps = {
    {"/api/enableDistributionQuotation", &kDistributionQuotationRecords, {"draft", "disabled"}, "enabled"},
    {"/api/disableDistributionQuotation", &kDistributionQuotationRecords, {"enabled"}, "disabled"},
    {"/api/deleteDistributionQuotation", &kDistributionQuotationRecords, {}, nullptr, {{"is_deleted", "1"}}},
};

// The distribution quotations the store holds, as the editor saved them, narrowed by the query
// bar's state and carrier.
std::string DistributionQuotationList(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string state = params.GetChildValue("quotation_state"); !state.empty())
        where.push_back({"quotation_state", {state}});
    std::vector<Record> listed;
    for (Record& quotation : store.Query(kDistributionQuotationRecords, where))
        if (Field(quotation, "is_deleted") != "1" &&
            store_replies::Matches(quotation, params, "carrier_name", false))
            listed.push_back(std::move(quotation));
    return QuotationsReply(store, kKinds[2], listed, params);
}

} // namespace quotation_saves

void SeedQuotationSaves(FakeRecordStore& store)
{
    // The price ranges of the first sample offer to a customer (FakeServiceMasterDataQuotations.cpp).
    master_store::Adopt(store, kQuotationRangeRecords,
                        {{{"id", "9201"},
                          {"quotation_id", "9601"},
                          {"range_op_type", "starting"},
                          {"begin_range", ""},
                          {"end_range", "1"},
                          {"price", "180"},
                          {"iseq", "1"}},
                         {{"id", "9202"},
                          {"quotation_id", "9601"},
                          {"range_op_type", "to"},
                          {"begin_range", "1"},
                          {"end_range", "5"},
                          {"price", "160"},
                          {"iseq", "2"}},
                         {{"id", "9203"},
                          {"quotation_id", "9601"},
                          {"range_op_type", "gt"},
                          {"begin_range", "5"},
                          {"end_range", ""},
                          {"price", "140"},
                          {"iseq", "3"}}});
}

std::string QuotationSaveAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace quotation_saves;
    // The T orders' freight look-up is the T order books'.
    if (path == "/api/queryQuotation" && !params.GetChildValue("rz_query_type").empty() &&
        params.GetChildValue("business_type") != "freight")
        return PriceLookup(store, params);
    for (const QuotationKind& kind : kKinds)
        if (std::string answer = KindAnswer(store, kind, path, params); !answer.empty())
            return answer;
    if (path == "/api/queryDistributionQuotation")
        return DistributionQuotationList(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kDistributionQuotationSteps, path))
        return store.Apply(*step, params);
    return {};
}
