// The editor's record commands: a new waybill, a copy of the shown one, modifying it, and the
// removal of goods rows (sent with the next save).

#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// The branch-to-branch privilege "让改运单": another department's waybill may be modified.
constexpr UINT kShippingOrderUpdate = 0x10000000;

// Only the digits of an id, so "0012" and "12" name the same company.
std::string Digits(const CString& text)
{
    std::string digits;
    for (const char c : text.str())
        if (c >= '0' && c <= '9')
            digits += c;
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

} // namespace

void CRZTMSShippingOrderDlg::ResetRecordForCopy()
{
    CRZTable saved;
    saved.CopyFrom(m_record);
    m_record.ClearValues();
    if (const CControlItem* local = theTableContainer.FindLocalTable(kTable)) {
        for (const CControlItem* column : local->GetChildren()) {
            if (column->name.Find("is_") == 0)
                continue;
            m_record.SetValue(column->name, saved.GetValue(column->name));
        }
    }
    for (const char* field : {"number", "global_number", "shipping_order_state", "customer_number",
                              "contract_number", "po_number", "order_numbers", "id", "remark"})
        m_record.SetValue(field, CString());
    if (m_dcMode)
        m_record.SetValue("site_type", "dest");
}

void CRZTMSShippingOrderDlg::ClearGoodsList()
{
    CControlItem* list = GoodsList();
    if (list == nullptr)
        return;
    if (auto* grid = dynamic_cast<CMyListCtrl*>(list->window))
        grid->DeleteAllItems(1);
    if (CRZTableContainer* container = FindTableContainer(list->name))
        container->Clear();
}

void CRZTMSShippingOrderDlg::OnNew(int /*code*/, int /*id*/)
{
    CSession& session = WaybillSession();
    m_editNew = 1;
    m_editModify = 0;
    m_record.ClearValues();
    ResetRecordForCopy();
    SetDocumentTitle();
    const int delta = DialogEnvironment().GetAcceptDateDelta();
    m_record.SetValue("shipping_order_state", "draft");
    m_record.SetValue("op_name", session.employeeName);
    const CString department = session.departmentName;
    CString origin = GetConfigValue("fixed_origin") == "true" ? department : GetConfigValue("origin_station");
    m_record.SetValue("origin_station", origin.IsEmpty() ? department : origin);
    m_record.SetValue("accept_date", DateTimeAfterDays(delta));
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    m_record.SetValue("unit_of_piece", "piece");
    m_record.SetValue("unit_of_weight", session.unitOfWeight);
    m_record.SetValue("unit_of_volume", session.unitOfVolume);
    m_record.SetValue("accept_date_delta", CString(std::to_string(delta).c_str()));
    m_record.SetValue("accept_date", DateTimeAfterDays(delta, session.acceptDateHasTime));

    ++m_changeLock;
    ClearGoodsList();
    CControlItem* form = FindItem(kTable);
    if (form != nullptr) {
        item_windows::ClearAll(*form);
        ShowRecordInForm();
        item_windows::Enable(*form, TRUE);
    }
    AddGoodsRow(GoodsList());
    --m_changeLock;
    ResetItemStates();
    UpdateCaption();
    UpdatePrepayCombos(FieldText("settlement_type"));
    if (GetSafeHwnd())
        Invalidate(TRUE);
    LoadDestinations();
    if (CControlItem* salesman = Field("salesman");
        salesman != nullptr && salesman->type == ControlKind::Combo)
        QueryEmployeesByPosition("salesman", "salesman", false);
    if (CControlItem* payee = Field("payee"); payee != nullptr && payee->type == ControlKind::Combo)
        QueryEmployeesByPosition("", "payee", false);
    if (Field("project_name") != nullptr)
        QueryProjectUsers("project_name");
    if (IsCustomerAccount()) {
        const CString customer = session.customerName;
        FillAddressBookCombo("consignee_name", m_orderType, "consignee_name", "consignor_name", customer, 3);
        QueryCustomers("consignor_name", CString(), customer);
    } else {
        FillAddressBookCombo("consignor_name", m_orderType, "consignor_name", "", CString(), 3);
    }
    UpdateButtons();
}

void CRZTMSShippingOrderDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    CSession& session = WaybillSession();
    ResetRecordForCopy();
    const int delta = DialogEnvironment().GetAcceptDateDelta();
    for (const char* field : {"dispatch_limit", "receipt_limit", "payment_limit"})
        m_record.SetValue(field, CString());
    for (const char* field : {"need_pickup", "piece", "weight", "volume"})
        m_record.SetValue(field, "0");
    for (const char* field : {"is_rebate_paid", "recede_number", "envelope_number"})
        m_record.SetValue(field, CString());
    m_record.SetValue("urgent", "0");
    m_record.SetValue("accept_date_delta", CString(std::to_string(delta).c_str()));
    m_record.SetValue("accept_date", DateTimeAfterDays(delta, session.acceptDateHasTime));
    m_record.SetValue("is_self_insurance", "0");
    if (session.sOrderCopyNewClearConsignee) {
        for (const char* field :
             {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"})
            m_record.SetValue(field, CString());
    }
    SetDocumentTitle();
    ClearGoodsList();
    if (const CControlItem* table = theTableContainer.FindTable(kTable)) {
        for (const CControlItem* column : table->GetChildren()) {
            if (column->db_type == ValueKind::Money)
                m_record.SetValue(column->name, CString());
        }
    }
    m_editNew = 1;
    m_editModify = 0;
    ResetItemStates();
    ++m_changeLock;
    if (CControlItem* form = FindItem(kTable)) {
        item_windows::ClearAll(*form);
        ShowRecordInForm();
        item_windows::Enable(*form, TRUE);
    }
    AddGoodsRow(GoodsList());
    --m_changeLock;
    const CString consignor = m_record.GetValue("consignor_name");
    if (!consignor.IsEmpty()) {
        m_infoLookupDue = 1;
        ArmLookupTimer();
        m_pendingInfoItem = "consignor_info";
        m_pendingInfoKeyName = "consignor_name";
        m_pendingInfoKeyValue.Empty();
        m_pendingInfoKeyText = consignor;
    }
    UpdatePrepayCombos(FieldText("settlement_type"));
    LoadDestinations();
    if (GetSafeHwnd())
        Invalidate(TRUE);
    if (CControlItem* origin = Field("origin_station");
        origin && origin->window && origin->window->GetSafeHwnd())
        origin->window->SetFocus();
    UpdateCaption();
    UpdateButtons();
    if (session.useMeter)
        QueryQuotation();
}

void CRZTMSShippingOrderDlg::OnModify(int /*code*/, int /*id*/)
{
    if (ModifyWaitsForRecord())
        return;
    CSession& session = WaybillSession();
    EnableItemById(kCmdModify, FALSE);
    if (Digits(m_record.GetValue("company_id")) != Digits(DialogEnvironment().GetCompanyId()))
        return;
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    const CString department = m_record.GetValue("department_id");
    const bool transferred = m_record.GetValue("origin_order_type") == "transfer" &&
                             IsPositiveIntString(m_record.GetValue("origin_order_id").str());
    const auto enableLive = [this](const char* name) {
        if (CControlItem* item = Field(name); item != nullptr && item->window != nullptr)
            EnableItem(kTable, name, TRUE);
    };
    if (transferred) {
        for (const char* name : {"salesman", "urgent", "need_pickup", "remark", "c_vehicle"})
            EnableItem(kTable, name, TRUE);
    } else if (IsSessionDepartment(department.GetString()) ||
               session.HasDepartmentPrivilege(department, kShippingOrderUpdate)) {
        if (CControlItem* list = GoodsList()) {
            auto* grid = dynamic_cast<CMyListCtrl*>(list->window);
            if (grid != nullptr && grid->GetItemCount() == 0)
                AddGoodsRow(list);
        }
        item_windows::Enable(*form, TRUE);
        DisablePaymentItems();
        if (!FieldText("receipt_type").IsEmpty())
            EnableItem(kTable, "number_of_receipt", TRUE);
        CControlItem* settlement = Field("settlement_type");
        if (settlement != nullptr && settlement->type == ControlKind::Combo &&
            settlement->window != nullptr) {
            const CString code = settlement->GetValue();
            EnableItem(kTable, "prepay_payment_type", code.Find("prepay") >= 0 ? TRUE : FALSE);
            if (code == "multi_pay" || code == "deduction")
                EnableItem(kTable, "card", TRUE);
        }
    } else {
        for (const char* name :
             {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"})
            enableLive(name);
    }
    ResetItemStates();
    m_editNew = 0;
    m_editModify = 1;
    LockNeedPickup();
    if (GetSafeHwnd())
        SetFocus();
    UpdateButtons();
    FillOriginStationCombo();
    FillViaStationCombo();
    LoadDestinations();
    if (Field("project_name") != nullptr)
        QueryProjectUsers("project_name");
    if (CControlItem* salesman = Field("salesman");
        salesman != nullptr && salesman->type == ControlKind::Combo)
        QueryEmployeesByPosition("salesman", "salesman", false);
    if (CControlItem* payee = Field("payee"); payee != nullptr && payee->type == ControlKind::Combo)
        QueryEmployeesByPosition("", "payee", false);
    if (session.useMeter)
        QueryQuotation();
    if (IsConsigneeBlank() && FieldText("consignee_name").IsEmpty()) {
        m_infoLookupDue = 1;
        ArmLookupTimer();
        m_pendingInfoItem = "consignee_all";
        m_pendingInfoKeyValue.Empty();
        m_pendingInfoKeyText = ToUtf8(FieldText("consignor_name"));
    }
}

void CRZTMSShippingOrderDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = GoodsList();
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* row = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (row == nullptr)
        return;
    row->SetValue("is_deleted", "1");
    grid->DeleteItem(rowId);
    CRZTableContainer* container = FindTableContainer(list->name);
    if (!IsPositiveIntString(row->GetValue("id").str())) {
        // Never saved: nothing to tell the service.
        if (container != nullptr)
            container->RemoveTable(row);
    } else {
        list->SetModified(TRUE);
    }
    UpdateTotalsFromList();
    CalcTax("total_fee");
    UpdateButtons();
}
