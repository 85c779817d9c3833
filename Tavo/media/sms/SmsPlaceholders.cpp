#include "Tavo/media/sms/SmsPlaceholders.h"

#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/FieldHelpers.h"
#include "src/text/StrUtil.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// How many characters of a stored amount count.
constexpr size_t kSmsAmountChars = 16;

CString SmsGbk(const std::string& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8).c_str());
}

std::string SmsRaw(const CAPPParamItem* record, const char* field)
{
    return record != nullptr ? record->GetChildValue(field) : std::string();
}

CString SmsField(const CAPPParamItem* record, const char* field)
{
    return SmsGbk(SmsRaw(record, field));
}

// The stored text cut to its counted characters with its surplus zeros and blanks trimmed.
std::string SmsTrimmedNumber(const CAPPParamItem* record, const char* field)
{
    char buffer[kSmsAmountChars + 1] = {};
    const std::string raw = SmsRaw(record, field);
    std::strncpy(buffer, raw.c_str(), kSmsAmountChars);
    TrimNumberZeros(buffer);
    return buffer;
}

// The amount when it is above 0 at the precision; empty otherwise.
CString SmsAmount(const CAPPParamItem* record, const char* field, int decimals)
{
    const std::string text = SmsTrimmedNumber(record, field);
    return ParseFixedPoint(text, decimals) > 0 ? CString(text.c_str()) : CString();
}

// The text when it reads as a whole number above 0; empty otherwise.
CString SmsWholeNumber(const CAPPParamItem* record, const char* field)
{
    const std::string text = SmsTrimmedNumber(record, field);
    return IsPositiveIntString(text) ? CString(text.c_str()) : CString();
}

CString SmsWrapped(const char* before, const CString& value, const char* after)
{
    return value.IsEmpty() ? CString() : CString(before) + value + after;
}

// The placeholder's value, or, for an empty value, the deletions in order (the placeholder is
// replaced by nothing where there are none).
void SmsReplace(CString& text, const char* placeholder, const CString& value,
                const std::vector<std::string>& deletions = {})
{
    if (value.IsEmpty() && !deletions.empty()) {
        for (const std::string& deleted : deletions)
            (void)text.Replace(deleted.c_str(), "");
        return;
    }
    (void)text.Replace(placeholder, value.GetString());
}

// The placeholder after a full-width comma, an enumeration comma or an ASCII comma, or alone.
std::vector<std::string> SmsListed(const char* placeholder)
{
    const std::string word = placeholder;
    return {"，" + word, "、" + word, "," + word, word};
}

// The phrases before the listed forms.
std::vector<std::string> SmsPhrased(std::initializer_list<const char*> phrases, const char* placeholder)
{
    std::vector<std::string> deletions(phrases.begin(), phrases.end());
    for (std::string& listed : SmsListed(placeholder))
        deletions.push_back(std::move(listed));
    return deletions;
}

} // namespace

void BuildSMSText(CSession& session, const CString& receiverKind, CString& text, const CAPPParamItem* waybill,
                  const CAPPParamItem* transport, const CString& arrivalPlace, const CString& description,
                  CString& arrivalDate)
{
    const CAPPParamItem* department = session.FindDepartmentNode(session.departmentId);
    const bool consignor = receiverKind == "consignor";
    const char* const side = consignor ? "consignor" : "consignee";
    CString customer = SmsField(waybill, (std::string(side) + "_name").c_str());
    if (customer.IsEmpty())
        customer = SmsField(waybill, (std::string(side) + "_contact").c_str());

    const std::string& title =
        session.departmentTitle.IsEmpty() ? session.departmentName.str() : session.departmentTitle.str();
    SmsReplace(text, "【部门】", SmsGbk(title));
    SmsReplace(text, "【公司名称】", SmsGbk(session.companyName.str()));
    // The code is plain ASCII as the login gave it.
    SmsReplace(text, "【公司代码】", session.companyCode);
    SmsReplace(text, "【公司地址】", SmsGbk(session.companyAddress.str()));
    SmsReplace(text, "【客户】", customer);
    SmsReplace(text, "【联系人】", consignor ? SmsField(waybill, "consignor_contact") : customer);
    SmsReplace(text, "【部门电话】", SmsField(department, "phone"));
    SmsReplace(text, "【部门手机】", SmsField(department, "mobile"), {"手机：【部门手机】", "【部门手机】"});

    const CString number = SmsField(waybill, "number");
    if (number.IsEmpty()) {
        SmsReplace(text, "【托运单号】", number, {"【托运单号】", "，查货单号为", "【单号】", "，单号为"});
    } else {
        SmsReplace(text, "【托运单号】", number);
        SmsReplace(text, "【单号】", number);
    }
    SmsReplace(text, "【客户单号】", SmsField(waybill, "original_number"), {"【客户单号】"});
    SmsReplace(text, "【查货单号】", SmsField(waybill, "global_number"), {"【查货单号】", "，查货单号为"});
    SmsReplace(text, "【承运商单号】", SmsField(transport, "carrier_number"), {"【承运商单号】", "运单号为"});
    const CString goods = SmsField(waybill, "goods_name");
    SmsReplace(text, "【货物】", goods.IsEmpty() ? CString("货物") : goods);
    SmsReplace(text, "【到站】", SmsField(waybill, "dest_station_name"),
               {"【到站】/", "/【到站】", "【到站】"});
    // The service spells the dispatch station's field so.
    SmsReplace(text, "【发站】", SmsField(waybill, "dispach_station_name"), {"【发站】"});
    SmsReplace(text, "【送货地址】", SmsField(waybill, "consignee_address"),
               {"【送货地址】/", "/【送货地址】", "【送货地址】"});
    SmsReplace(text, "【签收人】", SmsWholeNumber(waybill, "receipt_signer"), SmsListed("【签收人】"));
    SmsReplace(text, "【件数】", SmsWrapped("", SmsWholeNumber(waybill, "piece"), "件"),
               SmsListed("【件数】"));
    SmsReplace(text, "【重量】",
               SmsWrapped("", SmsAmount(waybill, "weight", session.weightDecimal),
                          SmsGbk(session.unitOfWeight.str()).GetString()),
               SmsListed("【重量】"));
    SmsReplace(text, "【体积】",
               SmsWrapped("", SmsAmount(waybill, "volume", session.volumeDecimal),
                          SmsGbk(session.unitOfVolume.str()).GetString()),
               SmsListed("【体积】"));
    SmsReplace(text, "【代收款】",
               SmsWrapped("代收款", SmsAmount(waybill, "collection_fee", session.feeDecimal2), "元"),
               SmsListed("【代收款】"));
    SmsReplace(text, "【到付】",
               SmsWrapped("运费到付", SmsAmount(waybill, "collect", session.feeDecimal2), "元"),
               SmsListed("【到付】"));
    const CString pickup = SmsRaw(waybill, "delivery_type") == "pickup"
                               ? SmsField(waybill, "dest_station_name") + "自提"
                               : CString();
    SmsReplace(text, "【自提】", pickup, SmsListed("【自提】"));
    SmsReplace(text, "【费用合计】",
               SmsWrapped("总运费", SmsAmount(waybill, "total_fee", session.feeDecimal2), "元"),
               SmsListed("【费用合计】"));
    SmsReplace(
        text, "【结算方式】",
        SmsGbk(
            session.GetConstantDescr("settlement_type", CString(SmsRaw(waybill, "settlement_type").c_str()))
                .str()),
        SmsListed("【结算方式】"));
    SmsReplace(
        text, "【送货方式】",
        SmsGbk(session.GetConstantDescr("delivery_type", CString(SmsRaw(waybill, "delivery_type").c_str()))
                   .str()),
        SmsListed("【送货方式】"));
    SmsReplace(text, "【备注】", SmsField(waybill, "remark"), SmsListed("【备注】"));
    SmsReplace(text, "【发车时间】", SmsField(transport, "working_time"), SmsListed("【发车时间】"));
    SmsReplace(text, "【受理时间】", SmsField(transport, "accept_date"), SmsListed("【受理时间】"));
    SmsReplace(
        text, "【司机电话】", SmsField(transport, "driver_phone"),
        SmsPhrased({"，司机电话为【司机电话】", "、司机电话为【司机电话】", "，配送司机电话【司机电话】"},
                   "【司机电话】"));
    SmsReplace(
        text, "【司机姓名】", SmsField(transport, "driver_name"),
        SmsPhrased({"，司机姓名为【司机姓名】", "、司机姓名为【司机姓名】", "，配送司机姓名【司机姓名】"},
                   "【司机姓名】"));
    SmsReplace(text, "【车牌号码】", SmsField(transport, "licence_plate"),
               SmsPhrased({"，车牌号码为【车牌号码】", "，车牌号为【车牌号码】", "、车牌号码为【车牌号码】",
                           "、车牌号为【车牌号码】", "，配送车牌号码【车牌号码】"},
                          "【车牌号码】"));
    SmsReplace(text, "【到站电话】", SmsField(transport, "dest_station_phone"),
               SmsPhrased({"，配送站电话【到站电话】"}, "【到站电话】"));
    CString queryPhone = SmsField(transport, "query_phone");
    if (queryPhone.IsEmpty())
        queryPhone = SmsGbk(session.departmentPhone.str());
    SmsReplace(text, "【查货电话】", queryPhone, {"【查货电话】", "，查货电话为"});
    if (arrivalDate.IsEmpty() && transport != nullptr)
        arrivalDate = CString(SmsRaw(transport, "expect_arrived_time").c_str());
    SmsReplace(text, "【到达日期】", arrivalDate, {"【到达日期】到达", "【到达日期】", "，预计于", "，预计"});
    SmsReplace(text, "【到达地点】", arrivalPlace);
    SmsReplace(text, "【描述】", description);
}

int AddSmsRecipients(CAPPParamItem* parent, const CString& numbers, const CString& content)
{
    if (parent == nullptr)
        return 0;
    const std::string text = platform::Utf8ToGbkString(numbers.str());
    std::string digits;
    int added = 0;
    const auto take = [&] {
        CAPPParamItem* entry = parent->AddObject("sms");
        entry->AddChild("mobile", digits);
        entry->AddChild("content", content.str());
        ++added;
        digits.clear();
    };
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (IsDigitChar(c)) {
            digits += c;
            ++at;
            continue;
        }
        // A character of two bytes is one character: its trail byte is never a separator.
        const size_t width = (static_cast<unsigned char>(c) >= 0x81 && at + 1 < text.size()) ? 2 : 1;
        const std::string character = text.substr(at, width);
        at += width;
        if (GetMobileCarrier(digits) != -1) {
            take();
        } else if (character == "\\" || character == "/" || character == ";" || character == "," ||
                   character == "、" || character == "，" || character == "；") {
            digits.clear();
        }
    }
    if (GetMobileCarrier(digits) != -1)
        take();
    return added;
}
