/*
 * Reads employee and partner sheets, judging each row by its name: a missing name aborts the
 * import with a message, and for partners a repeated name drops the later row.
 */
#include "Tavo/excel/import/EmployeePartnerImport.h"

#include <set>

#include "src/params/ParamItem.h"

bool ImportEmployees(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                     CString& error)
{
    ImportReadOptions options;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // Has to precede the name check, or a blank row in the sheet would abort the import.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        if (row.GetChildValue("name").empty()) {
            error = "【姓名】不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        return ImportRowVerdict::Keep;
    });
}

bool ImportPartners(ImportSheetReader& reader, const CString& kind, LPCSTR path, const CString& tableName,
                    CAPPParamItem& tree, CString& error)
{
    // Any kind other than carrier and supplier gets the customer label, which covers both customer
    // codes.
    const char* label = kind == "rz_carrier"    ? "【承运商名称】"
                        : kind == "rz_supplier" ? "【供应商名称】"
                                                : "【客户名称】";
    ImportReadOptions options;
    options.duplicatesOnlyForPlainColumns = true;
    options.checkCells = true;
    std::set<std::string> names;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        if (row.FindChild("name") == nullptr) {
            error = CString(label) + "不能为空，请把为空的填写后再导入！";
            return ImportRowVerdict::Abort;
        }
        // The insert is test and record in one step: it fails for a name already taken, and that
        // row is dropped without a count or message.
        return names.insert(row.GetChildValue("name")).second ? ImportRowVerdict::Keep
                                                              : ImportRowVerdict::Drop;
    });
}
