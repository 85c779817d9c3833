/*
 * Turns one waybill cell into fields of its row through a chain of tests in which the first that
 * fits handles the cell and returns. Special column names come first, then dates, vehicle types,
 * constants and the headings that join a quantity with its unit; what is left is stored as it is.
 * Words are compared with the GBK text, while the other form of the value is stored. A cell is
 * refused only for a bad date or a failed value check; unknown words otherwise give a default or
 * no field.
 */
#include "Tavo/excel/import/WaybillColumnRules.h"

#include <algorithm>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "Tavo/excel/import/ImportNormalizers.h"
#include "Tavo/excel/import/ImportTextSplits.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

bool IsOneOf(const std::string& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return text == word; });
}

// Keeps the first value of a field. Plain columns at the end of ApplyWaybillCell do the opposite
// and take the last one.
void AddWhenAbsent(CAPPParamItem& row, const std::string& field, const std::string& value,
                   const std::string& type)
{
    if (row.FindChild(field) == nullptr)
        row.AddChild(field, value, type);
}

// The whole text must equal one of the words, byte for byte, so these literals have to be GBK in
// the running program like the text they meet. An unknown word gives "", which the caller still
// stores as an empty state.
const char* StateCode(const std::string& text)
{
    if (IsOneOf(text, {"待运", "库存", "在仓", "已入库"}))
        return "waiting";
    if (IsOneOf(text, {"在途", "送货中"}))
        return "working";
    if (IsOneOf(text, {"到达", "到货", "到站", "已发车"}))
        return "arrived";
    return "";
}

std::string WithoutSpaces(std::string value)
{
    std::erase(value, ' ');
    return value;
}

} // namespace

bool ApplyWaybillCell(const ImportColumn& column, const std::string& heading, const std::string& textGbk,
                      std::string value, CAPPParamItem& row, int dataRow, const WaybillCellContext& context)
{
    const std::string name = column.name.str();
    const std::string kind = column.kind.str();
    if (name == "sequence")
        return true;
    // The commas go before the empty test, so an amount cell holding just "," counts as empty. The
    // GBK text keeps its commas.
    if (kind == "float" || kind == "money")
        std::erase(value, ',');
    // An empty cell adds no field, so it can neither block nor overwrite the value of another
    // column of the same name.
    if (value.empty())
        return true;

    const CString text(textGbk);
    if (name == "state" || name == "shipping_order_state") {
        AddWhenAbsent(row, name, StateCode(textGbk), kind);
        return true;
    }
    if (name == "is_rebate_paid") {
        // The two words give "1" and "2". Otherwise a number above zero counts as paid, so "150"
        // gives "1", while "0" or any other text gives "0". The number test stands first so that
        // other text never reaches the parser.
        const char* flag = textGbk == "已付"                                                ? "1"
                           : textGbk == "未付"                                              ? "2"
                           : IsNumberString(value.c_str()) && ParseFixedPoint(value, 2) > 0 ? "1"
                                                                                            : "0";
        AddWhenAbsent(row, name, flag, kind);
        return true;
    }
    if (name == "is_receipt_signed" || name == "is_receipt_recved" || name == "is_receipt_returned") {
        AddWhenAbsent(row, name, textGbk == "是" ? "1" : "0", kind);
        return true;
    }
    if (name == "settlement_type") {
        NormalizeSettlementType(text, row);
        return true;
    }
    if (name == "delivery_type") {
        NormalizeDeliveryType(text, row);
        return true;
    }
    if (name == "is_closed") {
        (void)NormalizeClosedFlag(text, row);
        return true;
    }
    if (name == "receipt_state") {
        NormalizeReceiptState(text, row);
        return true;
    }
    if (name == "receipt_type") {
        NormalizeReceiptType(text, row);
        return true;
    }
    if (name == "unit_of_weight" || name == "weight_unit") {
        (void)NormalizeWeightUnit(text, row, name.c_str());
        return true;
    }
    if (name == "unit_of_volume" || name == "volume_unit") {
        (void)NormalizeVolumeUnit(text, row, name.c_str());
        return true;
    }
    if (name == "accounting_voucher") {
        // Several voucher columns are joined with two spaces: "V1" and "V2" become "V1  V2".
        if (CAPPParamItem* earlier = row.FindChild(name))
            earlier->SetValue(earlier->value + "  " + value);
        else
            row.AddChild(name, value, kind);
        return true;
    }
    if (name == "piece_weight_volume") {
        std::string number, unit;
        if (SplitQuantity(textGbk, false, number, unit)) {
            // The unit decides which quantity is meant: 方 goes to volume, 吨 to weight and any
            // other unit to pieces. Text that does not split adds nothing.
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
        // Added without looking for an earlier one, so two filled address columns give two fields,
        // both typed "string" whatever the column's kind.
        row.AddChild(name, value, "string");
        return true;
    }
    if (name == "is_bonded") {
        row.AddChild(name, textGbk == "保税库" || textGbk == "保税" ? "1" : "0", "");
        return true;
    }
    if (kind == "date" || kind == "datetime") {
        // Only the copy is normalised, for the test; the row receives the date as written. A date
        // must also convert to a time above zero.
        std::string normal = value;
        if (NormalizeDateTimeText(normal) != 0 || StringToTime(normal) <= 0) {
            // The cell is refused even when there is nowhere to put the message.
            if (context.error != nullptr)
                *context.error = CString(heading) + "日期格式不对";
            return false;
        }
        AddWhenAbsent(row, name, value, kind);
        return true;
    }
    if (name == "line") {
        SplitLine(textGbk, row);
        return true;
    }
    if (name == "ts_vehicle_type" || name == "vehicle_type") {
        if (context.vehicleTypes == nullptr)
            return true;
        const auto& types = *context.vehicleTypes;
        // The whole list is searched by name before any spec is tried, so a type whose name
        // matches wins over an earlier one whose spec does. With no match the field is left out.
        auto found = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.name == value; });
        if (found == types.end())
            found = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.spec == value; });
        if (found != types.end())
            row.SetChildValue(name, found->vehicleType);
        return true;
    }
    // This comes after the special names, so a column handled above never reaches the lookup,
    // whatever its kind.
    if (column.IsConstantLookup()) {
        const std::string code = context.lookup ? context.lookup(column, value) : std::string();
        if (!code.empty())
            row.AddChild(name, code, "");
        return true;
    }
    if (heading == "件数/单位" || heading == "重量/单位" || heading == "体积/单位") {
        std::string number, unit;
        if (!SplitQuantity(textGbk, true, number, unit))
            return true;
        if (heading == "件数/单位") {
            AddQuantity(row, "piece", "int", "unit_of_piece", number, unit);
            // The piece unit doubles as the package name unless the row has one: if the text
            // splits into 20 and 箱, the row gets 20 pieces and the package name 箱. The unit was
            // cut from the GBK text, so it is converted before it is stored.
            if (row.FindChild("package_name") == nullptr)
                row.AddChild("package_name", platform::GbkToUtf8String(unit), "string");
        } else if (heading == "重量/单位") {
            AddQuantity(row, "weight", "float", "unit_of_weight", number, unit);
        } else {
            AddQuantity(row, "volume", "float", "unit_of_volume", number, unit);
        }
        return true;
    }
    if (name == "consignor_contact" || name == "consignee_contact")
        value = WithoutSpaces(value);
    // A later filled column of the same name replaces the value.
    if (CAPPParamItem* earlier = row.FindChild(name)) {
        earlier->SetValue(value);
        return true;
    }
    // The check runs only when "uc" is already "1" on the row, so that field has to be there
    // before this cell is handled. It also needs a place for the message.
    if (row.GetChildValue("uc") == "1" && context.error != nullptr &&
        !CheckCellValue(column, value, dataRow, *context.error))
        return false;
    row.AddChild(name, value, kind);
    return true;
}
