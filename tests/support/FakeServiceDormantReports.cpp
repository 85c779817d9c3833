// The fake service's answers for the warehouse customer summary of freight receivable: one line
// per consignor and settlement kind of the asked period, narrowed by the query bar's consignor
// and settlement kind, paged as the service pages.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Amounts and counts are kept as text and go into the answer unchanged. Nothing computes the open
// amount, so a new line must keep it equal to total less received, as in 18650.00 - 12000.00 =
// 6650.00.
struct BillSummaryLine {
    const char8_t* consignor;
    const char* settlement;
    const char8_t* settlementName;
    const char* bills;
    const char* total;
    const char* received;
    const char* open;
    const char* lastBill; // the day of the consignor's last bill in the period
};

// The order here is the order of the answer, since nothing sorts the lines later.
constexpr BillSummaryLine kBillSummaryLines[] = {
    {u8"杭州天禾电器有限公司", "monthly", u8"月结", "3", "18650.00", "12000.00", "6650.00", "2026-12-25"},
    {u8"宁波港城五金制品厂", "monthly", u8"月结", "2", "9420.50", "9420.50", "0.00", "2026-12-20"},
    {u8"义乌市恒丰小商品贸易公司", "prepay", u8"现付", "5", "4385.00", "4385.00", "0.00", "2026-12-27"},
    {u8"绍兴柯桥锦纶纺织有限公司", "monthly", u8"月结", "1", "12760.00", "0.00", "12760.00", "2026-11-30"},
    {u8"浙江新和成贸易有限公司", "receipt_pay", u8"回单付", "2", "7318.40", "3000.00", "4318.40",
     "2026-12-18"},
    {u8"湖州南浔木业", "collect", u8"到付", "4", "2960.00", "1480.00", "1480.00", "2026-12-22"},
};

// A u8 literal is char8_t text, which std::string does not accept; the cast keeps its UTF-8 bytes
// as they are.
std::string DormantText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Filters first and pages afterwards, so the total counts every passing line and not just the page
// sent.
std::string BillSummaryAnswer(const CAPPParamItem& params)
{
    const std::string consignor = params.GetChildValue("consignor_name");
    const std::string settlement = params.GetChildValue("settlement_type");
    // A period that ends before the sample bills, or starts after them, holds none.
    const std::string start = params.GetChildValue("rz_start_date").substr(0, 10);
    // Both bounds are cut to the day: against "2026-12-25 00:00:00" a last bill of "2026-12-25"
    // would compare as earlier and drop out.
    const std::string stop = params.GetChildValue("rz_stop_date").substr(0, 10);
    std::vector<const BillSummaryLine*> passing;
    for (const BillSummaryLine& line : kBillSummaryLines) {
        // The consignor matches on any part of the name, the settlement kind only as a whole; an
        // empty condition narrows nothing.
        if (!consignor.empty() && DormantText(line.consignor).find(consignor) == std::string::npos)
            continue;
        if (!settlement.empty() && settlement != line.settlement)
            continue;
        // Year-month-day text sorts as dates do, and both ends are included: 2026-12-21 to
        // 2026-12-25 keeps the lines of the 22nd and the 25th.
        if ((!start.empty() && line.lastBill < start) || (!stop.empty() && line.lastBill > stop))
            continue;
        passing.push_back(&line);
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    // A missing, zero or unreadable count asks for all passing lines.
    if (count <= 0)
        count = static_cast<int>(passing.size());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    // With six lines passing, offset 4 and rows 5 send two; an offset past the end sends none.
    for (int n = offset; n < static_cast<int>(passing.size()) && sent < count; ++n, ++sent) {
        const BillSummaryLine& line = *passing[static_cast<size_t>(n)];
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("consignor_name", DormantText(line.consignor));
        item->AddChild("settlement_type", line.settlement);
        item->AddChild("settlement_type_name", DormantText(line.settlementName));
        item->AddChild("bill_count", line.bills);
        item->AddChild("total_fee", line.total);
        item->AddChild("v_total_fee", line.received);
        item->AddChild("nv_total_fee", line.open);
        item->AddChild("last_bill_date", line.lastBill);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(passing.size()));
    return reply.ToJson();
}

} // namespace

std::string FakeService::DormantReportAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSCustomerBillSummary")
        return BillSummaryAnswer(params);
    return {};
}
