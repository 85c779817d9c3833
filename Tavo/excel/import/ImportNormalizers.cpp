/*
 * Translates the Chinese wording of sheet cells into the codes stored in a row. Most functions
 * look the cell text up in a word table and differ in what they do with an unlisted word: leave
 * the row alone, store a default, or report false. State and type fields keep a value already in
 * the row, while unit fields are overwritten. ParseReceiptDescription works on the row instead of
 * a cell: it derives receipt type and count from the description, so it has to run after the
 * description is stored.
 */
#include "Tavo/excel/import/ImportNormalizers.h"

#include <initializer_list>

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

// The word lists are backed by temporary arrays that last only for the CodeOf call, so a Word must
// not be kept beyond it. The returned code is a string literal and may be.
struct Word {
    std::initializer_list<const char*> texts;
    const char* code;
};

// The code of the first entry listing the text exactly; null when none does.
const char* CodeOf(const CString& text, std::initializer_list<Word> table)
{
    for (const Word& word : table)
        for (const char* listed : word.texts)
            if (text == listed)
                return word.code;
    return nullptr;
}

// Lets the first column that supplies a field win; later ones change nothing.
void AddWhenAbsent(CAPPParamItem& row, const char* field, const char* code, const char* type = "")
{
    if (row.FindChild(field) == nullptr)
        row.AddChild(field, code, type);
}

bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

void NormalizeSettlementType(const CString& cellText, CAPPParamItem& row)
{
    const char* code = CodeOf(cellText, {
                                            {{"现付", "已付", "预付"}, "prepay"},
                                            {{"到付", "货到付款", "提付"}, "collect"},
                                            {{"回付", "回单", "回单结", "回单付"}, "receipt_pay"},
                                            {{"欠付"}, "failed_fee"},
                                            {{"现付欠付"}, "prepay_failed"},
                                            {{"月结"}, "monthly"},
                                            {{"免运费", "免费"}, "free"},
                                            {{"打卡", "打卡付"}, "card"},
                                            {{"多笔付"}, "multi_pay"},
                                        });
    // An unlisted word stores nothing, so the row shows no settlement type instead of a guessed
    // one.
    if (code)
        AddWhenAbsent(row, "settlement_type", code);
}

void NormalizeDeliveryType(const CString& cellText, CAPPParamItem& row)
{
    const char* code = CodeOf(cellText, {
                                            {{"送货", "送"}, "delivery"},
                                            {{"送货上门"}, "home_delivery"},
                                            {{"自提", "客户自提", "自"}, "pickup"},
                                            {{"直送"}, "throuth"},
                                        });
    // Unlike the settlement type, an unlisted word still stores a value, "delivery".
    AddWhenAbsent(row, "delivery_type", code ? code : "delivery");
}

// The result tells whether this call stored the flag, not whether the order is closed: an unlisted
// word stores "0" and returns true as well.
bool NormalizeClosedFlag(const CString& cellText, CAPPParamItem& row)
{
    if (row.FindChild("is_closed") != nullptr)
        return false;
    const char* code = CodeOf(cellText, {{{"结清", "已结算", "关闭"}, "1"}});
    row.AddChild("is_closed", code ? code : "0", "");
    return true;
}

void NormalizeReceiptState(const CString& cellText, CAPPParamItem& row)
{
    const char* code = CodeOf(cellText, {
                                            {{"签收", "已签收"}, "signed"},
                                            {{"收回", "已收回"}, "recved"},
                                            {{"发出", "已发出", "发回", "已发回"}, "sent"},
                                            {{"返厂", "已发放"}, "returned"},
                                        });
    // Any other text, an empty one included, means the receipt is still "waiting".
    AddWhenAbsent(row, "receipt_state", code ? code : "waiting");
}

void NormalizeReceiptType(const CString& cellText, CAPPParamItem& row)
{
    const char* code = CodeOf(cellText, {
                                            {{"回单"}, "receipt"},
                                            {{"收条"}, "recede"},
                                            {{"信封", "签信封"}, "envelope"},
                                            {{"回单打收条"}, "recede"},
                                        });
    // This wording alone among the listed ones carries a count; a plain "回单" stores the type
    // without a number.
    std::string count = cellText == "回单打收条" ? "1" : "";
    if (code == nullptr) {
        // A counted receipt: digits (spaces skipped) right after "回单", then "份".
        const int at = cellText.Find("回单");
        if (at < 0)
            return;
        const std::string& text = cellText.str();
        // "回单" takes four bytes in GBK, so the scan starts right behind it.
        size_t scan = static_cast<size_t>(at) + 4;
        std::string digits;
        while (scan < text.size() && (IsDigitByte(text[scan]) || text[scan] == ' ')) {
            if (text[scan] != ' ')
                digits.push_back(text[scan]);
            ++scan;
        }
        // "份" must stand exactly where the digits ended. In "回单3份" the scan stops at byte 5 and
        // "份" is found at 5, so the count is 3; "回单3张" leaves the row untouched.
        if (digits.empty() || cellText.Find("份", at) != static_cast<int>(scan))
            return;
        count = digits;
        code = "receipt";
    }
    AddWhenAbsent(row, "receipt_type", code);
    if (!count.empty())
        row.AddChild("number_of_receipt", count, "int");
}

// Each spelling has to be listed: "kg" and "KG" match, "Kg" does not. The caller names the field,
// so one table can serve several weight columns.
bool NormalizeWeightUnit(const CString& cellText, CAPPParamItem& row, const char* field)
{
    const char* code = CodeOf(cellText, {
                                            {{"吨", "t", "T", "ｔ", "Ｔ"}, "t"},
                                            {{"公斤", "千克", "kg", "ｋｇ", "KG"}, "kg"},
                                            {{"克", "g", "ｇ", "G"}, "g"},
                                            {{"磅", "lb", "ｌｂ", "LB"}, "lb"},
                                        });
    // Set, not added, so a recognised unit replaces one already in the row; an unknown unit leaves
    // the old one and returns false.
    if (code)
        row.SetChildValue(field, code);
    return code != nullptr;
}

// Follows the weight units: the field changes only for a listed unit, and the result tells the
// caller whether it was.
bool NormalizeVolumeUnit(const CString& cellText, CAPPParamItem& row, const char* field)
{
    const char* code = CodeOf(cellText, {
                                            {{"方", "立方", "立方米", "m3", "ｍ３", "ｍ3"}, "m3"},
                                            {{"升", "立方分米", "dm3", "ｄｍ３", "ｄｍ3"}, "dm3"},
                                            {{"毫升", "立方毫米", "cm3", "ｃｍ３", "ｃｍ3"}, "cm3"},
                                        });
    if (code)
        row.SetChildValue(field, code);
    return code != nullptr;
}

void ParseReceiptDescription(CAPPParamItem& row)
{
    // A type already known, for instance from a receipt column, takes precedence over the free
    // text.
    if (!row.GetChildValue("receipt_type").empty())
        return;
    const std::string descr = row.GetChildValue("receipt_descr");
    if (descr.empty())
        return;
    // The search words below are GBK, so the UTF-8 description is converted before it is searched.
    const CString text(platform::Utf8ToGbkString(descr));
    // The first run of digits; trail bytes of GBK are never digits, so a byte scan is safe here.
    std::string digits;
    // Stops at the first byte after the run that is no digit: "回单2份共3张" gives "2".
    for (char c : text.str()) {
        if (IsDigitByte(c))
            digits.push_back(c);
        else if (!digits.empty())
            break;
    }
    // Tested before the envelope, so a text naming both becomes "recede". In both cases the count
    // is 1, whatever digits were found.
    if (text.Find("收条") >= 0) {
        row.AddChild("number_of_receipt", "1", "int");
        row.AddChild("receipt_type", "recede", "string");
        return;
    }
    if (text.Find("信封") >= 0) {
        row.AddChild("number_of_receipt", "1", "int");
        row.AddChild("receipt_type", "envelope", "string");
        return;
    }
    // Chinese numerals are a fallback for texts without digits: "回单三份" matches the third entry,
    // index 2, and gives "3".
    if (digits.empty()) {
        static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
        for (int i = 0; i < 10 && digits.empty(); ++i)
            if (text.Find(kNumerals[i]) >= 0)
                digits = std::to_string(i + 1);
    }
    // Without a digit or numeral the count stays out of the row, yet the type below is still
    // stored, because a description that names neither a slip nor an envelope is taken as a
    // receipt.
    if (!digits.empty())
        row.AddChild("number_of_receipt", digits, "int");
    row.AddChild("receipt_type", "receipt", "string");
}
