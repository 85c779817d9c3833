/*
 * Writes a one-row workbook from a template's item list, picking the heading field once by the
 * list's own name.
 */
#include "Tavo/excel/TemplateHeadingsExport.h"

#include "Tavo/excel/SheetWriter.h"
#include "src/params/ParamItem.h"

bool ExportTemplateHeadings(const CAPPParamItem* items, const char* path)
{
    if (items == nullptr || path == nullptr)
        return false;
    const char* headingField = items->name == "EXP_TEMP_ITEM" ? "name" : "out_name";
    CSheetWriter sheet("Sheet1");
    if (!sheet.HasSheet())
        return false;
    int column = 0;
    for (const auto& item : items->children) {
        // Children of other names use up no column, so the headings stand without gaps.
        if (item->name != "item")
            continue;
        // The items travel as the service holds them: UTF-8.
        sheet.SetUtf8Text(0, column++, item->GetChildValue(headingField));
    }
    return sheet.Save(path);
}
