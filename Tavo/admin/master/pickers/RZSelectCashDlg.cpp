#include "Tavo/admin/master/pickers/RZSelectCashDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

CRZSelectCashDlg::CRZSelectCashDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpPicker(*this, "添加收款记录", "RZ_CASH", kList, "/api/queryRZCash");
}

BOOL CRZSelectCashDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The receipts the logged-in user took.
    CAPPParamItem params;
    params.AddChild("op", DialogEnvironment().GetLoginName().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), kFlagQuiet);
    return TRUE;
}

void CRZSelectCashDlg::BuildForm()
{
    // The bottom buttons go into the band of the size asked for.
    UseRequestedSizeForLayout();
    LayoutPickerGrid(*this, kList, "收款记录:", "ui_cash_s_order", true);
    // This picker's caption and grid sit two pixels lower than the other pickers'.
    if (CControlItem* list = FindItem(kList)) {
        list->name_rc.SetRect(list->name_rc.left, 22, list->name_rc.right, 42);
        list->value_rc.top = 42;
    }
}

BOOL CRZSelectCashDlg::ValidateForm()
{
    m_chosenRecords.Clear();
    if (const CMyListCtrl* grid = GetMainListControl())
        ForEachTickedRecord(*grid, [this](const CRZTable& record) {
            auto* copy = new CRZTable;
            copy->MergeFrom(record);
            m_chosenRecords.AddTable(copy);
        });
    return TRUE;
}
