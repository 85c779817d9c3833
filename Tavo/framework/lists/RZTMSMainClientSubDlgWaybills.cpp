// Waybill operations of the transport pages: customer self-pickup one by one or in a batch, and
// the modal dialogs opened for a row or a new record (differences, expenses, customer orders,
// T-order fees and tasks, tracking).

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

// Ticked rows decide the path: with none ticked, the current row opens its own pickup dialog; with
// at least one ticked, one remark is asked for and a single save request carries the whole batch.
// The mode counts only on the first path, where 1 opens the dialog on a new record.
void CRZTMSMainClientSubDlg::CustomerPickup(int mode)
{
    CControlItem* list = MainListWithGrid();
    if (!list)
        return;
    CMyListCtrl* grid = GridOfList(list);
    if (grid->GetCheckedCount() < 1) {
        const CRZTable* row = GetCurrentRecord(list);
        if (!row)
            return;
        // On the receipt page the row's own id is that of the receipt, so the waybill's id is
        // taken from shipping_order_id when that holds a positive number. A receipt row with id 7
        // and shipping_order_id 120 opens the dialog on 120; with 0 there, the id stays 7.
        CString waybillId = row->GetValue("id");
        if (m_tableName == "RZ_SHIPPING_ORDER_RECEIPT" &&
            IsPositiveIntString(row->GetValue("shipping_order_id").str()))
            waybillId = row->GetValue("shipping_order_id");
        DialogOpenArgs args = DialogArgs(800, 600, false);
        args.newRecord = mode == 1;
        args.SetField("id", waybillId);
        // The row is asked for again only when the dialog ends with 1; after any other result the
        // list stays as it is.
        if (OpenDialogModal("CRZTMSCustomerPickupDlg", args) == 1)
            RefreshPickedUpRow(waybillId);
        return;
    }
    // The remark is asked once, before the ticked rows are looked at, and goes with every record
    // sent. Leaving the prompt with anything but 1 sends nothing, while an empty remark is
    // accepted and simply left out of the items.
    CInputNameDlg prompt(this);
    prompt.SetDialogSize(400, 320);
    prompt.m_captionText = "批量自提";
    prompt.m_label = "签收备注";
    prompt.m_lengthLimit = 128;
    if (prompt.DoModal() != 1)
        return;
    // Typed text goes out as UTF-8.
    const std::string remark = GbkToUtf8String(prompt.m_value);
    CAPPParamItem params;
    // This node lives inside params, and the loop below hangs one item on it per accepted row.
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        // A row that is no longer waiting, or has no usable id, is passed over without a message
        // and the others still go. With five rows ticked and two of them waiting, two items are
        // sent.
        if (record.GetValue(m_stateField) != "waiting" || !IsPositiveIntString(id.str()))
            return;
        // The record's own id, the one just tested: the grid's row ids name no waybill.
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", id.str());
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        if (!remark.empty())
            item->AddChild("remark", remark);
    });
    // When every row was passed over there is nothing to save, so no request is made. The form of
    // the page picks which of the two services takes the batch.
    if (!items->children.empty())
        PostSave(m_dcMode ? "/api/takeDCSOrder" : "/api/takeRZSOrder", m_mainListName, &params, 0);
}

// Repeats the page's main query narrowed to one waybill and under the main list's name, so the
// answer is addressed to that list.
void CRZTMSMainClientSubDlg::RefreshPickedUpRow(const CString& waybillId)
{
    CAPPParamItem params;
    params.AddChild("id", waybillId.str());
    AddQueryType(&params);
    (void)CollectQueryParams(&params);
    // Set after the query bar's conditions were collected, so that the current department is the
    // value that stands in the request.
    params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendLookupQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, 1);
}

void CRZTMSMainClientSubDlg::EditDifference(int mode)
{
    DialogOpenArgs args = DialogArgs(500, 600, false);
    const CRZTable* row = CurrentRow();
    if (mode == 1) {
        args.newRecord = true;
        // A new difference started from the waybill page belongs to the current waybill and cannot
        // be opened without one. On other pages a new difference opens without a row and with no
        // waybill filled in.
        if (m_tableName == "RZ_SHIPPING_ORDER") {
            if (!row)
                return;
            args.SetField("shipping_order_id", row->GetValue("id"));
        }
    } else {
        if (!row)
            return;
        if (m_tableName == "RZ_DIFFERENCE")
            args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZTMSDifferenceInfoDlg", args);
}

void CRZTMSMainClientSubDlg::EditWaybillExpense(int mode)
{
    const CRZTable* row = CurrentRow();
    // The check stands here because ShowWaybillExpenseDlg passes on whatever id it is given.
    if (!row || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    ShowWaybillExpenseDlg(mode, row->GetValue("id"));
}

// The meaning of id follows the mode: with 1 it names the waybill that gets a new expense,
// otherwise the expense to open. An id of 42 is thus sent as shipping_order_id in the first case
// and as id in the second.
void CRZTMSMainClientSubDlg::ShowWaybillExpenseDlg(int mode, const CString& id)
{
    DialogOpenArgs args = DialogArgs(600, 500, true);
    if (mode == 1) {
        args.newRecord = true;
        args.SetField("shipping_order_id", id);
    } else {
        args.SetField("id", id);
    }
    (void)OpenDialogModal("CRZTMSShippingOrderExpenseDlg", args);
}

void CRZTMSMainClientSubDlg::EditCustomerOrder(int mode)
{
    // Without a main list the command does nothing, even for a new order.
    if (!m_mainListName.IsEmpty())
        OpenRecordDialog("CRZTMSOrderDlg", 1100, 820, mode);
}

// With mode 1 the current row is the order the new expense is filed under, so its id goes out as
// order_id; in other modes the same row's id is taken as the record to open.
void CRZTMSMainClientSubDlg::EditCustomerOrderExpense(int mode)
{
    OpenRecordDialog("CRZTMSOrderExpensesDlg", 800, 600, mode, "order_id");
}

void CRZTMSMainClientSubDlg::EditTOrderExpense(int mode)
{
    OpenRecordDialog("CRZTMSTOrderExpenseDlg", 800, 660, mode, "order_id");
}

void CRZTMSMainClientSubDlg::EditTOrderIncome(int /*mode*/)
{
    const CRZTable* row = CurrentRow();
    if (!row || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    // The income is the order's own row: the editor loads it by the order's id and shows it
    // until 修改, as it has nothing to insert.
    DialogOpenArgs args = DialogArgs(800, 600, true);
    args.SetField("id", row->GetValue("id"));
    args.newRecord = false;
    (void)OpenDialogModal("CRZTMSTOrderIncomeDlg", args);
}

void CRZTMSMainClientSubDlg::EditTOrderTask(int mode)
{
    OpenRecordDialog("CRZTMSTOrderTaskDlg", 1200, 740, mode);
}

// Shared opener for the row dialogs. Mode 1 opens a new record: with a parentField the current
// row's id is put under that name and a row is required, while a null parentField needs no row.
// Any other mode opens the current row's record by id. With row 15 and parentField order_id, mode
// 1 sends order_id 15 and mode 2 sends id 15.
void CRZTMSMainClientSubDlg::OpenRecordDialog(const char* className, int width, int height, int mode,
                                              const char* parentField)
{
    const CRZTable* row = CurrentRow();
    // No current row gives an empty id, so a missing row and a row without a saved record fall to
    // the same test.
    const CString id = row ? row->GetValue("id") : CString();
    const bool rowHasRecord = IsPositiveIntString(id.str());
    DialogOpenArgs args = DialogArgs(width, height, true);
    if (mode == 1) {
        if (parentField != nullptr) {
            if (!rowHasRecord)
                return;
            args.SetField(parentField, id);
        }
        args.newRecord = true;
    } else {
        if (!rowHasRecord)
            return;
        args.SetField("id", id);
    }
    (void)OpenDialogModal(className, args);
}

void CRZTMSMainClientSubDlg::ShowTransportTracking()
{
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    DialogOpenArgs args = DialogArgs(1400, 900, true);
    // The tracking dialog is given the same row id under both names.
    args.SetField("order_id", row->GetValue("id"));
    args.SetField("id", row->GetValue("id"));
    args.SetField("order_type", "transport");
    (void)OpenDialogModal("CTrackTransportDlg", args);
}

void CRZTMSMainClientSubDlg::ShowTrackRecords(const char* orderType)
{
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    DialogOpenArgs args = DialogArgs(1200, 720, true);
    // A null type is turned into an empty field, so no null pointer reaches SetField.
    args.SetField("order_type", orderType ? orderType : "");
    args.SetField("order_id", row->GetValue("id"));
    (void)OpenDialogModal("CTransportTrackInfoDlg", args);
}

void CRZTMSMainClientSubDlg::ShowPageTrackRecords()
{
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    static constexpr struct {
        const char* table;
        const char* orderType;
    } kTrackedTables[] = {{"RZ_TRANSFER_ORDER", "transfer"},
                          {"RZ_TRANSPORT_ORDER", "transport"},
                          {"RZ_TRANSPORT", "ts"},
                          {"RZ_T_ORDER_TASK", "task"}};
    DialogOpenArgs args = DialogArgs(1200, 740, true);
    // The page's table decides the type sent along with the row's id: a page on RZ_TRANSPORT sends
    // ts, one on RZ_T_ORDER_TASK sends task. The table names differ, so at most one entry applies.
    for (const auto& tracked : kTrackedTables) {
        if (m_tableName == tracked.table) {
            args.SetField("order_type", tracked.orderType);
            args.SetField("order_id", row->GetValue("id"));
        }
    }
    (void)OpenDialogModal("CTransportTrackInfoDlg", args);
}
