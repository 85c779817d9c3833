// The dispatch editor's new, copied and modified orders.

#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"

#include <string>

// Turns what is left in m_record into a new order, for both OnNew and OnCopyNew, which first clear
// it or cut it down. The blank id makes the next save an insert; the edit flags are set last, once
// the form is filled.
void CRZFleetDispatchDlg::ApplyNewRecordDefaults()
{
    const CSession& session = SessionOrDefaults();
    m_editNew = 0;
    CString origin = GetConfigValue("origin_station");
    if (origin.IsEmpty())
        origin = session.departmentName;
    m_record.SetValue("id", CString());
    m_record.SetValue("number", CString());
    m_record.SetValue("op_name", session.employeeName);
    m_record.SetValue("origin_station", origin);
    m_record.SetValue("dispatch_time", FormatDateTimeOffset(0).c_str());
    m_record.SetValue("department_id", DialogEnvironment().GetLoginDepartmentId());
    m_record.SetValue("unit_of_piece", "piece");
    m_record.SetValue("unit_of_weight", session.unitOfWeight);
    m_record.SetValue("unit_of_volume", session.unitOfVolume);
    m_record.SetValue("title", DefaultTitle());
    // The lock is a count held while the code itself changes the grid and the form. It has to be
    // lowered again on every path, so no return may be put before the decrement.
    ++m_changeLock;
    CControlItem* goods = FindItemIn(kTable, kGoodsList);
    if (goods != nullptr) {
        if (auto* grid = dynamic_cast<CMyListCtrl*>(goods->window))
            grid->DeleteAllItems(1);
        if (CRZTableContainer* container = FindTableContainer(goods->name))
            container->Clear();
    }
    if (CControlItem* form = FindItem(kTable)) {
        // Clearing has to come before ShowRecordInForm, or it would wipe the defaults just shown.
        item_windows::ClearAll(*form);
        ShowRecordInForm();
        item_windows::Enable(*form, TRUE);
    }
    if (goods != nullptr)
        AddGoodsRow(goods);
    --m_changeLock;
    m_verifiedStampOn = 0;
    m_reconciledStampOn = 0;
    m_closedStampOn = 0;
    m_editNew = 1;
    m_editModify = 0;
}

void CRZFleetDispatchDlg::OnNew(int /*code*/, int /*id*/)
{
    ResetItemStates();
    m_record.ClearValues();
    ApplyNewRecordDefaults();
    UpdateCaption();
    if (GetSafeHwnd())
        Invalidate(TRUE);
    UpdateButtons();
}

void CRZFleetDispatchDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    ResetItemStates();
    // Only what the form shows carries over, and of that no amount: a copied order is
    // not closed, verified, reconciled or invalid, owes nothing and has no receipt or tracking.
    CRZTable kept;
    // The field's db_type decides: an empty one, a table or money is left behind. So freight is
    // dropped as money, and track_info because AddTrackInfo gives it no db_type. Without a form
    // nothing is kept, and the copy becomes a plain new order.
    if (const CControlItem* form = FindItem(kTable)) {
        for (const CControlItem* item : form->GetChildren()) {
            if (item->db_type.IsEmpty() || item->db_type == ValueKind::Table ||
                item->db_type == ValueKind::Money)
                continue;
            if (m_record.Has(item->name))
                kept.SetValue(item->name, m_record.GetValue(item->name));
        }
    }
    m_record.CopyFrom(kept);
    ApplyNewRecordDefaults();
    UpdateCaption();
    if (GetSafeHwnd())
        Invalidate(TRUE);
    UpdateButtons();
}

void CRZFleetDispatchDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableItemById(kCmdModify, FALSE);
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    if (CControlItem* goods = form->FindItemSz(kGoodsList)) {
        auto* grid = dynamic_cast<CMyListCtrl*>(goods->window);
        // An order without goods gets a row to type into.
        if (grid != nullptr && grid->GetItemCount() == 0)
            AddGoodsRow(goods);
    }
    // The whole form is enabled first and the exceptions follow: the carrier fields depend on a
    // vehicle source, the number of receipts on a receipt type. Enabling the form later would undo
    // both.
    item_windows::Enable(*form, TRUE);
    EnableCarrierFields(m_record.GetValue("vehicle_source").IsEmpty() ? FALSE : TRUE);
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    if (CControlItem* count = form->FindItemSz("number_of_receipt")) {
        const CControlItem* receipt = form->FindItemSz("receipt_type");
        item_windows::Enable(*count, receipt != nullptr && !receipt->GetValue().IsEmpty() ? TRUE : FALSE);
    }
    UpdateButtons();
}
