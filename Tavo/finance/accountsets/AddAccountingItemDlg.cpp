/*
 * Builds the entry form for one accounting item and checks it before it is saved. The parent's
 * code and direction drive the whole form: the code's length, whether the direction is chosen or
 * only shown, and the wording of the notice. Commands go first to the helper shared by the
 * accounting item editors and reach the base class only if it does not take them. SaveItem stops
 * at the first check that fails and otherwise hands over to SaveForm.
 */
#include "Tavo/finance/accountsets/AddAccountingItemDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/accountingitems/AccountingItemCode.h"
#include "Tavo/finance/accountingitems/AccountingItemEditing.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

constexpr int kAccountingItemCaption = 80;
constexpr int kAccountingItemValue = 160;
constexpr int kAccountingItemRow = 34;

} // namespace

CAddAccountingItemDlg::CAddAccountingItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "添加会计科目";
    m_tableName = kTable;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CAddAccountingItemDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeAccountingItemEditor<CAddAccountingItemDlg>(args);
}

BOOL CAddAccountingItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

// Reads m_parentCode and m_parentDir once, so both must be set before OnInitDialog runs. SaveItem
// checks against m_parentCode again, and a later change would leave the form and the check at
// odds.
void CAddAccountingItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 460);
    // Centres caption and value together, then shifts them 20 to the left: a width of 460 gives
    // (460 - 80 - 160) / 2 - 20 = 90.
    const int left = (width - kAccountingItemCaption - kAccountingItemValue) / 2 - 20;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 17;
    const std::string parent = m_parentCode.str();
    const int length = AccountingItemCodeLength(parent);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_account_item");

    auto* form = NewFormItem(kTable, "table");
    form->AddItem("id", "", "", "id", "", 0)->fmt |= kFmtNotPrinted;
    CControlItem* parentItem = form->AddItem("parent_code", "", "", "string", "", 0);
    parentItem->fmt |= kFmtNotPrinted;
    parentItem->value = m_parentCode;

    int y = top;
    const auto place = [&](const char* name, const char* column, const char* kind) {
        auto* item = new CControlItem;
        // ApplyColumnDef gets no column name of its own, so the item carries the column's name
        // during the call and takes the form's name after it. That is how "accounting_dir" gets
        // the definition of "dir".
        item->name = column;
        (void)ApplyColumnDef(item, table, kind, left, y, kAccountingItemCaption, kAccountingItemValue,
                             kAccountingItemRow, true);
        item->name = name;
        item->type = kind;
        item->namealign = kAlignRight;
        item->value_color = kPaletteRequiredCaption;
        // The row is used up even if the form refuses the item; the callers then get null and skip
        // their settings.
        y += kAccountingItemRow;
        if (!form->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    if (CControlItem* code = place("code", "code", "edit")) {
        code->length = length;
        // The parent's code is filled in as the beginning of the new one, and the length counts
        // those digits too.
        code->value = m_parentCode;
    }
    // The items' table names the direction "dir"; under a parent it is the parent's, shown only.
    if (CControlItem* direction = place("accounting_dir", "dir", parent.empty() ? "combo" : "edit")) {
        if (parent.empty()) {
            SetConstantLookup(direction, "accounting_dir", kFmtCoded);
        } else {
            direction->fmt |= kFmtReadOnly;
            direction->value = m_parentDir;
        }
    }
    if (CControlItem* name = place("name", "name", "edit")) {
        name->displayname = "科目名称:";
        name->length = 64;
    }
    if (CControlItem* balance = place("balance_dir", "balance_dir", "combo")) {
        balance->displayname = "余额方向:";
        balance->db_type = "string";
        SetConstantLookup(balance, "balance_dir", kFmtCoded);
    }
    AddItem(form);
    StyleFormItems(form);

    auto* notice = new CControlItem;
    notice->name = "notice";
    notice->type = "edit";
    notice->fmt |= kFmtReadOnly;
    if (parent.empty())
        notice->displayname = "科目代码为4位0 - 9的数字，如:2300，不能有重复！";
    else
        notice->displayname.Format(
            "科目代码为%d位0 - 9的数字，其中前%d为为父科目代码，不能修改!科目代码不能有重复！", length,
            static_cast<int>(parent.size()));
    // The text is the item's caption, two rows high across the form. The value's rectangle has no
    // width, at 460 it runs from 450 to 450, so no input box shows.
    notice->name_rc.SetRect(10, y + 8, width - 10, y + 8 + 2 * kAccountingItemRow);
    notice->value_rc.SetRect(width - 10, y + 8, width - 10, y + 8 + 2 * kAccountingItemRow);
    notice->text_color = kPaletteRequiredCaption;
    AddItem(notice);
    AddSaveExitButtons(true);
}

int CAddAccountingItemDlg::OnCommandId(int code, int id)
{
    return AnswerAccountingItemCommand(*this, code, id) ? 1 : CRZBaseDlg::OnCommandId(code, id);
}

void CAddAccountingItemDlg::SaveItem(int code, int id)
{
    if (!CheckAccountingItemCodeAndName(*this, kTable, m_parentCode))
        return;
    // The value "none" counts as no choice, just like an empty one.
    const CString balance = GetItemValue(kTable, "balance_dir");
    if (balance.IsEmpty() || balance == "none") {
        (void)ShowWarning("输入的【余额方向】不正确，请输入正确的余额方向后再保存！");
        return;
    }
    // Without a path of its own the item would go nowhere; the user hears so and keeps the form.
    if (m_apiPaths[kPathInsert].IsEmpty()) {
        (void)ShowWarning("保存失败!");
        return;
    }
    SaveForm(code, id);
}

void CAddAccountingItemDlg::UpdateButtons()
{
    // The base class goes first so that the two states set here are the ones that last.
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdSave, m_pendingChanges > 0 ? TRUE : FALSE);
    EnableItemById(kCmdCancel, TRUE);
}
