// The stock-in order editor: configuration, the defaults of a new order, opening and the grid
// pages under the form.

#include "Tavo/wms/RZWMSOrderInDlg.h"

#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/Permissions.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/wms/RZWMSOrderListSubDlg.h"
#include "src/DateTime.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <ctime>

namespace
{

// Timer 10 runs the form's delayed lookups.
constexpr UINT kLookupTimer = 10;

} // namespace

CRZWMSOrderInDlg::CRZWMSOrderInDlg(UINT nIDTemplate, CWnd* pParentWnd) : CRZWMSOrderDlg(nIDTemplate, pParentWnd)
{
    m_captionText = "入库单";
    m_mainListName = "WMS_ORDER_IN_GOODS_LIST";
    m_tableName = "WMS_ORDER";
    m_printType = "wms_in_order";
    m_stateField = "wms_order_state";
    // Slot 0 is the query that OnInitDialog sends for an existing order. Slots not set here keep
    // what the base constructor left in them.
    m_apiPaths[0] = "/api/v1/wms/in/query";
    m_apiPaths[2] = "/api/v1/wms/in/insert";
    m_apiPaths[4] = "/api/v1/wms/in/update";
    m_apiPaths[9] = "/api/v1/wms/in/list/delete";
    m_apiPaths[12] = "/api/v1/wms/in/in";
    m_apiPaths[13] = "/api/v1/wms/in/unin";
    orderKind = 3;
}

CRZWMSOrderInDlg::~CRZWMSOrderInDlg() = default;

// The layout may bring either field already, so each is looked for first and not added twice. Null
// means that no form could be built.
CControlItem* CRZWMSOrderInDlg::AddOperatorField()
{
    CControlItem* form = BuildLayoutStandard();
    if (!form)
        return nullptr;
    for (const char* name : {"op", "op_name"}) {
        if (!form->FindItemSz(name))
            (void)form->AddItem(name, "制单人", "", "string", "", 0);
    }
    return form;
}

BOOL CRZWMSOrderInDlg::OnInitDialog()
{
    const CDialogEnvironment& session = DialogEnvironment();
    // The defaults enter the record before the form is built and before the base class initialises
    // the dialog, and only for a new order; an existing one keeps its values.
    if (m_editNew) {
        m_record.SetValue("order_type", "in");
        m_record.SetValue("making_time", FormatTime(time(nullptr)).c_str());
        // A warehouse given by the opener is kept. An empty or zero id is replaced together with
        // the name, so that the two belong to the same warehouse.
        if (!IsPositiveIntString(m_record.GetValue("warehouse_id").str())) {
            m_record.SetValue("warehouse_id", session.GetCurrentWarehouseId());
            m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
        }
        m_record.SetValue("wms_order_state", "draft");
        m_record.SetValue("wms_type", "it1");
        m_record.SetValue("op", session.GetLoginName());
        m_record.SetValue("op_name", session.GetWmsEditorOptions().employeeName);
    }
    CControlItem* form = BuildLayoutStandard();
    AddOperatorColumns();
    if (form && !form->FindItemSz("bill_type"))
        (void)form->AddItem("bill_type", "", "", "string", "", 0);
    AddTotalsBar(2, 28, TRUE, TRUE, FALSE);
    AddUnitCombos(m_requestedWidth / 2 - 250, 2, 28);
    // Only bill type A offers the box, and one the layout already has is left alone. On a width of
    // 1000 it runs from 150 to 250 and so ends where the unit combos begin.
    if (form && m_record.GetValue("bill_type") == "A" && !form->FindItemSz("to_s_order")) {
        // Saved with the order: the box moves from the dialog's items into the form.
        CControlItem* box = AddCheckBox("to_s_order", "生成运单", m_requestedWidth / 2 - 350, 2, 100, 28);
        box->db_type = "bool";
        // Removed first, so that the box does not stand among the dialog's items and in the form
        // at the same time.
        RemoveItem(box);
        form->AddChild(box);
    }
    (void)CRZWMSOrderDlg::OnInitDialog();
    CreatePages();
    ShowItemById(1609, FALSE);
    // A window timer repeats, here every 500 milliseconds, until it is killed.
    SetTimer(kLookupTimer, 500);
    // The opening record needs to supply only the id and department; the order itself is queried
    // again, one row at most. The form is then disabled, while that of a new order stays open for
    // entry.
    if (!m_editNew && IsPositiveIntString(m_record.GetValue("id").str())) {
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        SendQuery(m_apiPaths[0], m_tableName, &params, 0, 1, kFlagQuiet);
        EnableRecordForm(FALSE);
    }
    if (CControlItem* contract = FindItemIn(m_tableName.str().c_str(), "contract_number");
        contract && contract->window) {
        contract->window->SetFocus();
        // FALSE tells Windows that the focus is already set; with TRUE it would move the focus to
        // the dialog's first control.
        return FALSE;
    }
    return TRUE;
}

void CRZWMSOrderInDlg::CreatePages()
{
    // Either right is enough for both fee pages, and it also decides between the single page and
    // the tab sheet below.
    const bool feeRights = HasPermission("wms_order_in_charge_query") || HasPermission("wms_order_in_charge_insert");
    const CString billType = m_record.GetValue("bill_type");
    // Either sign is enough: an order with is_batch "1" counts as one with T orders even when its
    // bill type is empty.
    const bool tOrders = m_record.GetValue("is_batch") == "1" || billType == "O";
    const int W = m_requestedWidth;
    if (!tOrders && billType != "A" && !feeRights) {
        // The goods list alone sits where the sheet would.
        CRZWMSOrderListSubDlg* page =
            AddSubPage(kGoodsListPage, "CRZWMSOrderGoodsListSubDlg", "入库清单", 80, 1);
        if (page && GetSafeHwnd() && page->Create(CRZWMSOrderListSubDlg::kTemplate, this)) {
            page->MoveWindow(sheetX, sheetY + captionBand, W - 2 * margin, sheetHeight);
            page->ShowWindow(SW_SHOW);
        }
        // The sheet has no window on this path, so code that works with the tabs has to check for
        // one.
        return;
    }
    // Without a dialog window no sheet is created, yet the pages are still added below, which is
    // why the last step checks the page's window before selecting it.
    if (GetSafeHwnd() && !subSheet.GetSafeHwnd()) {
        subSheet.SetDialogSize(W - 2 * margin, sheetHeight);
        subSheet.m_backgroundColor = m_backgroundColor;
        if (subSheet.Create(CRZWMSOrderListSubDlg::kTemplate, this)) {
            subSheet.MoveWindow(sheetX, sheetY + captionBand, W - 2 * margin, sheetHeight);
            subSheet.ShowWindow(SW_SHOW);
        }
    }
    // The last argument of each page is fixed and does not close up when a page is left out: the
    // goods list passes 2 even where no T order page exists.
    if (tOrders)
        (void)AddSubPage(kTOrderPage, "CRZWMSOrderTOrderListSubDlg", "订单列表", 80, 0);
    if (tOrders || billType == "A")
        (void)AddSubPage(kGoodsItemPage, "CRZWMSOrderGoodsItemSubDlg", "商品列表", 80, 1);
    (void)AddSubPage(kGoodsListPage, "CRZWMSOrderGoodsListSubDlg", "入库清单", 80, 2);
    if (feeRights) {
        (void)AddSubPage(kChargePage, "CRZWMSOrderChargeListSubDlg", "收入明细", 80, 3);
        (void)AddSubPage(kExpensePage, "CRZWMSOrderExpenseListSubDlg", "支出明细", 80, 4);
    }
    // T orders win over the bill type: an order of type A with is_batch "1" has both the T order
    // and the goods item page and opens on the T orders.
    const PageSlot selected = tOrders ? kTOrderPage : billType == "A" ? kGoodsItemPage : kGoodsListPage;
    if (const CRZWMSOrderListSubDlg* page = GetPage(selected); page && page->GetSafeHwnd())
        subSheet.SelectTabByPageId(page->GetDialogId());
}
