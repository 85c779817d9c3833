// The fake service's memory of the waybills it took: with de-duplication off it answers the
// upload's number look-up from them, as the service finds a waybill by its number.
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/FakeServiceTransfers.h"

#include "src/crypto/MD5Builder.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cctype>

namespace
{

std::string UploadMd5Hex(const std::string& text)
{
    CMD5Builder digest;
    digest.Append(text);
    return digest.HexDigest();
}

std::string UploadReply(const char* code, const std::string& message)
{
    CAPPParamItem reply;
    reply.AddChild("code", code);
    reply.AddChild("msg", message);
    return reply.ToJson();
}

std::string UploadReply(const char* code, const char8_t* message)
{
    return UploadReply(code, std::string(reinterpret_cast<const char*>(message)));
}

std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace

void FakeService::SetUploadDedup(bool on)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_uploadDedup = on;
}

std::string FakeService::AnswerNumberQuery(const std::string& path, const CAPPParamItem& params) const
{
    if (path != "/api/queryRZSOrder" || params.GetChildValue("strict") != "1")
        return {};
    const std::string number = params.GetChildValue("number");
    if (number.empty())
        return {};
    std::vector<FakeRecordStore::Condition> asked = {{"number", {number}}};
    if (const std::string department = params.GetChildValue("department_id"); !department.empty())
        asked.push_back({"department_id", {department}});
    // The uploaded waybills (they carry the offline store's sequence number) answer here, each
    // copy the service took; the others are the waybill lists' to answer.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const FakeRecordStore::Record& held : m_records->Query(kWaybillRecords, asked)) {
        const auto iseq = held.find("iseq");
        if (iseq == held.end() || iseq->second.empty())
            continue;
        m_records->WriteRecord(held, *items->AddObject("item"));
    }
    return items->children.empty() ? std::string() : reply.ToJson();
}

bool FakeService::HoldsWaybillNumbered(const std::string& number) const
{
    const std::vector<FakeRecordStore::Condition> named = {{"number", {number}}};
    return !m_records->Query(kWaybillRecords, named, 0, 1).empty() ||
           !m_records->Query(kReceiptRecords, named, 0, 1).empty();
}

std::string FakeService::AnswerFileUpload(const FakeCall& call) const
{
    const auto value = [&call](const char* name) {
        const auto found = call.query.find(name);
        return found != call.query.end() ? found->second : std::string();
    };
    const std::string user = value("username");
    const std::string digest = StoredAccountField(*m_records, user, "password");
    if (digest.empty())
        return UploadReply("401", u8"用户不存在");
    const bool byNumber = call.query.count("number") != 0;
    const std::string document = byNumber ? value("number") : value("orderid");
    const std::string key = value("key");
    const bool keyOk = key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
                           return std::isdigit(static_cast<unsigned char>(c)) != 0 || (c >= 'a' && c <= 'f');
                       });
    // The folder upload signs the site too; the single picture upload has none.
    const std::string signedText = document + value("site_id") + value("type") + user + key + digest;
    if (document.empty() || value("type").empty() || !keyOk || UploadMd5Hex(signedText) != call.result)
        return UploadReply("403", u8"签名错误");
    if (byNumber) {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (const auto refused = m_refused.find(document); refused != m_refused.end())
                return UploadReply("1", refused->second);
        }
        // A receipt photo belongs to a waybill the service holds, by its number or its receipt's;
        // a T order's receipt and a transfer's photo to a T order and a transfer order it holds.
        const std::string type = value("type");
        if (type == "rz_receipt" && !HoldsWaybillNumbered(document))
            return UploadReply("1", Utf8Text(u8"运单号【") + document + Utf8Text(u8"】不存在"));
        if (type == "t_receipt" &&
            m_records->Query(kTOrderRecords, {{"order_number", {document}}}, 0, 1).empty())
            return UploadReply("1", Utf8Text(u8"订单单号【") + document + Utf8Text(u8"】不存在"));
        if (type == "transfer" && !HoldsTransferOrderNumbered(*m_records, document))
            return UploadReply("1", Utf8Text(u8"中转单号【") + document + Utf8Text(u8"】不存在"));
    }
    return UploadReply("0", u8"上传成功");
}
