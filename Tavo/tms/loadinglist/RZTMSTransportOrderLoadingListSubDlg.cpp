/*
 * Shows one transport order and its goods rows as a printable page and switches parts of it on and
 * off. The layout is loaded when the dialog initialises; LoadParentRecord then fills the header
 * from the borrowed order, and FillGoodsList fills the grid from the borrowed goods rows. Each
 * grid row carries its record as item data, which the fee options read back to restore cells they
 * blanked. Hiding only changes displayed text, so the order and the goods records keep their
 * values throughout.
 */
#include "Tavo/tms/loadinglist/RZTMSTransportOrderLoadingListSubDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/MoneyText.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <string>

namespace
{

constexpr const char* kHiddenFreightFields[] = {"freight", "prepay",       "receipt_pay", "collect",
                                                "monthly", "collect_card", "oil_card"};
// A shown fee: its first 30 characters without redundant zeros.
CString LoadingFeeText(const CString& value)
{
    return MoneyText(value.str(), {.places = MoneyPlaces::Trimmed}).c_str();
}

} // namespace

CRZTMSTransportOrderLoadingListSubDlg::CRZTMSTransportOrderLoadingListSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/queryRZTransportOrder";
    m_printType = kPrintType;
    m_mainListName = kGoodsList;
    m_tableName = kTable;
    m_backgroundColor = kPaletteCanvas;
    m_faceColor = kPaletteCanvas;
    m_listHeaderColor = kPaletteLoadingListHeader;
    m_scaleToWindow = 1;
}

BOOL CRZTMSTransportOrderLoadingListSubDlg::OnInitDialog()
{
    // LoadLayout adds the form, may change m_mainListName and sets the requested size, so it has
    // to come before the list is looked up below.
    LoadLayout();
    CMyDialog::OnInitDialog();
    if (CControlItem* list = FindItem(m_mainListName)) {
        if (CMyListCtrl* grid = ListGridOf(list))
            grid->SetBkColor(list->bk_color);
    }
    UpdateButtons();
    return TRUE;
}

CMyListCtrl* CRZTMSTransportOrderLoadingListSubDlg::GoodsGrid() const
{
    return m_mainListName.IsEmpty() ? nullptr : ListGridOf(FindItem(m_mainListName));
}

bool CRZTMSTransportOrderLoadingListSubDlg::IsFeeColumn(const CString& column)
{
    // Tested by name ahead of the table, so this column counts as a fee even when the fee table is
    // not registered; every other column then counts as none.
    if (column == "real_total_fee")
        return true;
    const CControlItem* fees = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE");
    return fees != nullptr && fees->FindItem(column) != nullptr;
}

void CRZTMSTransportOrderLoadingListSubDlg::SetParentRecord(const CRZTable& record)
{
    // The editor owns the order and outlives this list.
    m_transportOrder = const_cast<CRZTable*>(&record);
}

void CRZTMSTransportOrderLoadingListSubDlg::LoadParentRecord()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // The lock covers both ways of filling the form and is released before CalcTax runs. A return
    // added between the two steps would leave it raised.
    ++m_changeLock;
    if (m_transportOrder != nullptr) {
        m_showStateStamp = 1;
        // Cleared before the merge so that a value of an earlier order cannot linger where this
        // one has none.
        m_record.ClearValues();
        m_record.MergeFrom(*m_transportOrder);
        item_windows::SetValuesFromRecord(*form, &m_record);
    } else {
        form->ResetValues();
    }
    --m_changeLock;
    // The total is recalculated only when total_fee sits directly on the form and has children of
    // its own.
    if (CControlItem* total = form->FindItemSz("total_fee");
        total != nullptr && total->parent == form && !total->GetChildren().empty())
        CalcTax(total, m_tableName.str().c_str());
    Invalidate(TRUE);
}

void CRZTMSTransportOrderLoadingListSubDlg::FillGoodsList()
{
    // Without a grid nothing below runs, so the order count and the destination stay as they were
    // too.
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    CControlItem* list = FindItem(m_mainListName);
    grid->DeleteAllItems();
    if (m_goods != nullptr) {
        // With the option off, an order bound and another transport type, rows whose
        // is_truck_delivery is "1" are left out. Five goods rows with two such ones then give
        // three lines, and number_of_order shows 3.
        const bool everyRow = m_printTruckDelivery || m_transportOrder == nullptr ||
                              m_transportOrder->GetValue("transport_type") == "throuth";
        grid->BeginUpdate();
        for (CRZTable* record : m_goods->Records()) {
            if (record == nullptr || (!everyRow && record->GetValue("is_truck_delivery") == "1"))
                continue;
            // The current item count is the insert position, so rows keep the order of the goods
            // container. A row id of 0 means no row was made, and there is nothing to attach the
            // record to.
            const int rowId = item_windows::InsertListRow(*list, record, grid->GetItemCount());
            if (rowId == 0)
                continue;
            (void)grid->SetItemData(rowId, record);
            FormatRow(grid, rowId, record);
            // Fees are blanked after the row has been filled, unless they are printed for all
            // waybills or this row is ticked in select mode. The collect cell keeps its text.
            if (!m_printWaybillFees && !(m_selectWaybillFees && grid->GetCheck(rowId, 0)))
                ShowRowFees(grid, rowId, false, false);
        }
        grid->EndUpdate();
    }
    if (CControlItem* count = FindItem("number_of_order")) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", grid->GetItemCount());
        count->SetValue(text);
    }
    CControlItem* form = FindItem(m_tableName);
    if (form != nullptr && m_goods != nullptr && !m_goods->Records().empty()) {
        // Comes from the first bound goods row, even when the filter above left that row out, and
        // replaces what LoadParentRecord put in the field.
        if (CControlItem* dest = form->FindItemSz("dest_station_name");
            dest != nullptr && dest->parent == form)
            dest->SetValue(m_goods->Records().front()->GetValue("dest_station_name"));
    }
}

// Rewrites the fee cells from the record held as the row's item data, so FillGoodsList must have
// attached it first; a row without a record gets blanks even when shown is true.
void CRZTMSTransportOrderLoadingListSubDlg::ShowRowFees(CMyListCtrl* grid, int rowId, bool shown,
                                                        bool withCollect)
{
    const CRZTable* record = grid->GetItemData(rowId);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr || column->m_item == nullptr)
            continue;
        const CString& name = column->m_item->name;
        if (!IsFeeColumn(name) || (!withCollect && name == "collect"))
            continue;
        const CString text = shown && record != nullptr ? LoadingFeeText(record->GetValue(name)) : CString();
        (void)grid->SetItemTextByName(rowId, name.str().c_str(), text);
    }
}

// Switching on refills every cell of each row from its record, while switching off blanks only the
// fee cells other than collect. The flag is stored before the grid is checked, so a later
// FillGoodsList follows it even if no grid exists yet.
void CRZTMSTransportOrderLoadingListSubDlg::SetPrintWaybillFees(bool on)
{
    m_printWaybillFees = on;
    CMyListCtrl* grid = GoodsGrid();
    CControlItem* list = FindItem(m_mainListName);
    if (grid == nullptr || list == nullptr)
        return;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (on)
            item_windows::FillRowCells(*list, grid, rowId, grid->GetItemData(rowId), TRUE);
        else
            ShowRowFees(grid, rowId, false, false);
    }
    grid->Invalidate(TRUE);
}

// Both directions leave every row unticked. Switching on hides the fees until a row is ticked,
// even if all waybill fees were being printed; switching off returns to what m_printWaybillFees
// says.
void CRZTMSTransportOrderLoadingListSubDlg::SetSelectWaybillFees(bool on)
{
    m_selectWaybillFees = on;
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (on) {
            grid->SetItemCheckBox(rowId, 0, 1);
            grid->SetCheck(rowId, 0, 0, 0);
            ShowRowFees(grid, rowId, false, false);
        } else {
            // The tick is cleared while the check box still exists, the reverse of the order used
            // when switching on.
            grid->SetCheck(rowId, 0, 0, 0);
            grid->SetItemCheckBox(rowId, 0, 0);
            ShowRowFees(grid, rowId, m_printWaybillFees, false);
        }
    }
    grid->EndUpdate();
    grid->Invalidate(TRUE);
}

void CRZTMSTransportOrderLoadingListSubDlg::SetPrintTruckDelivery(bool on)
{
    m_printTruckDelivery = on;
    // The option decides which rows are inserted, so the list has to be rebuilt rather than
    // repainted.
    FillGoodsList();
}

void CRZTMSTransportOrderLoadingListSubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CMyDialog::OnListCellClicked(listId, lParam);
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    // Only column 0 of the goods list, which holds the check box, changes the fees.
    if (grid == nullptr || list->name != m_mainListName || GridParamColumn(lParam) != 0)
        return;
    const int rowId = GridParamRowId(lParam);
    // Here collect follows the tick as well, so unticking a row also blanks that cell, unlike the
    // option switches.
    ShowRowFees(grid, rowId, grid->GetCheck(rowId, 0) != 0, true);
    grid->Invalidate(TRUE);
}

// Writes to the form's fields only; the values come back from the order when hide is false.
// Without an order nothing changes, since there would be nothing to restore from.
void CRZTMSTransportOrderLoadingListSubDlg::HideFreightFields(bool hide)
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr || m_transportOrder == nullptr)
        return;
    for (const char* name : kHiddenFreightFields) {
        CControlItem* field = form->FindItemSz(name);
        if (field == nullptr || field->parent != form)
            continue;
        field->SetValue(hide ? CString() : m_transportOrder->GetValue(name));
    }
    Invalidate(TRUE);
}

void CRZTMSTransportOrderLoadingListSubDlg::CopyRecordForPrint()
{
    if (m_transportOrder == nullptr)
        return;
    m_record.ClearValues();
    m_record.CopyFrom(*m_transportOrder);
}

void CRZTMSTransportOrderLoadingListSubDlg::AddExportParams(CAPPParamItem* request)
{
    if (request == nullptr)
        return;
    request->SetChildValue("rz_bill_type", "bill_list");
    // The bill type is sent in any case, the id only when an order is bound.
    if (m_transportOrder != nullptr)
        request->SetChildValue("id", m_transportOrder->GetValue("id").str());
}

void CRZTMSTransportOrderLoadingListSubDlg::SetTitle()
{
    const CSession& session = SessionOrDefaults();
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    // The department name is UTF-8, so the literal is converted before the two are joined;
    // otherwise one title would mix two encodings.
    SetItemValue(m_tableName.GetString(), "title",
                 department + CString(platform::GbkToUtf8String("货物清单").c_str()));
}
