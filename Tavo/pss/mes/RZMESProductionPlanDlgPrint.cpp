// The production plan printed: a template of the plan's print type when the branch has one, else
// the built-in note, whose table takes the material lines from the editor's grid.

#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/pss/mes/ProductionPlanNoteLayout.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

#include <memory>

CControlItem* CRZMESProductionPlanDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    return BuildPlanNoteLayout(kTable, kMaterials, landscape != 0, PlanHeading());
}

void CRZMESProductionPlanDlg::PrintCurrentRecord(int /*code*/, int /*id*/)
{
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             m_printType, CString(), &templates, FALSE, TRUE);
    if (!templates.children.empty()) {
        (void)PrintWithTemplate(m_printType, 1, CString());
        return;
    }
    const std::unique_ptr<CControlItem> note(BuildPrintLayout(m_printType, 0));
    (void)PrintForm(m_printType, CString(), note.get(), 1, 1, 0, 0, 0, 0, nullptr, nullptr, CString());
}
