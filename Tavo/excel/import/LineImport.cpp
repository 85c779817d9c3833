/*
 * Turns a sheet of line and region rows into one node per line code, each with a table of regions.
 * The reader calls the cell rule for the cells of a row, then the row rule for the finished row.
 * The row rule checks the required fields, then either keeps the row as a new line or moves its
 * region to the line already kept and drops the row. A map from line code to kept row links the
 * two cases.
 */
#include "Tavo/excel/import/LineImport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "src/params/ParamItem.h"

void AddDestRegion(CAPPParamItem& line, const CAPPParamItem& row,
                   const std::vector<ImportGoodsColumn>& regionColumns)
{
    auto region = std::make_unique<CAPPParamItem>();
    region->name = "item";
    for (const ImportGoodsColumn& column : regionColumns) {
        const CAPPParamItem* field = row.FindChild(column.name);
        // A field named by two region columns is written once, at the place of the first.
        if (field != nullptr && region->FindChild(column.name) == nullptr)
            region->AddChild(column.name, field->value, column.kind);
    }
    if (region->children.empty())
        return;
    CAPPParamItem* regions = line.FindChild("RZ_DEST_REGION");
    if (regions == nullptr)
        regions = line.AddChild("RZ_DEST_REGION", "", "table");
    // The list takes over the node here; on the early return above, the unique_ptr still frees it.
    regions->AppendChild(region.release());
}

bool ImportLines(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                 const std::vector<ImportGoodsColumn>& regionColumns, CAPPParamItem& tree, CString& error)
{
    ImportReadOptions options;
    // More than ten blank rows in a row end reading quietly, keeping what was read.
    options.emptyRowLimit = 10;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string&,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        std::string text = value;
        const std::string kind = column.kind.str();
        // Thousands separators go before the check: "1,200" becomes "1200". A cell of commas alone
        // ends up empty and is skipped.
        if (kind == "float" || kind == "money")
            text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        if (text.empty())
            return true;
        const std::string field = column.name.str();
        if (field == "consignor_contact" || field == "consignee_contact")
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        // Of two columns of one field, the right-hand one counts.
        if (CAPPParamItem* kept = row.FindChild(field)) {
            kept->value = text;
            return true;
        }
        if (column.IsConstantLookup()) {
            const std::string code = lookup ? lookup(column, text) : std::string();
            // An unknown description leaves the field out, and the import goes on.
            if (!code.empty())
                row.AddChild(field, code, "");
            return true;
        }
        // A row marked "uc" is taken as written.
        if (row.GetChildValue("uc") != "1" && !CheckCellValue(column, text, dataRow, error))
            return false;
        row.AddChild(field, text, kind);
        return true;
    };
    // Lines by their code, for the regions of later rows.
    std::map<std::string, CAPPParamItem*> lines;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        const auto fail = [&](const char* message) {
            error = message;
            return ImportRowVerdict::Abort;
        };
        // These checks come before the search for the code, so a row that only adds a region must
        // also carry name, code and type.
        if (row.GetChildValue("name").empty())
            return fail("【名称】不能为空，请确认标题栏是否正确后在导入！");
        const std::string number = row.GetChildValue("number");
        if (number.empty())
            return fail("【编码】不能为空，请确认标题栏是否正确后在导入！");
        if (row.GetChildValue("type").empty())
            return fail("【区域类型】不能为空，请确认标题栏是否正确后在导入！");
        const auto found = lines.find(number);
        if (found != lines.end()) {
            AddDestRegion(*found->second, row, regionColumns);
            return ImportRowVerdict::Drop;
        }
        AddDestRegion(row, row, regionColumns);
        // The map holds a pointer to the row itself, so it relies on a kept row staying the same
        // node in the tree. Codes L1, L1, L2 give two lines, the first with up to two regions.
        lines.emplace(number, &row);
        return ImportRowVerdict::Keep;
    });
}
