/*
 * Turns contract and goods item sheets into records by giving the sheet reader a column predicate,
 * a cell rule and a row verdict. The predicate names the fields the cell rule is written for:
 * folding rates and, for transport contracts, price bands. The cell rule writes those fields into
 * the row as children, and the row verdict then judges the row by its children, so it depends on
 * what the cell rule stored. Rows are kept, dropped with a count in the left-out record, or abort
 * the import with an error text that names the sheet row.
 */
#include "Tavo/excel/import/ContractItemImport.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Tavo/excel/import/FoldingRate.h"
#include "Tavo/excel/import/ImportCellCheck.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

// Both spellings of the field get the same treatment; the rate is stored under whichever name the
// column has.
bool CiIsFoldingField(const std::string& field)
{
    return field == "folding_ratio" || field == "r_folding_ratio";
}

// "range1" ... "range8".
bool CiIsBandField(const std::string& field)
{
    return field.size() == 6 && field.compare(0, 5, "range") == 0 && field[5] >= '1' && field[5] <= '8';
}

// The text has to start with "行", since only "第" and the number come from here: data row 1 with
// "行【业务类型】为空" reads "第2行【业务类型】为空".
CString CiRowMessage(int dataRow, const char* text)
{
    CString message;
    // The heading is the sheet's first row.
    message.Format("第%d%s", dataRow + 1, text);
    return message;
}

void CiSetFoldingRate(const ImportColumn& column, const std::string& value, CAPPParamItem& row)
{
    // Set, not added: a later column of the same field wins.
    row.SetChildValue(column.name.str(), FoldingRate(value));
}

// A volume or weight field that holds something other than a number.
bool CiHasBadNumber(const CAPPParamItem& row)
{
    // A missing or empty field passes; only text that is present and does not read as a number
    // makes the row bad.
    for (const char* field : {"r_item_volume", "r_item_weight", "item_volume", "item_weight"}) {
        const CAPPParamItem* child = row.FindChild(field);
        if (child != nullptr && !child->value.empty() && !IsDecimalNumberText(child->value))
            return true;
    }
    return false;
}

ImportReadOptions CiOptions()
{
    ImportReadOptions options;
    options.duplicatesOnlyForPlainColumns = true;
    options.checkCells = true;
    return options;
}

// The band rule of a row without a positive flat price: at least one band, none below zero and
// no two alike once read with four decimals.
bool CiBandsValid(const CAPPParamItem& row)
{
    // Bounds are compared as parsed numbers, not as text, so "5" and "5.0" count as the same
    // bound.
    std::vector<INT64> bounds;
    for (char n = '1'; n <= '8'; ++n) {
        const std::string field = std::string("range") + n;
        // Goes through all children instead of looking up one, so a band field that is in the row
        // more than once has each of its bounds checked.
        for (const auto& child : row.children) {
            if (child->name != field)
                continue;
            INT64 bound = 0;
            if (!ParseFixedPointChecked(child->value.c_str(), 4, bound) || bound < 0)
                return false;
            bounds.push_back(bound);
        }
    }
    if (bounds.empty())
        return false;
    // Sorting puts equal bounds side by side, so one pass over neighbours finds them: 5, 10, 5
    // becomes 5, 5, 10 and is refused. The columns themselves may therefore come in any order.
    std::sort(bounds.begin(), bounds.end());
    return std::adjacent_find(bounds.begin(), bounds.end()) == bounds.end();
}

bool CiHasPositivePrice(const CAPPParamItem& row)
{
    // A price that cannot be parsed counts like a zero or negative one: the row then has to have
    // valid bands.
    INT64 price = 0;
    return ParseFixedPointChecked(row.GetChildValue("price").c_str(), 4, price) && price > 0;
}

} // namespace

bool ImportTmsContractItems(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                            CAPPParamItem& tree, CString& error, ImportLeftOutRows& leftOut)
{
    ImportReadOptions options = CiOptions();
    options.ruleColumns = [](const ImportColumn& column) {
        const std::string field = column.name.str();
        return CiIsFoldingField(field) || CiIsBandField(field);
    };
    // The captures are references, so the error text written here is the caller's own; it is set
    // before each false return.
    options.cellRule = [&](const ImportColumn& column, const std::string& heading, const std::string&,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        const std::string field = column.name.str();
        if (CiIsFoldingField(field)) {
            CiSetFoldingRate(column, value, row);
            return true;
        }
        // The lower bound is part of the heading, yet it is tested with each cell handed to the
        // rule, which is why the message can name a row.
        if (heading.compare(0, 2, ">=") != 0) {
            error = CiRowMessage(dataRow, "行【报价区间】格式不对，缺少【>=】符号！");
            return false;
        }
        const std::string bound = heading.substr(2);
        INT64 read = 0;
        // The bound must both look like a decimal number and fit the fixed-point read; the parsed
        // value itself is not used, only whether parsing worked. A heading of just ">=" passes
        // with an empty bound.
        if (!bound.empty() &&
            (!IsDecimalNumberText(bound) || !ParseFixedPointChecked(bound.c_str(), 4, read))) {
            error = CiRowMessage(dataRow, "行【报价区间】格式不对，数值有误！");
            return false;
        }
        // Heading ">=5" over a cell "12" in column "range3" gives range3 = "5" and price3 = "12".
        // The digit after "range" ties the two together, and the flat price stays apart under
        // plain "price".
        row.AddChild(field, bound, "");
        row.AddChild("price" + field.substr(5), value, "");
        return true;
    };
    // Lives for one call, so repeats are found within one sheet and not across imports.
    std::set<std::string> numbers;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int dataRow) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        // Tested before the required fields; otherwise a blank row would abort the import for its
        // missing business type.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        // Comes before the rules that abort, so a row with an unreadable volume or weight is only
        // counted and skipped, even if its business type is missing too.
        if (CiHasBadNumber(row)) {
            ++leftOut.badNumbers;
            return ImportRowVerdict::Drop;
        }
        const auto fail = [&](const char* text) {
            error = CiRowMessage(dataRow, text);
            return ImportRowVerdict::Abort;
        };
        const std::string business = row.GetChildValue("b_t");
        if (business.empty())
            return fail("行【业务类型】为空，请把为空的填写后再导入！");
        if (business != "l" && business != "v" && business != "t" && business != "r")
            return fail("行【业务类型】错误，请把业务类型填写正确后再导入！");
        const std::string mode = row.GetChildValue("price_type");
        if (mode.empty())
            return fail("行【计费方式】为空，请把为空的填写后再导入！");
        // The rule works one way: "v" demands "vehicle", but the other business types may use
        // "vehicle" as well, as long as a vehicle type is given.
        if (business == "v" && mode != "vehicle")
            return fail("行【业务类型】为整车时，计费方式一定要为【车型】！");
        if (mode == "vehicle" && row.GetChildValue("vehicle_type").empty())
            return fail("行计费方式为【车型】时，车型不能为空！");
        // A positive flat price is enough by itself, and the bands are then not checked here.
        if (!CiHasPositivePrice(row) && !CiBandsValid(row))
            return fail("行【报价区间】有误！");
        // The number is recorded last, so a row dropped for a bad volume does not claim it and a
        // later good row with that number is kept. Rows without a number are never treated as
        // repeats.
        const std::string number = row.GetChildValue("number");
        if (!number.empty() && !numbers.insert(number).second) {
            ++leftOut.repeated;
            return ImportRowVerdict::Drop;
        }
        return ImportRowVerdict::Keep;
    });
}

bool ImportItemRows(ImportSheetReader& reader, const CString& kind, LPCSTR path, const CString& tableName,
                    CAPPParamItem& tree, CString& error, ImportLeftOutRows& leftOut)
{
    const bool goodsLines = kind == "s_order_goods";
    ImportReadOptions options = CiOptions();
    // Band fields are not named here, so this routine applies no heading rule to them.
    options.ruleColumns = [](const ImportColumn& column) { return CiIsFoldingField(column.name.str()); };
    options.cellRule = [](const ImportColumn& column, const std::string&, const std::string&,
                          const std::string& value, CAPPParamItem& row, int) {
        CiSetFoldingRate(column, value, row);
        return true;
    };
    std::set<std::string> codes;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int dataRow) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        if (CiHasBadNumber(row)) {
            ++leftOut.badNumbers;
            return ImportRowVerdict::Drop;
        }
        // Settlement and contract items end here: they need no code, and repeats among them are
        // kept.
        if (!goodsLines)
            return ImportRowVerdict::Keep;
        const std::string code = row.GetChildValue("serial");
        if (code.empty()) {
            error = CiRowMessage(dataRow, "行【货物编码】为空，请把为空的填写后再导入！");
            return ImportRowVerdict::Abort;
        }
        // The first row of a code stays; later ones are counted and dropped without stopping the
        // import.
        if (!codes.insert(code).second) {
            ++leftOut.repeated;
            return ImportRowVerdict::Drop;
        }
        return ImportRowVerdict::Keep;
    });
}
