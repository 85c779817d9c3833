/*
 * Lists the account sets and runs the commands on the current one: edit, enable, disable, delete,
 * refresh the balance and assign users. The buttons come from one table and are made only for
 * rights the user has; the commands that change a set come from a second table with their
 * condition, question and path. Posts go through PostSave, which marks one as in flight;
 * OnSaveFinished clears the mark, and meanwhile the posting commands are held back. The grid is
 * listed again after a failed post and on each "rz_account_set" event.
 */
#include "Tavo/finance/accountsets/AccountSetMgDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ListItem.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/finance/accountsets/AccountSetInfoDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

// A button is created only if the user holds its right, so a command without the right has no item
// in the dialog.
struct AccountSetButton {
    int id;
    const char* caption;
    const char* right;
};

const AccountSetButton kAccountSetButtons[] = {
    {kCmdNew, "新建", "rz_finance_account_set_new"},
    {kCmdActivate, "启用", "rz_finance_account_set_enable"},
    {kCmdDeactivate, "停用", "rz_finance_account_set_disable"},
    {kCmdDelete, "删除", "rz_finance_account_set_delete"},
    {kCmdRefreshBalance, "刷新余额", "rz_finance_account_set_refresh"},
    {kCmdAssignAccountSetUsers, "分配权限", "rz_user_account_set_new"},
    {kCmdUserAccountSets, "账套权限", "rz_user_account_set_mg"},
};

// What PostCurrentSet needs for one command, so that a further command of this kind is a row in
// the table and a case in OnCommandId.
struct AccountSetAction {
    int id;
    // The "is_stoped" a row must have for the command to go; null: any (checked after asking).
    const char* stoppedState;
    const char* question;
    const char* path;
};

const AccountSetAction kAccountSetActions[] = {
    {kCmdActivate, "1", "您确认要把该帐套【启用】吗？", "/api/enableRZAccountSet"},
    {kCmdDeactivate, "0", "您确认要把该帐套【停用】吗？停用后，日记账将无法保存！",
     "/api/disableRZAccountSet"},
    {kCmdRefreshBalance, "0", "您确认要把该帐套【刷新余额】吗？", "/api/refreshRZAccountSet"},
    {1903, nullptr, "您确认要把该帐套【删除】吗？删除后，将不能再恢复！", "/api/deleteRZAccountSet"},
};

// Gives null for a command that is not in the table, and PostCurrentSet then does nothing.
const AccountSetAction* AccountSetActionOf(int id)
{
    for (const AccountSetAction& action : kAccountSetActions)
        if (action.id == id)
            return &action;
    return nullptr;
}

} // namespace

CAccountSetMgDlg::CAccountSetMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "帐套管理", "RZ_ACCOUNT_SET", kList, "/api/queryRZAccountSet",
                    "/api/deleteRZAccountSet");
    m_buttonMargin[3] = 8;
}

// Width and height fall back separately: 900 by 0 opens at 900 by 600.
std::unique_ptr<CMyDialog> CAccountSetMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto manager = MakeWithOpenArgs<CAccountSetMgDlg>(args);
    manager->SetDialogSize(args.width > 0 ? args.width : 800, args.height > 0 ? args.height : 600);
    return manager;
}

// The items are laid out before the framework's set-up, and the button is painted after it, since
// painting needs the button's window. The first listing is asked for last, when the list and the
// event subscription are in place.
BOOL CAccountSetMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    (void)DialogEnvironment().SubscribeDataEvent("rz_account_set", GetDialogId());
    PaintRefreshButton();
    UpdateButtons();
    OnQuery(0, 0);
    return TRUE;
}

void CAccountSetMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 800, 600);
    const int left = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int right = width - (m_buttonMargin[2] > 0 ? m_buttonMargin[2] : 10);
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const int bottom = height - m_captionHeight - m_buttonMargin[3];
    int x = left;
    // The position moves on only for a button that is made, so missing rights leave no gap. With a
    // left margin of 10 and only the first and third rights, the buttons stand at 10 and 110.
    for (const AccountSetButton& button : kAccountSetButtons) {
        if (!HasPermission(button.right))
            continue;
        (void)AddButtonItem("small_button", button.caption, button.id, x, top, 80, 24);
        x += 100;
    }
    auto* list = NewListItem(kList, m_tableName, "ui_table_rz_account_set", "财务帐套列表:");
    // The list's caption on a line of its own between the buttons and the list.
    const int captionTop = top + 30;
    const int captionBottom = captionTop + FitTextHeight(24);
    list->name_rc.SetRect(left, captionTop, left + 200, captionBottom);
    list->value_rc.SetRect(left, captionBottom, right, bottom);
    AddItem(list);
    // If the dialog's window already exists, the list's own window is created at once.
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
}

// Does nothing if the user lacks the right to the button or its window is not a CMyButton.
void CAccountSetMgDlg::PaintRefreshButton()
{
    const CControlItem* item = FindItemById(kCmdRefreshBalance);
    auto* button = item != nullptr ? dynamic_cast<CMyButton*>(item->window) : nullptr;
    if (button == nullptr)
        return;
    for (COLORREF& color : button->m_textColors)
        color = kPaletteWhiteButtonText;
    button->m_backColor = kPaletteGrey192Back;
    button->m_faceColors[0] = kPaletteTealFace;
    // Together with the entry above, the two loops set the face colours 0 to 8: teal for 0, steel
    // blue for 1 to 5 and grey for 6 to 8.
    for (int entry = 1; entry <= 5; ++entry)
        button->m_faceColors[entry] = kPaletteSteelBlueFace;
    for (int entry = 6; entry <= 8; ++entry)
        button->m_faceColors[entry] = kPaletteGrey152Face;
    if (button->GetSafeHwnd() != nullptr)
        button->Invalidate();
}

// The current record decides, not the arguments: with a row its set is opened, without one a new
// set is started, provided the user may create one.
void CAccountSetMgDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row != nullptr)
        OpenAccountSetEditor(row);
    else if (HasPermission("rz_finance_account_set_new"))
        OpenAccountSetEditor(nullptr);
}

// The commands handled here return 1 even when nothing was done, so the framework does not act on
// them as well, its own deletion included.
int CAccountSetMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        if (HasPermission("rz_finance_account_set_new"))
            OpenAccountSetEditor(nullptr);
        return 1;
    case kCmdActivate:
    case kCmdDeactivate:
    case kCmdRefreshBalance:
    case kCmdDelete:
        PostCurrentSet(id);
        return 1;
    case kCmdAssignAccountSetUsers:
        AssignUsers();
        return 1;
    case kCmdUserAccountSets:
        OpenUserAccountSets();
        return 1;
    default:
        break;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

// Without a current row all these buttons are off. A stopped set can be enabled or deleted, a
// running one disabled. The list of user rights stays available during a post because it only
// opens another dialog.
void CAccountSetMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const bool stopped = row != nullptr && row->GetValue("is_stoped") == "1";
    // Here "open" means that there is a current row and no post is running; it says nothing about
    // the set's own state.
    const bool open = row != nullptr && !m_postInFlight;
    EnableItemById(kCmdActivate, open && stopped ? TRUE : FALSE);
    EnableItemById(kCmdDelete, open && stopped ? TRUE : FALSE);
    EnableItemById(kCmdDeactivate, open && !stopped ? TRUE : FALSE);
    for (int id : {kCmdRefreshBalance, kCmdAssignAccountSetUsers})
        EnableItemById(id, open ? TRUE : FALSE);
    EnableItemById(kCmdUserAccountSets, row != nullptr ? TRUE : FALSE);
}

// The whole list is queried again, whatever the event's code and parameters are.
void CAccountSetMgDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    if (eventName == "rz_account_set") {
        OnQuery(0, 0);
        return;
    }
    CRZBaseDlg::OnDataEvent(eventName, code, params);
}

// Sends one command for the current set after the user agrees. The table row gives the required
// state, the question and the path. Each test that fails ends the call without a message, and
// nothing is sent.
void CAccountSetMgDlg::PostCurrentSet(int command)
{
    const AccountSetAction* action = AccountSetActionOf(command);
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (action == nullptr || row == nullptr || m_postInFlight)
        return;
    const CString stopped = row->GetValue("is_stoped");
    // Enabling a set that already runs, or disabling a stopped one, ends here before the user is
    // asked.
    if (action->stoppedState != nullptr && stopped != action->stoppedState)
        return;
    // The id and the state are copied before the question, and the row is not read after it, as
    // the list may be filled anew while the question is open.
    const CString id = row->GetValue("id");
    if (AskYesNo(action->question) != 1)
        return;
    // A set in use is never deleted; the question has been asked all the same.
    if (action->stoppedState == nullptr && stopped != "1")
        return;
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostSave(action->path, kList, &request, 0);
}

// Posts one item per chosen user, each with the same set id. The id is copied before the picker
// opens, so a new listing in the meantime does not matter.
void CAccountSetMgDlg::AssignUsers()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || m_postInFlight)
        return;
    const CString setId = row->GetValue("id");
    CSelectUsernameDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    const INT_PTR answer = picker.DoModal();
    // The chosen names are members of the picker object, so they can still be read after its
    // window is gone.
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    if (answer != IDOK)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    // Empty names are skipped: "a", "" and "b" give two items. If none is left, nothing is posted.
    for (const CString& name : picker.m_chosenUserNames) {
        if (name.IsEmpty())
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("username", name.str());
        item->AddChild("account_set_id", setId.str());
    }
    if (!items->children.empty())
        (void)PostSave("/api/insertRZUserAccountSet", "user_account_set_list", &request, 0);
}

// Hands the set's id and name to the dialog of user rights, which is opened by its class name.
void CAccountSetMgDlg::OpenUserAccountSets()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 700, 600);
    args.SetField("account_set_id", row->GetValue("id"));
    args.SetField("account_set_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZUserAccountSetMgDlg", args);
}

// A null row starts a new set. For a stored one only the id and the department are handed over,
// and the editor loads the rest by the id. The list is not queried here afterwards; it follows the
// "rz_account_set" event.
void CAccountSetMgDlg::OpenAccountSetEditor(const CRZTable* row)
{
    CAccountSetInfoDlg editor(this);
    if (row != nullptr) {
        editor.SetRecordId(row->GetValue("id").str().c_str());
        editor.m_record.SetValue("department_id", row->GetValue("department_id"));
    } else {
        editor.m_editNew = 1;
    }
    editor.SetDialogSize(320, 400);
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

// Covers all posts of this dialog, whatever their tag. A result of 0 means the post is on its way;
// on any other the mark stays off, so the buttons are not blocked by a post that never started.
int CAccountSetMgDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

void CAccountSetMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Cleared before the framework's handling and the new listing, so that button updates made
    // there no longer see a post in flight.
    m_postInFlight = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Whatever became of the command, the grid shows the sets as the service keeps them.
    if (code != 0)
        OnQuery(0, 0);
    UpdateButtons();
}
