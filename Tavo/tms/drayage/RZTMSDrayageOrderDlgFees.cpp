// The drayage editor's money and saving: the typed cells of a line, a line's total, the run's
// totals from the grid, the freight shared by the chosen mode, lines removed, the save request,
// a saved run shown again, modify mode and the reactions to chosen values.

#include "Tavo/tms/RowAsRecord.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/FeeText.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/drayage/DrayageFreightShare.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

// The fees of a line that make its d_total_fee.
constexpr const char* kDrayageLineTotalFees[] = {
    "d_freight",       "d_forklift_fee", "d_loading_fee", "d_warehouse_in_fee", "d_other_fee",
    "d_unloading_fee", "d_damaged_fee",  "d_park_fee",    "d_customs_fee",      "d_advanced_fee"};
// The run fees that always follow their column totals.
constexpr const char* kDrayageColumnTotalFees[] = {"d_forklift_fee",     "d_loading_fee", "d_unloading_fee",
                                                   "d_warehouse_in_fee", "d_other_fee",   "d_park_fee",
                                                   "d_customs_fee",      "d_advanced_fee"};
// The run fee fields that the v1 model keeps read-only (only d_freight is typed there).
constexpr const char* kDrayageOtherRunFees[] = {"d_forklift_fee",     "d_advanced_fee", "d_park_fee",
                                                "d_customs_fee",      "d_loading_fee",  "d_unloading_fee",
                                                "d_warehouse_in_fee", "d_other_fee"};
// The cells a saved line carries after its units, in order.
constexpr const char* kDrayageSavedCells[] = {"r_piece",        "r_weight",      "r_volume",
                                              "d_forklift_fee", "d_loading_fee", "d_warehouse_in_fee",
                                              "d_other_fee"};
constexpr const char* kDrayageSavedTailCells[] = {"d_freight",        "d_total_fee", "c_collect",
                                                  "c_collection_fee", "d_remark",    "d_other_fee_remark"};

bool DrayageGridHasColumn(CMyListCtrl& grid, const char* name)
{
    return grid.FindColumnByName(name) != nullptr;
}

} // namespace

// ---- cells and totals ----

void CRZTMSDrayageOrderDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || (list->name != kPickupList && list->name != kDeliveryList))
        return;
    for (const char* name :
         {"d_freight", "d_loading_fee", "d_unloading_fee", "d_warehouse_in_fee", "d_warehouse_in_fee_rate",
          "d_forklift_fee", "d_other_fee", "d_park_fee", "d_customs_fee", "d_advanced_fee",
          "d_advanced_fee_rate", "d_other_fee_remark"}) {
        if (CControlItem* column = list->FindItemSz(name))
            column->type = "edit";
    }
    for (const char* name : {"is_d_warehouse_in_fee", "is_d_advanced_fee"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "combo";
            column->fmt |= kFmtComboBadge;
        }
    }
    CControlItem* remark = list->FindItemSz("d_remark");
    if (remark == nullptr) {
        // The delivery grid shows the line's remark as "remark"; it is saved as d_remark.
        remark = list->FindItemSz("remark");
        if (remark != nullptr)
            remark->name = "d_remark";
    }
    if (remark != nullptr)
        remark->type = "edit";
}

void CRZTMSDrayageOrderDlg::WriteCell(int rowId, const char* column, const CString& text)
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || !DrayageGridHasColumn(*grid, column))
        return;
    // Written without a notification: a program's write is never taken for the user's edit.
    grid->SetItemTextByName(rowId, column, text, 0);
    if (CRZTable* line = grid->GetItemData(rowId))
        line->SetValue(column, text);
}

void CRZTMSDrayageOrderDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || m_inFeePass)
        return;
    const CControlItem* item = FindItemById(static_cast<int>(listId));
    if (item != nullptr && item == Goods() && Editable())
        RecalcFeeTotals();
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSDrayageOrderDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    // A chosen value in a goods cell changes no fee; the text change that follows does.
    const CControlItem* item = FindItemById(static_cast<int>(listId));
    if (item != nullptr && item == Goods())
        return;
    CRZBaseDlg::OnListCellChanged(listId, lParam);
}

void CRZTMSDrayageOrderDlg::RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column)
{
    OnGoodsCellEdited(grid, rowId, column);
}

void CRZTMSDrayageOrderDlg::OnGoodsCellEdited(CMyListCtrl* grid, int rowId, int /*column*/)
{
    if (grid == nullptr || grid != GoodsGrid() || grid->GetItemData(rowId) == nullptr)
        return;
    INT64 total = 0;
    for (const char* fee : kDrayageLineTotalFees) {
        const INT64 amount = DrayageGridHasColumn(*grid, fee)
                                 ? ParseFixedPoint(grid->GetItemTextByName(rowId, fee).str(), 2)
                                 : 0;
        INT64 sum = 0;
        if (!FixedCheckedAdd(total, amount, sum)) {
            ShowWarning(kAmountOverflowMessage);
            return;
        }
        total = sum;
    }
    // A line's total always shows cents, whatever the fee precision.
    WriteCell(rowId, "d_total_fee", CString(FixedToString(total, 2)));
}

INT64 CRZTMSDrayageOrderDlg::SumListColumn(CMyListCtrl* grid, const char* field) const
{
    if (grid == nullptr || field == nullptr)
        return 0;
    const int decimals = GetFeeDecimals();
    INT64 sum = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* line = grid->GetItemData(grid->GetRowId(pos));
        if (line == nullptr)
            continue;
        INT64 next = 0;
        if (FixedCheckedAdd(sum, ParseFixedPoint(line->GetValue(field).str(), decimals), next))
            sum = next;
    }
    return sum;
}

void CRZTMSDrayageOrderDlg::RecalcFeeTotals()
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    ++m_totalPasses;
    ++m_changeLock;
    ++m_inFeePass;
    const auto copyTotal = [&](const char* fee) {
        if (!DrayageGridHasColumn(*grid, fee))
            return;
        const CString total = grid->GetColumnTotal(fee).c_str();
        if (CControlItem* field = RunField(fee)) {
            // Only a changed text is written: each write tells the form it changed.
            if (field->GetValue() != total)
                field->SetValue(total);
        } else {
            m_record.SetValue(fee, total);
        }
    };
    if (SharedType() == "manual")
        copyTotal("d_freight");
    for (const char* fee : kDrayageColumnTotalFees)
        copyTotal(fee);
    for (const char* field : {"c_collect", "c_collection_fee"}) {
        CControlItem* item = RunField(field);
        if (item == nullptr)
            continue;
        const INT64 amount = DrayageGridHasColumn(*grid, field)
                                 ? ParseFee(grid->GetColumnTotal(field).c_str())
                                 : SumListColumn(grid, field);
        const CString text = FormatFixed(amount);
        if (item->GetValue() != text)
            item->SetValue(text);
    }
    if (CControlItem* total = RunField("total_fee"))
        CalcTax(total, m_tableName.str().c_str());
    --m_inFeePass;
    --m_changeLock;
}

CString CRZTMSDrayageOrderDlg::SharedType() const
{
    const CControlItem* shared = RunField("shared_type");
    return DrayageShareModeOf(shared != nullptr ? shared->GetValue() : CString());
}

void CRZTMSDrayageOrderDlg::EnableRunFeeFields(bool enable)
{
    if (CControlItem* freight = RunField("d_freight"))
        item_windows::Enable(*freight, enable ? TRUE : FALSE);
    for (const char* fee : kDrayageOtherRunFees) {
        if (CControlItem* item = RunField(fee))
            item_windows::Enable(*item, enable && !IsV1() ? TRUE : FALSE);
    }
}

void CRZTMSDrayageOrderDlg::ApplySharedType()
{
    if (!Editable())
        return;
    if (SharedType() == "manual") {
        // The run freight is the sum of the typed line freights.
        EnableRunFeeFields(false);
        return;
    }
    EnableRunFeeFields(true);
    ShareFreight();
}

void CRZTMSDrayageOrderDlg::ShareFreight()
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || grid->GetItemCount() == 0)
        return;
    const CControlItem* freightField = RunField("d_freight");
    const INT64 freight = freightField != nullptr ? ParseFee(freightField->GetValue()) : 0;
    std::vector<const CRZTable*> lines;
    std::vector<int> rowIds;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        rowIds.push_back(grid->GetRowId(pos));
        lines.push_back(grid->GetItemData(rowIds.back()));
    }
    const DrayageFreightCells cells = ShareDrayageFreight(SharedType(), freight, GetFeeDecimals(),
                                                          DialogEnvironment().IsFeeFillZero(), lines);
    if (!cells.shared)
        return;
    ++m_sharePasses;
    ++m_inFeePass;
    grid->BeginUpdate();
    for (size_t i = 0; i < rowIds.size(); ++i) {
        const CString text = cells.cells[i].value_or(CString());
        WriteCell(rowIds[i], "d_freight", text);
        OnGoodsCellEdited(grid, rowIds[i], 0);
    }
    grid->EndUpdate();
    --m_inFeePass;
    if (cells.overflow)
        ShowWarning(kAmountOverflowMessage);
}

// ---- removing lines ----

void CRZTMSDrayageOrderDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = GoodsGrid();
    if (m_apiPaths[kPathDelete].IsEmpty() || m_mainListName.IsEmpty() || grid == nullptr ||
        grid->GetSafeHwnd() == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    const bool saved = !line->GetValue("id").IsEmpty();
    if (saved) {
        // "No" leaves the run exactly as it was.
        if (AskYesNo(StoredRowDeleteQuestion(line->GetValue("number"))) != 1)
            return;
        line->SetValue("is_deleted", "1");
        grid->DeleteItem(rowId);
    } else {
        grid->DeleteItem(rowId);
        if (CRZTableContainer* store = FindTableContainer(m_mainListName))
            store->DetachTable(line);
        delete line;
    }
    if (!Editable())
        OnModify(0, kCmdModify);
    ShareFreight();
    if (CControlItem* goods = Goods())
        goods->SetModified(TRUE);
    RecalcFeeTotals();
    if (saved) {
        m_lineDeleteSave = 1;
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdSave);
    }
}

// ---- saving ----

void CRZTMSDrayageOrderDlg::SaveForm(int /*code*/, int id)
{
    if (RefusesRoundSave())
        return;
    CControlItem* form = FindItem(m_tableName);
    if (m_tableName.IsEmpty() || form == nullptr || !CheckRequiredFields())
        return;
    EnableItemById(id, FALSE);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* item = items->FindChild(m_tableName.str());
    if (item == nullptr) {
        EnableItemById(id, TRUE);
        return;
    }
    item->name = "item";
    CString kind = item->GetChildValue("transport_type").c_str();
    if (kind.IsEmpty())
        kind = m_record.GetValue("transport_type");
    if (kind.IsEmpty()) {
        ShowWarning("缺少运输类型！");
        // The control that asked may ask again once the kind is known.
        EnableItemById(id, TRUE);
        return;
    }
    item->SetChildValue("transport_type", kind.str());
    item->RemoveChildren(m_mainListName.str().c_str());
    // The delivery grid's rows come collected under its table name, the line table's own, as the
    // waybills they were made from: the lines saved are only the ones built below.
    item->RemoveChildren(kLineTable);
    const std::string settlement = item->GetChildValue("settlement_type");

    CMyListCtrl* grid = GoodsGrid();
    CAPPParamItem scratch;
    CAPPParamItem* node = scratch.AddArray(kLineTable);
    int seq = 1;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* line = grid->GetItemData(rowId);
        if (line == nullptr)
            continue;
        CAPPParamItem* out = node->AddObject("item");
        for (const char* key : {"id", "shipping_order_id"}) {
            if (IsPositiveIntString(line->GetValue(key).str()))
                out->AddChild(key, line->GetValue(key).str());
        }
        for (const char* field : {"unit_of_weight", "unit_of_volume", "split_type"})
            out->AddChild(field, line->GetValue(field).str());
        for (const char* cell : kDrayageSavedCells)
            AddCellParam(grid, rowId, cell, out);
        AddCellParam(grid, rowId, "damaged_fee", out);
        for (const char* cell : kDrayageSavedTailCells)
            AddCellParam(grid, rowId, cell, out);
        out->AddChild("settlementtype", settlement);
        out->AddChild("iseq", std::to_string(seq++));
    }
    if (!node->children.empty()) {
        scratch.DetachChild(node);
        item->AppendChild(node);
    }
    const bool insert = item->GetChildValue("id").empty();
    (void)PostSave(insert ? m_apiPaths[kPathInsert] : m_apiPaths[kPathUpdate], m_tableName, &request, 0);
}

void CRZTMSDrayageOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != m_tableName) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    ShowRowAsRecord(*this, *form, *row);
    if (CAPPParamItem* lines = row->FindChild(kLineTable))
        CRZBaseDlg::FillListFromReply(Goods(), lines, 0);
}

void CRZTMSDrayageOrderDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    ApplySharedType();
    QueryVehicleTypes("vehicle_type", FALSE);
    QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "drayage", "", "");
    QueryCarriers("carrier_name");
    if (theSession != nullptr && theSession->drayageType == "dispatch")
        QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
}

void CRZTMSDrayageOrderDlg::OnItemChanged(int code, int id)
{
    if (!Editable()) {
        // Outside the edit modes a pick (or the goods grid's current row) only moves the commands.
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    const CString name = item->name;
    if (name == "vehicle_source") {
        CControlItem* driver = RunField("driver_name");
        if (driver != nullptr) {
            if (GetItemValue(m_tableName.str().c_str(), "vehicle_source") == "own") {
                driver->table_descr_item_name = "name";
                driver->columns.clear();
                QueryDrivers("driver", "driver_name");
            } else {
                driver->table_descr_item_name = "driver_name";
                driver->columns = {"driver_name", "vehicle_number"};
            }
        }
        CRZBaseDlg::OnItemChanged(code, id);
    } else if (name == "shared_type") {
        ApplySharedType();
        (void)SetConfigValue("shared_type", SharedType());
    } else if (name == "settlement_type") {
        CalcShippingOrderPayment(item);
        (void)SetConfigValue("drayage_settle_type", item->GetValue());
    } else if (name == "consignee_address") {
        if (const CRZTable* entry = item_windows::GetSelectedRecord(*item)) {
            SetItemValue(m_tableName.str().c_str(), "consignee_contact", entry->GetValue("contact"));
            SetItemValue(m_tableName.str().c_str(), "consignee_phone", entry->GetValue("phone"));
        }
    } else if (name == "driver_name") {
        OnDriverSelected(item, m_editNew ? FALSE : TRUE);
    } else if (name == "oil_card_number") {
        if (item->window != nullptr) {
            if (const CRZTable* entry = item_windows::GetSelectedRecord(*item))
                FillOilCardInfo(entry);
        }
    } else {
        CRZBaseDlg::OnItemChanged(code, id);
    }
    UpdateButtons();
}
