/*
 * Gives the stock page's record lists their common start, layout and reply handling. OnInitDialog
 * runs InitRecordList, which lets the list page build itself, then makes the grid read-only and
 * refreshes layout and buttons. A page built with a StockViewForm has its controls placed from
 * that form before the base layout runs. Replies to actions on the main list are formatted,
 * announced and merged into the rows here; the rest go to the base.
 */
#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// An edit column that stays read-only: its text can be selected and copied, never changed.

constexpr const char* kInventoryCopyableColumns[] = {"name",
                                                     "in_name",
                                                     "model",
                                                     "spec",
                                                     "batch",
                                                     "new_batch",
                                                     "number",
                                                     "number_1",
                                                     "order_number",
                                                     "note_number",
                                                     "lading_number",
                                                     "trace_code",
                                                     "warehouse_location_code",
                                                     "remark",
                                                     "quantity",
                                                     "contract_number"};

} // namespace

// m_form stays null here and in the next constructor, so OnLayout then goes straight to the base
// layout.
CRZWMSInventorySubDlg::CRZWMSInventorySubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
}

CRZWMSInventorySubDlg::CRZWMSInventorySubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def)
{
}

// Stores the form's address, not a copy: the caller's form must live at least as long as the page.
CRZWMSInventorySubDlg::CRZWMSInventorySubDlg(CWnd* pParentWnd, const ListPageDef& def,
                                             const StockViewForm& form)
    : CRZMainClientSubDlg(pParentWnd, def), m_form(&form)
{
    m_buttonMargin[0] = 4;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventorySubDlg::OnLayout()
{
    if (m_form != nullptr)
        (void)LayOutStockView(*this, *m_form);
    CRZMainClientSubDlg::OnLayout();
}

BOOL CRZWMSInventorySubDlg::OnInitDialog()
{
    return InitRecordList();
}

void CRZWMSInventorySubDlg::SetupEditableColumns(CControlItem* list)
{
    // The names cover several lists at once, so a given page need not have them all: the move list
    // has no trace_code or new_batch, for example.
    CopyableColumns(list, kInventoryCopyableColumns);
}

// Does nothing when the main list has no grid control yet, so it must be called after the base has
// built the page.
void CRZWMSInventorySubDlg::MakeGridReadOnly()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    grid->m_flat = 1;
    grid->Redraw();
    if (CControlItem* list = FindItem(m_mainListName))
        item_windows::Enable(*list, FALSE);
    grid->SetEditable(false);
}

BOOL CRZWMSInventorySubDlg::InitRecordList()
{
    // The base start comes first because the steps below work on the grid and items it creates.
    // Its result is not used; the method returns TRUE, which in MFC leaves the initial focus to
    // the dialog manager.
    CRZMainClientSubDlg::OnInitDialog();
    MakeGridReadOnly();
    QueryCustomerNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSInventorySubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    CControlItem* list = FindItem(m_mainListName);
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    // A null reply gives null items, and that test stands before the tag is read, so GetParamValue
    // is not reached without a reply. The tag must equal the main list's name exactly, including
    // case.
    if (list == nullptr || list->type != ControlKind::List || items == nullptr ||
        GetParamValue(reply, "tag") != m_mainListName.str()) {
        CRZMainClientSubDlg::OnSaveItemsReply(reply);
        return;
    }
    // Formatting comes before the rows are passed on, so that the display fields FormatRecord
    // derives are present both in AfterRequest and in the list.
    for (const auto& row : items->children)
        FormatRecord(row.get());
    const std::string api = GetParamValue(reply, "api");
    // Takes the table's name, not the list's, since the event is meant for other pages showing
    // that table. The path is held in a local string so that c_str() stays valid during the call.
    AfterRequest(m_tableName, api.c_str(), items);
    ApplyRowsToList(list, items);
}
