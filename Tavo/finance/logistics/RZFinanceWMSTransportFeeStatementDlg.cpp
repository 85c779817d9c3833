// The logistics-fee statement's events and the order behind a line.

#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"

#include "Tavo/finance/logistics/LogisticsStatementFamily.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

CRZFinanceWMSTransportFeeStatementDlg::CRZFinanceWMSTransportFeeStatementDlg(CWnd* parent)
    : CRZFinanceWMSStatementDlg(parent, LogisticsStatementType(), LogisticsStatementVariant())
{
}

void CRZFinanceWMSTransportFeeStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    // Its own or one of its orders' events reload it, never over unsaved input.
    CRZFinanceFamilyStatementDlg::RefreshEventRow(eventName, row);
}

void CRZFinanceWMSTransportFeeStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr || list->window == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    const CString order = row->GetValue("wms_order_id");
    // A line not tied to a saved order opens nothing.
    if (!IsPositiveIntString(order.str()))
        return;
    const CString type = row->GetValue("order_type");
    DialogOpenArgs args = FittedOpenArgs(*this, m_type.documentWidth, m_type.documentHeight);
    args.SetField("order_type", type);
    args.SetField("id", order);
    // Exactly "in" is a stock-in; every other type is a stock-out.
    (void)OpenDialogModal(type == "in" ? "CRZWMSOrderInDlg" : "CRZWMSOrderOutDlg", args);
}
