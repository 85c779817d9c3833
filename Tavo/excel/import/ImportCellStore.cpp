/*
 * Stores one cell in its row, choosing between constant code, flag and checked text by the column.
 */
#include "Tavo/excel/import/ImportCellStore.h"

#include "Tavo/excel/import/ImportCellCheck.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "src/params/ParamItem.h"

bool StoreCheckedCell(const ImportColumn& column, const ImportConstantLookup& lookup,
                      const std::string& value, CAPPParamItem& row, int dataRow, CString& error)
{
    const std::string field = column.name.str();
    // Returns before any check, so a bad value in a later column of the same field cannot fail the
    // import.
    if (row.FindChild(field) != nullptr)
        return true;
    if (column.IsConstantLookup()) {
        // A description without a code, or a missing lookup, is no error: the field stays absent,
        // and a later column of the same field can still fill it.
        const std::string code = lookup ? lookup(column, value) : std::string();
        if (!code.empty())
            row.AddChild(field, code, "");
        return true;
    }
    if (column.kind == "bool") {
        row.AddChild(field, ParseFlagLabel(column.name, value.c_str()).str(), "bool");
        return true;
    }
    std::string checked = value;
    if (!CheckCellValue(column, checked, dataRow, error))
        return false;
    row.AddChild(field, checked, column.kind.str());
    return true;
}
