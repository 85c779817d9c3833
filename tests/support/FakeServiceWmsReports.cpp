/*
 * Serves report requests with JSON text made from sample rows written into the code.
 * WmsReportAnswer picks a row builder by path and hands its rows to ReportList, which filters by
 * customer, cuts the page asked for and writes the reply. A row is an ordered list of name and
 * value pairs, so rows of one report may carry different fields. Nothing is kept between calls but
 * the constant customer names.
 */
#include "tests/support/FakeServiceWmsReports.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

using WmsReportRow = std::vector<std::pair<std::string, std::string>>;

// In C++20 a u8 literal is an array of char8_t, which std::string does not take. Its bytes may be
// read through a const char pointer and are copied as UTF-8 unchanged.
std::string ReportText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

const std::string kReportHengda = ReportText(u8"杭州恒达纺织有限公司");
const std::string kReportTianhe = ReportText(u8"杭州天禾电器有限公司");
const std::string kReportGangcheng = ReportText(u8"宁波港城五金制品厂");

std::vector<WmsReportRow> LogisticsFeeRows()
{
    const auto order = [](const char* id, const char* note, const std::string& customer, const char* type,
                          const char* date, const char* quantity, const char* weight, const char* fee) {
        return WmsReportRow{{"id", id},
                            {"note_number", note},
                            {"customer_name", customer},
                            {"wms_order_type", type},
                            {"in_out_date", date},
                            {"quantity", quantity},
                            {"weight", weight},
                            {"volume", "2.4"},
                            {"total_fee", fee}};
    };
    return {order("9101", "RK20261203001", kReportHengda, "in", "2026-12-03", "120", "860", "360.00"),
            order("9102", "CK20261208004", kReportTianhe, "out", "2026-12-08", "45", "310.5", "135.50"),
            order("9103", "RK20261215002", kReportGangcheng, "in", "2026-12-15", "300", "2150", "905.00")};
}

std::vector<WmsReportRow> MonthlyRows(bool stockIn)
{
    const auto goods = [](const std::string& customer, const char* number, const char8_t* name,
                          const char* size, const char8_t* unit, std::map<int, const char*> days) {
        WmsReportRow row{{"customer_name", customer},
                         {"number", number},
                         {"name", ReportText(name)},
                         {"spec", size},
                         {"model", "STD"},
                         {"unit", ReportText(unit)}};
        // Each day with a movement becomes a field named by the day's number; other days get no
        // field at all. The int keys keep the days in number order, 9 before 30, where text keys
        // would put 30 first.
        for (const auto& [day, quantity] : days)
            row.emplace_back(std::to_string(day), quantity);
        return row;
    };
    if (stockIn)
        return {goods(kReportHengda, "HD-3201", u8"精梳棉纱", "32S/1", u8"箱",
                      {{1, "20"}, {3, "15"}, {28, "40"}}),
                goods(kReportTianhe, "TH-0918", u8"电热水壶", "1.8L", u8"台",
                      {{2, "60"}, {16, "24"}, {31, "12"}})};
    return {goods(kReportHengda, "HD-3201", u8"精梳棉纱", "32S/1", u8"箱", {{5, "8"}, {19, "30"}}),
            goods(kReportGangcheng, "GC-M8", u8"不锈钢螺栓", "M8x40", u8"盒", {{9, "200"}, {30, "150"}})};
}

std::vector<WmsReportRow> LocationFeeRows()
{
    // The rows cover rented locations without a stated fee, no rented locations, and a stated
    // rent_fee. In the first two the field is absent from the reply, not empty.
    return {
        {{"customer_name", kReportHengda}, {"rent_locations", "5"}, {"locations", "8"}, {"price", "12.5"}},
        {{"customer_name", kReportTianhe}, {"rent_locations", "0"}, {"locations", "8"}, {"price", "12.5"}},
        {{"customer_name", kReportGangcheng},
         {"rent_locations", "5"},
         {"locations", "8"},
         {"price", "12.5"},
         {"rent_fee", "300"}}};
}

std::vector<WmsReportRow> ExpenseRows()
{
    // The forklift fee is fixed at 30 below, so the total passed in has to include it: 600 + 120 +
    // 30 = 750 and 280 + 60 + 30 = 370.
    const auto expense = [](const char* time, const std::string& customer, const char8_t* carrier,
                            const char* piece, const char* freight, const char* unloading,
                            const char* total) {
        return WmsReportRow{{"op_time", time},
                            {"customer_name", customer},
                            {"carrier_name", ReportText(carrier)},
                            {"piece", piece},
                            {"weight", "520"},
                            {"volume", "3.2"},
                            {"freight", freight},
                            {"unloading_fee", unloading},
                            {"forklift_fee", "30"},
                            {"total_fee", total}};
    };
    return {expense("2026-12-04 09:30:00", kReportHengda, u8"顺路物流", "80", "600", "120", "750"),
            expense("2026-12-11 14:10:00", kReportTianhe, u8"安达货运", "36", "280", "60", "370")};
}

std::vector<WmsReportRow> StorageFeeRows()
{
    // No row states a total; each gives a price, a charge type and quantities in numbered fields.
    // The last has a price of 0 and a blank warehouse_charge_type, with the custom price and type
    // filled instead; its quantities are one full package_piece of 12 and one piece more.
    return {{{"customer_name", kReportHengda},
             {"number", "HD-3201"},
             {"name", ReportText(u8"精梳棉纱")},
             {"unit", ReportText(u8"箱")},
             {"stock_meter", "piece"},
             {"warehouse_price", "2"},
             {"warehouse_charge_type", "piece_day"},
             {"1", "10"},
             {"2", "10"},
             {"3", "5.5"}},
            {{"customer_name", kReportTianhe},
             {"number", "TH-0918"},
             {"name", ReportText(u8"电热水壶")},
             {"unit", ReportText(u8"台")},
             {"stock_meter", "piece"},
             {"warehouse_price", "3"},
             {"warehouse_charge_type", "t_day"},
             {"item_weight", "2"},
             {"weight_unit", "kg"},
             {"1", "200"},
             {"2", "300"}},
            {{"customer_name", kReportGangcheng},
             {"number", "GC-M8"},
             {"name", ReportText(u8"不锈钢螺栓")},
             {"unit", ReportText(u8"盒")},
             {"stock_meter", "piece"},
             {"warehouse_price", "0"},
             {"custom_price", "1.5"},
             {"warehouse_charge_type", ""},
             {"custom_charge_type", "packing_day"},
             {"package_piece", "12"},
             {"1", "12"},
             {"2", "13"}}};
}

std::string ReportList(const std::vector<WmsReportRow>& rows, const CAPPParamItem& params)
{
    const std::string customer = params.GetChildValue("customer_name");
    // Pointers into the caller's rows, valid because the temporary vector passed by
    // WmsReportAnswer lives until this call has returned.
    std::vector<const WmsReportRow*> passing;
    for (const WmsReportRow& row : rows) {
        const auto name = std::find_if(row.begin(), row.end(),
                                       [](const auto& field) { return field.first == "customer_name"; });
        // Any part of the name matches, byte for byte. A row without a customer_name passes only
        // when no customer is asked for.
        if (customer.empty() || (name != row.end() && name->second.find(customer) != std::string::npos))
            passing.push_back(&row);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    // Without a positive count all that follows the offset is sent. With three rows passing,
    // offset 1 and rows 1 send only the second, and offset 3 sends an empty list.
    if (count <= 0)
        count = static_cast<int>(passing.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = offset; n < static_cast<int>(passing.size()) && sent < count; ++n, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *passing[static_cast<size_t>(n)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    // The number of rows sent in this page, not of those that passed the filter.
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

} // namespace

std::string WmsReportAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSLogisticsFee")
        return ReportList(LogisticsFeeRows(), params);
    if (path == "/api/queryWMSMonthlyIn" || path == "/api/queryWMSMonthlyOut")
        return ReportList(MonthlyRows(path == "/api/queryWMSMonthlyIn"), params);
    if (path == "/api/queryWMSLocationFee")
        return ReportList(LocationFeeRows(), params);
    if (path == "/api/queryWMSLogisticsExpense")
        return ReportList(ExpenseRows(), params);
    if (path == "/api/queryWMSStorageFee")
        return ReportList(StorageFeeRows(), params);
    // A served path whose filter matches nothing still gets a reply with code 0 and no items, so
    // an empty string means only that the path is not a report.
    return {};
}
