/*
 * Turns waybill sheet rows into a tree of waybills. The reader passes cells to the waybill cell
 * rule and rows to a callback, which completes the row unless the run overwrites existing
 * waybills, then groups it by number. The first row of a number stays in the tree and takes in the
 * later ones. Completion goes from date and names through regions and stations to fees, because
 * later steps read fields that earlier ones may fill.
 */
#include "Tavo/excel/import/WaybillImport.h"

#include <cstdlib>
#include <map>
#include <string>

#include "Tavo/excel/import/ImportNormalizers.h"
#include "Tavo/excel/import/ImportRegionIndex.h"
#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/WaybillColumnRules.h"
#include "Tavo/excel/import/WaybillGoodsLines.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

// Payment fields and the settlement code each stands for, in the order they are walked.
constexpr std::pair<const char*, const char*> kPayments[] = {
    {"prepay", "prepay"},   {"receipt_pay", "receipt_pay"}, {"collect", "collect"}, {"monthly", "monthly"},
    {"owed", "failed_fee"}, {"oil_card", "oil_card"},       {"card", "card"},
};

INT64 Amount(const CAPPParamItem& row, const char* field)
{
    return ParseFixedPoint(row.GetChildValue(field), 2);
}

// The settlement codes of the payments with a positive amount, joined by "|", and their sum.
std::string PaidCodes(const CAPPParamItem& row, INT64& sum)
{
    std::string codes;
    // "owed" is the one field whose code differs: a prepay of 100 and an owed amount of 50 give
    // "prepay|failed_fee". The sum is added to what the caller passed, so it must start at zero.
    for (const auto& [field, code] : kPayments) {
        const INT64 amount = Amount(row, field);
        if (amount <= 0)
            continue;
        sum += amount;
        codes += codes.empty() ? code : std::string("|") + code;
    }
    return codes;
}

void CompleteFees(CAPPParamItem& row)
{
    bool codesMade = false;
    std::string codes;
    // The total is settled before the payment, which may be filled from it. A zero total is
    // replaced by the sum of the fee fields or, when that is zero too, by the sum of the payments.
    if (Amount(row, "total_fee") == 0) {
        INT64 fees = 0;
        for (const char* fee : kWaybillFeeFields)
            fees += Amount(row, fee);
        if (fees != 0) {
            row.SetChildValue("total_fee", FixedToString(fees, 2));
        } else {
            INT64 paid = 0;
            codes = PaidCodes(row, paid);
            codesMade = true;
            row.SetChildValue("total_fee", FixedToString(paid, 2));
        }
    }
    const std::string settlement = row.GetChildValue("settlement_type");
    if (!settlement.empty()) {
        const char* field = nullptr;
        for (const char* named : {"prepay", "collect", "monthly", "receipt_pay", "card", "oil_card"})
            if (settlement == named)
                field = named;
        if (settlement == "owed" || settlement == "failed_fee")
            field = "owed";
        // A named settlement without a positive amount of its own is taken to cover the whole
        // total. Codes not listed above, such as "multi_pay", fill nothing.
        if (field != nullptr && Amount(row, field) <= 0)
            row.SetChildValue(field, row.GetChildValue("total_fee"));
    } else {
        if (!codesMade) {
            INT64 unused = 0;
            codes = PaidCodes(row, unused);
        }
        if (codes.empty()) {
            row.SetChildValue("settlement_type", "receipt_pay");
            if (const CAPPParamItem* total = row.FindChild("total_fee"))
                row.AddChild("receipt_pay", total->value, "float");
        } else {
            // A "|" shows more than one payment: "prepay" is stored as it is, "prepay|collect"
            // becomes "multi_pay".
            row.SetChildValue("settlement_type", codes.find('|') == std::string::npos ? codes : "multi_pay");
        }
    }
    // A positive receipt count implies a receipt, but a receipt_type field the row already has is
    // kept, even when empty.
    if (row.FindChild("receipt_type") == nullptr &&
        std::atoi(row.GetChildValue("number_of_receipt").c_str()) > 0)
        row.AddChild("receipt_type", "receipt", "string");
}

// At most `bytes` bytes of GBK text, never half a character.
std::string CutGbk(const std::string& text, int bytes)
{
    int at = 0;
    const int length = static_cast<int>(text.size());
    while (at < length) {
        // With a limit of 6, one single-byte and three double-byte characters end at 1, 3, 5 and
        // 7, so the cut comes after 5 bytes.
        const int next = at + GbkCharLength(text.c_str(), length, at);
        if (next > bytes)
            break;
        at = next;
    }
    return text.substr(0, static_cast<size_t>(at));
}

} // namespace

bool CompleteWaybillRow(CAPPParamItem& row, const ImportSessionData& session,
                        const CImportRegionIndex& regions, CString& error)
{
    const std::string accepted = row.GetChildValue("accept_date");
    if (!accepted.empty()) {
        if (accepted.size() > 4 && accepted[4] == '-') {
            if (row.FindChild("year_mark") == nullptr)
                row.AddChild("year_mark", "", "string");
            row.SetChildValue("year_mark", accepted.substr(0, 4));
        }
    } else {
        row.SetChildValue("accept_date", GetDateAfterDays(0));
    }
    if (row.GetChildValue("consignor_name").empty() && !row.GetChildValue("consignor_contact").empty())
        row.SetChildValue("consignor_name", row.GetChildValue("consignor_contact"));
    // Regions come before the stations, which fall back on the consignor's and consignee's cities.
    regions.ResolveRegion("consignor", row);
    regions.ResolveRegion("consignee", row);
    // A row without the field gets the department's name, whereas a field that is present but
    // empty takes the consignor's city.
    if (row.FindChild("origin_station") == nullptr)
        row.AddChild("origin_station", platform::GbkToUtf8String(session.departmentName.str()), "");
    if (row.GetChildValue("origin_station").empty())
        row.SetChildValue("origin_station", row.GetChildValue("consignor_city"));
    if (row.GetChildValue("dest_station").empty())
        row.SetChildValue("dest_station", row.GetChildValue("consignee_city"));
    ParseReceiptDescription(row);
    // Without a station or city, the destination is named after the consignee, or else after the
    // first 6 GBK bytes of the address, which hold three Chinese characters. A row with none of
    // these is refused.
    if (row.GetChildValue("dest_station").empty()) {
        const std::string consignee = row.GetChildValue("consignee_name");
        const std::string address = row.GetChildValue("consignee_address");
        if (!consignee.empty()) {
            row.AddChild("dest_station_name", consignee, "string");
        } else if (address.empty()) {
            error = "【到站】不能为空，请确认标题栏是否正确后在导入！";
            return false;
        } else {
            row.AddChild("dest_station_name",
                         platform::GbkToUtf8String(CutGbk(platform::Utf8ToGbkString(address), 6)), "string");
        }
    }
    CompleteFees(row);
    return true;
}

bool ImportWaybills(ImportSheetReader& reader, const WaybillImportRun& run, CAPPParamItem& tree,
                    CString& error)
{
    ImportReadOptions options;
    options.emptyHeadingLimit = 6;
    options.emptyRowLimit = 10;
    // The cell rule captures this context by reference, so it has to live until Read returns. Its
    // error pointer lets a failing cell leave its message with the caller.
    WaybillCellContext context;
    context.vehicleTypes = &run.session->vehicleTypes;
    context.lookup = reader.ConstantLookup();
    context.error = &error;
    options.cellRule = [&](const ImportColumn& column, const std::string& heading, const std::string& text,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        return ApplyWaybillCell(column, heading, text, value, row, dataRow, context);
    };
    // Points at the kept row of each number, so those rows must stay at their addresses while the
    // sheet is read.
    std::map<std::string, CAPPParamItem*> byNumber;
    return reader.Read(run.path, run.tableName, tree, options, [&](CAPPParamItem& row, int) {
        // A cell that failed has left its message; the half-read row says nothing more.
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        if (run.overwrite) {
            if (row.GetChildValue("number").empty()) {
                error = "【运单单号】不能为空！";
                return ImportRowVerdict::Abort;
            }
        } else if (!CompleteWaybillRow(row, *run.session, *run.regions, error)) {
            return ImportRowVerdict::Abort;
        }
        // Rows without a number cannot be matched, so each becomes a waybill of its own, with an
        // empty number field.
        const CAPPParamItem* number = row.FindChild("number");
        if (number == nullptr || number->value.empty()) {
            if (number == nullptr)
                row.AddChild("number", "", "string");
            AddWaybillGoodsLine(row, row, *run.session);
            return ImportRowVerdict::Keep;
        }
        const auto [mapped, added] = byNumber.emplace(number->value, &row);
        if (!added) {
            // The row's data goes into the earlier waybill, so the row itself can be dropped: the
            // numbers A, B, A leave two waybills, with the third row folded into the first.
            AddWaybillGoodsLine(*mapped->second, row, *run.session);
            return ImportRowVerdict::Drop;
        }
        AddWaybillGoodsLine(row, row, *run.session);
        return ImportRowVerdict::Keep;
    });
}
