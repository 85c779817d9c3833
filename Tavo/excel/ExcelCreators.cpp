#include "Tavo/excel/ExcelCreators.h"

#include "Tavo/excel/import/ImportOrderDlg.h"
#include "Tavo/excel/templates/ImportSelectTempDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterExcelCreators()
{
    // The list pages hand the chooser its mode and the import kind, and the importer the workbook,
    // the template, the page's import kind, UI table and import path.
    RegisterDialogCreator("CImportSelectTempDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CImportSelectTempDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_chooserFlag = args.mode == 1 ? 1 : 0;
        dialog->m_exportFlag = args.GetField("is_export") == "1" ? 1 : 0;
        dialog->m_importKind = args.GetField("type");
        dialog->m_uiTableName = args.GetField("ui_table");
        return dialog;
    });
    RegisterDialogCreator("CImportOrderDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CImportOrderDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_workbookPath = args.GetField("file");
        dialog->m_templateId = args.GetField("temp_id");
        dialog->m_importKind = args.GetField("temp_type");
        dialog->SetTableName(args.GetField("table_name"));
        dialog->m_apiPaths[3] = args.GetField("import_api");
        dialog->m_warehouseId = args.GetField("warehouse_id");
        dialog->m_updateFlag = args.mode == 1 ? 1 : 0;
        return dialog;
    });
}
