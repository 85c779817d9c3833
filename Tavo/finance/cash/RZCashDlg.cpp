// The cash receipt editor: its form of waybill rows and receipt rows, the waybill or the receipt
// it opens on, the fee-type default of a new receipt and the receiving accounts of its combo.

#include "Tavo/finance/cash/RZCashDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/cash/RZCashAccountMgDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string_view>

namespace
{

// The distance from one row's top to the next; a control is 4 lower than this, so 28 high with a
// gap of 4 below it.
constexpr int kRowHeight = 32;

// A field's span is in quarters of the form's width: a quarter cell has a narrower caption.
constexpr int kQuarterCaption = 70;
// The caption's width is taken out of the cell, and the value gets what is left.
constexpr int kCaption = 90;

// The waybill's main data and payment split, then (after one empty row) the receipt's own fields.
const FormField kCashFields[] = {
    {.name = "number", .span = 2, .fmt = kFmtReadOnly},
    {.name = "accept_date", .span = 2, .fmt = kFmtReadOnly},
    {.name = "consignor_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "consignee_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "consignor_contact", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 2}},
    {.name = "consignee_contact", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 2}},
    {.name = "goods_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 3}},
    {.name = "piece", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 4}},
    {.name = "package_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 4}},
    {.name = "weight", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 5}},
    {.name = "volume", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 5}},
    {.name = "settlement_type", .fmt = kFmtReadOnly, .at = {.row = 6}},
    {.name = "prepay", .fmt = kFmtReadOnly, .at = {.row = 6}},
    {.name = "collect", .fmt = kFmtReadOnly, .at = {.row = 6}},
    {.name = "receipt_pay", .fmt = kFmtReadOnly, .at = {.row = 6}},
    {.name = "monthly", .fmt = kFmtReadOnly, .at = {.row = 7}},
    {.name = "owed", .fmt = kFmtReadOnly, .at = {.row = 7}},
    {.name = "card", .fmt = kFmtReadOnly, .at = {.row = 7}},
    {.name = "receipt_date", .kind = "date", .span = 2, .at = {.row = 9}},
    {.name = "making_date", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 9}},
    // The fee and the payment are picked; the account may also be typed.
    {.name = "fee_code", .kind = "combo", .span = 2, .fmt = kFmtReadOnly | kFmtCoded, .at = {.row = 10}},
    {.name = "amount", .span = 2, .at = {.row = 10}},
    {.name = "payment_type", .kind = "combo", .span = 2, .fmt = kFmtReadOnly | kFmtCoded, .at = {.row = 11}},
    {.name = "account", .kind = "combo", .span = 2, .at = {.row = 11}},
    {.name = "remark", .span = 4, .at = {.row = 12}, .length = 255},
    {.name = "op_name", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 13}, .length = 255},
};

// The employee's name for the "op_name" field, or the login's user name when the session holds no
// employee name.
CString CashUserName()
{
    const CSession& session = SessionOrDefaults();
    return session.employeeName.IsEmpty() ? session.userName : session.employeeName;
}

// Adds a field that holds an id for the form without being placed in a row. A field the form
// refuses still belongs to this function, so it is deleted here.
void AddCashHidden(CControlItem& form, const char* name, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = "id";
    field->db_type = "id";
    field->fmt |= kFmtNotPrinted;
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

} // namespace

CRZCashDlg::CRZCashDlg(CWnd* pParentWnd) : CFeeSetupEditorDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "收款信息", kTable, "/api/queryRZCash", "/api/insertRZCash",
                      "/api/updateRZCash");
    m_buttonMargin[3] = 50;
}

// Opens in one of two ways once the form stands. A new receipt asks for the waybill by "order_id",
// and the reply runs through OnQueryData and OnQueryFinished, which prepare the receipt from it.
// An existing one is reloaded by its own "id"; without a positive id nothing is loaded.
BOOL CRZCashDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // The form takes input only while a receipt is being made or modified; otherwise it just shows
    // the record.
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, m_editNew != 0 || m_editModify != 0 ? TRUE : FALSE);
    QueryAccounts();
    if (m_editNew) {
        CAPPParamItem params;
        // The waybill is asked for by its own id, which the opener hands over as "order_id". The
        // query carries the form's name as its tag, which is how the two reply handlers tell it
        // from the accounts' query.
        params.AddChild("id", m_record.GetValue("order_id").str());
        params.AddChild("rz_query_type", "fee");
        (void)SendQuery("/api/queryRZSOrder", kTable, &params, 0, 1, 1);
        if (CControlItem* fee = FindItemIn(kTable, "fee_code"); fee != nullptr && fee->window != nullptr)
            fee->window->SetFocus();
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CRZCashDlg::BuildForm()
{
    // A second call finds the form and leaves it as it is, so fields and buttons are not added
    // twice.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 800);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;
    const int inner = width - 2 * side;
    const UITableDef* table = theTableContainer.FindUITable("ui_cash_s_order");

    auto* form = NewFormItem(kTable, "table");
    // A new receipt has no id yet, so the field starts empty even if the record handed over holds
    // one.
    AddCashHidden(*form, "id", m_editNew ? CString() : m_record.GetValue("id"));
    AddCashHidden(*form, "order_id", m_record.GetValue("order_id"));
    const CString today(GetDateAfterDays(0).c_str());
    int x = side;
    int row = 0;
    for (const FormField& field : kCashFields) {
        // x goes back to the left side only when the row number changes, so the fields of one row
        // must stand together in kCashFields, from left to right. Row 8 has no fields, which makes
        // the empty row: row 9 starts at top + 288.
        if (field.at.row != row) {
            row = field.at.row;
            x = side;
        }
        const int caption = field.span == 1 ? kQuarterCaption : kCaption;
        // With a width of 800 and sides of 10, inner is 780. A span of 2 is then 390 wide, 90 for
        // the caption and 300 for the value; a span of 1 is 195, split into 70 and 125.
        const int value = inner * field.span / 4 - caption;
        CControlItem* item = PlaceFormField(*this, *form, table, field,
                                            {x, top + row * kRowHeight, caption, value, kRowHeight - 4});
        // A field that was not placed leaves no gap: x stays where it is and the next field of the
        // row moves up.
        if (item == nullptr)
            continue;
        x += caption + value;
        const std::string_view name = field.name;
        // Code and description are both read from the "account" column, so the combo works with
        // the account's name and not with its id.
        if (name == "account") {
            item->table_code_item_name = "account";
            item->table_descr_item_name = "account";
        }
        // Just a new receipt is preset with today.
        if (m_editNew && (name == "receipt_date" || name == "making_date"))
            item->value = today;
        if (name == "op_name")
            item->value = CashUserName();
    }
    AddItem(form);
    StyleFormItems(form);
    if (CControlItem* account = form->FindItemSz("account"))
        GetOrAddTableContainer(*account);
    if (HasPermission("cash_account_mg")) {
        // 96 x 22, wider when the font setting makes its caption so.
        int w = 96;
        int h = 22;
        (void)MeasureButtonText("small_button", "收款账号管理", w, h, nullptr);
        // The measured width may be smaller than 96, so the minimum is set again. The measured
        // height is not used; the button stays 22 high.
        w = std::max(w, 96);
        (void)AddButtonItem("small_button", "收款账号管理", kCmdAccountSets, width - side - w,
                            top + 13 * kRowHeight + (kRowHeight - 4 - 22) / 2, w, 22);
    }
    AddEditExitButtons(true, false);
}

// Asks for the accounts of the current department under the tag "account". OnQueryFinished passes
// over that tag, so a refresh of the combo leaves the chosen fee alone.
void CRZCashDlg::QueryAccounts()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery("/api/queryCashAccount", "account", &params, 0, 50, 1);
}

void CRZCashDlg::OnQueryData(CAPPParamItem* reply)
{
    // A new receipt takes the waybill's fields, never its id: the receipt's own stays empty.
    if (m_editNew && reply != nullptr && GetParamValue(reply, "tag") == kTable) {
        if (CAPPParamItem* items = reply->FindChild("items")) {
            for (const auto& row : items->children)
                row->RemoveChildren("id");
        }
    }
    // The base class gets the reply only now, with the ids already taken out; the order of these
    // two steps must stay.
    CFeeSetupEditorDlg::OnQueryData(reply);
}

// Presets the fee of a new receipt when its waybill has arrived. A failed query, an existing
// receipt or a reply with another tag leaves the fee as it is.
void CRZCashDlg::OnQueryFinished(int code, const char* tag)
{
    CFeeSetupEditorDlg::OnQueryFinished(code, tag);
    if (code != 0 || !m_editNew || tag == nullptr || CString(tag) != kTable)
        return;
    // The fee the waybill still owes by its settlement; a failed collection is owed.
    CString settlement = GetItemValue(kTable, "settlement_type");
    // The settlement type serves directly as the fee's code: "monthly" stays "monthly", while
    // "failed_fee" is turned into "owed".
    if (settlement == "failed_fee")
        settlement = "owed";
    if (CControlItem* fee = FindItemIn(kTable, "fee_code"))
        fee->SetValue(settlement.str());
}

int CRZCashDlg::OnCommandId(int code, int id)
{
    if (id != kCmdAccountSets)
        return CFeeSetupEditorDlg::OnCommandId(code, id);
    if (!HasPermission("cash_account_mg"))
        return 1;
    CRZCashAccountMgDlg manager(this);
    // The manager gets the next of five caption styles, 0 to 4; after 4 comes 0 again.
    manager.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(480, 500);
    manager.SetDialogSize(size.cx, size.cy);
    (void)manager.DoModal();
    // The manager lives on this stack frame, so a window it may still have is destroyed before the
    // object goes.
    if (manager.GetSafeHwnd())
        manager.DestroyWindow();
    // Accounts may have been added or deleted in the manager, so the combo's list is asked for
    // again however it was closed.
    QueryAccounts();
    return 1;
}
