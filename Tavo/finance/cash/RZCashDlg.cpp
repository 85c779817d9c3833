// The cash receipt editor: its form of waybill rows and receipt rows, the waybill or the receipt
// it opens on, the fee-type default of a new receipt and the receiving accounts of its combo.

#include "Tavo/finance/cash/RZCashDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/cash/RZCashAccountMgDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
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

constexpr int kRowHeight = 32;

enum class Width { Half, Quarter, Whole };

struct CashField {
    const char* name;
    const char* kind;
    Width width;
    bool editable;
};

struct CashRow {
    int offset; // rows of 32 px below the first
    CashField fields[4];
};

// The waybill's main data and payment split, then (after one empty row) the receipt's own fields.
const CashRow kCashRows[] = {
    {0, {{"number", "edit", Width::Half, false}, {"accept_date", "edit", Width::Half, false}}},
    {1, {{"consignor_name", "edit", Width::Half, false}, {"consignee_name", "edit", Width::Half, false}}},
    {2, {{"consignor_contact", "edit", Width::Half, false}, {"consignee_contact", "edit", Width::Half, false}}},
    {3, {{"goods_name", "edit", Width::Half, false}}},
    {4, {{"piece", "edit", Width::Half, false}, {"package_name", "edit", Width::Half, false}}},
    {5, {{"weight", "edit", Width::Half, false}, {"volume", "edit", Width::Half, false}}},
    {6,
     {{"settlement_type", "edit", Width::Quarter, false},
      {"prepay", "edit", Width::Quarter, false},
      {"collect", "edit", Width::Quarter, false},
      {"receipt_pay", "edit", Width::Quarter, false}}},
    {7,
     {{"monthly", "edit", Width::Quarter, false},
      {"owed", "edit", Width::Quarter, false},
      {"card", "edit", Width::Quarter, false}}},
    {9, {{"receipt_date", "date", Width::Half, true}, {"making_date", "edit", Width::Half, false}}},
    {10, {{"fee_code", "combo", Width::Half, true}, {"amount", "edit", Width::Half, true}}},
    {11, {{"payment_type", "combo", Width::Half, true}, {"account", "combo", Width::Half, true}}},
    {12, {{"remark", "edit", Width::Whole, true}}},
    {13, {{"op_name", "edit", Width::Half, false}}},
};

CString CashUserName()
{
    const CSession& session = SessionOrDefaults();
    return session.employeeName.IsEmpty() ? session.userName : session.employeeName;
}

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

BOOL CRZCashDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, m_editNew != 0 || m_editModify != 0 ? TRUE : FALSE);
    QueryAccounts();
    if (m_editNew) {
        CAPPParamItem params;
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
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;
    const int inner = width - 2 * side;
    const UITableDef* table = theTableContainer.FindUITable("ui_cash_s_order");

    auto* form = NewFormItem(kTable, "table");
    AddCashHidden(*form, "id", m_editNew ? CString() : m_record.GetValue("id"));
    AddCashHidden(*form, "order_id", m_record.GetValue("order_id"));
    const CString today(GetDateAfterDays(0).c_str());
    for (const CashRow& row : kCashRows) {
        const int y = top + row.offset * kRowHeight;
        int x = side;
        for (const CashField& field : row.fields) {
            if (field.name == nullptr)
                break;
            const int caption = field.width == Width::Quarter ? 70 : 90;
            const int value = field.width == Width::Quarter ? inner / 4 - 70
                              : field.width == Width::Half  ? inner / 2 - 90
                                                            : inner - 90;
            auto* item = new CControlItem;
            item->name = field.name;
            (void)ApplyColumnDef(item, table, field.kind, x, y, caption, value, kRowHeight - 4, true);
            item->type = field.kind;
            item->namealign = kAlignRight;
            const std::string_view name = field.name;
            if (!field.editable)
                item->fmt |= kFmtReadOnly;
            // The fee and the payment are picked; the account may also be typed.
            if (name == "fee_code" || name == "payment_type")
                item->fmt |= kFmtReadOnly | kFmtCoded;
            if (name == "account") {
                item->table_code_item_name = "account";
                item->table_descr_item_name = "account";
            }
            if (name == "remark" || name == "op_name")
                item->length = 255;
            if (m_editNew && (name == "receipt_date" || name == "making_date"))
                item->value = today;
            if (name == "op_name")
                item->value = CashUserName();
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += caption + value;
        }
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
        w = std::max(w, 96);
        (void)AddButtonItem("small_button", "收款账号管理", kCmdAccountSets, width - side - w,
                            top + 13 * kRowHeight + (kRowHeight - 4 - 22) / 2, w, 22);
    }
    AddEditExitButtons(true, false);
}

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
    CFeeSetupEditorDlg::OnQueryData(reply);
}

void CRZCashDlg::OnQueryFinished(int code, const char* tag)
{
    CFeeSetupEditorDlg::OnQueryFinished(code, tag);
    if (code != 0 || !m_editNew || tag == nullptr || CString(tag) != kTable)
        return;
    // The fee the waybill still owes by its settlement; a failed collection is owed.
    CString settlement = GetItemValue(kTable, "settlement_type");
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
    manager.m_captionStyle = (m_captionStyle + 1) % 5;
    const CSize size = FitSizeToScreen(480, 500);
    manager.SetDialogSize(size.cx, size.cy);
    (void)manager.DoModal();
    if (manager.GetSafeHwnd())
        manager.DestroyWindow();
    QueryAccounts();
    return 1;
}
