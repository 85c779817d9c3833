/*
 * Reads front-warehouse and rate sheets by handing the reader a set of options and a verdict for
 * each row. Keep and Drop decide on a single row, while Abort gives up the import after setting
 * the error text. The front import stores cells through its own rule; the rate import turns on the
 * reader's cell checks instead.
 */
#include "Tavo/excel/import/WmsRateImport.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <set>
#include <string>

bool ImportWmsFronts(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                     CString& error)
{
    ImportReadOptions options;
    // Cells go in as written: no cell check, no constant words turned into codes.
    options.cellRule = [](const ImportColumn& column, const std::string&, const std::string&,
                          const std::string& value, CAPPParamItem& row, int) {
        // The first cell for a field wins; a second column of the same name adds nothing.
        if (row.FindChild(column.name.str()) == nullptr)
            row.AddChild(column.name.str(), value, column.kind.str());
        return true;
    };
    std::set<std::string> numbers;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // Tested before the code, so that a blank row is skipped instead of aborting the import.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        const std::string number = row.GetChildValue("front_number");
        if (number.empty()) {
            error = "【编码】不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        return numbers.insert(number).second ? ImportRowVerdict::Keep : ImportRowVerdict::Drop;
    });
}

bool ImportWmsRates(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error)
{
    ImportReadOptions options;
    options.checkCells = true;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // A price of type 1 means nothing without its price: the line is left out.
        if (row.GetChildValue("q_type") == "1" && ParseFixedPoint(row.GetChildValue("price"), 2) == 0)
            return ImportRowVerdict::Drop;
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        // Only this copy is trimmed: a name of blanks alone counts as missing, and the row keeps
        // its value as read.
        std::string customer = row.GetChildValue("customer_name");
        TrimString(customer);
        if (customer.empty()) {
            error = "【客户名称】不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        return ImportRowVerdict::Keep;
    });
}
