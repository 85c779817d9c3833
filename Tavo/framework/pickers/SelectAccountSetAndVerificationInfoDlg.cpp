#include "Tavo/framework/pickers/SelectAccountSetAndVerificationInfoDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr const char* kInfoForm = "VERIFICATION_INFO";
constexpr int kRow = 32;
constexpr int kCaptionLeft = 30;
constexpr int kFieldLeft = 110;

} // namespace

CSelectAccountSetAndVerificationInfoDlg::CSelectAccountSetAndVerificationInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "输入核销信息";
    m_buttonMargin[3] = 50;
    // A new record: the account-set lookup offers only sets still in use.
    m_editNew = 1;
}

void CSelectAccountSetAndVerificationInfoDlg::BuildForm()
{
    if (FindItem(kInfoForm) != nullptr)
        return;
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = kCaptionLeft;
    const int width = (m_requestedWidth > 0 ? m_requestedWidth : 400) - 140;

    auto* form = new CControlItem;
    form->name = kInfoForm;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);

    int top = m_buttonMargin[1] + kRow;
    auto addRow = [&](const char* name, const char* caption, const char* dbType, const char* kind, int length,
                      UINT fmt) {
        CControlItem* item = form->AddItem(name, caption, nullptr, dbType, kind, length);
        if (item == nullptr)
            return item;
        item->fmt |= fmt;
        item->namealign = kAlignRight;
        item->name_rc.SetRect(kCaptionLeft, top, kFieldLeft, top + kRow);
        item->value_rc.SetRect(kFieldLeft, top, kFieldLeft + width, top + kRow);
        top += kRow;
        return item;
    };

    (void)addRow("accounting_voucher", "会计凭证:", "string", "edit", 64, 0x1080);
    if (CControlItem* date = addRow("op_time", "核销日期:", "datetime", "date", 0, 0x1080)) {
        date->default_value = FormatDateTimeOffset(0).c_str();
        date->value = date->default_value;
    }
    if (DialogEnvironment().IsWriteOffToJournal()) {
        if (CControlItem* accountSet = addRow("account_set_id", "选择帐套:", "id", "combo", 0, 0x120a)) {
            accountSet->table_name = "ACCOUNT_SET";
            accountSet->table_code_item_name = "account_set_id";
            accountSet->table_descr_item_name = "name";
            GetOrAddTableContainer(*accountSet);
        }
    }
    (void)addRow("remark", "核销备注:", "string", "edit", 255, 0x1000);
    if (CControlItem* box = form->AddItem("is_closed", "结清", nullptr, "bool", "checkbox", 0)) {
        box->fmt |= kFmtTransparent;
        box->namealign = kAlignLeft;
        box->name_rc.SetRect(70, top, 150, top + kRow);
        box->value_rc = box->name_rc;
        box->default_value = "0";
        box->value = "0";
        top += kRow;
    }
    (void)addRow("closed_remark", "结清备注:", "string", "edit", 255, 0x1000);
    AddOkCancelButtons(true);
}

BOOL CSelectAccountSetAndVerificationInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Sent also without the combo: the reply then finds no item and changes nothing.
    QueryAccountSets("account_set_id");
    return TRUE;
}

BOOL CSelectAccountSetAndVerificationInfoDlg::ValidateForm()
{
    const struct {
        const char* name;
        CString* member;
    } results[] = {{"account_set_id", &account_set_id},
                   {"closed_remark", &closed_remark},
                   {"is_closed", &is_closed},
                   {"op_time", &op_time},
                   {"remark", &remark},
                   {"accounting_voucher", &accounting_voucher}};
    for (const auto& result : results) {
        *result.member = FindItem(result.name) != nullptr ? GetItemText(result.name) : CString();
        m_record.SetValue(result.name, *result.member);
    }
    if (is_closed.IsEmpty())
        is_closed = "0";
    m_record.SetValue("is_closed", is_closed);
    return TRUE;
}
