/*
 * Both imports run the same row loop, ImportTradeLines, and a non-null caption pointer is what
 * makes it demand the customer order number as well.
 */
#include "Tavo/excel/import/trade/WmsTradeOrderImport.h"

#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kMissingTail = "不能为空，请把为空的填写后再导入！";

bool ImportTradeLines(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                      const CString* originCaption, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    // Cells go in as written: no cell check, no constant words turned into codes.
    options.cellRule = [](const ImportColumn& column, const std::string&, const std::string&,
                          const std::string& value, CAPPParamItem& row, int) {
        // The first cell stored under a name wins; a later column with the same name is ignored.
        if (row.FindChild(column.name.str()) == nullptr)
            row.AddChild(column.name.str(), value, column.kind.str());
        return true;
    };
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        // This test comes before the required fields, so a row without a field is skipped instead
        // of stopping the import with a message.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        if (row.GetChildValue("number").empty()) {
            error = CString("【商品编码】") + kMissingTail;
            return ImportRowVerdict::Abort;
        }
        // Null and empty differ here: a null pointer skips the check, while an empty caption keeps
        // it and falls back to the default wording.
        if (originCaption != nullptr && row.GetChildValue("origin_number").empty()) {
            error = CString("【") + (originCaption->IsEmpty() ? CString("客户订单号") : *originCaption) +
                    "】" + kMissingTail;
            return ImportRowVerdict::Abort;
        }
        return ImportRowVerdict::Keep;
    });
}

} // namespace

bool ImportWmsPurchaseOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                             const CString& originCaption, CAPPParamItem& tree, CString& error)
{
    return ImportTradeLines(reader, path, tableName, &originCaption, tree, error);
}

bool ImportWmsSalesOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                          CAPPParamItem& tree, CString& error)
{
    return ImportTradeLines(reader, path, tableName, nullptr, tree, error);
}
