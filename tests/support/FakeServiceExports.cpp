// The fake service's server exports: the long job a list query in export mode starts, its polls,
// and the workbook it produces, served over HTTP like the service's file host. The workbook holds
// the rows the same query lists, so an export matches the list on screen.
#include "tests/support/FakeService.h"

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <map>

namespace
{

// The columns of the service's export templates of the waybill list ("/api/queryExpTemp" offers
// them by the list's code): each field with the heading the workbook gives it.
struct ExportTemplate {
    const char* id;
    const char* listPath; // the list whose template it is
    std::vector<std::pair<const char*, const char8_t*>> columns;
};

const ExportTemplate kExportTemplates[] = {
    {"6601",
     "/api/queryRZSOrder",
     {{"number", u8"托运单号"},
      {"accept_date", u8"受理日期"},
      {"bill_type", u8"单据类型"},
      {"consignor_name", u8"发货单位"},
      {"consignee_name", u8"收货单位"},
      {"settlement_type", u8"结算方式"},
      {"total_fee", u8"运费合计"},
      {"prepay", u8"现付"},
      {"collect", u8"到付"},
      {"shipping_order_state", u8"运单状态"}}},
    {"6602",
     "/api/queryRZSOrder",
     {{"number", u8"托运单号"},
      {"accept_date", u8"受理日期"},
      {"consignee_name", u8"收货单位"},
      {"consignee_phone", u8"收货电话"},
      {"consignee_address", u8"收货地址"},
      {"goods_name", u8"货物名称"},
      {"package_name", u8"包装"},
      {"piece", u8"件数"},
      {"shipping_order_state", u8"运单状态"},
      {"receipt_state", u8"回单状态"}}},
};

// The service's words for its codes, by field: the constants it sends the program at login.
const std::map<std::string, std::map<std::string, std::string>>& ExportWords()
{
    static const std::map<std::string, std::map<std::string, std::string>> words = [] {
        std::map<std::string, std::map<std::string, std::string>> byField;
        CAPPParamItem params;
        const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
        (void)ParseJsonText(&params, text.c_str(), static_cast<int>(text.size()));
        if (const CAPPParamItem* constants = params.FindChild("RZ_CONSTANT"))
            for (const auto& field : constants->children)
                for (const auto& entry : field->children)
                    byField[field->name][entry->GetChildValue("code")] = entry->GetChildValue("descr");
        return byField;
    }();
    return words;
}

// A value as the workbook shows it: a code of a field with constants as its word.
std::string ExportCellText(const std::string& field, const std::string& value)
{
    const auto& words = ExportWords();
    const auto codes = words.find(field);
    if (codes == words.end())
        return value;
    const auto word = codes->second.find(value);
    return word != codes->second.end() ? word->second : value;
}

} // namespace

std::string FakeService::StartExportJob(const FakeCall& call, const CAPPParamItem& params)
{
    ExportJob job;
    if (const CAPPParamItem* columns = params.FindChild("table_item")) {
        for (const auto& column : columns->children)
            job.columns.emplace_back(column->GetChildValue("name"), column->GetChildValue("displayname"));
    }
    // The same query as a plain list, all of it on one page.
    CAPPParamItem listParams;
    (void)ParseJsonText(&listParams, call.json.c_str(), static_cast<int>(call.json.size()));
    listParams.RemoveChildren("rz_op_type");
    listParams.RemoveChildren("table_item");
    listParams.SetChildValue("offset", "0");
    listParams.SetChildValue("rows", "100000");
    FakeCall listCall = call;
    listCall.json = listParams.ToJson();
    // A list's own export path ("/api/exportX") exports what its query ("/api/queryX") lists.
    if (const std::string exportPrefix = "/api/export"; call.path.rfind(exportPrefix, 0) == 0)
        listCall.path = "/api/query" + call.path.substr(exportPrefix.size());
    const std::string listed = Answer(listCall);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, listed.c_str(), static_cast<int>(listed.size()));
    if (const CAPPParamItem* items = reply.FindChild("items")) {
        for (const auto& item : items->children) {
            std::map<std::string, std::string> row;
            for (const auto& field : item->children)
                row[field->name] = field->value;
            job.rows.push_back(std::move(row));
        }
    }
    // An export by template names no columns: the workbook holds the template's.
    const std::string templateId = params.GetChildValue("exp_temp_id");
    for (const ExportTemplate& chosen : kExportTemplates)
        if (job.columns.empty() && templateId == chosen.id && listCall.path == chosen.listPath)
            for (const auto& [name, heading] : chosen.columns)
                job.columns.emplace_back(name, reinterpret_cast<const char*>(heading));
    // A template the service does not know: every field of the rows.
    if (job.columns.empty() && !job.rows.empty()) {
        for (const auto& [name, value] : job.rows.front())
            job.columns.emplace_back(name, name);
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
        for (const auto& listed : job.rows) {
            auto value = listed.find(job.columns[c].first);
            const std::string text = value == listed.end() ? "" : ExportCellText(value->first, value->second);
            sheet->Cell(row++, static_cast<int>(c))->SetWString(platform::Utf8ToUtf16String(text));
        }
    }
    const std::vector<BYTE> bytes = book.Serialize();
    return HttpReply::Sized(200, std::string(bytes.begin(), bytes.end()),
                            "Content-Type: application/vnd.ms-excel\r\n");
}

std::optional<HttpReply> FakeService::FileFault(std::optional<HttpReply> file)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    auto failure = m_failures.find("/files/");
    if (!file || failure == m_failures.end() || failure->second.remaining == 0)
        return file;
    if (failure->second.skip > 0) {
        --failure->second.skip;
        return file;
    }
    if (failure->second.remaining > 0)
        --failure->second.remaining;
    const size_t half = file->Text().size() / 2;
    switch (failure->second.fault) {
    case FakeFault::Silent:
        // Half the file, then the host goes quiet with the connection open.
        return file->StallAfter(half);
    case FakeFault::Huge:
        // A length beyond any workbook; a few bytes of it, then the end.
        return HttpReply::Raw("HTTP/1.1 200 OK\r\nContent-Type: application/vnd.ms-excel\r\n"
                              "Content-Length: 4294967296\r\n\r\nD0CF11E0")
            .ThenClose();
    default:
        return file->CutAfter(half);
    }
}
