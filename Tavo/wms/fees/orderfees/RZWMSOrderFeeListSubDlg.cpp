// A warehouse order's fee page: its buttons by the insert and batch rights, the list of the
// order's fees, their record editors and the batch fee entry.

#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeListSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeInputDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr UINT kFeeGridFlags =
    kFmtSequenceName | kFmtListNoSorting | kFmtFramed | kFmtOwnColumns | kFmtNumeric;
// The buttons the insert right shows, the batch entry among them.
constexpr int kFeeButtons[] = {kCmdNew, kCmdBatchCreate, kCmdVerify, kCmdUnverify, kCmdInvalidateEntry};

} // namespace

// Everything that differs between charges and expenses comes in through kind; the methods below
// read m_kind instead of asking which subclass they run in.
CRZWMSOrderFeeListSubDlg::CRZWMSOrderFeeListSubDlg(CWnd* pParentWnd, const WmsOrderFeeGridKind& kind)
    : CRZWMSOrderListSubDlg(pParentWnd), m_kind(kind)
{
    m_tableName = kind.table;
    m_stateField = kind.stateField;
    m_apiPaths[kPathMainQuery] = kind.queryPath;
    m_apiPaths[kPathVerify] = kind.verifyPath;
    m_apiPaths[kPathUnverify] = kind.unverifyPath;
    m_apiPaths[kPathInvalidate] = kind.invalidPath;
    m_buttonMargin[0] = 8;
    m_backgroundColor = kPaletteCanvas;
    m_pagingMode = 0;
}

CRZWMSOrderFeeListSubDlg::~CRZWMSOrderFeeListSubDlg()
{
    // The grid's rows point at the list's records; they go before the records do.
    if (CMyListCtrl* grid = GetMainListControl(); grid && grid->GetSafeHwnd())
        grid->DeleteAllItems();
}

BOOL CRZWMSOrderFeeListSubDlg::OnInitDialog()
{
    // The hosting editor gave the page its own table name.
    m_tableName = m_kind.table;
    const CString type = parentRecord ? parentRecord->GetValue("order_type") : CString();
    // Any type but "in" and "sort" uses the stock-out list, and so does a page without a parent
    // record. The name has to be settled before BuildLayout, which finds or creates the list by
    // it.
    m_mainListName = type == "in" ? m_kind.inList : type == "sort" ? m_kind.sortList : m_kind.outList;
    BuildLayout();
    (void)CRZWMSOrderListSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(m_kind.eventName, GetDialogId());
    // Asked for only after the list has been laid out, since the query is sent under the list's
    // name.
    QueryForParentRecord();
    UpdateButtons();
    return TRUE;
}

// Names the right needed to enter fees for the order's type. The same names serve charges and
// expenses. An empty result means that the type allows no entry, and both callers treat it like a
// missing right.
CString CRZWMSOrderFeeListSubDlg::InsertRight() const
{
    const CString type = parentRecord ? parentRecord->GetValue("order_type") : CString();
    if (type == "in")
        return "wms_order_in_charge_insert";
    if (type == "out")
        return "wms_order_out_charge_insert";
    if (type == "sort")
        return "wms_sorting_charge_insert";
    // A transfer order takes new fees only on a page whose kind allows it; otherwise it falls
    // through to the empty result.
    if (type == "transfer" && m_kind.transferInserts)
        return "wms_transfer_charge_insert";
    return {};
}

// Can run again on the same page: buttons that exist are moved, and the list item and its grid are
// each made only if absent.
void CRZWMSOrderFeeListSubDlg::BuildLayout()
{
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    // If the fitted width is 70, a button is 74 wide and the next starts 82 further on; with a
    // left margin of 8 the first three stand at 158, 240 and 322.
    const int b = FitButtonWidth(70);
    const int w = b + 4;
    const int s = b + 12;
    const CString right = InsertRight();
    // Without the insert right no button is placed, not even those whose own right the user holds.
    if (!right.IsEmpty() && HasPermission(right.str().c_str())) {
        const auto place = [&](int id, const char* caption, int x) {
            CControlItem* button = FindItemById(id);
            if (!button)
                button = AddButtonItem("small_button", caption, id, x, top + 4, w, 22);
            else
                button->value_rc.SetRect(x, top + 4, x + w, top + 26);
        };
        place(kCmdNew, "新建", left + 150);
        place(kCmdBatchCreate, "批量录入", left + 150 + s);
        int x = left + 150 + 2 * s;
        const struct {
            int id;
            const char* caption;
            const char* right;
        } checked[] = {{kCmdVerify, "审核", m_kind.verifyRight},
                       {kCmdUnverify, "取消审核", m_kind.unverifyRight},
                       {kCmdInvalidateEntry, "作废", m_kind.invalidRight}};
        for (const auto& button : checked) {
            // x moves on only after a button is placed, so a missing right leaves no gap in the
            // row.
            if (!HasPermission(button.right))
                continue;
            place(button.id, button.caption, x);
            x += s;
        }
    }
    CControlItem* list = FindItem(m_mainListName);
    if (!list) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->table_name = m_kind.table;
        list->ui_table = m_kind.uiTable;
        list->displayname = m_kind.caption;
        list->fmt |= kFeeGridFlags;
        list->name_rc.SetRect(left, top + 4, left + 200, top + 28);
        list->value_rc.SetRect(left, top + 28, width - left, height - 8);
        AddItem(list);
    }
    (void)GetOrAddTableContainer(*list);
    // A grid is a child window and needs the page's window first. The test for an existing grid
    // keeps a later call from making a second one and adding its buttons twice.
    if (GetSafeHwnd() && !GridOfList(list)) {
        CreateItem(list);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
        AddExcelButtons(list, 1, top + 4, 0, kCmdExportWorkbook, 0, 0, true);
    }
}

void CRZWMSOrderFeeListSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* uiTable = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!uiTable)
        return;
    // The kind's list fixes the order, and a name unknown to the UI table is passed over, so the
    // two may differ.
    for (const char* name : m_kind.columns)
        if (uiTable->FindColumn(name))
            (void)AddTableItem(list, uiTable, name);
}

void CRZWMSOrderFeeListSubDlg::QueryForParentRecord()
{
    // An order that is not stored yet has no positive id and so no fees to ask for; the list is
    // left as it is.
    if (!parentRecord || !IsPositiveIntString(parentRecord->GetValue("id").str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", parentRecord->GetValue("department_id").str());
    params.AddChild("transaction_id", parentRecord->GetValue("id").str());
    params.AddChild("transaction_type", "wms_order");
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName.str().c_str(), &params, 0, m_pageSize, 1);
}

void CRZWMSOrderFeeListSubDlg::UpdateButtons()
{
    // The base class decides first. The code after it only disables, so it can narrow the base's
    // choice but never opens a button the base has closed.
    CRZWMSOrderListSubDlg::UpdateButtons();
    // A fee belongs to a stored order; and only the insert right of its type opens the buttons.
    const CString right = InsertRight();
    const bool stored = parentRecord && IsPositiveIntString(parentRecord->GetValue("id").str());
    if (!stored || right.IsEmpty() || !HasPermission(right.str().c_str())) {
        for (const int id : kFeeButtons)
            EnableItemById(id, FALSE);
    }
}

void CRZWMSOrderFeeListSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // A new fee takes its order from the parent record, so without one no editor opens.
    if (!parentRecord)
        return;
    if (m_kind.payable)
        OpenWmsOrderExpenseItem(1, parentRecord);
    else
        OpenWmsOrderCharge(1, parentRecord);
}

void CRZWMSOrderFeeListSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // No order record is passed here, unlike in OnNew, as an existing row is opened.
    if (m_kind.payable)
        OpenWmsOrderExpenseItem(3, nullptr);
    else
        OpenWmsOrderCharge(3, nullptr);
}

// The variant and the order's fields are set before DoModal because the entry dialog reads them
// while it initialises.
void CRZWMSOrderFeeListSubDlg::RunBatchEntry()
{
    CRZWMSOrderFeeInputDlg entry(this);
    entry.SetDialogSize(800, 600);
    entry.payable = m_kind.payable ? 1 : 0;
    if (parentRecord) {
        entry.SetFieldValue("id", parentRecord->GetValue("id"));
        entry.SetFieldValue("order_type", parentRecord->GetValue("order_type"));
    }
    (void)entry.DoModal();
    // The dialog object outlives its window, so its record can still be read. A cancelled entry
    // leaves the mark unset and saves a needless query.
    if (entry.m_record.GetValue("ok") == "1")
        QueryForParentRecord();
}

int CRZWMSOrderFeeListSubDlg::OnCommandId(int code, int id)
{
    // Caught before the base class sees it; all other commands go on to the base unchanged.
    if (id == kCmdBatchCreate) {
        RunBatchEntry();
        return 1;
    }
    return CRZWMSOrderListSubDlg::OnCommandId(code, id);
}
