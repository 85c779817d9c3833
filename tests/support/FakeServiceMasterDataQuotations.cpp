// The stand-in's quotation lists on the record store: the lanes carriers quote for and the
// offers to customers, started, stopped, voided and deleted. A quotation
// opened by id, saved and looked up by the order forms is the editor's side of the same tables
// (FakeServiceQuotationSaves.cpp). A command the account lacks the right for is refused.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_quotations
{

using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

// Seeds carrier and customer quotations and serves both through one table of kinds, since their
// requests differ only in the noun of the path, the right's prefix and the record table. A request
// is matched by building each possible path from a verb and a noun and comparing it whole. List
// queries filter the rows of the kind's table; the verbs check the right first and then change or
// remove records through master_store. An empty string means the request is left for another
// answerer.
struct QuotationSamples {
    std::vector<Record> carrier;
    std::vector<Record> customer;
};

// A stored offer's unit is one of its charge type's units (the login's constants).
std::pair<const char*, const char8_t*> SampleUnit(const std::string& chargeType)
{
    // Charge types without a branch of their own share the piece unit: both "piece" and
    // "vehicle_type" in the samples end there.
    if (chargeType == "weight")
        return {"t", u8"吨"};
    if (chargeType == "volume")
        return {"m3", u8"立方米"};
    return {"piece", u8"件"};
}

// Holds what both kinds have in common. The carrier or customer name is left out and must be added
// by the caller.
Record SampleLane(const char* id, const char* state, const char8_t* originCity, const char8_t* destCity,
                  const char* chargeType, const char* price)
{
    const auto [unitCode, unitText] = SampleUnit(chargeType);
    return {{"id", id},
            {"department_id", "7"},
            {"quotation_state", state},
            {"is_invalid", "0"},
            {"origin_province", Utf8(u8"浙江省")},
            {"origin_city", Utf8(originCity)},
            {"dest_province", Utf8(u8"浙江省")},
            {"dest_city", Utf8(destCity)},
            {"business_type", "ltl"},
            {"quotation_charge_type", chargeType},
            {"currency", "CNY"},
            {"value_unit", unitCode},
            {"unit", Utf8(unitText)},
            {"starting_price", price},
            {"starting_value", "1"},
            {"pickup_fee", "30"},
            {"delivery_fee", "40"},
            {"time_limit_begin", "2026-01-01 00:00:00"},
            {"time_limit_end", "2026-12-31 23:59:59"},
            {"op_name", Utf8(u8"王晓明")},
            {"created_time", "2026-01-03 10:00:00"}};
}

QuotationSamples SampleQuotations()
{
    QuotationSamples books;
    books.carrier = {
        SampleLane("9501", "enabled", u8"杭州市", u8"宁波市", "weight", "120"),
        SampleLane("9502", "disabled", u8"杭州市", u8"金华市", "volume", "95"),
        SampleLane("9503", "enabled", u8"义乌市", u8"温州市", "weight", "150"),
    };
    const char8_t* carriers[] = {u8"浙江安吉物流有限公司", u8"上海佳吉快运", u8"德邦物流杭州分拨中心"};
    // Names are paired with lanes by position, so the array needs at least as many entries as
    // there are lanes; a fourth lane without a fourth name would read past its end.
    for (std::size_t n = 0; n < books.carrier.size(); ++n)
        books.carrier[n]["carrier_name"] = Utf8(carriers[n]);
    books.customer = {
        SampleLane("9601", "enabled", u8"杭州市", u8"上海市", "weight", "180"),
        SampleLane("9602", "disabled", u8"宁波市", u8"杭州市", "piece", "60"),
        SampleLane("9603", "enabled", u8"绍兴市", u8"苏州市", "vehicle_type", "1500"),
    };
    const char8_t* customers[] = {u8"杭州天禾电器有限公司", u8"宁波港城五金制品厂",
                                  u8"绍兴柯桥锦纶纺织有限公司"};
    // The same pairing by position applies here: 9601 takes the first customer name and 9603 the
    // third.
    for (std::size_t n = 0; n < books.customer.size(); ++n) {
        books.customer[n]["customer_name"] = Utf8(customers[n]);
        books.customer[n]["project_name"] = Utf8(u8"华东仓配项目");
        books.customer[n]["goods_nature"] = Utf8(u8"普货");
    }
    // An offer withdrawn, voided.
    books.customer[2]["is_invalid"] = "1";
    return books;
}

// The prefix, an underscore and the verb form the right: "carrier_quotation" with "enable" gives
// "carrier_quotation_enable".
struct QuotationKind {
    const char* noun; // "CarrierQuotation" in "/api/enableCarrierQuotation"
    const char* rightPrefix;
    const StoreTable* table;
};

// "Quotation" is also the tail of "CarrierQuotation", but paths are compared whole, so the order
// of the two rows does not matter.
const QuotationKind kQuotationKinds[] = {
    {"CarrierQuotation", "carrier_quotation", &kCarrierQuotationRecords},
    {"Quotation", "quotation", &kCustomerQuotationRecords},
};

// Expects one of the four verbs its caller loops over. Whatever is not "enable", "disable" or
// "invalid" removes records, so a new verb needs its own branch before the last one.
std::string QuotationVerbAnswer(FakeService& service, const StoreTable& table, const std::string& verb,
                                const char* rightPrefix, const CAPPParamItem& params)
{
    if (service.RightWithheld(std::string(rightPrefix) + "_" + verb))
        return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    FakeRecordStore& store = service.RecordStore();
    Record changed;
    // The state and the voided flag are separate fields: voiding an enabled quotation leaves it
    // "enabled", as in sample 9603.
    if (verb == "enable" || verb == "disable")
        changed = {{"quotation_state", verb == "enable" ? "enabled" : "disabled"}};
    else if (verb == "invalid")
        changed = {{"is_invalid", "1"}};
    else
        return master_store::RemoveAll(store, table, params);
    // Capturing by reference is enough because ChangeAll calls the function before it returns and
    // does not keep it. No check is passed, so the current state of a quotation does not block the
    // change.
    return master_store::ChangeAll(store, table, params,
                                   [&changed](const Record&, const CAPPParamItem&) { return changed; });
}

} // namespace master_quotations

void SeedMasterQuotations(FakeRecordStore& store)
{
    using namespace master_quotations;
    const QuotationSamples samples = SampleQuotations();
    master_store::Adopt(store, kCarrierQuotationRecords, samples.carrier);
    master_store::Adopt(store, kCustomerQuotationRecords, samples.customer);
}

std::string MasterQuotationAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace master_quotations;
    FakeRecordStore& store = service.RecordStore();
    // Both kinds are tried in turn, and the first path that matches decides the answer.
    for (const QuotationKind& kind : kQuotationKinds) {
        const StoreTable& table = *kind.table;
        // The text starts as a std::string because two plain character pointers cannot be joined
        // with +.
        if (path == std::string("/api/query") + kind.noun) {
            // The order forms' lookups name their kind; the list pages' queries do not.
            if (!params.GetChildValue("rz_query_type").empty())
                return {};
            // One filter serves both kinds, though carrier rows hold carrier_name and customer
            // rows customer_name. The voided flag is not tested here, so a voided offer is not
            // dropped on that account.
            return master_store::List(store, table, params, [&params](const Record& row) {
                return Matches(row, params, "quotation_state") &&
                       Matches(row, params, "carrier_name", false) &&
                       Matches(row, params, "customer_name", false) &&
                       Matches(row, params, "origin_city", false) && Matches(row, params, "dest_city", false);
            });
        }
        // For "invalid" and the noun "Quotation" the path compared is "/api/invalidQuotation". The
        // bare verb is passed on, as it also forms the right's name.
        for (const char* verb : {"enable", "disable", "invalid", "delete"})
            if (path == std::string("/api/") + verb + kind.noun)
                return QuotationVerbAnswer(service, table, verb, kind.rightPrefix, params);
    }
    return {};
}
