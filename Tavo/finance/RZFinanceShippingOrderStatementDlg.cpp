/*
 * Shows and edits a customer statement with its waybill lines. The record and its lines arrive by
 * separate queries; the totals are computed from the loaded lines, and the tax amounts follow the
 * receivable. Saving sends the form together with a reduced list of lines, and is held back while
 * those lines are incomplete or capped. Lines are added through a picker, fees are adjusted on the
 * list itself, and events about the statement or one of its waybills trigger a reload. The flags
 * m_editNew and m_editModify decide whether a change recalculates anything.
 */
#include "Tavo/finance/RZFinanceShippingOrderStatementDlg.h"

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/finance/StatementTotals.h"
#include "Tavo/finance/WriteOffChecks.h"
#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/DialogFactory.h"
#include "Tavo/framework/ItemWindows.h"
#include "Tavo/framework/Permissions.h"
#include "Tavo/framework/SelectOrderDlg.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/schema/RZTableContainer.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Shown when a sum of the lines does not fit: the header keeps its amounts.
constexpr const char* kTotalsOverflowText = "金额过大，无法计算对账单合计！";

} // namespace

CRZFinanceShippingOrderStatementDlg::CRZFinanceShippingOrderStatementDlg(CWnd* parent) : CRZFinanceStatementDlg(parent)
{
    m_printType = "shipping_order_statement";
    m_captionText = "客户对账单";
    m_tableName = kTable;
    m_itemTable = kLines;
    m_mainListName = kLines;
    // SaveForm picks its path from this table: index 2 for a statement without an id, index 4 for
    // one that has an id.
    m_apiPaths[0] = "/api/queryRZSOrderStatement";
    m_apiPaths[2] = "/api/insertRZSOrderStatement";
    m_apiPaths[4] = "/api/updateRZSOrderStatement";
    m_apiPaths[5] = "/api/invalidRZSOrderStatement";
    m_apiPaths[9] = "/api/deleteRZSOrderStatementItem";
}

CRZFinanceShippingOrderStatementDlg::~CRZFinanceShippingOrderStatementDlg() = default;

BOOL CRZFinanceShippingOrderStatementDlg::OnInitDialog()
{
    // The state is put in the record before the form is built and the base class starts up.
    if (m_editNew)
        m_record.SetValue("statement_state", "waiting");
    BuildForm();
    CRZFinanceStatementDlg::OnInitDialog();
    if (m_editNew)
        FillBankFromDepartment();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order_statement", GetDialogId());
    CControlItem* form = FindItem(m_tableName);
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        // A saved statement opens read-only until 修改.
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
    } else {
        QueryParties();
    }
    // The line list starts disabled for new and saved statements alike.
    if (CControlItem* list = FindItem(m_itemTable))
        item_windows::Enable(*list, FALSE);
    UpdateCaption();
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

void CRZFinanceShippingOrderStatementDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "新建客户对账单";
    } else {
        m_captionText = "客户对账单";
        // The record keeps its text as UTF-8 while the caption is GBK, so the number is converted
        // before it is joined in. A statement without a number shows the plain title.
        const CString number = m_record.GetValue("number");
        if (!number.IsEmpty())
            m_captionText += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    if (GetSafeHwnd() != nullptr)
        SetWindowText(m_captionText);
}

void CRZFinanceShippingOrderStatementDlg::OnQueryFinished(int code, const char* tag)
{
    CRZFinanceStatementDlg::OnQueryFinished(code, tag);
    // Only a successful reply for the statement's own table can bring a new number; replies for
    // the lines or the customers leave the caption alone.
    if (code == 0 && tag != nullptr && m_tableName == tag)
        UpdateCaption();
}

void CRZFinanceShippingOrderStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // Without usable statement dates no customers are queried.
    if (!AddStatementDateParams(&params))
        return;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery("/api/queryStatementConsignor", "customer_name", &params, 0, 200, kFlagQuiet);
}

CString CRZFinanceShippingOrderStatementDlg::LineQueryType() const
{
    const CControlItem* list = FindItem(m_itemTable);
    // The columns present in the list decide which extra data is asked for. A list with a
    // vehicle_number column but no receipt columns gives "s_order|s_fee|s_finance|vehicle_number".
    CString type = "s_order|s_fee|s_finance";
    if (list != nullptr && FormHasTableColumns(list, "RZ_SHIPPING_ORDER_RECEIPT"))
        type += "|receipt";
    if (list != nullptr && list->FindItemSz("vehicle_number") != nullptr)
        type += "|vehicle_number";
    return type;
}

void CRZFinanceShippingOrderStatementDlg::QueryItems()
{
    // An unsaved statement has no id to query lines by, so nothing is marked as loading either.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    // The mark is set before the query leaves, since SaveForm and OnAdd rely on knowing whether
    // the lines are complete.
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", LineQueryType().str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("shipping_order_statement_id", m_record.GetValue("id").str());
    SendQuery("/api/queryRZSOrderStatementItem", m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceShippingOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    CStatementTotals totals(CWriteOffChecks::FeeDecimals());
    bool fits = true;
    // Once a line does not fit, the flag stays false and the remaining lines are no longer added.
    for (const CRZTable* line : lines->Records())
        fits = fits && totals.AddLine(*line);
    StatementToggles toggles;
    // Only the value "1" switches a toggle on; an empty or absent one counts as off.
    toggles.addIncrease = GetItemValue(m_tableName, "add_increase_fee") == "1";
    toggles.subDecrease = GetItemValue(m_tableName, "sub_decrease_fee") == "1";
    toggles.subRebate = GetItemValue(m_tableName, "sub_rebate") == "1";
    toggles.subDamage = GetItemValue(m_tableName, "sub_damage") == "1";
    StatementAmounts amounts;
    if (!fits || !totals.Finish(toggles, amounts)) {
        // The header keeps what it showed; one message until the lines add up again.
        if (!m_totalsRefused && GetSafeHwnd() != nullptr)
            ShowWarning(kTotalsOverflowText);
        m_totalsRefused = true;
        return;
    }
    // Clearing the flag lets a later overflow show its warning again.
    m_totalsRefused = false;
    for (const auto& [field, amount] : {std::pair{"receivable", amounts.receivable},
                                        std::pair{"v_receivable", amounts.writtenOff},
                                        std::pair{"c_v_receivable", amounts.pending}}) {
        // The form's layout may lack some of these fields; only those present are filled.
        if (FindItemIn(m_tableName, field) != nullptr)
            SetItemValue(m_tableName, field, FormatFixed(amount));
    }
    // The tax follows the receivable whether or not the change raised a text notification.
    if (m_editNew || m_editModify)
        UpdateTaxAmounts();
}

void CRZFinanceShippingOrderStatementDlg::FormatRecord(CAPPParamItem* row)
{
    PrepareStatementLine(row);
}

int CRZFinanceShippingOrderStatementDlg::OnAdjustFee(int /*code*/, int /*id*/)
{
    // A posted command reaches here without its button: the right is checked again.
    if (m_itemTable.IsEmpty() || ItemGrid() == nullptr || !HasPermission("rz_s_order_fee_adjust"))
        return 1;
    // The list is closed and the adjusting state ended before anything is collected, so this
    // happens even when there is nothing to send.
    if (CControlItem* list = FindItem(m_itemTable))
        item_windows::Enable(*list, FALSE);
    m_adjusting = 0;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    // A request goes out only if at least one adjustment was collected, each tied to its waybill
    // by shipping_order_id.
    if (CollectAdjustments(items, "shipping_order_id") > 0)
        PostSave("/api/adjustRZSOrderFee", m_itemTable, &params, 0);
    UpdateButtons();
    return 1;
}

bool CRZFinanceShippingOrderStatementDlg::BuildSaveRequest(CAPPParamItem& params)
{
    const CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return false;
    CAPPParamItem* items = params.AddChild("items", "");
    form->CollectParams(items, TRUE);
    // The collected node bears the table's name, so it must be found before it is renamed to
    // "item" for the request.
    CAPPParamItem* record = items->FindChild(m_tableName.str());
    if (record == nullptr)
        return false;
    record->name = "item";
    // Whatever the form collected for the lines is dropped; the loop below writes them anew with
    // four fields each.
    record->RemoveChildren(m_itemTable.str().c_str());
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    // A statement without lines sends no line list at all, not an empty one.
    if (lines != nullptr && !lines->Records().empty()) {
        CAPPParamItem* list = record->AddChild(m_itemTable.str(), "");
        int seq = 0;
        for (const CRZTable* line : lines->Records()) {
            CAPPParamItem* item = list->AddObject("item");
            // A line just added through the picker has no id of its own yet, so this goes out
            // empty for it.
            item->AddChild("id", line->GetValue("id").str());
            item->AddChild("shipping_order_id", line->GetValue("shipping_order_id").str());
            item->AddChild("ssi_type", line->GetValue("ssi_type").str());
            // The sequence follows the container's order and starts at 1: three lines are sent as
            // 1, 2 and 3.
            item->AddChild("iseq", std::to_string(++seq));
        }
    }
    return true;
}

void CRZFinanceShippingOrderStatementDlg::SaveForm(int /*code*/, int id)
{
    if (FindItem(m_tableName) == nullptr || !CheckRequiredFields())
        return;
    // A line list still arriving or cut at the cap would replace the statement's lines with part
    // of them.
    if (!AreLinesComplete() || AreLinesCapped())
        return;
    // OnAdd calls with id 0, which stands for no button to disable.
    if (id != 0)
        EnableItemById(id, FALSE);
    EnableItemById(1470, FALSE);
    CAPPParamItem params;
    if (!BuildSaveRequest(params))
        return;
    // The id in the form, not the one in m_record, decides between update and insert.
    const CString formId = GetItemValue(m_tableName, "id");
    PostSave(IsPositiveIntString(formId.str()) ? m_apiPaths[4] : m_apiPaths[2], m_tableName, &params, 0);
}

void CRZFinanceShippingOrderStatementDlg::OnAdd(int /*code*/, int /*id*/)
{
    // Adding to a saved statement ends in a save, so the same condition as in SaveForm is checked
    // before the picker opens.
    if (!AreLinesComplete() || AreLinesCapped())
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(1200, 800);
    args.width = size.cx;
    args.height = size.cy;
    args.mode = kPickerMode;
    args.SetField("customer_name", GetItemValue(m_tableName, "customer_name"));
    if (FindItemIn(m_tableName, "statement_start_date") != nullptr && FindItemIn(m_tableName, "statement_date") != nullptr) {
        args.SetField("statement_start_date", GetItemValue(m_tableName, "statement_start_date"));
        args.SetField("statement_date", GetItemValue(m_tableName, "statement_date"));
    }
    args.SetField("department_id", m_record.GetValue("department_id"));
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSSelectOrderForAddDlg", args);
    auto* picker = dynamic_cast<CSelectOrderDlg*>(dialog.get());
    // The cast gives null both for a missing dialog and for one of another class; either way
    // nothing is added.
    if (picker == nullptr)
        return;
    // The picker has to know the waybills already on the statement before it opens.
    picker->SetExistingRows(FindTableContainer(m_itemTable), "shipping_order_id", 0);
    const INT_PTR result = picker->DoModal();
    if (result != IDOK) {
        if (picker->GetSafeHwnd())
            picker->DestroyWindow();
        return;
    }
    // The pointers are copied first because DetachTable changes the container that would otherwise
    // be walked.
    std::vector<CRZTable*> chosen(picker->m_selectedRecords.Records().begin(),
                                  picker->m_selectedRecords.Records().end());
    CControlItem* list = FindItem(m_itemTable);
    CMyListCtrl* grid = ItemGrid();
    if (list != nullptr && grid != nullptr) {
        grid->BeginUpdate();
        for (CRZTable* record : chosen) {
            picker->m_selectedRecords.DetachTable(record);
            // In the picker "id" is the waybill's id, while in a statement line it is the line's
            // own. A chosen record with id 57 becomes a line with shipping_order_id 57 and no id.
            record->SetValue("shipping_order_id", record->GetValue("id"));
            record->RemoveValue("id");
            AddItemRow(list, record);
        }
        grid->EndUpdate();
        list->SetModified(TRUE);
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    // A new statement only recalculates and waits for the user to save; one that already has an id
    // is saved at once with its added lines.
    if (m_editNew)
        ComputeTotals();
    else if (!GetItemValue(m_tableName, "id").IsEmpty())
        SaveForm(0, 0);
    UpdateButtons();
}

void CRZFinanceShippingOrderStatementDlg::OnItemChanged(int code, int id)
{
    // Outside of editing a change only refreshes the buttons, so showing a record never
    // recalculates its amounts.
    if (!m_editNew && !m_editModify) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate") {
        UpdateTaxAmounts();
        // This calls CMyDialog directly and so passes over the handling in CMyOrderDlg that other
        // fields get below.
        CMyDialog::OnItemChanged(code, id);
        return;
    }
    if (item != nullptr && item->name == "customer_name") {
        if (const CRZTable* customer = item_windows::GetSelectedRecord(*item)) {
            const CString phone = customer->GetValue("phone");
            const CString mobile = customer->GetValue("mobile");
            // Phone 123 and mobile 456 give "123/456"; if only one is known it stands alone, and
            // if both are empty the field is emptied. When no customer record is selected, the
            // field keeps its text.
            CString text = phone.IsEmpty() ? mobile : phone;
            if (!phone.IsEmpty() && !mobile.IsEmpty())
                text = phone + "/" + mobile;
            SetItemValue(m_tableName, "customer_phone", text);
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZFinanceShippingOrderStatementDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // While m_changeLock is set, a changed receivable does not recalculate the tax from here;
    // ComputeTotals updates the tax itself.
    if (item != nullptr && item->name == "receivable" && (m_editNew || m_editModify) && !m_changeLock)
        UpdateTaxAmounts();
    CRZFinanceStatementDlg::OnItemModified(code, id);
}

void CRZFinanceShippingOrderStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(1024, 748);
    args.width = size.cx;
    args.height = size.cy;
    // The waybill is opened by its own id; the "id" of the row would be that of the statement
    // line.
    args.SetField("id", row->GetValue("shipping_order_id"));
    args.SetField("department_id", row->GetValue("department_id"));
    args.SetField("site_id", row->GetValue("site_id"));
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}

void CRZFinanceShippingOrderStatementDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    // An invalidated record is handled like a changed one: the reload shows its new state.
    OnRecordChanged(eventName, row);
}

void CRZFinanceShippingOrderStatementDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RefreshEventRow(eventName, row);
}

void CRZFinanceShippingOrderStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    if (row == nullptr || (FindItem(m_tableName) == nullptr && FindItem(m_itemTable) == nullptr))
        return;
    // Both ids must be positive, so a statement that was never saved ignores all events.
    const std::string statementId = m_record.GetValue("id").str();
    const std::string eventId = GetParamValue(row, "id");
    if (!IsPositiveIntString(statementId) || !IsPositiveIntString(eventId))
        return;
    // Statements and waybills number their ids apart: each event is matched against its own.
    if (eventName == "rz_shipping_order_statement") {
        if (CompareDigitStrings(statementId, eventId) == 0)
            ReloadRecord("");
        return;
    }
    if (eventName != "rz_shipping_order")
        return;
    // A waybill event matters only if one of the loaded lines refers to that waybill.
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    for (const CRZTable* line : lines->Records()) {
        if (CompareDigitStrings(line->GetValue("shipping_order_id").str(), eventId) == 0) {
            ReloadRecord("all");
            // The notification is posted, not sent, so it is handled only after this method has
            // returned. Leaving right after the first match also avoids walking on through lines
            // that the reload may replace.
            PostMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
            return;
        }
    }
}
