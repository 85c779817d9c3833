#include "Tavo/excel/ExcelCreators.h"

#include "Tavo/excel/batch/BatchExportDlg.h"
#include "Tavo/excel/import/ImportOrderDlg.h"
#include "Tavo/excel/templates/ImportCreateTempDlg.h"
#include "Tavo/excel/templates/ImportSelectTempDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ImportVocabulary.h"
#include "src/params/ParamItem.h"

#include <cstring>

void RegisterExcelCreators()
{
    // The list pages hand the chooser its mode and the import kind, and the importer the workbook,
    // the template, the page's import kind, UI table and import path.
    RegisterDialogCreator("CImportSelectTempDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto dialog = std::make_unique<CImportSelectTempDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              dialog->m_chooserFlag = args.mode == 1 ? 1 : 0;
                              dialog->m_exportFlag = args.GetField("is_export") == "1" ? 1 : 0;
                              dialog->m_importKind = args.GetField("type");
                              dialog->m_uiTableName = args.GetField("ui_table");
                              return dialog;
                          });
    // The manager hands the editor the template family, the kind, the UI table and the layout
    // code, and for an existing template the manager's row.
    RegisterDialogCreator(
        "CImportCreateTempDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            auto dialog = std::make_unique<CImportCreateTempDlg>(args.owner);
            if (args.width > 0 && args.height > 0)
                dialog->SetDialogSize(args.width, args.height);
            dialog->m_exportFlag = args.GetField("is_export") == "1" ? 1 : 0;
            dialog->m_importKind = args.GetField("type");
            dialog->m_uiTableName = args.GetField("ui_table");
            dialog->m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
            dialog->m_record.SetValue("code", args.GetField("code"));
            if (args.newRecord) {
                dialog->m_newTemplate = true;
                dialog->m_editNew = 1;
            } else {
                for (const auto& [name, value] : args.fields)
                    if (name.Find("row.") == 0)
                        dialog->m_templateRecord.SetValue(name.Mid(4), value);
                dialog->m_editModify = 1;
            }
            return dialog;
        });
    RegisterDialogCreator("CImportOrderDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CImportOrderDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_workbookPath = args.GetField("file");
        dialog->m_templateId = args.GetField("temp_id");
        dialog->m_importKind = args.GetField("temp_type");
        dialog->SetTableName(args.GetField("table_name"));
        dialog->m_apiPaths[kPathImport] = args.GetField("import_api");
        dialog->m_warehouseId = args.GetField("warehouse_id");
        dialog->m_updateFlag = args.mode == 1 ? 1 : 0;
        // An opener without a stored template hands its column map as "column.<field>" = heading,
        // in sheet order.
        for (const auto& [name, value] : args.fields)
            if (name.Find(kImportColumnPrefix) == 0)
                dialog->AddColumnMap(name.Mid(static_cast<int>(std::strlen(kImportColumnPrefix))).GetString(),
                                     value.GetString());
        return dialog;
    });
    // The statement pages hand the batch export the list's query path, the export template, the
    // folder and the ticked bills.
    RegisterDialogCreator("CBatchExportDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CBatchExportDlg>(args.owner);
        if (args.width > 0 && args.height > 0)
            dialog->SetDialogSize(args.width, args.height);
        dialog->m_exportPath = args.GetField("query_path");
        dialog->m_templateId = args.GetField("temp_id");
        dialog->m_folder = args.GetField("folder");
        if (args.resultTree != nullptr)
            if (const CAPPParamItem* items = args.resultTree->FindChild("items"))
                dialog->SetRecords(*items);
        return dialog;
    });
}
