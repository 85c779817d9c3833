#include "Tavo/admin/master/pickers/RZSelectInvoiceDlg.h"

#include "Tavo/admin/master/pickers/PickerGrid.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

CRZSelectInvoiceDlg::CRZSelectInvoiceDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择发票";
    m_tableName = "RZ_INVOICE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZInvoice";
    m_pagingMode = 0;
    m_buttonMargin[3] = 50;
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
