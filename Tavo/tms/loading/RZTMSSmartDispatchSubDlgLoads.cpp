// Loading waiting waybills onto the current vehicle: the selected one, the ticked ones, or a
// part of one through the split dialog.

#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/waybills/RZTMSSplitShippingOrderDlg.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The waiting row's record as the vehicle takes it: the loaded quantities and the waybill id in
// place of its own id.
void MakeGoodsRecord(CRZTable& record, const CString& id)
{
    // A row with id 17 and piece 5 becomes a record with r_piece 5 and shipping_order_id 17, and
    // no id of its own. The waybill id is passed in separately because the last step removes it
    // from the record.
    record.SetValue("r_piece", record.GetValue("piece"));
    record.SetValue("r_weight", record.GetValue("weight"));
    record.SetValue("r_volume", record.GetValue("volume"));
    record.SetValue("shipping_order_id", id);
    record.RemoveValue("id");
}

} // namespace

// Undoes the id swap of MakeGoodsRecord, so the record counts as a waiting row again. The r_
// quantities stay in it.
void CRZTMSSmartDispatchSubDlg::RestoreWaybill(CRZTable& record, const CString& id)
{
    record.SetValue("id", id);
    record.RemoveValue("shipping_order_id");
}

// On true the vehicle pane owns the record and the caller must let go of it without deleting it.
// On false the caller still owns it, and it carries its waybill id again.
bool CRZTMSSmartDispatchSubDlg::LoadWaybill(CRZTable* record)
{
    // Held as a local copy, since MakeGoodsRecord removes the value and RestoreWaybill needs it if
    // the load is refused.
    const CString id = record->GetValue("id");
    MakeGoodsRecord(*record, id);
    if (m_vehiclePane.AddGoods(record))
        return true;
    RestoreWaybill(*record, id);
    return false;
}

void CRZTMSSmartDispatchSubDlg::LoadSelectedWaybill()
{
    CMyListCtrl* grid = WaitingGrid();
    CRZTable* record = SelectedWaybill();
    if (m_current == nullptr || !m_vehiclePane.CanLoad() || record == nullptr ||
        !IsPositiveIntString(record->GetValue("id").str()))
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTableContainer* container = FindTableContainer(kList);
    // Done while the record still has its waybill id under "id"; LoadWaybill moves it to
    // shipping_order_id.
    m_waitingRows.Forget(*record);
    // A refused load leaves the row in place, and it is formatted again from the restored record.
    if (!LoadWaybill(record)) {
        FormatRow(grid, rowId, record);
        return;
    }
    // The vehicle pane keeps the record now.
    if (container != nullptr)
        container->DetachTable(record);
    (void)grid->SetItemData(rowId, nullptr);
    (void)grid->DeleteItem(rowId);
    UpdateButtons();
}

void CRZTMSSmartDispatchSubDlg::LoadCheckedWaybills()
{
    CMyListCtrl* grid = WaitingGrid();
    if (m_current == nullptr || !m_vehiclePane.CanLoad() || grid == nullptr)
        return;
    // Works on copies, so the rows keep their records and ids until it is known which waybills the
    // pane took.
    std::vector<CRZTable*> goods;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        const CString id = record->GetValue("id");
        // Ticked rows without a usable waybill id are passed over; the others still load.
        if (!IsPositiveIntString(id.str()))
            continue;
        auto* copy = new CRZTable;
        copy->CopyFrom(*record);
        MakeGoodsRecord(*copy, id);
        goods.push_back(copy);
    }
    if (goods.empty())
        return;
    // The ids are noted before the call because AddGoodsList takes the records it sent out of the
    // vector, after which they can no longer be read from it.
    std::set<std::string> offered;
    for (const CRZTable* record : goods)
        offered.insert(record->GetValue("shipping_order_id").str());
    (void)m_vehiclePane.AddGoodsList(goods);
    // What the pane did not take stays in the list; only the rows it took leave.
    std::set<std::string> taken = offered;
    // What is still in the vector was not sent. If 11, 12 and 13 were offered and 12 is left, the
    // taken set becomes 11 and 13. The copies left over still belong to this method, so they are
    // deleted here.
    for (CRZTable* left : goods) {
        taken.erase(left->GetValue("shipping_order_id").str());
        delete left;
    }
    if (taken.empty())
        return;
    CRZTableContainer* container = FindTableContainer(kList);
    grid->BeginUpdate();
    for (const std::string& id : taken) {
        // Each row is looked up by its waybill id, so dropping one row cannot upset the search for
        // the next.
        const int rowId = m_waitingRows.RowOf(*grid, id.c_str());
        if (rowId == 0)
            continue;
        CRZTable* record = grid->GetItemData(rowId);
        // The row index lets go of the record before DropGridRow removes the row that holds it.
        m_waitingRows.Forget(*record);
        DropGridRow(*grid, rowId, container);
    }
    grid->EndUpdate();
    UpdateButtons();
}

void CRZTMSSmartDispatchSubDlg::SplitSelectedWaybill()
{
    CMyListCtrl* grid = WaitingGrid();
    const CRZTable* selected = SelectedWaybill();
    if (m_current == nullptr || !m_vehiclePane.CanLoad() || selected == nullptr)
        return;
    const CString id = selected->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = m_infoPane.GoodsPane();
    // A waybill that already has goods on this vehicle cannot have a further part of it loaded
    // there.
    if (goods != nullptr && goods->ContainsWaybill(*selected) != 0) {
        (void)ShowWarning("该运单已经装载到该辆车上！");
        return;
    }
    // The dialog works on copies: replies that arrive while it is open may replace or drop the
    // row, which is found again by its id afterwards.
    CRZTable remaining;
    remaining.CopyFrom(*selected);
    CRZTMSSplitShippingOrderDlg split(this);
    split.SetDialogSize(500, 500);
    split.SetParentRecord(remaining);
    // The dialog gets a pointer to the local copy, so remaining must outlive it. After OK it holds
    // what stays behind, and a null source record means that nothing does.
    split.SetSourceRecord(&remaining);
    if (split.DoModal() != IDOK)
        return;
    // Row id 0 means the waybill left the list while the dialog was open, and the split is then
    // dropped without loading anything.
    const int rowId = m_waitingRows.RowOf(*grid, id);
    if (rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    // The unique_ptr frees the part if the load is refused; it is released only after the pane has
    // become the owner.
    auto candidate = std::make_unique<CRZTable>();
    candidate->CopyFrom(split.m_record);
    // LoadWaybill reads the waybill id from "id", so the part must carry the id of the waybill it
    // was cut from.
    candidate->SetValue("id", id);
    // The current vehicle is checked again because it may have gone while the dialog was open. On
    // failure the row is not changed from the dialog's figures; the waybill is fetched anew
    // instead.
    if (m_current == nullptr || !LoadWaybill(candidate.get())) {
        RequeryWaybillId(id);
        return;
    }
    (void)candidate.release();
    // With a remainder the row stays and shows the reduced record; otherwise the whole waybill
    // went onto the vehicle and its row is dropped.
    if (split.GetSourceRecord() != nullptr) {
        record->MergeFrom(remaining);
        if (CControlItem* list = FindItem(kList))
            item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
        FormatRow(grid, rowId, record);
    } else {
        m_waitingRows.Forget(*record);
        DropGridRow(*grid, rowId, FindTableContainer(kList));
    }
    UpdateButtons();
}
