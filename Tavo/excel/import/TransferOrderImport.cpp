/*
 * Reads transfer orders one per row. Each cell goes through a fixed sequence: commas are taken out
 * of amounts, columns with users' words go to their normaliser, constant columns to the lookup,
 * and the rest are checked and stored. When the row is complete, missing shipper fields are filled
 * from the defaults, and only then are the carrier and the order numbers required.
 */
#include "Tavo/excel/import/TransferOrderImport.h"

#include <algorithm>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "Tavo/excel/import/ImportNormalizers.h"
#include "src/params/ParamItem.h"

namespace
{

bool ToIsNumericKind(const CString& kind)
{
    return kind == "float" || kind == "money";
}

// The users' words of a column that has them; false for a column without such words.
bool ToNormalise(const std::string& field, const CString& text, CAPPParamItem& row)
{
    // True means that the column has such words, not that this text was one of them. The results
    // of the closed flag and unit calls are dropped, so an unknown word there does not end the
    // import here.
    if (field == "settlement_type")
        NormalizeSettlementType(text, row);
    else if (field == "delivery_type")
        NormalizeDeliveryType(text, row);
    else if (field == "is_closed")
        (void)NormalizeClosedFlag(text, row);
    else if (field == "receipt_state")
        NormalizeReceiptState(text, row);
    else if (field == "unit_of_weight" || field == "weight_unit")
        (void)NormalizeWeightUnit(text, row, field.c_str());
    else if (field == "unit_of_volume" || field == "volume_unit")
        (void)NormalizeVolumeUnit(text, row, field.c_str());
    else if (field == "receipt_type")
        NormalizeReceiptType(text, row);
    else
        return false;
    return true;
}

} // namespace

bool ImportTransferOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                          const ShipperDefaults& shipper, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    // Eleven empty rows end reading wherever they lie.
    options.emptyRowLimit = 10;
    options.emptyRowsAnywhere = true;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string& textGbk,
                           const std::string& cell, CAPPParamItem& row, int dataRow) {
        const std::string field = column.name.str();
        std::string value = cell;
        CString text(textGbk.c_str());
        // The cell comes in two encodings, GBK for the normalisers and the other for storing, so
        // the commas must leave both.
        if (ToIsNumericKind(column.kind)) {
            value.erase(std::remove(value.begin(), value.end(), ','), value.end());
            text.Remove(',');
        }
        // This test comes before the constant lookup, so a column with users' words goes to its
        // normaliser even if it is a constant column as well.
        if (ToNormalise(field, text, row))
            return true;
        if (column.IsConstantLookup()) {
            // Without a lookup, or without a code for the word, the field stays off the row and
            // reading goes on.
            const std::string code = lookup ? lookup(column, value) : std::string();
            if (!code.empty())
                row.AddChild(field, code, "");
            return true;
        }
        // The first filled column of a name wins. A later one is skipped before the check, so its
        // value cannot cause an error.
        if (row.FindChild(field) != nullptr)
            return true;
        if (!CheckCellValue(column, value, dataRow, error))
            return false;
        row.AddChild(field, value, column.kind.str());
        return true;
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // Asked first, so that a stopped read ends without a message about missing fields.
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        for (const char* field : {"shipper_name", "shipper_contact", "shipper_phone", "shipper_address"}) {
            const auto fallback = shipper.find(field);
            // The sheet's own value wins; a field that is absent or empty takes the default, if
            // there is one.
            if (row.GetChildValue(field).empty() && fallback != shipper.end())
                row.SetChildValue(field, fallback->second);
        }
        if (row.GetChildValue("carrier_name").empty()) {
            error = "缺少承运商，请修改正确后再导入！";
            return ImportRowVerdict::Abort;
        }
        // One of the two numbers is enough: a row with an empty "customer_number" and "s_number"
        // filled passes.
        if (row.GetChildValue("customer_number").empty() && row.GetChildValue("s_number").empty()) {
            error = "缺少客户单号或运单单号，请修改正确后再导入！";
            return ImportRowVerdict::Abort;
        }
        return ImportRowVerdict::Keep;
    });
}
