// The fake service's answers for the finance side lists: the warehouse customer-bill report,
// which asks the customer bills by the consignor of its query bar, the follow links of the
// WeChat account for the sample consignors, and the invoice receipt photos' counts and report.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

struct FollowLink {
    const char8_t* consignor;
    const char* ticket;
};

// The service's follow tickets of the sample consignors; others have none yet.
constexpr FollowLink kFollowLinks[] = {
    {u8"杭州天禾电器有限公司",
     "gQHb8DwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAyTWZ0T3M1bGNmRzMxMDAwMDAwN3QAAgQ"},
    {u8"义乌市恒丰小商品贸易公司",
     "gQFs8TwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAyWnJ4a1F1bGNmRzMxMDAwMGcwN0MAAgQ"},
    {u8"宁波港城五金制品厂",
     "gQGm7zwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAySHB2d2NwbGNmRzMxMDAwMDAwN2IAAgQ"},
    {u8"绍兴柯桥锦纶纺织有限公司",
     "gQEJ8DwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAyLW5nY1Y3bGNmRzMxMDAwMHcwN3IAAgQ"},
};

std::string FollowLinkAnswer(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::string consignor = params.GetChildValue("customer_name");
    for (const FollowLink& link : kFollowLinks) {
        if (consignor != reinterpret_cast<const char*>(link.consignor))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("customer_name", consignor);
        item->AddChild("url",
                       std::string("https://mp.weixin.qq.com/cgi-bin/showqrcode?ticket=") + link.ticket);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// The photos the service holds for an invoiced transport order, by kind.
std::string ReceiptCountAnswer(const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (!id.empty() && params.GetChildValue("rz_query_type") == "count") {
        // A settled sample order has its loading photos; the unloading end follows later.
        const int seed = std::atoi(id.c_str()) % 3;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("loading_count", std::to_string(2 + seed));
        item->AddChild("load_bill_count", std::to_string(1 + seed));
        item->AddChild("unloading_count", std::to_string(seed));
        item->AddChild("unload_bill_count", "0");
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// The report names the order whose photos were uploaded; the photos and their counts are the
// file service's, so the report changes no stored record. A report naming no order is refused.
std::string ReceiptReportAnswer(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kTransportOrderRecords, "items");
    for (const auto& item : items->children)
        if (item->GetChildValue("id").empty())
            return FakeRecordStore::MissingField(kTransportOrderRecords, "id");
    return R"({"code":"0","items":[]})";
}

} // namespace

std::string FakeService::CustomerBillReportAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryCustomerBill" && params.GetChildValue("id").empty() &&
        params.FindChild("consignor_name") != nullptr) {
        // The bill's customer is the report's consignor.
        CAPPParamItem asked;
        asked.AppendCopiesOf(&params);
        asked.SetChildValue("customer_name", params.GetChildValue("consignor_name"));
        return CustomerBillAnswer(path, asked);
    }
    if (path == "/api/wx/qrcode/get")
        return FollowLinkAnswer(params);
    if (path == "/api/v1/invoice/order/receipt/query")
        return ReceiptCountAnswer(params);
    if (path == "/api/v1/invoice/order/receipt/upload")
        return ReceiptReportAnswer(params);
    return {};
}
