/*
 * Builds the write-off form in code, one row at a time, and copies what the user entered into the
 * dialog's record on OK. The opener has to set the table name, order kind, close right, fee kind
 * and the record's target before the layout is built, because BuildLayout reads them once and
 * later changes have no effect on the rows. While the form is open, OnItemModified keeps the two
 * closing boxes consistent. The account set setting links both ends: BuildLayout fills it and
 * ValidateForm stores the user's choice under it.
 */
#include "Tavo/finance/writeoff/RZFinanceVerificationBaseInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

// Names the form item and also serves as the mark by which BuildLayout sees that the form exists.
constexpr const char* kInfoForm = "VERIFICATION_INFO";
constexpr int kInfoLabel = 90;
// Distance from one row to the next; the fields are 4 less in height, which leaves a gap between
// rows.
constexpr int kInfoRow = 36;
constexpr int kInfoLeft = 20;

// One field of the form: caption from x, label wide; value from there to `right`.
CControlItem* AddInfoField(CControlItem* form, const char* name, const char* caption, const char* dbType,
                           const char* kind, int length, int x, int y, int right)
{
    CControlItem* item = form->AddItem(name, caption, nullptr, dbType, kind, length);
    if (item == nullptr)
        return nullptr;
    // With x = 20 and y = 40 the caption spans 20 to 110 and 40 to 72, and the value starts at 110
    // where the caption ends.
    item->name_rc.SetRect(x, y, x + kInfoLabel, y + kInfoRow - 4);
    item->value_rc.SetRect(x + kInfoLabel, y, right, y + kInfoRow - 4);
    return item;
}

void SetStartValue(CControlItem* item, const CString& value)
{
    if (item == nullptr)
        return;
    // Sets the default along with the current value, so the two agree when the form opens.
    item->default_value = value;
    item->value = value;
}

} // namespace

CRZFinanceVerificationBaseInfoDlg::CRZFinanceVerificationBaseInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "核销信息";
    // BuildLayout also reads this entry as the top of the first row.
    m_buttonMargin[1] = 40;
    m_buttonMargin[3] = 50;
    m_editModify = 1;
}

CString CRZFinanceVerificationBaseInfoDlg::FeeClosingCaption() const
{
    const UITableDef* table = theTableContainer.FindUITable(m_uiTableName.str());
    const CControlItem* column = table != nullptr ? table->FindColumn(m_feeKind.str().c_str()) : nullptr;
    if (column == nullptr || column->displayname.IsEmpty())
        return "结清";
    CString caption = column->displayname;
    // Drops the colon that form captions carry, so "运费:" becomes "运费结清". Only the ASCII colon is
    // removed; the copy keeps the shared column definition unchanged.
    caption.Remove(':');
    return caption + "结清";
}

void CRZFinanceVerificationBaseInfoDlg::BuildLayout()
{
    // A second call must not add the rows again; OnInitDialog calls this even if the opener has
    // already done so.
    if (FindItem(kInfoForm) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 500);
    // Width of one value field with two fields in a row. For a width of 500: (500 - 40 - 20) / 2 -
    // 90 = 130, so the second column starts at 240 and ends at 460, which is also the end of the
    // full-width rows.
    const int field = (width - 2 * kInfoLeft - 20) / 2 - kInfoLabel;
    const int second = kInfoLeft + kInfoLabel + field;
    const int firstEnd = second;
    const int secondEnd = second + kInfoLabel + field;
    const int end = width - kInfoLeft - 20;

    auto* form = new CControlItem;
    form->name = kInfoForm;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);

    int y = m_buttonMargin[1];
    CControlItem* date =
        AddInfoField(form, "op_time", "核销日期:", "date", "date", 0, kInfoLeft, y, firstEnd);
    SetStartValue(date, FormatDateTimeOffset(0).c_str());
    // Without the journal there is no account set field and m_accountSetSetting stays empty, which
    // later tells ValidateForm to store nothing.
    if (CWriteOffChecks::IsJournalOn()) {
        CControlItem* accountSet =
            AddInfoField(form, "account_set_id", "选择帐套:", "id", "combo", 0, second, y, secondEnd);
        CWriteOffChecks::UseAccountSetLookup(*accountSet);
        m_accountSetSetting = CWriteOffChecks::AccountSetKey(m_orderKind);
        SetStartValue(accountSet, CWriteOffChecks::RememberedAccountSet(m_accountSetSetting));
        GetOrAddTableContainer(*accountSet);
    }
    y += kInfoRow;
    CControlItem* payment =
        AddInfoField(form, "payment_type", "支付方式:", "string", "combo", 0, kInfoLeft, y, firstEnd);
    SetConstantLookup(payment, "payment_type", kFmtCoded);
    payment->value_color = kPaletteRequiredCaption;
    (void)AddInfoField(form, "accounting_voucher", "会计凭证:", "string", "edit", 64, second, y, secondEnd);
    y += kInfoRow;
    CControlItem* target =
        AddInfoField(form, "target", "记账对象:", "string", "edit", 16, kInfoLeft, y, firstEnd);
    target->value_color = kPaletteMarkedCaption;
    SetStartValue(target, m_record.GetValue("target"));
    CControlItem* receiver =
        AddInfoField(form, "receiver_name", "经手人:", "string", "edit", 16, second, y, secondEnd);
    SetStartValue(receiver, CWriteOffChecks::UserDisplayName());
    y += kInfoRow;
    (void)AddInfoField(form, "remark", "核销备注:", "string", "edit", 255, kInfoLeft, y, end);

    // Both closing rows appear together or not at all: an empty right, or one the user does not
    // hold, leaves them out.
    if (!m_closeRight.IsEmpty() && HasPermission(m_closeRight.str().c_str())) {
        // The start ticks come from the session; with no session both boxes start unticked.
        const struct {
            const char* box;
            CString caption;
            const char* remark;
            bool ticked;
        } closings[] = {
            {"is_fee_closed", FeeClosingCaption(), "fee_closed_remark",
             theSession != nullptr && theSession->verificationDefaultClosed},
            {"is_closed", "整单结清", "closed_remark",
             theSession != nullptr && theSession->verificationBillDefaultClosed},
        };
        for (const auto& closing : closings) {
            y += kInfoRow;
            CControlItem* box = form->AddItem(closing.box, closing.caption, nullptr, "bool", "checkbox", 0);
            // The box takes the left part of the row and the remark the rest: at a width of 500
            // the box spans 40 to 220, the remark caption 220 to 310 and its value 310 to 460.
            box->name_rc.SetRect(kInfoLeft + 20, y, kInfoLeft + 20 + 2 * kInfoLabel, y + kInfoRow - 4);
            box->value_rc = box->name_rc;
            SetStartValue(box, closing.ticked ? "1" : "0");
            (void)AddInfoField(form, closing.remark, "结清备注", "string", "edit", 255,
                               kInfoLeft + 20 + 2 * kInfoLabel, y, end);
        }
    }
    // Comes after the last field, so that the optional closing rows are styled too.
    StyleFormItems(form);
    AddOkCancelButtons(false);
}

BOOL CRZFinanceVerificationBaseInfoDlg::OnInitDialog()
{
    // The items are made before the base class initializes the dialog, and the account sets are
    // queried after it. The query's result is dropped, so the form opens either way.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    (void)CWriteOffChecks::QueryAccountSets(*this);
    return TRUE;
}

void CRZFinanceVerificationBaseInfoDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr) {
        // Closing the whole document closes the fee; reopening the fee reopens the document.
        auto setBox = [this](const char* name, const char* value) {
            if (CControlItem* box = FindItem(name)) {
                box->SetValue(value);
                box->RefreshControl();
            }
        };
        // Unticking the fee unticks the document, and ticking the document ticks the fee; the
        // opposite changes touch nothing else. The values set here, document "0" and fee "1",
        // match neither branch, so one change cannot set off a chain.
        if (item->name == "is_fee_closed" && item->GetValue() != "1")
            setBox("is_closed", "0");
        else if (item->name == "is_closed" && item->GetValue() == "1")
            setBox("is_fee_closed", "1");
    }
    CRZBaseDlg::OnItemModified(code, id);
}

BOOL CRZFinanceVerificationBaseInfoDlg::ValidateForm()
{
    // Writes all the result names, including those whose fields were left out of this form, so the
    // opener can read the same set each time.
    for (const char* name : kResultNames)
        m_record.SetValue(name, GetItemText(name));
    // Needs both the key and the field, so a form without an account set does not overwrite the
    // remembered one.
    if (!m_accountSetSetting.IsEmpty() && FindItem("account_set_id") != nullptr)
        CWriteOffChecks::RememberAccountSet(m_accountSetSetting, GetItemText("account_set_id"));
    return TRUE;
}
