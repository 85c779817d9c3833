/*
 * Imports stock rows and storage locations into one chosen warehouse, in two stages. A cell rule
 * first turns each cell into a child of the row, replacing descriptions with codes through the
 * reader's lookup; the row callback then completes the row, adds the warehouse and decides whether
 * it is kept. Stock rows also get a derived name and per-piece values, while location rows must
 * have a code and a warehouse or the import aborts.
 */
#include "Tavo/excel/import/WmsStockImport.h"

#include <algorithm>
#include <cstdio>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "Tavo/excel/import/WmsOrderImport.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

bool WsiIsNumericKind(const CString& kind)
{
    return kind == "float" || kind == "money" || kind == "volume" || kind == "weight";
}

std::string WsiSixDecimals(INT64 value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(value / 1000000),
                  static_cast<long long>(value % 1000000));
    return text;
}

INT64 WsiRead(const CAPPParamItem& row, const char* field)
{
    INT64 value = 0;
    const std::string text = row.GetChildValue(field);
    // Empty, malformed and overflowing text all read as 0, which the callers treat as "no value".
    return !text.empty() && ParseFixedPointChecked(text.c_str(), 6, value) ? value : 0;
}

// A code column: the code of the shown description (or of a code itself); "" for neither.
bool WsiConstantCell(const ImportColumn& column, const ImportConstantLookup& lookup, const std::string& value,
                     CAPPParamItem& row)
{
    if (!column.IsConstantLookup())
        return false;
    // True means the column is dealt with, even when no code was found: the unknown text is then
    // left out of the row rather than stored as if it were a code.
    const std::string code = lookup ? lookup(column, value) : std::string();
    if (!code.empty())
        row.AddChild(column.name.str(), code, "");
    return true;
}

} // namespace

bool ImportWmsStock(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                    const std::string& warehouseId, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string& heading, const std::string& textGbk,
                           const std::string& value, CAPPParamItem& row, int) {
        const std::string field = column.name.str();
        std::string text = value;
        if (WsiIsNumericKind(column.kind)) {
            // Thousands separators go before the check, so "1,234.5" is stored as "1234.5"; a cell
            // left empty passes.
            text.erase(std::remove(text.begin(), text.end(), ','), text.end());
            if (!text.empty() && !IsDecimalNumberText(text)) {
                error =
                    "【" + CString(heading.c_str()) + "】值为" + CString(textGbk.c_str()) + "字段值有误！";
                return false;
            }
        }
        // Handled ahead of the empty test below, so an empty cell given to this rule still records
        // "0". Only the two exact words give "1".
        if (field == "is_bonded") {
            const std::u16string word = platform::Utf8ToUtf16String(value);
            row.AddChild("is_bonded", word == u"保税库" || word == u"保税" ? "1" : "0", "");
            return true;
        }
        // Empty cells leave no child, and the first column of a field wins over a repeated one.
        if (text.empty() || row.FindChild(field) != nullptr)
            return true;
        if (WsiConstantCell(column, lookup, text, row))
            return true;
        row.AddChild(field, text, column.kind.str());
        return true;
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        // Must come before warehouse_id is added, since after that no row would be empty.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        row.AddChild("warehouse_id", warehouseId, "");
        // Raises ASCII letters only, "ab12" to "AB12"; the bytes of other UTF-8 characters are
        // outside a to z and stay intact.
        if (CAPPParamItem* number = row.FindChild("number"))
            std::transform(number->value.begin(), number->value.end(), number->value.begin(), [](char c) {
                return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            });
        if (row.GetChildValue("name").empty())
            NormaliseGoodsName(row);
        const INT64 stock = WsiRead(row, "stock");
        if (stock > 0 && row.GetChildValue("stock_meter") == "piece") {
            for (const auto& [total, perPiece] :
                 {std::pair{"weight", "item_weight"}, std::pair{"gross", "item_gross"},
                  std::pair{"volume", "item_volume"}}) {
                // Both operands are scaled by a million, so the factor is a million times 2 for
                // the rounding: weight 1 over stock 8 gives doubled 250000, then 125000, written
                // "0.125000". If the arithmetic does not fit, the per-piece value stays unset and
                // the row is still kept.
                INT64 doubled = 0;
                const INT64 value = WsiRead(row, total);
                // The total over the stock, rounded half up at the sixth decimal.
                if (value > 0 && WsiRead(row, perPiece) == 0 &&
                    FixedCheckedMulDiv(value, 2000000, stock, doubled))
                    row.SetChildValue(perPiece, WsiSixDecimals((doubled + 1) / 2));
            }
        }
        return ImportRowVerdict::Keep;
    });
}

bool ImportWmsLocations(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                        const std::string& warehouseId, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string&,
                           const std::string& value, CAPPParamItem& row, int) {
        // Unlike the stock rule, this one also stores empty values, so the code test below looks
        // at the value and not at whether the child exists.
        if (row.FindChild(column.name.str()) != nullptr || WsiConstantCell(column, lookup, value, row))
            return true;
        row.AddChild(column.name.str(), value, column.kind.str());
        return true;
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        if (row.GetChildValue("code").empty()) {
            error = "【库位编码】不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        // Checked per row and after the code, so a row lacking both reports the code, and a sheet
        // with only empty rows never gets this message.
        if (warehouseId.empty()) {
            error = "导入仓库还未选择，请选择后再导入！";
            return ImportRowVerdict::Abort;
        }
        row.AddChild("warehouse_id", warehouseId, "");
        return ImportRowVerdict::Keep;
    });
}
