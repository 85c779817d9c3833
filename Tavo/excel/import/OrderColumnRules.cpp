/*
 * Turns one cell of an order sheet into the fields of its row. ApplyOrderCell is a chain of cases
 * in which the first match ends the work: fields with their own words or layout come first, then
 * the checks by kind, then the line field and the headings with special forms, and last the
 * constant lookup or plain write. Words are compared in GBK, as the cell was read, while stored
 * texts are UTF-8. Most fields are written when still absent, so the first cell to fill one wins.
 * Just the date and number checks can end the import.
 */
#include "Tavo/excel/import/OrderColumnRules.h"

#include <algorithm>
#include <utility>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "Tavo/excel/import/ImportTextSplits.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

namespace
{

// One line of a word table: the words a user writes, and the code they stand for.
struct OrderWordEntry {
    // Slots without a word are null, and the search passes over them.
    const char* words[6];
    const char* code;
};

// The cell must equal a word exactly, so 现付欠付 does not match the entry for 现付. Empty when no entry
// has the text.
template <size_t N> std::string OrderCodeOf(const std::string& text, const OrderWordEntry (&table)[N])
{
    for (const OrderWordEntry& entry : table)
        for (const char* word : entry.words)
            if (word != nullptr && text == word)
                return entry.code;
    return {};
}

constexpr OrderWordEntry kOrderStates[] = {
    {{"待运", "库存", "在仓"}, "waiting"}, {{"在途"}, "working"}, {{"到达", "到货", "到站"}, "arrived"}};
constexpr OrderWordEntry kOrderSettlements[] = {{{"现付", "已付", "预付"}, "prepay"},
                                                {{"到付", "货到付款", "提付"}, "collect"},
                                                {{"回付", "回单", "回单结", "回单付"}, "receipt_pay"},
                                                {{"欠付"}, "failed_fee"},
                                                {{"现付欠付"}, "prepay_failed"},
                                                {{"月结"}, "monthly"},
                                                {{"打卡", "打卡付"}, "card"}};
constexpr OrderWordEntry kOrderDeliveries[] = {
    {{"送货", "送"}, "delivery"}, {{"送货上门"}, "home_delivery"}, {{"自提", "客户自提", "自"}, "pickup"}};
constexpr OrderWordEntry kOrderPickups[] = {
    {{"送货", "送"}, "delivery"}, {{"自提", "自"}, "pickup"}, {{"运在设", "待定"}, "pending"}};
constexpr OrderWordEntry kOrderWeightUnits[] = {{{"吨", "t", "T", "ｔ", "Ｔ"}, "t"},
                                                {{"公斤", "千克", "kg", "ｋｇ", "KG"}, "kg"},
                                                {{"克", "g", "ｇ", "G"}, "g"},
                                                {{"磅", "lb", "ｌｂ", "LB"}, "lb"}};
constexpr OrderWordEntry kOrderVolumeUnits[] = {{{"方", "立方", "立方米", "m3", "ｍ３", "ｍ3"}, "m3"},
                                                {{"升", "立方分米", "dm3", "ｄｍ３", "ｄｍ3"}, "dm3"},
                                                {{"毫升", "立方毫米", "cm3", "ｃｍ３", "ｃｍ3"}, "cm3"}};
constexpr OrderWordEntry kOrderReceiptWords[] = {
    {{"回单"}, "receipt"}, {{"收条"}, "recede"}, {{"信封", "签信封"}, "envelope"}};

// Presence counts, not content: a field already there with an empty value also keeps a later one
// out.
void OrderAddWhenAbsent(CAPPParamItem& row, const std::string& field, const std::string& value,
                        const std::string& type)
{
    if (row.FindChild(field) == nullptr)
        row.AddChild(field, value, type);
}

bool OrderIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "回单3份", blanks around the count allowed: the count; empty when the text is not so written.
std::string OrderReceiptCount(const CString& text)
{
    const int at = text.Find("回单");
    if (at < 0)
        return {};
    const std::string& bytes = text.str();
    // Steps over the bytes of the word itself, so the scan begins at the count.
    size_t scan = static_cast<size_t>(at) + std::string("回单").size();
    std::string digits;
    for (; scan < bytes.size() && (OrderIsDigit(bytes[scan]) || bytes[scan] == ' '); ++scan)
        if (bytes[scan] != ' ')
            digits.push_back(bytes[scan]);
    // The scan has stopped at the first byte that is neither digit nor blank, and 份 must begin
    // right there: "回单 3 份" gives 3, while "回单3张" gives nothing.
    if (digits.empty() || text.Find("份", static_cast<int>(scan)) != static_cast<int>(scan))
        return {};
    return digits;
}

// Tries the word table first, then the one fixed phrase, then the form with a count: "回单3份" stores
// the code receipt and the number 3. Any other text stores an empty code, which still marks the
// field as present.
void OrderApplyReceiptWord(const std::string& textGbk, const std::string& name, const std::string& kind,
                           CAPPParamItem& row)
{
    const CString text(textGbk);
    std::string code = OrderCodeOf(textGbk, kOrderReceiptWords);
    if (textGbk == "回单打收条") {
        code = "recede";
        row.AddChild("number_of_receipt", "1", "int");
    } else if (code.empty()) {
        const std::string count = OrderReceiptCount(text);
        if (!count.empty()) {
            code = "receipt";
            row.AddChild("number_of_receipt", count, "int");
        }
    }
    OrderAddWhenAbsent(row, name, code, kind);
}

// An address cell: the station before "市", a phone run of at least eleven digits and blanks
// (a short run at the end counts too), and the text after a long run as the contact. Scanned
// character by character, so a double-byte character is never taken apart.
void OrderApplyConsigneeAddress(const std::string& textGbk, const std::string& value, CAPPParamItem& row)
{
    const CString text(textGbk);
    const int length = text.GetLength();
    const char* bytes = textGbk.c_str();
    std::string station;
    if (length > 0) {
        // The search starts after the first character, so a station found this way is never empty.
        const int at = text.Find("市", GbkCharLength(bytes, length, 0));
        if (at > 0)
            station = textGbk.substr(0, static_cast<size_t>(at));
    }
    std::string phone, contact;
    int runStart = -1;
    int runLength = 0;
    for (int pos = 0; pos < length;) {
        const int width = GbkCharLength(bytes, length, pos);
        const char c = bytes[pos];
        if (width == 1 && (OrderIsDigit(c) || c == ' ')) {
            if (runStart < 0) {
                runStart = pos;
                runLength = 0;
            }
            ++runLength;
            phone.push_back(c);
        } else if (runStart >= 0 && runLength >= 11) {
            contact.append(bytes + pos, static_cast<size_t>(width));
        } else {
            // Text after a shorter run shows that it was something like a house number: the 100 of
            // "100号" is forgotten, and the next digit starts a new run.
            phone.clear();
            runStart = -1;
            runLength = 0;
        }
        pos += width;
    }
    if (!station.empty())
        OrderAddWhenAbsent(row, "dest_station_name", platform::GbkToUtf8String(station), "string");
    if (!phone.empty())
        OrderAddWhenAbsent(row, "consignee_phone", phone, "string");
    if (!contact.empty())
        row.AddChild("consignee_contact", platform::GbkToUtf8String(contact), "string");
    // The whole cell is the address when there is no phone, or when the phone stands at the very
    // front and leaves nothing before it.
    if (phone.empty() || runStart <= 0)
        row.AddChild("consignee_address", value, "string");
    else
        row.AddChild("consignee_address",
                     platform::GbkToUtf8String(textGbk.substr(0, static_cast<size_t>(runStart))), "string");
}

void OrderApplyReceiptRequirement(const std::string& textGbk, const std::string& value, CAPPParamItem& row)
{
    // Kept as the service has always had it: the cell's words first, then the code.
    row.AddChild("receipt_type", value, "string");
    if (textGbk == "收条") {
        row.AddChild("number_of_receipt", "1", "int");
        row.AddChild("receipt_type", "recede", "string");
        return;
    }
    // The first unbroken group of digits is the count: "需要3份" gives 3.
    std::string digits;
    for (size_t i = 0; i < textGbk.size(); ++i) {
        if (OrderIsDigit(textGbk[i])) {
            digits.push_back(textGbk[i]);
        } else if (!digits.empty()) {
            break;
        } else if (static_cast<unsigned char>(textGbk[i]) >= 0x81) {
            ++i; // the trail byte of a double-byte character is never a digit of the count
        }
    }
    // A numeral counts only when the cell has no digit: "回单三份" matches at index 2 and gives 3.
    if (digits.empty()) {
        const CString text(textGbk);
        const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
        for (int n = 0; n < 10 && digits.empty(); ++n)
            if (text.Find(numerals[n]) >= 0)
                digits = std::to_string(n + 1);
    }
    if (!digits.empty())
        row.AddChild("number_of_receipt", digits, "int");
    row.AddChild("receipt_type", "receipt", "string");
}

// Returns false in every case, so a caller can leave its message and fail in one statement. The
// row is shown counted from 1 with the header as the first: `dataRow` 4 is reported as row 5.
bool OrderNumberFails(const std::string& heading, const std::string& textGbk, int dataRow, CString* error)
{
    if (error != nullptr)
        error->Format("%s格式不对,值为%s,在第%d行", heading.c_str(), textGbk.c_str(), dataRow + 1);
    return false;
}

// A sign, a point or a blank fails as well. Eighteen nines stay below the 64-bit limit of about
// 9.2 × 10^18.
bool OrderIsWholeNumberText(const std::string& value)
{
    // More digits than a 64-bit count holds would be cut somewhere on the way; they fail here.
    return !value.empty() && value.size() <= 18 && std::all_of(value.begin(), value.end(), OrderIsDigit);
}

} // namespace

bool ApplyOrderCell(const ImportColumn& column, const std::string& heading, const std::string& textGbk,
                    std::string value, CAPPParamItem& row, int dataRow, const OrderCellContext& context)
{
    const std::string name = column.name.str();
    const std::string kind = column.kind.str();
    // "1,200.50" becomes "1200.50" for the check and the write; `textGbk` keeps its commas, so a
    // message shows the cell as the user wrote it.
    if (kind == "float" || kind == "money")
        std::erase(value, ',');
    if (value.empty())
        return true;

    // An unknown state is stored as an empty code rather than refused.
    if (name == "state") {
        OrderAddWhenAbsent(row, name, OrderCodeOf(textGbk, kOrderStates), kind);
        return true;
    }
    // Any text other than the one expected word means 0, here and for the receipt flags below.
    if (name == "is_rebate_paid") {
        OrderAddWhenAbsent(row, name, textGbk == "已付" ? "1" : "0", kind);
        return true;
    }
    if (name == "is_receipt_signed" || name == "is_receipt_recved" || name == "is_receipt_returned") {
        OrderAddWhenAbsent(row, name, textGbk == "是" ? "1" : "0", kind);
        return true;
    }
    if (name == "settlement_type" || name == "delivery_type" || name == "pickup_type") {
        const std::string code = name == "settlement_type" ? OrderCodeOf(textGbk, kOrderSettlements)
                                 : name == "delivery_type" ? OrderCodeOf(textGbk, kOrderDeliveries)
                                                           : OrderCodeOf(textGbk, kOrderPickups);
        OrderAddWhenAbsent(row, name, code, kind);
        return true;
    }
    if (name == "unit_of_weight" || name == "unit_of_volume") {
        const std::string code = name == "unit_of_weight" ? OrderCodeOf(textGbk, kOrderWeightUnits)
                                                          : OrderCodeOf(textGbk, kOrderVolumeUnits);
        // An unknown unit writes nothing, which leaves the field open to the default units
        // CompleteOrderRow fills in later.
        if (!code.empty())
            row.SetChildValue(name, code);
        return true;
    }
    if (name == "receipt_type") {
        OrderApplyReceiptWord(textGbk, name, kind, row);
        return true;
    }
    // Several voucher columns add up in one field instead of the first winning: "A1" and "B2"
    // become "A1  B2", joined by two blanks.
    if (name == "accounting_voucher") {
        if (CAPPParamItem* earlier = row.FindChild(name))
            earlier->SetValue(earlier->value + "  " + value);
        else
            row.AddChild(name, value, kind);
        return true;
    }
    if (name == "piece_weight_volume") {
        std::string number, unit;
        // The unit decides the field: "3.5吨" goes to weight, "2方" to volume, and "20箱" or a bare
        // "20" to piece. The unit is stored as written, not as a code from the tables; a cell
        // without a number is passed over.
        if (SplitQuantity(textGbk, false, number, unit)) {
            if (unit == "方")
                AddQuantity(row, "volume", "float", "unit_of_volume", number, unit);
            else if (unit == "吨")
                AddQuantity(row, "weight", "float", "unit_of_weight", number, unit);
            else
                AddQuantity(row, "piece", "int", "unit_of_piece", number, unit);
        }
        return true;
    }
    if (name == "consignee_address") {
        OrderApplyConsigneeAddress(textGbk, value, row);
        return true;
    }
    // Only the copy in `normal` is reshaped for the check: "20240305" is tested as 2024-03-05 but
    // stored as it was written. A text whose time comes out as zero or less fails too.
    if (kind == "date" || kind == "datetime") {
        std::string normal = value;
        // "20240305": the year, month and day without separators.
        if (normal.size() == 8 && std::all_of(normal.begin(), normal.end(), OrderIsDigit))
            normal = normal.substr(0, 4) + "-" + normal.substr(4, 2) + "-" + normal.substr(6);
        if (NormalizeDateTimeText(normal) != 0 || StringToTime(normal) <= 0) {
            if (context.error != nullptr)
                *context.error = CString(heading) + "日期格式不对";
            return false;
        }
        OrderAddWhenAbsent(row, name, value, kind);
        return true;
    }
    // This check and the integer check stand before the headings with units below, so a column of
    // one of these kinds must hold a bare number even under such a heading.
    if (kind == "float" || kind == "money" || kind == "weight" || kind == "price" || kind == "volume") {
        if (!IsDecimalNumberText(value))
            return OrderNumberFails(heading, textGbk, dataRow, context.error);
        OrderAddWhenAbsent(row, name, value, kind);
        return true;
    }
    if (kind == "int") {
        if (!OrderIsWholeNumberText(value))
            return OrderNumberFails(heading, textGbk, dataRow, context.error);
        OrderAddWhenAbsent(row, name, value, kind);
        return true;
    }
    if (name == "line") {
        SplitLine(textGbk, row);
        return true;
    }
    if (heading == "件数/单位" || heading == "重量/单位" || heading == "体积/单位") {
        std::string number, unit;
        // No number at the front: the cell is ignored and the import goes on.
        if (!SplitQuantity(textGbk, true, number, unit))
            return true;
        if (heading == "件数/单位") {
            AddQuantity(row, "piece", "int", "unit_of_piece", number, unit);
            // The unit of a piece count also names the packaging: "10/箱" gives piece 10, with 箱 as
            // both unit and package, unless a package name is already there.
            OrderAddWhenAbsent(row, "package_name", platform::GbkToUtf8String(unit), "string");
        } else if (heading == "重量/单位") {
            AddQuantity(row, "weight", "float", "unit_of_weight", number, unit);
        } else {
            AddQuantity(row, "volume", "float", "unit_of_volume", number, unit);
        }
        return true;
    }
    // Reached by columns with another field name; one named receipt_type has been handled by its
    // word table above.
    if (heading == "回单要求") {
        OrderApplyReceiptRequirement(textGbk, value, row);
        return true;
    }
    // Tested before the lookup, so a repeated column costs no second search and the earlier value
    // stands.
    if (row.FindChild(name) != nullptr)
        return true;
    if (column.IsConstantLookup()) {
        const std::string code = context.lookup ? context.lookup(column, value) : std::string();
        // A text the lookup does not know leaves the field out, so a later column of the same
        // field may still fill it.
        if (!code.empty())
            row.AddChild(name, code, "");
        return true;
    }
    row.AddChild(name, value, kind);
    return true;
}
