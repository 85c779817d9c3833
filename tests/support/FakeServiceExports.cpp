// The fake service's server exports: the long job a list query in export mode starts, its polls,
// and the workbook it produces, served over HTTP like the service's file host.
#include "tests/support/FakeService.h"

#include "platform/BasicExcel.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <map>

namespace
{

// The service's texts are UTF-8 whatever the code page of our narrow literals.
std::string U(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Sample waybills, UTF-8, by field name; a column the samples lack stays empty.
const std::vector<std::map<std::string, std::string>>& SampleWaybills()
{
    static const std::vector<std::map<std::string, std::string>> rows = {
        {{"number", "YD20261217001"}, {"consignee_name", U(u8"上海华东物流有限公司")}, {"goods_name", U(u8"电视机")},
         {"piece", "12"}, {"weight", "350.5"}, {"freight", "1280.00"}, {"remark", U(u8"请送\"二号\"仓")}},
        {{"number", "YD20261217002"}, {"consignee_name", U(u8"北京顺达商贸")}, {"goods_name", U(u8"冰箱")},
         {"piece", "3"}, {"weight", "210"}, {"freight", "460.50"}, {"remark", ""}},
        {{"number", "YD20261217003"}, {"consignee_name", U(u8"广州南方贸易")}, {"goods_name", U(u8"空调, 外机")},
         {"piece", "8"}, {"weight", "96.25"}, {"freight", "88.00"}, {"remark", U(u8"易碎")}},
    };
    return rows;
}

} // namespace

std::string FakeService::StartExportJob(const CAPPParamItem& params)
{
    ExportJob job;
    if (const CAPPParamItem* columns = params.FindChild("table_item")) {
        for (const auto& column : columns->children)
            job.columns.emplace_back(column->GetChildValue("name"), column->GetChildValue("displayname"));
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    const std::string tag = "export-20261217-" + std::to_string(m_exportJobs.size() + 1);
    m_exportJobs[tag] = std::move(job);
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":"0","errcode":"0"})";
}

std::string FakeService::PollExportJob(const std::string& tag)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    auto job = m_exportJobs.find(tag);
    if (job == m_exportJobs.end())
        return {};
    job->second.percent = std::min(100, job->second.percent + 50);
    std::string reply = R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":")" +
                        std::to_string(job->second.percent) + R"(","errcode":"0")";
    if (job->second.percent >= 100)
        reply += R"(,"file_url":"http://127.0.0.1:)" + std::to_string(Port()) + "/files/" + tag + R"(.xls")";
    return reply + "}";
}

std::optional<HttpReply> FakeService::ServeExportFile(const std::string& head)
{
    const size_t start = head.find("/files/") + 7;
    const size_t end = head.find(".xls ", start);
    if (end == std::string::npos)
        return HttpReply::Sized(404, "");
    ExportJob job;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto found = m_exportJobs.find(head.substr(start, end - start));
        if (found == m_exportJobs.end() || found->second.percent < 100)
            return HttpReply::Sized(404, "");
        job = found->second;
    }
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t c = 0; c < job.columns.size(); ++c) {
        sheet->Cell(0, static_cast<int>(c))->SetWString(platform::Utf8ToUtf16String(job.columns[c].second));
        int row = 1;
        for (const auto& waybill : SampleWaybills()) {
            auto value = waybill.find(job.columns[c].first);
            sheet->Cell(row++, static_cast<int>(c))
                ->SetWString(platform::Utf8ToUtf16String(value == waybill.end() ? "" : value->second));
        }
    }
    const std::vector<BYTE> bytes = book.Serialize();
    return HttpReply::Sized(200, std::string(bytes.begin(), bytes.end()),
                            "Content-Type: application/vnd.ms-excel\r\n");
}
