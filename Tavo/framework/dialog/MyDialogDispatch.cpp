// Commands, the general notification WM_MY_NOTIFY and the function keys of a dialog.

#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/system/Shell.h"

#include <cstring>

namespace
{

// Turns window commands, WM_MY_NOTIFY codes, function keys and timers into calls of the dialog's
// handlers. OnCommand sends button clicks and ids without an item to OnCommandId, and posts the
// messages of other controls back as notifications, which reach OnNotify111 through
// OnNotifyMessage. Both OnCommandId and OnNotify111 ask the base handler first, so what is taken
// there never reaches the switches here. NoteUserChange records an edit unless m_changeLock shows
// that the page itself is writing. OnTimer closes the busy popup or starts a customer look-up,
// which m_lookupPending limits to one per arming.
constexpr int kTypeAheadFlags = 3;
constexpr int kTypeAheadRows = 50;

// The kinds whose messages OnCommand treats as commands. A checkbox is among them so that
// OnCommandId can store its new state.
bool IsButtonKind(const CString& kind)
{
    return kind == "button" || kind == "checkbox" || kind == "push_button";
}

// Only web addresses go to the shell: anything else could start a local program.
bool IsWebAddress(const CString& address)
{
    return std::strncmp(address, "http://", 7) == 0 || std::strncmp(address, "https://", 8) == 0;
}

// Gives 0 for a refused address and otherwise the ShellExecute result, which is above 32 on
// success. OnCommandId returns the value as it is, so a refused address counts as not handled and
// OnCommand passes the message to CDialog.
int OpenWebAddress(HWND owner, const CString& address)
{
    if (!IsWebAddress(address))
        return 0;
    return static_cast<int>(
        reinterpret_cast<INT_PTR>(ShellExecute(owner, "open", address, nullptr, nullptr, SW_SHOWNORMAL)));
}

// Lets a shortcut key respect the state of its button; an item that is missing or has no window
// yet counts as disabled.
bool IsWindowEnabledItem(const CControlItem* item)
{
    return item && item->window && item->window->GetSafeHwnd() && item->window->IsWindowEnabled();
}

} // namespace

BOOL CMyDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const CControlItem* item = id != 0 ? FindItemById(id) : nullptr;
    // lParam carries the control's window handle and is 0 for menu and accelerator commands, so
    // only a real click on a button inside a radio group moves the choice.
    if (item && HIWORD(wParam) == BN_CLICKED && lParam != 0 && item->type == ControlKind::Button &&
        item->parent && item->parent->type == ControlKind::Radio) {
        // The clicked choice alone shows chosen, before any command reads the group; the
        // commands of a dialog take the choices' ids first, so this cannot wait for them.
        item->parent->ShowValue(item->name);
        item->parent->entered = true;
    }
    // Other controls send WM_COMMAND for their own notifications, such as focus changes of an
    // edit. The message is posted, not sent, so it is handled after the control has finished; the
    // control id travels as the notification code, with lParam 0.
    if (item && !IsButtonKind(item->type)) {
        PostMessage(WM_MY_NOTIFY, static_cast<WPARAM>(id), 0);
        return CDialog::OnCommand(wParam, lParam);
    }
    // Ids that belong to no item come here too, so menu commands work without a matching control
    // on the page.
    if (OnCommandId(NOTIFY_COMMAND, id))
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

// The order is base commands, then the fixed ids, then the item that owns the id. A negative base
// result means go on, while 0 is returned at once and leaves the message to CDialog.
int CMyDialog::OnCommandId(int code, int id)
{
    if (const int handled = OnBaseCommand(code, id); handled >= 0)
        return handled;
    switch (id) {
    case kCmdAdjustFees:
        return OnAdjust(code, id);
    case kCmdSaveAdjustment:
        return OnAdjustFee(code, id);
    case kCmdPreviousPage:
    case kCmdNextPage:
        return 1;
    case kCmdShowSelectedOnly:
        OnCommand1413(code, id);
        return 1;
    case kCmdOpenPictureLink:
        return OpenWebAddress(m_hWnd, m_pictureUrl);
    case kCmdOpenLink:
        return OpenWebAddress(m_hWnd, m_linkUrl);
    case kCmdPageHook1468:
        OnCommand1468(code, id);
        return 1;
    case kCmdCopyNew:
        OnCopyNew(code, id);
        return 1;
    case kCmdApply:
        OnCommand1569(code, id);
        return 1;
    case kCmdPageHook1584:
        OnCommand1584(code, id);
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdSave:
        SaveForm(code, id);
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case IDC_FORM_CLOSE:
        CloseForm(code, id);
        return 1;
    case IDC_FORM_CANCEL:
        CancelForm(code, id);
        return 1;
    case IDC_FORM_OK:
        ConfirmForm(code, id);
        return 1;
    case kCmdAdd:
        OnAdd(code, id);
        return 1;
    case kCmdMinimize:
        ShowWindow(SW_MINIMIZE);
        return 1;
    case IDC_FORM_EXIT:
        OnExit(code, id);
        return 1;
    case kCmdSendSms:
        SendOrderSMS();
        UpdateButtons();
        return 1;
    case kCmdModify:
        // While ModifyWaitsForRecord holds, OnModify is not called, but the buttons are refreshed
        // either way.
        if (!ModifyWaitsForRecord())
            OnModify(code, id);
        UpdateButtons();
        return 1;
    case kCmdView:
        OnView(code, id);
        return 1;
    case kCmdQuery:
        OnQuery(code, id);
        return 1;
    default:
        break;
    }

    // An id that is neither a fixed command nor an item gives 0, which leaves it to CDialog.
    CControlItem* item = FindItemById(id);
    if (!item)
        return 0;
    if (item->type == ControlKind::Checkbox) {
        NoteUserChange(id);
        const auto* box = dynamic_cast<const CMyCheckBox*>(item->window);
        // The live box is asked first; without a CMyCheckBox window the item's value stands in,
        // where "1" means checked. The state is then stored under the item's name as true or
        // false.
        const bool checked = box ? box->GetCheck() != FALSE : item->GetValue() == "1";
        (void)SetConfigValue(item->name, checked ? "true" : "false");
    } else if (OnItemButtonCommand(item)) {
        // exported or cleared by the button's alias or name
    } else if (item->type == ControlKind::Button && item->parent &&
               item->parent->type == ControlKind::Radio) {
        // On a click OnCommand has already moved the group to the new choice, so the value shown
        // now is compared with the stored one. Going back to the stored choice takes the modified
        // mark off again.
        CControlItem* radio = item->parent;
        radio->SetModified(radio->GetValue() != radio->value);
    } else if (item->name == "adjust_ui") {
        ShowLayoutMenu(item);
    } else if (item->name == "lock_adjust_ui") {
        LockLayout(item);
    } else if (item->name == "add") {
        OnAddClicked();
    } else if (item->name == "remove") {
        OnRemoveClicked();
    }
    // Reached for each item found, even if no branch matched, so the button states are renewed
    // after any item command.
    UpdateButtons();
    return 1;
}

void CMyDialog::NoteUserChange(int id)
{
    // A change the page makes under its lock is its own.
    if (m_changeLock != 0)
        return;
    // A check box is clicked, wherever the focus is; other boxes are typed or chosen in.
    if (CControlItem* item = FindItemById(id))
        item_entries::NoteChange(*item, item->type != ControlKind::Checkbox);
}

LRESULT CMyDialog::OnNotifyMessage(WPARAM wParam, LPARAM lParam)
{
    OnNotify111(static_cast<int>(wParam), lParam);
    return 0;
}

void CMyDialog::OnNotify111(int code, LPARAM lParam)
{
    if (OnBaseNotification(code, lParam))
        return;
    const int id = static_cast<int>(lParam);
    switch (code) {
    case NOTIFY_TEXT_CHANGED:
        // The change is noted before the handler runs, so OnItemModified already finds it
        // recorded.
        NoteUserChange(id);
        OnItemModified(code, id);
        break;
    case NOTIFY_LIST_ACTIVATE:
        OnListActivate(code, id);
        break;
    case NOTIFY_COMMAND:
        OnCommandId(code, id);
        break;
    case NOTIFY_ITEM_CHANGED:
        // A combo emptied by its own refill keeps the base's change mark but never reaches the
        // reactions of derived forms, which would fill companion fields from no entry.
        if (TakeRefillNotice(id)) {
            // The class-qualified call bypasses virtual dispatch, which is what keeps overrides
            // out. NoteUserChange is left out too, since a box emptied by a refill is no edit of
            // the user.
            CMyDialog::OnItemChanged(code, id);
        } else {
            NoteUserChange(id);
            OnItemChanged(code, id);
        }
        break;
    case NOTIFY_FOCUS_LOST:
        OnItemKillFocus(code, id);
        break;
    case NOTIFY_FOCUS_GOT:
        OnItemSetFocus(code, id);
        break;
    case NOTIFY_MODIFIED_STATE:
        OnCode38(code, id);
        break;
    case NOTIFY_CODE39:
        OnCode39(code, id);
        break;
    // A message with kStatusAwaitsReply opens the popup only while m_replyAwaited still holds, so
    // one that is handled after the wait has ended shows nothing.
    case NOTIFY_SHOW_STATUS:
        // A notice keeps its full second from the moment it shows, however late that is.
        if (id == kStatusIsNotice) {
            if (ShowNoticePopup(m_statusText, this) == 0)
                SetBusyTimer(0);
        } else if (id != kStatusAwaitsReply || m_replyAwaited)
            ShowStatusPopup();
        break;
    case NOTIFY_EDIT_NEXT_ROW:
        OnListEditNextRow(code, id);
        break;
    case NOTIFY_RIGHT_CLICK:
        OnRightClick(code, id);
        break;
    case NOTIFY_LIST_SEL_CHANGED:
        OnListSelChanged(code, id);
        break;
    case NOTIFY_LIST_CODE50:
        OnListCode50(code, id);
        break;
    case NOTIFY_FUNCTION_KEY:
        OnFunctionKey(code, id);
        break;
    case NOTIFY_PAGE_SHOWN:
        OnPageShown(code, id);
        break;
    case NOTIFY_REPLIES:
        DrainReplies();
        break;
    case NOTIFY_BUTTON_UP:
        OnButtonUp(code, id);
        break;
    case NOTIFY_QUERY_LIST:
        QueryList(0, 0, 1, "", "");
        break;
    // These are control ids used as codes, not NOTIFY values: OnCommand posts the id of an item
    // that is not a button as the code, and such an item then closes, cancels or confirms the form
    // like the button would.
    case IDC_FORM_CLOSE:
    case IDC_FORM_EXIT:
        CloseForm(code, id);
        break;
    case IDC_FORM_CANCEL:
        CancelForm(IDC_FORM_CANCEL, id);
        break;
    case IDC_FORM_OK:
        ConfirmForm(IDC_FORM_OK, id);
        break;
    default:
        break;
    }
}

// VK_F1 + n is the key F(n+1): + 1 is F2 for saving, + 3 is F4 for modifying, + 4 is F5 for a new
// record and + 7 is F8 for the row check. F2 and F5 work only while the matching item is on the
// page and enabled.
void CMyDialog::OnFunctionKey(int code, int virtualKey)
{
    switch (virtualKey) {
    case VK_F1:
        OnF1(code, virtualKey);
        break;
    case VK_F1 + 1:
        if (IsWindowEnabledItem(FindItemById(kCmdSave)))
            SaveForm(code, kCmdSave);
        break;
    case VK_F1 + 3:
        OnModify(code, virtualKey);
        break;
    case VK_F1 + 4:
        if (IsWindowEnabledItem(FindItemById(kCmdNew)))
            OnNew(code, kCmdNew);
        break;
    case VK_F1 + 7:
        ToggleSelectedRowCheck();
        break;
    default:
        break;
    }
}

// lParam is the id of the item to enable, and 0 is ignored. The flag is fixed at TRUE, so this
// message cannot disable anything.
LRESULT CMyDialog::OnEnableItemMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    if (lParam != 0)
        EnableItemById(static_cast<int>(lParam), TRUE);
    return 0;
}

LRESULT CMyDialog::OnEditorClosedMessage(WPARAM wParam, LPARAM lParam)
{
    OnEditorClosed(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnMessage5(WPARAM wParam, LPARAM lParam)
{
    OnUserMessage5(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnMessage6(WPARAM wParam, LPARAM lParam)
{
    OnUserMessage6(wParam, lParam);
    return 0;
}

LRESULT CMyDialog::OnLocationMessage(WPARAM wParam, LPARAM lParam)
{
    OnLocationClicked(wParam, lParam);
    return 0;
}

// The pending mark and the item name are cleared first, even when combo is null, so one arming
// gives at most one request.
void CMyDialog::SendCustomerLookup(CControlItem* combo)
{
    m_lookupPending = 0;
    m_lookupItemName.Empty();
    if (!combo)
        return;
    CAPPParamItem params;
    params.AddChild("rz_query_type", "search");
    // Blanks around the typed text are not searched for. If nothing is left, the name parameter is
    // omitted and the query goes out without it.
    CString typed = combo->GetValue();
    typed.Trim();
    if (!typed.IsEmpty())
        params.AddChild("name", typed.str());
    PostRequest(0, "/api/queryRZCustomer", combo->name, kTypeAheadFlags, &params, 0, kTypeAheadRows);
}

void CMyDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kBusyTimer) {
        // The flag is reset and the timer killed before the popup closes, which makes the busy
        // timer fire once per start.
        m_waitTimerRunning = false;
        KillTimer(kBusyTimer);
        CloseBusyPopupOf(*this);
        return;
    }
    // A look-up timer that fires with nothing pending is passed on like an unknown one. This keeps
    // the second timer from searching again after the first has done the work.
    if (!m_lookupPending || (nIDEvent != kLookupTimer && nIDEvent != kLookupTimer2)) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    const CString customer = "customer_name";
    CControlItem* combo = nullptr;
    // A look-up armed for a named box goes for that box whichever of the two timers comes first:
    // the customer box's timer would search the customer's name instead of what was typed.
    if (!m_lookupItemName.IsEmpty()) {
        combo = m_tableName.IsEmpty() ? FindItemIn(nullptr, m_lookupItemName)
                                      : FindItemIn(m_tableName, m_lookupItemName);
    } else if (nIDEvent == kLookupTimer) {
        // The query bar comes first, then the search without a table, then the form's table, and
        // the first customer_name found is used. The other timer leaves the query bar out.
        if (CControlItem* bar = FindItem(m_queryContainerName))
            combo = bar->FindItem(customer);
        if (!combo)
            combo = FindItemIn(nullptr, customer);
        if (!combo && !m_tableName.IsEmpty())
            combo = FindItemIn(m_tableName, customer);
    } else {
        combo = FindItemIn(nullptr, customer);
        if (!combo && !m_tableName.IsEmpty())
            combo = FindItemIn(m_tableName, customer);
    }
    // combo can still be null if no box was found; the call then only clears the pending state.
    SendCustomerLookup(combo);
}
