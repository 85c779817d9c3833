/*
 * Runs a tab page that shows one bill's lines in a grid kept at the size of the page. The
 * constructor stores the list name, the layout and the bill format; OnInitDialog puts the format
 * into m_record and builds the grid, and LoadBill later forms its query from that record.
 * PlaceLineGrid both makes the grid and resizes it, so it can be called on each layout pass. A
 * free function asks for the line of a single charge over the same path.
 */
#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Insets within the page margins; the 26 px at the top hold the list's caption rectangle.
constexpr int kBillGridInset = 8;
constexpr int kBillGridTop = 26;
constexpr int kBillGridBottom = 10;

} // namespace

CRZCustomerBillSubDlg::CRZCustomerBillSubDlg(CWnd* parent, const char* listName, const char* uiTable,
                                             const char* billFmt)
    : CMyOrderDlg(kTemplate, parent), m_uiTable(uiTable), m_billFmt(billFmt)
{
    m_mainListName = listName;
    m_apiPaths[kPathMainQuery] = kLinePath;
    m_pageSize = 100;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

CRZCustomerBillSubDlg::~CRZCustomerBillSubDlg() = default;

BOOL CRZCustomerBillSubDlg::OnInitDialog()
{
    // LoadBill sends both values, so they must be in the record before a bill is handed over.
    m_record.SetValue("bill_fmt", m_billFmt);
    m_record.SetValue("bt", "W");
    PlaceLineGrid();
    CMyOrderDlg::OnInitDialog();
    // Lines are ticked and read, never edited here.
    if (CControlItem* list = FindItem(m_mainListName))
        item_windows::Enable(*list, FALSE);
    return TRUE;
}

void CRZCustomerBillSubDlg::PlaceLineGrid()
{
    if (m_mainListName.IsEmpty())
        return;
    int width = m_requestedWidth;
    int height = m_requestedHeight;
    // Until the window exists, the requested size is used in place of the client area.
    if (GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        width = client.Width();
        height = client.Height();
    }
    // A client area of 800 by 600 with margins of 4 gives left 12, top 30, right 788 and bottom
    // 586.
    const CRect area(m_buttonMargin[0] + kBillGridInset, m_buttonMargin[1] + kBillGridTop,
                     width - m_buttonMargin[2] - kBillGridInset,
                     height - m_buttonMargin[3] - kBillGridBottom);
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = m_uiTable;
        // m_listFmt is read only when the grid is made, so a derived page has to change it before
        // that.
        list->fmt |= m_listFmt;
        list->name_rc.SetRect(area.left, area.top - kBillGridTop + 2, area.left + 80, area.top);
        list->value_rc = area;
        AddItem(list);
        if (GetSafeHwnd() != nullptr)
            CreateItem(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
        return;
    }
    list->value_rc = area;
    // Later passes move the window too, since value_rc is just the stored rectangle.
    if (list->window != nullptr && list->window->GetSafeHwnd() != nullptr)
        list->window->MoveWindow(area.left, area.top, area.Width(), area.Height());
}

void CRZCustomerBillSubDlg::OnLayout()
{
    if (GetSafeHwnd() != nullptr)
        PlaceLineGrid();
    CMyOrderDlg::OnLayout();
}

// Null when the list has no name, no item or no grid window yet, so callers have to test the
// result.
CMyListCtrl* CRZCustomerBillSubDlg::LineGrid() const
{
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

void CRZCustomerBillSubDlg::LoadBill(const CRZTable& bill)
{
    if (m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    // This step is for pages that set a table name; an item of list kind under that name is not
    // filled as a form.
    if (!m_tableName.IsEmpty()) {
        CControlItem* form = FindItem(m_tableName);
        if (form != nullptr && form->type != ControlKind::List && GetSafeHwnd() != nullptr)
            item_windows::SetValuesFromRecord(*form, &bill);
    }
    CAPPParamItem params;
    // department_id comes from the page's record and not from the bill, so it has to be there
    // before the call.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("bill_fmt", m_record.GetValue("bill_fmt").str());
    params.AddChild("bt", m_record.GetValue("bt").str());
    params.AddChild("customer_bill_id", bill.GetValue("id").str());
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
}

void AskBillLineOfCharge(CMyDialog& dialog, const char* list, const CString& departmentId,
                         const CString& billId, const CString& chargeId)
{
    // An empty or zero id names no bill or charge, so nothing is sent for it.
    if (!IsPositiveIntString(billId.str()) || !IsPositiveIntString(chargeId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", departmentId.str());
    params.AddChild("bill_fmt", "FE");
    params.AddChild("bt", "W");
    params.AddChild("customer_bill_id", billId.str());
    params.AddChild("charge_id", chargeId.str());
    // Offset 0 and a size of 1: a single line is wanted.
    dialog.SendLookupQuery(CRZCustomerBillSubDlg::kLinePath, list, &params, 0, 1);
}

CRZCustomerBillOrderSubDlg::CRZCustomerBillOrderSubDlg(CWnd* parent)
    : CRZCustomerBillSubDlg(parent, "customer_bill_order_item", "ui_customer_bill_item_wms_order", "OD")
{
}
