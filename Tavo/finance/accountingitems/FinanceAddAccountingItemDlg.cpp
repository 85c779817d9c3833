#include "Tavo/finance/accountingitems/FinanceAddAccountingItemDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/accountingitems/AccountingItemCode.h"
#include "Tavo/finance/accountingitems/AccountingItemEditing.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/controls/Edit.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

BEGIN_MESSAGE_MAP(CFinanceAddAccountingItemDlg, CRZBaseDlg)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFinanceAddAccountingItemDlg::CFinanceAddAccountingItemDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "添加会计科目";
    m_tableName = kTable;
    m_apiPaths[kPathInsert] = "/api/insertRZAccountingItem";
    m_apiPaths[kPathUpdate] = "/api/updateRZAccountingItem";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CFinanceAddAccountingItemDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeAccountingItemEditor<CFinanceAddAccountingItemDlg>(args);
}

BOOL CFinanceAddAccountingItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    FocusCode();
    return TRUE;
}

void CFinanceAddAccountingItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 460);
    const int left = (width - 240) / 2 - 20;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 17;
    const std::string parent = m_parentCode.str();
    const int length = AccountingItemCodeLength(parent);

    auto* notice = new CControlItem;
    notice->name = "notice";
    notice->type = "edit";
    notice->fmt |= kFmtReadOnly;
    if (parent.empty())
        notice->displayname = "科目代码为4位0 - 9的数字，如:2300，不能有重复！";
    else
        notice->displayname.Format("科目代码为%d位0 - 9的数字，不能有重复！", length);
    notice->name_rc.SetRect(10, top, width - 10, top + 34);
    notice->value_rc.SetRect(width - 10, top, width - 10, top + 34);
    notice->text_color = kPaletteRequiredCaption;
    AddItem(notice);

    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_account_item");
    auto* form = NewFormItem(kTable, "table");
    form->AddItem("id", "", "", "id", "", 0)->fmt |= kFmtNotPrinted;
    AddDepartmentItem(form);
    CControlItem* parentItem = form->AddItem("parent_code", "", "", "string", "", 0);
    parentItem->fmt |= kFmtNotPrinted;
    parentItem->value = m_parentCode;
    const struct {
        const char* name;
        const char* kind;
    } fields[] = {{"code", "edit"}, {"name", "edit"}, {"dir", parent.empty() ? "combo" : "edit"}};
    int y = top + 34;
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, left, y, 80, 160, 34, true);
        item->type = field.kind;
        item->namealign = kAlignRight;
        item->fmt |= kFmtFramed;
        item->value_color = kPaletteRequiredCaption;
        const std::string_view name = field.name;
        if (name == "code") {
            item->length = length;
            item->value = m_parentCode;
        } else if (name == "dir") {
            item->fmt |= kFmtReadOnly;
            item->value = m_parentDir;
        }
        if (!form->AddChild(item))
            delete item;
        y += 34;
    }
    AddItem(form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

void CFinanceAddAccountingItemDlg::FocusCode()
{
    CControlItem* code = FindItemIn(kTable, "code");
    auto* edit = code != nullptr ? dynamic_cast<CEdit*>(code->window) : nullptr;
    if (edit == nullptr || !edit->GetSafeHwnd())
        return;
    edit->SetFocus();
    const int end = code->GetValue().GetLength();
    edit->SetSel(end, end);
}

void CFinanceAddAccountingItemDlg::OnSetFocus(CWnd* pOldWnd)
{
    CRZBaseDlg::OnSetFocus(pOldWnd);
    FocusCode();
}

int CFinanceAddAccountingItemDlg::OnCommandId(int code, int id)
{
    return AnswerAccountingItemCommand(*this, code, id) ? 1 : CRZBaseDlg::OnCommandId(code, id);
}

void CFinanceAddAccountingItemDlg::SaveItem(int code, int id)
{
    if (!CheckAccountingItemCodeAndName(*this, kTable, m_parentCode))
        return;
    SaveForm(code, id);
}

void CFinanceAddAccountingItemDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveGuard.InFlight() || m_sent)
        EnableItemById(kCmdSave, FALSE);
}

int CFinanceAddAccountingItemDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    return m_saveGuard.Send(*this, m_tableName, tag, m_sent,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

void CFinanceAddAccountingItemDlg::OnSaveReply(CAPPParamItem* reply)
{
    m_serviceRefused = IsServiceRefusal(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CFinanceAddAccountingItemDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // A refusal kept nothing and may be put right; anything else may have kept the item.
    if (ours && (code == 0 || !m_serviceRefused))
        m_sent = true;
    UpdateButtons();
}
