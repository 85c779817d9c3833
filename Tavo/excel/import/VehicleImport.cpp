#include "Tavo/excel/import/VehicleImport.h"

#include "src/params/ParamItem.h"

#include <string>

bool ImportVehicles(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error)
{
    ImportReadOptions options;
    options.cellRule = [](const ImportColumn& column, const std::string&, const std::string& textGbk,
                          const std::string& value, CAPPParamItem& row, int) {
        const std::string field = column.name.str();
        // Every bonded column adds its flag, as the sheet says it: only these two words are bonded.
        if (field == "is_bonded") {
            row.AddChild(field, textGbk == "保税库" || textGbk == "保税" ? "1" : "0", "");
            return true;
        }
        if (row.FindChild(field) == nullptr)
            row.AddChild(field, value, column.kind.str());
        return true;
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // An empty row is left out; it never ends reading.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        if (row.GetChildValue("vehicle_number").empty()) {
            error = "【车牌】不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        return ImportRowVerdict::Keep;
    });
}
