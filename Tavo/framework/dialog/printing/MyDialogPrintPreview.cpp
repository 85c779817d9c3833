// The preview entry: the template of a print type chosen, then the record shown in the print
// preview, which the printing folder opens through the dialog seam.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The template of the print type in use here; false when the picker was cancelled.
bool ChooseTemplate(CMyDialog& dialog, const CString& printType, CString& templateId)
{
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             printType, CString(), &templates, FALSE, TRUE);
    if (templates.children.empty())
        return true;
    if (!environment.IsMultiTemplate() || templates.children.size() == 1) {
        templateId = templates.children.front()->GetChildValue("id").c_str();
        return true;
    }
    DialogOpenArgs args;
    args.owner = &dialog;
    args.width = 320;
    args.height = 240;
    args.SetField("print_type", printType);
    CRZTable chosen;
    if (OpenDialogModal("CSelectPrintTempDlg", args, &chosen) != IDOK)
        return false;
    templateId = chosen.GetValue("id");
    return true;
}

// The preview prints the columns as wide as the grid shows them.
void TakeOnScreenWidths(CControlItem& list)
{
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (grid == nullptr)
        return;
    for (int index = grid->GetSeqColumnIndex() + 1; index < grid->GetColumnCount(); ++index) {
        ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr || column->m_item == nullptr)
            continue;
        column->m_item->name_rc.left = 0;
        column->m_item->name_rc.right = column->Width();
    }
}

} // namespace

void CMyDialog::PrintPreview(const CString& printType, const CString& templateId, bool landscapeByDefault)
{
    CString chosen = templateId;
    if (!IsPositiveIntString(chosen.str()) && !ChooseTemplate(*this, printType, chosen))
        return;
    if (!m_mainListName.IsEmpty()) {
        if (CControlItem* list = FindItem(m_mainListName))
            TakeOnScreenWidths(*list);
    }
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 900);
    args.SetField("print_type", printType);
    args.SetField("temp_id", chosen);
    if (landscapeByDefault && !IsPositiveIntString(chosen.str()))
        args.SetField("landscape", "1");
    (void)OpenDialogModal("CPrintViewDlg", args);
}

int CMyDialog::PrintWithTemplate(const CString& printType, int copies, const CString& printerName)
{
    CString chosen;
    if (!ChooseTemplate(*this, printType, chosen))
        return 0;
    return PrintBill(printType, chosen, copies < 1 ? 1 : copies, printerName);
}
