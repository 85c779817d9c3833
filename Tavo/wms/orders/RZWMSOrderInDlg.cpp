// The stock-in order editor: configuration, the defaults of a new order, opening and the grid
// pages under the form.

#include "Tavo/wms/orders/RZWMSOrderInDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "Tavo/wms/orders/WmsOrderNotes.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Timer 10 runs the form's delayed lookups.

} // namespace

CRZWMSOrderInDlg::CRZWMSOrderInDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CRZWMSOrderDlg(nIDTemplate, pParentWnd)
{
    UseStockOrder({"入库单", "WMS_ORDER_IN_GOODS_LIST", "wms_in_order", "in", 3});
}

CRZWMSOrderInDlg::~CRZWMSOrderInDlg() = default;

CControlItem* CRZWMSOrderInDlg::AddOperatorField()
{
    return WithOperatorItems(BuildChosenLayout(true, false));
}

BOOL CRZWMSOrderInDlg::OnInitDialog()
{
    if (m_editNew) {
        StartNewStockOrder("in");
        m_record.SetValue("wms_type", "it1");
    }
    CControlItem* form = BuildChosenLayout(true, true);
    AddOperatorColumns();
    if (form && !form->FindItemSz("bill_type"))
        (void)form->AddItem("bill_type", "", "", "string", "", 0);
    AddTotalsBar(2, 28, TRUE, TRUE, FALSE);
    AddUnitCombos(m_requestedWidth / 2 - 250, 2, 28);
    if (form && m_record.GetValue("bill_type") == "A" && !form->FindItemSz("to_s_order"))
        AddWaybillChoice(*form);
    AddRateHolders();
    (void)CRZWMSOrderDlg::OnInitDialog();
    CreateOrderPages("入库清单", "wms_order_in");
    ShowItemById(kCmdChangeStockInTime, FALSE);
    SetLookupPeriod(500);
    if (!m_editNew && QueryStoredOrder())
        EnableRecordForm(FALSE);
    return FocusContractNumber();
}

CControlItem* CRZWMSOrderInDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    // So that an order grid without an editor falls back on the stock-out editor for these.
    if (printType == "wms_out_order" || printType == "wms_delivery_order")
        return nullptr;
    return BuildInOrderNote(printType, landscape);
}

CControlItem* CRZWMSOrderInDlg::BuildInOrderNote(const CString& printType, int landscape)
{
    // The main list follows the note's goods table, and keeps its name after printing.
    m_mainListName =
        printType == "wms_receiving_order" ? "WMS_ORDER_IN_GOODS_ITEM" : "WMS_ORDER_IN_GOODS_LIST";
    return BuildWmsInOrderNote(NoteContext(), printType, landscape);
}

CControlItem* CRZWMSOrderInDlg::BuildChosenLayout(bool offerW3, bool offerW4)
{
    switch (ChosenLayout(offerW3, offerW4)) {
    case FormLayout::W1:
        return BuildLayoutW1();
    case FormLayout::W3:
        return BuildLayoutW3();
    case FormLayout::W4:
        return BuildLayoutW4();
    case FormLayout::Standard:
        break;
    }
    return BuildLayoutStandard();
}
