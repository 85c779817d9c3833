// The stand-in's quotation lists: the lanes carriers quote for and the offers to customers,
// started, stopped, voided and deleted. A quotation asked for by id stays the editor's stand-in
// (FakeServiceSupportDialogs.cpp), and the order forms' quotation lookups the sample file's.
// A command the account lacks the right for is refused.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceMasterDataBooks.h"

#include <mutex>
#include <utility>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

struct QuotationBooks {
    Rows carrier;
    Rows customer;
};

std::mutex g_quotationLock;

// A stored offer's unit is one of its charge type's units (the login's constants).
std::pair<const char*, const char8_t*> SampleUnit(const std::string& chargeType)
{
    if (chargeType == "weight")
        return {"t", u8"吨"};
    if (chargeType == "volume")
        return {"m3", u8"立方米"};
    return {"piece", u8"件"};
}

Row SampleLane(const char* id, const char* state, const char8_t* originCity, const char8_t* destCity,
               const char* chargeType, const char* price)
{
    const auto [unitCode, unitText] = SampleUnit(chargeType);
    return {{"id", id},
            {"department_id", "7"},
            {"quotation_state", state},
            {"is_invalid", "0"},
            {"origin_province", Text(u8"浙江省")},
            {"origin_city", Text(originCity)},
            {"dest_province", Text(u8"浙江省")},
            {"dest_city", Text(destCity)},
            {"business_type", "ltl"},
            {"quotation_charge_type", chargeType},
            {"currency", "CNY"},
            {"value_unit", unitCode},
            {"unit", Text(unitText)},
            {"starting_price", price},
            {"starting_value", "1"},
            {"pickup_fee", "30"},
            {"delivery_fee", "40"},
            {"time_limit_begin", "2026-01-01 00:00:00"},
            {"time_limit_end", "2026-12-31 23:59:59"},
            {"op_name", Text(u8"王晓明")},
            {"created_time", "2026-01-03 10:00:00"}};
}

QuotationBooks SampleQuotationBooks()
{
    QuotationBooks books;
    books.carrier = {
        SampleLane("9501", "enabled", u8"杭州市", u8"宁波市", "weight", "120"),
        SampleLane("9502", "disabled", u8"杭州市", u8"金华市", "volume", "95"),
        SampleLane("9503", "enabled", u8"义乌市", u8"温州市", "weight", "150"),
    };
    const char8_t* carriers[] = {u8"浙江安吉物流有限公司", u8"上海佳吉快运", u8"德邦物流杭州分拨中心"};
    for (std::size_t n = 0; n < books.carrier.size(); ++n)
        books.carrier[n]["carrier_name"] = Text(carriers[n]);
    books.customer = {
        SampleLane("9601", "enabled", u8"杭州市", u8"上海市", "weight", "180"),
        SampleLane("9602", "disabled", u8"宁波市", u8"杭州市", "piece", "60"),
        SampleLane("9603", "enabled", u8"绍兴市", u8"苏州市", "vehicle_type", "1500"),
    };
    const char8_t* customers[] = {u8"杭州天禾电器有限公司", u8"宁波港城五金制品厂", u8"绍兴柯桥锦纶纺织有限公司"};
    for (std::size_t n = 0; n < books.customer.size(); ++n) {
        books.customer[n]["customer_name"] = Text(customers[n]);
        books.customer[n]["project_name"] = Text(u8"华东仓配项目");
        books.customer[n]["goods_nature"] = Text(u8"普货");
    }
    // An offer withdrawn, voided.
    books.customer[2]["is_invalid"] = "1";
    return books;
}

QuotationBooks& QuotationBooksNow()
{
    static QuotationBooks books = SampleQuotationBooks();
    return books;
}

struct QuotationKind {
    const char* noun; // "CarrierQuotation" in "/api/enableCarrierQuotation"
    const char* rightPrefix;
    Rows QuotationBooks::*rows;
};

constexpr QuotationKind kQuotationKinds[] = {
    {"CarrierQuotation", "carrier_quotation", &QuotationBooks::carrier},
    {"Quotation", "quotation", &QuotationBooks::customer},
};

std::string QuotationVerbAnswer(const FakeService& service, Rows& rows, const std::string& verb,
                                const char* rightPrefix, const CAPPParamItem& params)
{
    const std::string right = std::string(rightPrefix) + "_" + verb;
    if (service.RightWithheld(right))
        return masterbook::Refusal("403", u8"没有该操作的权限");
    if (verb == "enable" || verb == "disable") {
        const std::string state = verb == "enable" ? "enabled" : "disabled";
        return masterbook::Change(rows, params, [&state](Row& row) {
            row["quotation_state"] = state;
            return true;
        });
    }
    if (verb == "invalid")
        return masterbook::Change(rows, params, [](Row& row) {
            row["is_invalid"] = "1";
            return true;
        });
    return masterbook::Remove(rows, params);
}

} // namespace

void ResetMasterDataQuotationBooks()
{
    std::lock_guard<std::mutex> lock(g_quotationLock);
    QuotationBooksNow() = SampleQuotationBooks();
}

std::string MasterQuotationAnswer(const FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(g_quotationLock);
    QuotationBooks& books = QuotationBooksNow();
    for (const QuotationKind& kind : kQuotationKinds) {
        Rows& rows = books.*kind.rows;
        if (path == std::string("/api/query") + kind.noun) {
            // One of these quotations opened by its id in the editor.
            if (const std::string id = params.GetChildValue("id"); !id.empty())
                return masterbook::Find(rows, id) != nullptr
                           ? masterbook::Query(rows, params, [&id](const Row& row) { return row.at("id") == id; })
                           : std::string();
            // The order forms' lookups name their kind; the list pages' queries do not.
            if (!params.GetChildValue("rz_query_type").empty())
                return {};
            return masterbook::Query(rows, params, [&params](const Row& row) {
                return masterbook::Matches(row, params, "quotation_state") &&
                       masterbook::Matches(row, params, "carrier_name", false) &&
                       masterbook::Matches(row, params, "customer_name", false) &&
                       masterbook::Matches(row, params, "origin_city", false) &&
                       masterbook::Matches(row, params, "dest_city", false);
            });
        }
        for (const char* verb : {"enable", "disable", "invalid", "delete"})
            if (path == std::string("/api/") + verb + kind.noun)
                return QuotationVerbAnswer(service, rows, verb, kind.rightPrefix, params);
    }
    return {};
}
