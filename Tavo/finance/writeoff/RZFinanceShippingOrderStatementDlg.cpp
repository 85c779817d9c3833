/*
 * Carries a customer statement from opening to saving. OnInitDialog builds the form, runs the base
 * set-up and then either locks a saved statement or asks for the customers of an unsaved one.
 * QueryItems fetches the lines, and ComputeTotals turns them into the header amounts and the tax.
 * The field handlers depend on m_editNew and m_editModify, so amounts and phone follow a change
 * only during editing. Change and invalidation events both end in RefreshEventRow, and lines are
 * tied to their documents by shipping_order_id.
 */
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>

CRZFinanceShippingOrderStatementDlg::CRZFinanceShippingOrderStatementDlg(CWnd* parent)
    : CRZFinanceStatementDlg(parent)
{
    SetUpListDialog(*this, "客户对账单", kTable, kLines, "/api/queryRZSOrderStatement",
                    "/api/deleteRZSOrderStatementItem");
    m_printType = "shipping_order_statement";
    m_itemTable = kLines;
    m_apiPaths[kPathInsert] = "/api/insertRZSOrderStatement";
    m_apiPaths[kPathUpdate] = "/api/updateRZSOrderStatement";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrderStatement";
}

CRZFinanceShippingOrderStatementDlg::~CRZFinanceShippingOrderStatementDlg() = default;

BOOL CRZFinanceShippingOrderStatementDlg::OnInitDialog()
{
    // The state enters the record before the form is built and the base set-up runs, so both
    // already find it there.
    if (m_editNew)
        m_record.SetValue("statement_state", "waiting");
    // The form must exist before the base set-up and before FillBankFromDepartment, which writes
    // into its fields.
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
    // The grid starts disabled for new and saved statements alike; OnAdjustFee disables it again
    // when adjustments are handed in.
    if (CControlItem* list = FindItem(m_itemTable))
        item_windows::Enable(*list, FALSE);
    UpdateCaption();
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

void CRZFinanceShippingOrderStatementDlg::UpdateCaption()
{
    UpdateStatementCaption("客户对账单");
}

void CRZFinanceShippingOrderStatementDlg::OnQueryFinished(int code, const char* tag)
{
    CRZFinanceStatementDlg::OnQueryFinished(code, tag);
    // Only a successful answer for the header table refreshes the caption. The null test has to
    // come before the comparison, which reads the tag as a string.
    if (code == 0 && tag != nullptr && m_tableName == tag)
        UpdateCaption();
}

void CRZFinanceShippingOrderStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // Without usable period dates no request goes out, and the customer combo keeps the choices it
    // has.
    if (!AddStatementDateParams(&params))
        return;
    // The customers are asked for with the session's current department, whereas QueryItems sends
    // the department stored in the statement.
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery("/api/queryStatementConsignor", "customer_name", &params, 0, 200, kFlagQuiet);
}

CString CRZFinanceShippingOrderStatementDlg::LineQueryType() const
{
    // The type grows with the columns the grid shows. A grid with receipt columns and a vehicle
    // number gives "s_order|s_fee|s_finance|receipt|vehicle_number"; without a list only the first
    // three parts are sent.
    const CControlItem* list = FindItem(m_itemTable);
    CString type = "s_order|s_fee|s_finance";
    if (list != nullptr && FormHasTableColumns(list, "RZ_SHIPPING_ORDER_RECEIPT"))
        type += "|receipt";
    if (list != nullptr && list->FindItemSz("vehicle_number") != nullptr)
        type += "|vehicle_number";
    return type;
}

void CRZFinanceShippingOrderStatementDlg::QueryItems()
{
    // A statement without a positive id has not been saved and has no lines to ask for.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", LineQueryType().str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("shipping_order_statement_id", m_record.GetValue("id").str());
    SendQuery("/api/queryRZSOrderStatementItem", m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

// Adds up the loaded lines, applies the four toggles and writes the three results to the header.
// Nothing is written unless both the adding and the finishing succeed, so the header never shows a
// partial sum.
void CRZFinanceShippingOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    CStatementTotals totals(CWriteOffChecks::FeeDecimals());
    bool fits = true;
    // After the first line that does not fit, the && skips AddLine for the rest. The sum is then
    // incomplete, which is why the test below looks at fits before it calls Finish.
    for (const CRZTable* line : lines->Records())
        fits = fits && totals.AddLine(*line);
    StatementToggles toggles;
    toggles.addIncrease = GetItemValue(m_tableName, "add_increase_fee") == "1";
    toggles.subDecrease = GetItemValue(m_tableName, "sub_decrease_fee") == "1";
    toggles.subRebate = GetItemValue(m_tableName, "sub_rebate") == "1";
    toggles.subDamage = GetItemValue(m_tableName, "sub_damage") == "1";
    StatementAmounts amounts;
    if (!fits || !totals.Finish(toggles, amounts)) {
        // The header keeps what it showed; one message until the lines add up again.
        if (!m_totalsRefused && GetSafeHwnd() != nullptr)
            ShowWarning(kStatementTotalsOverflowText);
        m_totalsRefused = true;
        return;
    }
    // A successful run clears the mark, so a later overflow is reported again.
    m_totalsRefused = false;
    for (const auto& [field, amount] :
         {std::pair{"receivable", amounts.receivable}, std::pair{"v_receivable", amounts.writtenOff},
          std::pair{"c_v_receivable", amounts.pending}}) {
        // A layout may lack some of these fields, and only those present are written.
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
    if (CControlItem* list = FindItem(m_itemTable))
        item_windows::Enable(*list, FALSE);
    m_adjusting = 0;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    // The request is sent only if at least one adjustment was collected. The grid stays disabled
    // and the buttons are refreshed in either case.
    if (CollectAdjustments(items, "shipping_order_id") > 0)
        PostSave("/api/adjustRZSOrderFee", m_itemTable, &params, 0);
    UpdateButtons();
    return 1;
}

void CRZFinanceShippingOrderStatementDlg::SaveForm(int /*code*/, int id)
{
    SaveStatement(id, "shipping_order_id");
}

void CRZFinanceShippingOrderStatementDlg::OnAdd(int /*code*/, int /*id*/)
{
    AddPickedDocuments(kCmdPickWaybills, "shipping_order_id");
}

void CRZFinanceShippingOrderStatementDlg::OnItemChanged(int code, int id)
{
    // Outside editing a changed field only affects which buttons apply, so neither the tax nor the
    // phone is touched.
    if (!m_editNew && !m_editModify) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate") {
        UpdateTaxAmounts();
        // This call and the one at the end name base classes above CRZFinanceStatementDlg, so an
        // OnItemChanged of that class is not run from here.
        CMyDialog::OnItemChanged(code, id);
        return;
    }
    if (item != nullptr && item->name == "customer_name") {
        if (const CRZTable* customer = item_windows::GetSelectedRecord(*item)) {
            // Both numbers are joined as "phone/mobile", and a single one is used alone. If the
            // picked customer has neither, the phone field is emptied; with no record selected it
            // is left alone.
            const CString phone = customer->GetValue("phone");
            const CString mobile = customer->GetValue("mobile");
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
    // A receivable modified while m_changeLock is set does not recompute the tax here.
    // ComputeTotals therefore calls UpdateTaxAmounts itself after writing the amounts.
    if (item != nullptr && item->name == "receivable" && (m_editNew || m_editModify) && !m_changeLock)
        UpdateTaxAmounts();
    CRZFinanceStatementDlg::OnItemModified(code, id);
}

void CRZFinanceShippingOrderStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1024, 748);
    args.SetField("id", row->GetValue("shipping_order_id"));
    args.SetField("department_id", row->GetValue("department_id"));
    args.SetField("site_id", row->GetValue("site_id"));
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}

void CRZFinanceShippingOrderStatementDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZFinanceShippingOrderStatementDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RefreshEventRow(eventName, row);
}

void CRZFinanceShippingOrderStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    // The two table names must match the events subscribed to in OnInitDialog: the first stands
    // for the statement itself, the second for the documents on its lines, found by
    // shipping_order_id.
    RefreshOnEvent(eventName, row, "rz_shipping_order_statement", "rz_shipping_order", "shipping_order_id");
}
