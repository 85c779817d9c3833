/*
 * Reads a quotation sheet through three callbacks given to the reader: one for cells under
 * unmapped headings, one for mapped columns and one for the finished row. Both cell callbacks send
 * band cells to AddQuotationBandCell; the mapped one also turns words into codes or stores the
 * checked value. The row callback then relies on what the cells left behind: it requires a charge
 * type and a unit, derives the unit's description, and completes dates and currency. The callbacks
 * share the band counter, the last heading and the error text, so cells must arrive row by row.
 */
#include "Tavo/excel/import/QuotationImport.h"

#include <algorithm>

#include "Tavo/excel/import/ImportCellStore.h"
#include "Tavo/excel/import/QuotationBands.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

namespace
{

// The code of the constant of the type whose description is the text; "" for none.
std::string QiCodeOf(const ImportSessionData& session, const char* type, const std::string& descr)
{
    // A type the session has no constants for gives "" just like an unknown text. If two codes
    // share a description, the first one met is returned.
    const auto group = session.constants.find(type);
    if (group != session.constants.end())
        for (const auto& [code, text] : group->second)
            if (text == descr)
                return code;
    return {};
}

// The description of the constant of the type with the code; "" for none.
std::string QiDescrOf(const ImportSessionData& session, const char* type, const std::string& code)
{
    const auto group = session.constants.find(type);
    if (group != session.constants.end())
        for (const auto& [known, text] : group->second)
            if (known == code)
                return text;
    return {};
}

std::string QiWithoutCommas(std::string text)
{
    // Thousands separators go, so "1,200.50" becomes "1200.50". Only the ASCII comma is removed.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

bool QiIsAmountKind(const CString& kind)
{
    return kind == "float" || kind == "money";
}

} // namespace

bool ImportQuotations(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                      const ImportSessionData& session, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    int bandCounter = 0;
    int rowInHand = -1;
    CString lastHeading; // GBK, as the row's last cell saw it
    // Both cell callbacks call this first, since either may see the first cell of a row. Without
    // the reset a second row would go on counting where the first one ended, and its bands would
    // get the wrong numbers. The start value -1 makes row 0 reset too.
    auto startRow = [&](int dataRow) {
        if (dataRow != rowInHand) {
            rowInHand = dataRow;
            bandCounter = 0;
        }
    };
    auto band = [&](const std::string& field, const std::u16string& heading, const std::string& value,
                    CAPPParamItem& row) { return AddQuotationBandCell(field, heading, value, row, error); };
    options.unmappedCell = [&](const std::string& heading, const std::string&, const std::string& value,
                               CAPPParamItem& row, int dataRow) {
        startRow(dataRow);
        std::u16string upper = platform::GbkToUtf16String(heading);
        // The heading is upper-cased in place here, so the error text and the bounds below work
        // with the changed heading.
        const std::string resolved = ResolveQuotationBand(upper, bandCounter, session.quotationBandColumns);
        lastHeading = platform::Utf16ToGbkString(upper).c_str();
        // A heading that names no known band is passed over without an error, but it has already
        // moved the counter.
        if (resolved.empty())
            return true;
        // The quotation table's band columns hold amounts.
        return band(TopBandField(resolved, upper), upper, QiWithoutCommas(value), row);
    };
    options.cellRule = [&](const ImportColumn& column, const std::string& heading, const std::string&,
                           const std::string& text, CAPPParamItem& row, int dataRow) {
        startRow(dataRow);
        lastHeading = heading.c_str();
        const std::string value = QiIsAmountKind(column.kind) ? QiWithoutCommas(text) : text;
        const std::u16string heading16 = platform::GbkToUtf16String(heading);
        // The rename comes before the band test, so a mapped "t_range8" under 20吨以上 is stored as
        // the open band 20 and needs no second bound.
        const std::string field = TopBandField(column.name.str(), heading16);
        if (IsQuotationBandField(field))
            return band(field, heading16, value, row);
        // A word without a code adds no field. For the charge type this makes the row check below
        // refuse the row; for the currency it lets the default in.
        if (field == "quotation_charge_type" || field == "currency" || field == "quotation_state") {
            const std::string code = QiCodeOf(session, field.c_str(), value);
            if (!code.empty())
                row.AddChild(field, code, "");
            return true;
        }
        return StoreCheckedCell(column, lookup, value, row, dataRow, error);
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        // Empty rows must go before the required fields are checked, or a blank line in the sheet
        // would end the import.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        const std::string chargeType = row.GetChildValue("quotation_charge_type");
        if (chargeType.empty()) {
            error = "报价类型不对【" + lastHeading + "】,没有计费类型";
            return ImportRowVerdict::Abort;
        }
        // The unit comes from a column of its own or from the first weight or volume band cell.
        // Piece bands set none, so a row with only those needs the column.
        CAPPParamItem* unit = row.FindChild("value_unit");
        if (unit == nullptr || unit->value.empty()) {
            error = "【单位】不能为空，请填写正确后再导入，如2吨、3方，10件等！";
            return ImportRowVerdict::Abort;
        }
        // The constants are searched by exact code, so "KG" has to become "kg" first. The change
        // is made on the row's own field.
        std::transform(unit->value.begin(), unit->value.end(), unit->value.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        const bool byWeight =
            chargeType == "weight" || chargeType == "weight_keep" || chargeType == "weight_piece";
        const bool byVolume = chargeType == "volume" || chargeType == "volume_keep";
        if (byWeight || byVolume) {
            // The constants of the plain type are tried before those of the "_cn" type.
            // "value_unit" keeps the code, while "unit" receives the description found.
            std::string descr = QiDescrOf(session, byWeight ? "weight" : "volume", unit->value);
            if (descr.empty())
                descr = QiDescrOf(session, byWeight ? "weight_cn" : "volume_cn", unit->value);
            if (descr.empty()) {
                error = "【单位】不对，请填写正确后再导入，如2吨、3方，10件等！,导入为" +
                        CString(platform::Utf8ToGbkString(unit->value).c_str());
                return ImportRowVerdict::Abort;
            }
            row.SetChildValue("unit", descr);
        } else if (chargeType == "piece") {
            // Piece prices get this fixed unit; the value of "value_unit" only has to be present
            // and is not looked up.
            row.SetChildValue("unit", platform::Utf16ToUtf8String(u"件"));
        } else {
            // A charge type outside the weight, volume and piece groups ends the import, even
            // though it had a code.
            error = "报价类型不对【" + lastHeading + "】,没有计费类型,导入为" +
                    CString(platform::Utf8ToGbkString(chargeType).c_str());
            return ImportRowVerdict::Abort;
        }
        for (const char* field : {"time_limit_begin", "time_limit_end"}) {
            if (CAPPParamItem* date = row.FindChild(field); date != nullptr && !date->value.empty()) {
                std::string text = date->value;
                // A negative result leaves the date as written and the row is still kept;
                // otherwise the normalised text replaces it.
                if (NormalizeDateTimeText(text) >= 0)
                    date->value = text;
            }
        }
        if (row.FindChild("currency") == nullptr)
            row.AddChild("currency", "CNY", "");
        return ImportRowVerdict::Keep;
    });
}
