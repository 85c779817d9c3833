#include "Tavo/admin/master/pickers/RZSelectInvoiceDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

CRZSelectInvoiceDlg::CRZSelectInvoiceDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpPicker(*this, "选择发票", "RZ_INVOICE", kList, "/api/queryRZInvoice");
}

BOOL CRZSelectInvoiceDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    m_pageSize = 100;
    CAPPParamItem params;
    params.AddChild("order_id", m_record.GetValue("order_id").str());
    params.AddChild("order_type", m_record.GetValue("order_type").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 100, kFlagQuiet);
    return TRUE;
}

void CRZSelectInvoiceDlg::OnLayout()
{
    // The bottom buttons go into the band of the size asked for.
    UseRequestedSizeForLayout();
    LayoutPickerGrid(*this, kList, "发票信息列表:", "ui_invoice", false);
}

BOOL CRZSelectInvoiceDlg::ValidateForm()
{
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (current == nullptr)
        return FALSE;
    m_record.SetValue("invoice_id", current->GetValue("id"));
    return TRUE;
}
