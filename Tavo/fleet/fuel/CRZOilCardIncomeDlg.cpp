/*
 * Collects four values in a form and hands them to the opener through m_record. OnInitDialog
 * builds the form and then asks for the account sets that fill its last combo. ValidateForm copies
 * the items into the record, turning the chosen account set into its id.
 */
#include "Tavo/fleet/fuel/CRZOilCardIncomeDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

namespace
{

constexpr const char* kIncomeForm = "RZ_OIL_CARD_INCOME";
constexpr int kIncomeRow = 36;

} // namespace

CRZOilCardIncomeDlg::CRZOilCardIncomeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "返款信息";
    m_tableName = kIncomeForm;
    m_buttonMargin[3] = 50;
    // A form to fill in: what is typed stays.
    m_editModify = 1;
}

BOOL CRZOilCardIncomeDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // A user limited to certain account sets is offered only those. Both queries name the combo,
    // so the name must match the item BuildForm places.
    if (theSession != nullptr && theSession->accountSetLimit)
        QueryUserAccountSets("account_set_name");
    else
        QueryAccountSets("account_set_name");
    UpdateButtons();
    return TRUE;
}

void CRZOilCardIncomeDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    auto* form = new CControlItem;
    form->name = kIncomeForm;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    const int valueRight = m_requestedWidth - 50;
    const auto place = [&](const char* name, const char* caption, const char* dbType, const char* kind,
                           int row) {
        auto* item = new CControlItem;
        item->name = name;
        item->displayname = caption;
        item->db_type = dbType;
        item->type = kind;
        // Row 3 starts at 30 + 3 * 36 = 138 and ends at 174, where a row 4 would begin.
        const int y = 30 + row * kIncomeRow;
        item->name_rc.SetRect(20, y, 90, y + kIncomeRow);
        item->value_rc.SetRect(90, y, valueRight, y + kIncomeRow);
        // The form owns an accepted item; a refused one is deleted here, and the callers test for
        // the null.
        if (!form->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    if (CControlItem* date = place("op_date", "返款日期:", "date", "date", 0))
        date->default_value = GetDateAfterDays(0).c_str();
    (void)place("amount", "返款金额:", "money", "edit", 1);
    if (CControlItem* payment = place("payment_type", "支付方式", "string", "combo", 2))
        SetConstantLookup(payment, "payment_type", kFmtCoded | kFmtReadOnly);
    // The displayed text is the set's name, while the code comes from account_set_id.
    if (CControlItem* sets = place("account_set_name", "入账账套:", "string", "combo", 3)) {
        sets->table_code_item_name = "account_set_id";
        sets->table_descr_item_name = "name";
        sets->fmt |= kFmtReadOnly;
        GetOrAddTableContainer(*sets);
    }
    StyleFormItems(form);
    AddOkCancelButtons(true);
}

BOOL CRZOilCardIncomeDlg::ValidateForm()
{
    const auto value = [this](const char* name) {
        const CControlItem* item = FindItemIn(kIncomeForm, name);
        return item != nullptr ? item->GetValue() : CString();
    };
    // An item that is not on the form is stored as an empty string.
    m_record.SetValue("op_date", value("op_date"));
    m_record.SetValue("amount", value("amount"));
    m_record.SetValue("payment_type", value("payment_type"));
    CString setId;
    // The set's id is taken from id, or from account_set_id when id is empty. With nothing chosen,
    // setId stays empty and overwrites whatever the record held.
    if (const CControlItem* sets = FindItemIn(kIncomeForm, "account_set_name"))
        if (const CRZTable* chosen = item_windows::GetSelectedRecord(*sets))
            setId = chosen->GetValue("id").IsEmpty() ? chosen->GetValue("account_set_id")
                                                     : chosen->GetValue("id");
    m_record.SetValue("account_set_id", setId);
    return TRUE;
}
