// The T-order dialog's commands: stepping through the list that opened it, unlocking an order
// for modification by whose it is, the quotation display, and the side dialogs of the form
// (expenses, order numbers, consignor notes, shipment history, through and transfer documents).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/waybills/ConsignmentHistory.h"
#include "Tavo/tms/waybills/ConsignorRemarkDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

// Commands of the form that are the dialog's own.

// The chosen settlement is paid in advance; none chosen is not.
bool SettlementIsPrepaid(const CControlItem& settlement)
{
    auto* box = dynamic_cast<CMyComboBox*>(settlement.window);
    const int selected = box != nullptr ? box->GetCurSel() : -1;
    const char* code = selected >= 0 ? box->GetItemCode(selected) : nullptr;
    return code != nullptr && CString(code).Find("prepay") >= 0;
}

} // namespace

int CRZTMSTOrderDlg::OnCommandId(int code, int id)
{
    const CString recordId = m_record.GetValue("id");
    const bool saved = IsPositiveIntString(recordId.str());
    switch (id) {
    case kCmdNextRecord:
        StepToRecord(m_browsePosition + 1);
        return 1;
    case kCmdPreviousRecord:
        // Below the second row there is no previous one: the offset never goes negative.
        if (m_browsePosition >= 2)
            StepToRecord(m_browsePosition - 1);
        return 1;
    case kCmdExpenseList:
        if (saved)
            OpenExpenseList(recordId);
        return 1;
    case kCmdShowQuotation:
        ToggleQuotationDisplay(id);
        return 1;
    case kCmdAddGoods:
        AddGoods();
        return 1;
    case kCmdDeleteRow:
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdSaveAndPrint: {
        const CControlItem* form = FindItem(kTable);
        if (m_editNew || (form != nullptr && form->modified_count > 0)) {
            m_printAfterSave = true;
            SaveForm(code, id);
            // A save the checks refused never replies: nothing is left waiting to print.
            if (!m_saveInFlight)
                m_printAfterSave = false;
        } else {
            PrintAfterSave();
        }
        return 1;
    }
    case kCmdDirectTransport:
    case kCmdTransfer: {
        auto* page = dynamic_cast<CRZTMSMainClientSubDlg*>(m_openerPage);
        if (page == nullptr || !saved)
            return 1;
        if (id == kCmdDirectTransport)
            page->OpenThroughDocument(recordId);
        else
            page->OpenTransferDocument(recordId);
        return 1;
    }
    case kCmdOrderNumbers:
        EditOrderNumbers();
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdPrint:
        PrintCurrent();
        return 1;
    case kCmdModify:
        OnModify(code, id);
        return 1;
    case kCmdConsignorHistory:
        ShowShipmentHistory(TOrderUi() != "t6");
        return 1;
    case kCmdConsigneeHistory:
        ShowShipmentHistory(false);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSTOrderDlg::StepToRecord(int position)
{
    // The next order is shown as any stored order is: read-only until 修改, with its own lines.
    ++m_changeLock;
    ResetItemStates();
    ClearGoodsList();
    if (CControlItem* form = FindItem(kTable)) {
        form->ClearModified();
        item_windows::Enable(*form, FALSE);
    }
    --m_changeLock;
    m_editNew = 0;
    m_editModify = 0;
    m_browsePosition = position;
    // The kept parameters stay as the list sent them: each step asks with a copy, its query
    // words and row replaced rather than added again.
    CAPPParamItem params;
    params.CopyFrom(&m_browseParams);
    for (const char* name : {"rz_query_type", "offset", "rows"})
        params.RemoveChildren(name);
    params.AddChild("rz_query_type", "fee|track|goods");
    m_recordReplyDue = true;
    (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, position - 1, 1, 1);
    UpdateButtons();
}

void CRZTMSTOrderDlg::OpenExpenseList(const CString& orderId)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1020, 600);
    args.SetField("order_id", orderId);
    (void)OpenDialogModal(kExpenseListDialog, args);
}

void CRZTMSTOrderDlg::ToggleQuotationDisplay(int commandId)
{
    CControlItem* button = FindItemById(commandId);
    if (button == nullptr)
        return;
    if (GetConfigValue(button->name) == "true") {
        button->displayname = "显示报价";
        (void)SetConfigValue("show_quotation", "false");
    } else {
        button->displayname = "隐藏报价";
        (void)SetConfigValue("show_quotation", "true");
    }
    if (button->window != nullptr && button->window->GetSafeHwnd()) {
        button->window->SetWindowText(button->displayname);
        button->window->Invalidate();
    }
}

void CRZTMSTOrderDlg::EditOrderNumbers()
{
    if (Field("order_numbers") == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 360, 500);
    args.SetField("order_numbers", FieldText("order_numbers"));
    CRZTable result;
    if (OpenDialogModal("CRZOrderNumberInfoDlg", args, &result) != IDOK)
        return;
    // The form may have gone on while the box was open: the field is found again.
    if (CControlItem* numbers = Field("order_numbers"))
        numbers->SetValue(result.GetValue("order_numbers"));
}

void CRZTMSTOrderDlg::OnF1(int /*code*/, int /*key*/)
{
    OpenConsignorRemark(*this, FieldText("consignor_name"), FieldText("department_id"));
}

void CRZTMSTOrderDlg::ShowShipmentHistory(bool consignorOnly)
{
    OpenConsignmentHistory(
        *this, [this](const char* name) { return FieldText(name); }, kTable,
        m_record.GetValue("department_id"), consignorOnly);
}

void CRZTMSTOrderDlg::OnModify(int /*code*/, int /*id*/)
{
    if (ModifyWaitsForRecord())
        return;
    EnableItemById(kCmdModify, FALSE);
    // Only the company's own orders are modified here.
    if (CompareDigitStrings(m_record.GetValue("company_id").str(),
                            DialogEnvironment().GetCompanyId().str()) != 0)
        return;
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    const auto enableField = [this](const char* name) {
        if (CControlItem* field = Field(name); field != nullptr && field->window != nullptr)
            EnableItem(kTable, name, TRUE);
    };
    const bool handedOver = m_record.GetValue("origin_order_type") == "transfer" &&
                            IsPositiveIntString(m_record.GetValue("origin_order_id").str());
    if (handedOver) {
        // An order another branch handed over keeps its parties and goods.
        for (const char* name : {"salesman", "urgent", "need_pickup"})
            enableField(name);
    } else {
        if (m_record.GetValue("department_id") != DialogEnvironment().GetLoginDepartmentId()) {
            // Another department's order: only where it goes may be corrected.
            for (const char* name : {"consignee_name", "consignee_contact", "consignee_address"})
                enableField(name);
        } else {
            item_windows::Enable(*form, TRUE);
            EnableGoodsListForModify();
            EnableItem(kTable, "number_of_receipt", FieldText("receipt_type").IsEmpty() ? FALSE : TRUE);
            if (const CControlItem* settlement = Field("settlement_type");
                settlement != nullptr && settlement->type == ControlKind::Combo)
                EnableItem(kTable, "prepay_payment_type", SettlementIsPrepaid(*settlement) ? TRUE : FALSE);
        }
        const CString consignor = FieldText("consignor_name");
        if (!consignor.IsEmpty()) {
            m_infoLookupDue = 1;
            ArmLookupTimer();
            m_pendingInfoItem = "consignor_info";
            m_pendingInfoKeyName = "consignor_name";
            m_pendingInfoKeyValue.Empty();
            m_pendingInfoKeyText = consignor;
        }
    }
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    LockNeedPickup();
    if (GetSafeHwnd())
        SetFocus();
    UpdateButtons();
    QueryEmployeesByPosition("salesman", "salesman", false);
    (void)QueryQuotation();
    if (const CControlItem* customer = Field("customer_name");
        customer != nullptr && customer->type == ControlKind::Combo)
        QueryCustomers("customer_name", CString(), CString());
}

void CRZTMSTOrderDlg::EnableGoodsListForModify()
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    const CString type = FieldText("order_type");
    if (type == "transport") {
        if (grid->GetItemCount() == 0)
            AddGoodsRow(list);
        return;
    }
    const CString warehouseLeg = m_record.GetValue("w_state");
    const bool open = (type == "purchase" || type == "sales") && warehouseLeg != "et" && warehouseLeg != "ot";
    item_windows::Enable(*list, open ? TRUE : FALSE);
}

void CRZTMSTOrderDlg::LockNeedPickup()
{
    if (Field("need_pickup") == nullptr)
        return;
    const CString state = m_record.GetValue("tos");
    if (state == "waiting_pickup")
        return;
    const CControlItem* batches = Field("batch_count");
    const bool free =
        batches != nullptr && std::atoi(FieldText("batch_count").str().c_str()) <= 0 && state != "pickup";
    if (!free)
        EnableItem(kTable, "need_pickup", FALSE);
}
