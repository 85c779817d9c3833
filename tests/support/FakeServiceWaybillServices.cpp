// The fake service's answers to the dialogs that help with a waybill: a consignor's unsettled
// amounts and shipping history (some rows settled, some not) and the documents found by number
// for the pick-by-number dialog.
#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Row = std::map<std::string, std::string>;

// Pages the rows and wraps them in a success reply. A negative offset counts as 0, and a count of
// 0 or less means every row from the offset on. With six rows, offset 4 and count 5, first is 4
// and last is 9, but the second loop test stops at 6, so rows 4 and 5 are sent. An offset past the
// end still answers code 0, with an empty items array.
std::string WaybillServicesReply(const std::vector<Row>& rows, int offset, int count)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const int first = offset < 0 ? 0 : offset;
    const int last = count > 0 ? first + count : static_cast<int>(rows.size());
    for (int at = first; at < last && at < static_cast<int>(rows.size()); ++at) {
        CAPPParamItem* item = items->AddObject("item");
        // Row is a std::map, so the fields are written in the order of their names and not in the
        // order the row was filled.
        for (const auto& [name, value] : rows[static_cast<size_t>(at)])
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

// A refusal carries code 400 and the message but no items array, so a reader has to look at the
// code before it looks for rows.
std::string WaybillServicesRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", Utf8(message));
    return reply.ToJson();
}

// ---- unsettled amounts and history ----

struct ConsignorUnpaid {
    // Matched by its whole text, so the name posted must equal this one exactly.
    const char8_t* consignor;
    const char* collect;
    const char* receiptPay;
    const char* monthly;
    const char* card;
};

constexpr ConsignorUnpaid kConsignorUnpaid[] = {
    {u8"杭州恒达纺织有限公司", "1280.5", "860", "15600", "0"},
    {u8"宁波海润电器有限公司", "0", "420", "9800", "350"},
};

// Only an empty consignor name is refused. A consignor missing from the table is answered with a
// row of zero amounts, so "unknown" and "owes nothing" look the same in the reply.
std::string UnpaidOf(const CAPPParamItem& params)
{
    const std::string consignor = params.GetChildValue("consignor_name");
    if (consignor.empty())
        return WaybillServicesRefusal(u8"缺少发货单位");
    // The four amounts start at zero and are overwritten below when the consignor is known, which
    // keeps every field present in the row either way. The department is echoed as posted and
    // plays no part in the lookup.
    Row row{{"consignor_name", consignor},
            {"department_id", params.GetChildValue("department_id")},
            {"collect", "0"},
            {"receipt_pay", "0"},
            {"monthly", "0"},
            {"card", "0"}};
    // The loop runs on after a match. Each consignor stands in the table once; with a second entry
    // of the same name the later one would win.
    for (const ConsignorUnpaid& known : kConsignorUnpaid) {
        if (consignor != Utf8(known.consignor))
            continue;
        row["collect"] = known.collect;
        row["receipt_pay"] = known.receiptPay;
        row["monthly"] = known.monthly;
        row["card"] = known.card;
    }
    // There is one row at most, so the page is fixed here and the request's own offset and rows
    // are not read.
    return WaybillServicesReply({row}, 0, 1);
}

// The amounts are kept as text and sent as written, except that freight also goes through atoi for
// the total: it must stay a whole number, since a fraction would be dropped from the sum.
struct HistoryLine {
    const char* id;
    const char* waybill;
    const char* number;
    const char* date;
    const char8_t* dest;
    const char8_t* goods;
    const char8_t* package;
    const char* piece;
    const char* weight;
    const char* volume;
    const char* freight;
    const char* settlement;
    const char* rebate;
    const char* rebatePaid;
    const char* closed; // nullptr: the service leaves the field out
};

// Six goods lines of earlier waybills: three settled, three still open (one without the field).
constexpr HistoryLine kHistoryLines[] = {
    {"910001", "61001", "HZ2612170001", "2026-12-17 08:10:00", u8"宁波", u8"棉纱", u8"编织袋", "40", "1200",
     "3.6", "960", "collect", "0", "1", "0"},
    {"910002", "61005", "HZ2612160015", "2026-12-16 10:02:00", u8"温州", u8"涤纶布", u8"纸箱", "25", "650",
     "2.1", "520", "monthly", "30", "0", "1"},
    {"910003", "61009", "HZ2612140008", "2026-12-14 14:40:00", u8"上海", u8"纺织配件", u8"木箱", "6", "380",
     "1.2", "300", "receipt_pay", "0", "1", nullptr},
    {"910004", "61013", "HZ2612110021", "2026-12-11 09:15:00", u8"南京", u8"窗帘布", u8"纸箱", "18", "410",
     "1.8", "360", "prepay", "20", "1", "1"},
    {"910005", "61017", "HZ2612080004", "2026-12-08 16:20:00", u8"苏州", u8"毛巾", u8"纸箱", "60", "900",
     "4.5", "720", "card", "0", "0", "0"},
    {"910006", "61021", "HZ2612020011", "2026-12-02 11:05:00", u8"合肥", u8"床单", u8"编织袋", "32", "540",
     "2.4", "430", "collect", "15", "1", "1"},
};

// The same six lines answer for any consignor and consignee: the posted names are written into the
// rows and do not select them. Only offset and rows change what comes back.
std::string ConsignmentHistory(const CAPPParamItem& params)
{
    std::string consignor = params.GetChildValue("consignor_name");
    std::string consignee = params.GetChildValue("consignee_name");
    if (consignor.empty())
        consignor = Utf8(u8"杭州恒达纺织有限公司");
    if (consignee.empty())
        consignee = Utf8(u8"宁波港城商贸有限公司");
    std::vector<Row> rows;
    for (const HistoryLine& line : kHistoryLines) {
        Row& row = rows.emplace_back();
        // The total is the freight plus 60, which is the pickup, delivery and loading fees of 20,
        // 30 and 10; freight 960 gives 1020. Change one of those fees and the 60 must follow. The
        // freight is repeated under receipt_pay, monthly, card or collect when the settlement type
        // has that name: the monthly line of 520 gets monthly 520 and 0 in the other three. The
        // std::string in those tests makes them compare text instead of pointers.
        row = {{"id", line.id},
               {"shipping_order_id", line.waybill},
               {"department_id", "12"},
               {"number", line.number},
               {"accept_date", line.date},
               {"dest_station", Utf8(line.dest)},
               {"goods_name", Utf8(line.goods)},
               {"package_name", Utf8(line.package)},
               {"piece", line.piece},
               {"weight", line.weight},
               {"volume", line.volume},
               {"price_type", "weight"},
               {"price", "0.8"},
               {"freight", line.freight},
               {"pickup_fee", "20"},
               {"delivery_fee", "30"},
               {"loading_fee", "10"},
               {"package_fee", "0"},
               {"upstairs_fee", "0"},
               {"r_total_fee", std::to_string(std::atoi(line.freight) + 60)},
               {"r_delivery_fee", "30"},
               {"r_transit_fee", "0"},
               {"settlement_type", line.settlement},
               {"consignor_name", consignor},
               {"consignor_contact", Utf8(u8"陈国华")},
               {"consignor_phone", "13857112345"},
               {"consignor_address", Utf8(u8"杭州市萧山区经济开发区建设一路88号")},
               {"consignee_name", consignee},
               {"consignee_contact", Utf8(u8"李红")},
               {"consignee_phone", "13967854321"},
               {"consignee_address", Utf8(u8"宁波市北仑区新碶街道明州路12号")},
               {"receipt_require", Utf8(u8"签字盖章")},
               {"remark", ""},
               {"prepay", "0"},
               {"owed", "0"},
               {"receipt_pay", line.settlement == std::string("receipt_pay") ? line.freight : "0"},
               {"monthly", line.settlement == std::string("monthly") ? line.freight : "0"},
               {"card", line.settlement == std::string("card") ? line.freight : "0"},
               {"collect", line.settlement == std::string("collect") ? line.freight : "0"},
               {"collection_fee", "0"},
               {"rebate", line.rebate},
               {"is_rebate_paid", line.rebatePaid}};
        // The null test must come before the assignment, because a std::string cannot be made from
        // a null pointer. The field is then absent from the row, which differs from being sent
        // empty.
        if (line.closed != nullptr)
            row["is_closed"] = line.closed;
    }
    // atoi turns an empty text into 0, so a request with neither value set gets the whole list
    // from its first row.
    return WaybillServicesReply(rows, std::atoi(params.GetChildValue("offset").c_str()),
                                std::atoi(params.GetChildValue("rows").c_str()));
}

// Three fixed cargo lines, paged like the history. The posted consignor name is only echoed as
// customer_name, with a default when it is empty; it filters nothing.
std::string TOrderCargo(const CAPPParamItem& params)
{
    const std::string customer = params.GetChildValue("consignor_name");
    const struct {
        const char* id;
        const char* time;
        const char8_t* goods;
        const char* code;
        const char* piece;
        const char* weight;
        const char* amount;
    } lines[] = {
        {"920001", "2026-12-17 09:30:00", u8"空调外机", "KT-3501", "12", "540", "1680"},
        {"920002", "2026-12-15 15:10:00", u8"冰箱", "BX-2208", "8", "720", "1920"},
        {"920003", "2026-12-12 10:45:00", u8"洗衣机", "XY-1006", "10", "650", "1500"},
    };
    std::vector<Row> rows;
    for (const auto& line : lines) {
        rows.push_back({{"id", line.id},
                        {"order_time", line.time},
                        {"order_type", "normal"},
                        {"customer_name", customer.empty() ? Utf8(u8"宁波海润电器有限公司") : customer},
                        {"consignor_province", Utf8(u8"浙江省")},
                        {"consignor_city", Utf8(u8"宁波市")},
                        {"consignor_county", Utf8(u8"北仑区")},
                        {"consignee_province", Utf8(u8"江苏省")},
                        {"consignee_city", Utf8(u8"南京市")},
                        {"consignee_county", Utf8(u8"江宁区")},
                        {"origin_station", Utf8(u8"宁波")},
                        {"dest_station", Utf8(u8"南京")},
                        {"consignee_name", Utf8(u8"南京苏宁电器仓")},
                        {"goods_code", line.code},
                        {"goods_name", Utf8(line.goods)},
                        {"package_name", Utf8(u8"纸箱")},
                        {"piece", line.piece},
                        {"weight", line.weight},
                        {"volume", "6.5"},
                        {"area", "0"},
                        {"price_type", "piece"},
                        {"price", "140"},
                        {"amount", line.amount},
                        {"remark", ""}});
    }
    return WaybillServicesReply(rows, std::atoi(params.GetChildValue("offset").c_str()),
                                std::atoi(params.GetChildValue("rows").c_str()));
}

// ---- documents by number ----

struct NumberedDocument {
    const char* path;
    const char* number;
    const char* id;
    const char* department;
    // The key the date is sent under, since waybills and transport documents name their date
    // differently.
    const char* dateField;
    const char* date;
    // Empty for a document without a transport type. It must not be null, as its first character
    // is read to decide whether the field is sent.
    const char* transportType;
};

// One waybill number used in two departments, and a document of every other kind (the drayage
// runs are the store's).
constexpr NumberedDocument kNumberedDocuments[] = {
    {"/api/queryRZSOrder", "HZ2611280031", "61031", "7", "accept_date", "2026-11-28 10:12:00", ""},
    {"/api/queryRZSOrder", "HZ2611280031", "63031", "9", "accept_date", "2026-11-30 15:46:00", ""},
    {"/api/queryRZTransportOrder", "YS2612150003", "71003", "7", "dispatch_time", "2026-12-15 18:20:00",
     "trunk"},
    {"/api/queryRZTransferOrder", "ZZ2612160002", "72002", "7", "dispatch_time", "2026-12-16 07:40:00",
     "transfer"},
};

// Decides whether DocumentsByNumber answers the request. Path and number must match the same
// entry, so a waybill number asked for on the transport path is not taken. The department is left
// out of the test: a known number in the wrong department is still taken and gets an empty list.
bool IsNumberedDocumentQuery(const std::string& path, const CAPPParamItem& params)
{
    // The pick sends number, strict and departments alone; list pages send a "condition".
    if (params.GetChildValue("strict") != "1" || params.FindChild("condition") != nullptr)
        return false;
    const std::string number = params.GetChildValue("number");
    for (const NumberedDocument& document : kNumberedDocuments) {
        if (path == document.path && number == document.number)
            return true;
    }
    return false;
}

// Lists the entries with this path and number, narrowed by department. HZ2611280031 without a
// department gives both waybills, 61031 and 63031; with "7" or "7|12" it gives 61031 alone.
std::string DocumentsByNumber(const std::string& path, const CAPPParamItem& params)
{
    // Stays empty when no department is posted, which the test below reads as no restriction.
    std::vector<std::string> departments;
    const std::string wanted = params.GetChildValue("department_id");
    if (!wanted.empty())
        SplitString(wanted, "|", departments);
    const auto inDepartments = [&](const char* department) {
        if (departments.empty())
            return true;
        // Whole ids are compared after the split, so "7" does not match a posted "17", as a search
        // within the joined text would.
        for (const std::string& one : departments)
            if (one == department)
                return true;
        return false;
    };
    std::vector<Row> rows;
    for (const NumberedDocument& document : kNumberedDocuments) {
        if (path != document.path || params.GetChildValue("number") != document.number ||
            !inDepartments(document.department))
            continue;
        Row row{{"id", document.id},
                {"number", document.number},
                {"department_id", document.department},
                {document.dateField, document.date},
                {"consignor_name", Utf8(u8"杭州恒达纺织有限公司")}};
        // Only the transport and transfer entries have a type; waybill rows go out without the
        // field.
        if (*document.transportType != '\0')
            row["transport_type"] = document.transportType;
        rows.push_back(row);
    }
    return WaybillServicesReply(rows, std::atoi(params.GetChildValue("offset").c_str()),
                                std::atoi(params.GetChildValue("rows").c_str()));
}

// ---- board notes ----

} // namespace

// Tries each query in turn and returns the first answer. The goods list is taken only with exactly
// this rz_query_type; with another value it falls through to the end.
std::string FakeService::WaybillServicesAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryConsignorUnpaid")
        return UnpaidOf(params);
    if (path == "/api/queryRZSOrderGoodsList" &&
        params.GetChildValue("rz_query_type") == "s_order|fee|history")
        return ConsignmentHistory(params);
    if (path == "/api/queryRZTOrderCargo")
        return TOrderCargo(params);
    if (IsNumberedDocumentQuery(path, params))
        return DocumentsByNumber(path, params);
    // An empty string means none of the queries here applied. It differs from a refusal and from a
    // list without rows, which are both JSON text.
    return {};
}
