// The delivery receipts of the fleet's dispatch orders as the service keeps them: each step
// (signed, taken back, returned) and its undo moves one receipt on, in the order the steps go,
// and a receipt is verified once it went through a step.

#include "tests/support/FakeServiceFleetRecords.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{

using ReceiptRow = std::map<std::string, std::string>;

std::mutex g_receiptLock;

std::string ReceiptText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

ReceiptRow DispatchReceipt(const char* id, const char* number, const char* time, const char8_t* consignor,
                           const char8_t* contact, const char8_t* goods, const char* state, const char* copies,
                           const char* signedCopies, const char8_t* signer, const char* recved, const char* verified,
                           const char8_t* dest, const char8_t* consignee)
{
    return {{"id", id},
            {"number", number},
            {"dispatch_time", time},
            {"department_name", ReceiptText(u8"杭州总部")},
            {"department_id", "12"},
            {"goods_name", ReceiptText(goods)},
            {"consignor_name", ReceiptText(consignor)},
            {"consignor_contact", ReceiptText(contact)},
            {"consignor_phone", "0571-86021133"},
            {"consignor_address", ReceiptText(u8"杭州市萧山区经济技术开发区")},
            {"receipt_state", state},
            {"delivery_type", "deliver"},
            {"receipt_count", "0"},
            {"receipt_descr", ReceiptText(u8"签字盖章")},
            {"number_of_receipt", copies},
            {"number_of_signed", signedCopies},
            {"receipt_signer", ReceiptText(signer)},
            {"receipt_signed_date", std::string(signedCopies) == "0" ? "" : "2026-12-20"},
            {"receipt_signed_remark", ""},
            {"number_of_recved", recved},
            {"number_of_returned", "0"},
            {"dest_station", ReceiptText(dest)},
            {"package_name", ReceiptText(u8"纸箱")},
            {"piece", "120"},
            {"weight", "8.5"},
            {"volume", "32"},
            {"consignee_name", ReceiptText(consignee)},
            {"consignee_contact", ReceiptText(u8"李经理")},
            {"consignee_phone", "13905741288"},
            {"consignee_address", ReceiptText(u8"宁波市北仑区新碶街道")},
            {"is_verified", verified},
            {"remark", ""}};
}

// Four dispatch orders: a receipt waiting to be signed, a signed one, one taken back and verified,
// and one waiting at another consignor.
std::vector<ReceiptRow> ReceiptSamples()
{
    return {
        DispatchReceipt("73001", "PC2612180001", "2026-12-18 08:30:00", u8"浙江恒远纺织有限公司", u8"何伟",
                        u8"涤纶面料", "", "2", "0", u8"", "0", "0", u8"宁波", u8"宁波港东仓储"),
        DispatchReceipt("73002", "PC2612180002", "2026-12-18 09:10:00", u8"杭州万家电器有限公司", u8"钱丽",
                        u8"小家电", "signed", "1", "1", u8"张海燕", "0", "0", u8"上海", u8"上海虹桥商贸城"),
        DispatchReceipt("73003", "PC2612170015", "2026-12-17 07:45:00", u8"绍兴柯桥印染厂", u8"陆明",
                        u8"印染布", "recved", "2", "2", u8"沈国强", "2", "1", u8"苏州", u8"苏州吴江服装厂"),
        DispatchReceipt("73008", "PC2612140009", "2026-12-14 13:30:00", u8"温州瓯江鞋业有限公司", u8"潘洁",
                        u8"皮鞋", "", "1", "0", u8"", "0", "0", u8"福州", u8"福州仓山鞋城"),
    };
}

std::vector<ReceiptRow>& ReceiptBook()
{
    static std::vector<ReceiptRow> book = ReceiptSamples();
    return book;
}

std::string ReceiptRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", ReceiptText(message));
    return reply.ToJson();
}

bool ReceiptMatches(const ReceiptRow& row, const CAPPParamItem& params)
{
    if (const std::string number = params.GetChildValue("number");
        !number.empty() && row.at("number").find(number) == std::string::npos)
        return false;
    for (const char* field : {"consignor_name", "receipt_state"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && row.at(field) != wanted)
            return false;
    }
    return true;
}

std::string QueryReceipts(const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int rows = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    const std::lock_guard<std::mutex> lock(g_receiptLock);
    for (const ReceiptRow& row : ReceiptBook()) {
        if (!ReceiptMatches(row, params))
            continue;
        if (matched >= offset && matched < offset + rows) {
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& [name, value] : row)
                item->AddChild(name, value);
        }
        ++matched;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

// One step of a receipt: the state it must be in, the state it moves to and what it records.
struct ReceiptStep {
    const char* path;
    const char* from;
    const char* to;
    const char* countField; // the copies the step records, from "number_of_op"
};

const ReceiptStep kReceiptSteps[] = {
    {"/api/signedDispatchReceipt", "", "signed", "number_of_signed"},
    {"/api/unsignedDispatchReceipt", "signed", "", "number_of_signed"},
    {"/api/recvedDispatchReceipt", "signed", "recved", "number_of_recved"},
    {"/api/unrecvedDispatchReceipt", "recved", "signed", "number_of_recved"},
    {"/api/returnedDispatchReceipt", "recved", "returned", "number_of_returned"},
    {"/api/unreturnedDispatchReceipt", "returned", "recved", "number_of_returned"},
};

void RecordStep(ReceiptRow& row, const ReceiptStep& step, const CAPPParamItem& posted)
{
    const bool undo = std::string(step.path).find("/api/un") == 0;
    row["receipt_state"] = step.to;
    row[step.countField] = undo ? "0" : posted.GetChildValue("number_of_op");
    if (std::string(step.countField) == "number_of_signed") {
        row["receipt_signer"] = undo ? "" : posted.GetChildValue("receipt_signer");
        row["receipt_signed_date"] = undo ? "" : posted.GetChildValue("op_date").substr(0, 10);
        row["receipt_signed_remark"] = undo ? "" : posted.GetChildValue("remark");
    }
}

ReceiptRow* FindReceipt(const std::string& id)
{
    auto& book = ReceiptBook();
    const auto row = std::find_if(book.begin(), book.end(), [&id](const ReceiptRow& r) { return r.at("id") == id; });
    return row != book.end() ? &*row : nullptr;
}

// Every posted receipt takes the step, or none does.
std::string ActOnReceipts(const CAPPParamItem& params, const ReceiptStep* step, const char* verified)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return ReceiptRefusal(u8"没有选择回单");
    const std::lock_guard<std::mutex> lock(g_receiptLock);
    for (const auto& posted : items->children) {
        const ReceiptRow* row = FindReceipt(posted->GetChildValue("id"));
        if (row == nullptr)
            return ReceiptRefusal(u8"回单不存在");
        if (row->at("is_verified") == "1" && (step != nullptr || std::string(verified) == "1"))
            return ReceiptRefusal(u8"回单已审核");
        if (step != nullptr && row->at("receipt_state") != step->from)
            return ReceiptRefusal(u8"回单状态不符");
        if (step == nullptr && std::string(verified) == "1" && row->at("receipt_state").empty())
            return ReceiptRefusal(u8"回单未签收，不能审核");
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        ReceiptRow& row = *FindReceipt(posted->GetChildValue("id"));
        if (step != nullptr)
            RecordStep(row, *step, *posted);
        else
            row["is_verified"] = verified;
        CAPPParamItem* item = changed->AddObject("item");
        for (const auto& [name, value] : row)
            item->AddChild(name, value);
    }
    return reply.ToJson();
}

} // namespace

void ResetFleetReceiptBook()
{
    const std::lock_guard<std::mutex> lock(g_receiptLock);
    ReceiptBook() = ReceiptSamples();
}

std::string FleetReceiptAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryDispatchReceipt")
        return QueryReceipts(params);
    if (path == "/api/verifyDispatchReceipt" || path == "/api/unverifyDispatchReceipt")
        return ActOnReceipts(params, nullptr, path == "/api/verifyDispatchReceipt" ? "1" : "0");
    for (const ReceiptStep& step : kReceiptSteps)
        if (path == step.path)
            return ActOnReceipts(params, &step, "");
    return {};
}
