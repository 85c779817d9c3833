/*
 * Runs the editor of one fee line: it lays out the form from m_kind, loads the parties and fees a
 * new line chooses from, and keeps the derived fields in step while the user types. A change of
 * quantity or rate runs UpdateAmount, which writes the amount and then lets CashFollowsAmount copy
 * it to the cash of a prepaid line. m_kind is held by reference, so the kind passed to the
 * constructor has to outlive the dialog.
 */
#include "Tavo/finance/charges/FeeLineDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/charges/FeeLineAmount.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string_view>

CFeeLineDlg::CFeeLineDlg(CWnd* pParentWnd, const FeeLineKind& kind)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_kind(kind)
{
    SetUpRecordEditor(*this, "费用信息", kind.form.table, kind.queryPath, kind.insertPath, kind.updatePath);
    m_buttonMargin[3] = 50;
}

BOOL CFeeLineDlg::OnInitDialog()
{
    // Set in the record before BuildLayout, because the form copies record values into its items
    // while it is being built.
    if (m_editNew)
        m_record.SetValue("payment_type", "monthly");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_kind.partiesAlways || m_editNew)
        QueryParties();
    if (m_editNew) {
        QueryOrderRFees(m_record.GetValue("order_name"), "fee_code");
        if (CControlItem* party = FindItemIn(m_tableName, m_kind.form.partyField); party && party->window)
            party->window->SetFocus();
    } else {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CFeeLineDlg::BuildLayout()
{
    BuildFeeLineForm(*this, m_kind.form);
}

int CFeeLineDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOptions) {
        OpenTableDialog(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CFeeLineDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    const std::string_view name = item != nullptr ? std::string_view(item->name.str()) : std::string_view();
    // A matching name is not enough: the item must be the very one the form's own table holds, so
    // a like-named item elsewhere in the dialog does not start a calculation.
    if (item != nullptr && FindItemIn(m_tableName, item->name.str().c_str()) == item) {
        if (name == "qty" || name == "rate")
            UpdateAmount();
        else if (name == m_kind.amountField)
            CashFollowsAmount();
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CFeeLineDlg::OnItemChanged(int code, int id)
{
    if (!IsEditing())
        return;
    CControlItem* item = FindItemById(id);
    if (item != nullptr && FindItemIn(m_tableName, item->name.str().c_str()) == item) {
        const std::string_view name = item->name.str();
        if (name == "fee_code") {
            CMyComboBox* box = item_windows::LiveComboOf(item);
            // The combo's item data points at the fee's row; with nothing selected the index is -1
            // and the fee name stays as it was.
            const int index = box != nullptr ? box->GetCurSel() : -1;
            if (const auto* picked =
                    index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr)
                SetItemValue(m_tableName, "fee_name", picked->GetValue("fee_name"));
        } else if (name == "payment_type") {
            CashFollowsAmount();
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CFeeLineDlg::UpdateAmount()
{
    const CString rate = GetItemValue(m_tableName, "rate");
    const CString qty = GetItemValue(m_tableName, "qty");
    const FeeLineAmount amount = ChargeBaseCharge(rate.GetString(), qty.GetString());
    SetItemValue(m_tableName, m_kind.amountField, CString(amount.text.c_str()));
    // Refused and zero results both carry empty text, so the old amount is already cleared when
    // the warning appears, and a prepaid line's cash is cleared after it.
    if (amount.outcome == FeeLineOutcome::Refused)
        (void)ShowWarning(m_kind.amountRefused);
    CashFollowsAmount();
}

void CFeeLineDlg::CashFollowsAmount()
{
    if (GetItemValue(m_tableName, "payment_type") == "prepay")
        SetItemValue(m_tableName, "cash", GetItemValue(m_tableName, m_kind.amountField));
}
