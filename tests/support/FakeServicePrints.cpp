// The service's side of printing: the print counts it keeps per document, and the waybills of
// the batch-print sample (ids 810001 to 811000) and of the sample list, each asked for by id as
// the waybill editor asks.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr long kFirstSampleId = 810001;
constexpr long kLastSampleId = 811000;

std::string PrintSampleText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

bool IsCountPath(const std::string& path)
{
    return path == "/api/setRZSOrderPrintCount" || path == "/api/setWMSOrderPrintCount";
}

// A waybill of the sample, made from the first of the editor's sample records: its own id,
// number and consignee. Numbers ending in 999 carry characters no file name may hold, as some
// departments' numbering rules make them.
std::string SampleWaybill(long id)
{
    const std::string text = FakeService::FixtureText("waybill_editor_records.json");
    CAPPParamItem records;
    (void)ParseJsonText(&records, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = records.FindChild("items");
    if (items == nullptr || items->children.empty())
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* waybill = reply.AddArray("items")->AddObject("item");
    waybill->CopyFrom(items->children.front().get());
    waybill->name = "item";
    const std::string serial = std::to_string(id);
    waybill->SetChildValue("id", serial);
    waybill->SetChildValue("number", id % 1000 == 999 ? "HZ/2612:" + serial : "HZ2612" + serial);
    waybill->SetChildValue("global_number", "G2612" + serial);
    waybill->SetChildValue("consignee_name", PrintSampleText(u8"宁波海曙百货商行第") + serial.substr(3) +
                                                 PrintSampleText(u8"分店"));
    reply.AddChild("total", "1");
    return reply.ToJson();
}

} // namespace

std::string FakeService::PrintAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (IsCountPath(path)) {
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"no document"})";
        std::lock_guard<std::mutex> lock(m_stateMutex);
        for (const auto& item : items->children) {
            std::string key = path + "|" + item->GetChildValue("id");
            if (path == "/api/setWMSOrderPrintCount")
                key += "|" + item->GetChildValue("print_type");
            ++m_printCounts[key];
        }
        return R"({"code":"0","msg":"ok"})";
    }
    if (path == "/api/queryRZSOrder" && params.GetChildValue("rz_query_type") == "fee|track|goods" &&
        !params.GetChildValue("id").empty()) {
        const long id = std::atol(params.GetChildValue("id").c_str());
        if (id >= kFirstSampleId && id <= kLastSampleId)
            return SampleWaybill(id);
        // Every waybill of the sample list opens too, so the list's batch prints find them all.
        const std::string listed =
            PagedFixture("api_queryRZSOrder.json", 0, 1, {{"id", params.GetChildValue("id")}});
        CAPPParamItem parsed;
        (void)ParseJsonText(&parsed, listed.c_str(), static_cast<int>(listed.size()));
        const CAPPParamItem* items = parsed.FindChild("items");
        if (items != nullptr && !items->children.empty())
            return listed;
    }
    return {};
}

std::map<std::string, int> FakeService::PrintCounts() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_printCounts;
}
