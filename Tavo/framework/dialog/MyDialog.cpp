/*
 * Runs the life of a dialog: its registration by id, the building of its item windows, its look-up
 * timers, its key handling and its release. Window messages and data events run inside a
 * HandlerScope, which counts nested handlers. Destroying or deleting the dialog while a handler is
 * still running only sets a flag, and the outermost scope does the work on its way out. New entry
 * points that may close the dialog need such a scope as well.
 */
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/AcceptsKey.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ProcessRandom.h"
#include "Tavo/framework/dialog/SharedLookups.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"

#include <algorithm>

// Seeded once, on the first call; later calls share the same generator and continue its sequence.
std::mt19937& ProcessRandom()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
ON_MESSAGE(WM_MY_NOTIFY, OnNotifyMessage)
ON_MESSAGE(WM_ENABLE_ITEM, OnEnableItemMessage)
ON_MESSAGE(WM_LOGIN_NOTIFY, OnMessage5)
ON_MESSAGE(WM_USER_MESSAGE6, OnMessage6)
ON_MESSAGE(WM_GRID_TEXT_CHANGED, OnGridRowChangedMessage)
ON_MESSAGE(WM_GRID_VALUE_CHANGED, OnGridCellChangedMessage)
ON_MESSAGE(WM_GRID_EDIT_COMMITTED, OnGridEditCommittedMessage)
ON_MESSAGE(WM_GRID_LINE_KEPT, OnGridLineKeptMessage)
ON_MESSAGE(WM_USER_MESSAGE18, OnMessage18)
ON_MESSAGE(WM_GRID_CHECK_CHANGED, OnGridCellClickedMessage)
ON_MESSAGE(WM_GRID_HEADER_CHECK, OnGridCheckAllMessage)
ON_MESSAGE(WM_EDITOR_CLOSED, OnEditorClosedMessage)
ON_MESSAGE(WM_GRID_DBLCLK, OnOpenRowMessage)
ON_MESSAGE(WM_LOCATION_CLICKED, OnLocationMessage)
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_PAINT()
ON_WM_NCHITTEST()
ON_WM_ERASEBKGND()
ON_WM_TIMER()
ON_CONTROL_RANGE(EN_CHANGE, 2500, 3000, OnEditChangeRange)
ON_WM_LBUTTONUP()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CMyDialog::CMyDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_dialogId(theNextDialogId++)
{
    m_apiPaths[kPathCustomerLookup] = "/api/queryRZCustomer";
    m_apiPaths[kPathSupplierLookup] = "/api/queryRZSupplier";
    m_apiPaths[kPathHistoryQuery] = "/api/queryHistory";
    m_apiPaths[kPathHistoryDelete] = "/api/v1/history/delete";
    if (DialogEnvironment().HasSession())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    RecreateBrushes();
    InitDialogFonts();
    EnsureStampImageLists();
    // The result is not used: the call makes sure the generator is seeded by the time a dialog
    // exists.
    ProcessRandom();
}

// Can be called again after a colour change: each old brush is deleted first, as a brush object
// holds one handle at a time.
void CMyDialog::RecreateBrushes()
{
    const struct {
        CBrush* brush;
        COLORREF color;
    } brushes[] = {{&m_focusBrush, m_hoverFaceColor},
                   {&m_radioBrush, m_disabledFaceColor},
                   {&m_radioFocusBrush, m_selectColor}};
    for (const auto& entry : brushes) {
        entry.brush->DeleteObject();
        entry.brush->CreateSolidBrush(entry.color);
    }
}

CMyDialog::~CMyDialog()
{
    if (m_hWnd) {
        // Never leave a dangling entry behind, even when the window outlives its object.
        UnregisterDialog();
        DestroyWindow();
    }
    // OnDestroy may have released all this already. Both calls leave empty lists behind, so a
    // second run finds nothing to free.
    DeleteTopItems();
    FreeOwnedObjects();
}

CMyDialog::HandlerScope::HandlerScope(CMyDialog& dialog) : m_dialog(dialog)
{
    ++m_dialog.m_handlerDepth;
}

CMyDialog::HandlerScope::~HandlerScope()
{
    // Only the outermost scope goes on. If a command handler destroys the window, WM_DESTROY runs
    // at depth 2 and leaves the items alone; they are freed here once the command handler has
    // returned and the depth is 0.
    if (--m_dialog.m_handlerDepth > 0)
        return;
    if (m_dialog.m_freePending) {
        m_dialog.m_freePending = false;
        m_dialog.DeleteTopItems();
        m_dialog.FreeOwnedObjects();
    }
    // This comes last, since the steps above still use the dialog.
    if (m_dialog.m_deletePending)
        delete &m_dialog;
}

// Data events can arrive outside a window message, so they need the same protection as WindowProc
// gives.
void CMyDialog::DeliverDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    // The scope may delete this object on its way out; nothing below it touches a member.
    HandlerScope scope(*this);
    OnDataEvent(eventName, code, params);
}

LRESULT CMyDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The scope may delete this object on its way out; nothing below it touches a member.
    HandlerScope scope(*this);
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // Checked after the tick was handled, so that LookupDue already reflects what the handler did
    // with it.
    if (message == WM_TIMER)
        StopIdleLookupTimer(wParam);
    return result;
}

// Does nothing while there is no window; OnInitDialog arms the timer later if a look-up is still
// due. The flag follows SetTimer's result, so a failed attempt is tried again on the next call.
void CMyDialog::ArmLookupTimer()
{
    if (m_lookupTimerSet || !GetSafeHwnd())
        return;
    m_lookupTimerSet = SetTimer(kLookupTimer, m_lookupPeriod) != 0;
}

void CMyDialog::ArmCustomerLookup(const CString& itemName)
{
    // Recorded even without a window, so that OnInitDialog can pick the request up.
    m_lookupPending = 1;
    m_lookupItemName = itemName;
    // Both timers, as the look-up goes with whichever ticks first: a form whose own look-ups
    // keep kLookupTimer at a slower pace still has the customer's after the short pause.
    ArmLookupTimer();
    if (!m_lookupTimer2Set && GetSafeHwnd())
        m_lookupTimer2Set = SetTimer(kLookupTimer2, kTypeAheadPeriod) != 0;
}

void CMyDialog::SetLookupPeriod(UINT period)
{
    m_lookupPeriod = period;
    // Setting a timer under the same id replaces the running one, so the new period counts from
    // now.
    if (m_lookupTimerSet && GetSafeHwnd())
        SetTimer(kLookupTimer, m_lookupPeriod);
}

// Stops a look-up timer once nothing is due; other timer ids are left alone. The flag is cleared
// together with the timer, otherwise the arming functions would take it for running and never
// start it again.
void CMyDialog::StopIdleLookupTimer(UINT_PTR timer)
{
    bool* set = timer == kLookupTimer    ? &m_lookupTimerSet
                : timer == kLookupTimer2 ? &m_lookupTimer2Set
                                         : nullptr;
    if (set == nullptr || !*set || LookupDue())
        return;
    *set = false;
    if (GetSafeHwnd())
        KillTimer(timer);
}

int CMyDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    OnLayout();
    return 0;
}

// The order matters: the dialog is registered first so that a reply can find it during set-up, the
// item windows are created before the query dates and the form state are set, and the layout comes
// after the line heights are known.
BOOL CMyDialog::OnInitDialog()
{
    {
        CLockGuard guard(theDialogMapLock);
        theDialogMap.emplace(m_dialogId, this);
    }
    CDialog::OnInitDialog();
    // A window of its own without a title is named by the caption it shows inside: untitled,
    // the system would name it after the program. A page inside a tab shows no title.
    if (!m_captionText.IsEmpty() && GetWindowTextLength() == 0 && (GetStyle() & WS_CHILD) == 0)
        SetWindowText(m_captionText);
    if (m_requestedWidth > 0 && m_requestedHeight > 0)
        MoveWindowOnMonitor(this, 0, 0, m_requestedWidth, m_requestedHeight, TRUE);
    OnBeforeInitItems();
    // Made after OnBeforeInitItems, so a face colour set there still counts.
    m_backgroundBrush.DeleteObject();
    m_backgroundBrush.CreateSolidBrush(m_faceColor);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_font)), TRUE);
    CreateItemWindows();
    CreateCaptionButtons();
    ResetQueryDates(0);
    FillQueryBarWarehouses();
    for (CControlItem* item : m_items) {
        if (item->name == "lock_adjust_ui" && item->window)
            item->window->EnableWindow(FALSE);
    }
    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_measureFont);
        TEXTMETRIC metrics{};
        if (dc.GetTextMetrics(&metrics)) {
            // The minimum heights are only ever raised. A text height of 20 with 3 of external
            // leading gives 23, which lifts a minimum of 18 but leaves one of 30.
            const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
            m_minItemHeight = std::max(m_minItemHeight, lineHeight);
            m_minLineHeight = std::max(m_minLineHeight, lineHeight);
        }
        dc.SelectObject(old);
    }
    SubscribeToDayChange();
    EnableRecordForm(m_editNew || m_editModify);
    RecalcLayout();
    // A look-up that became due before the window was there waits for its timer now.
    if (m_lookupPending != 0)
        ArmCustomerLookup(CString(m_lookupItemName));
    else if (LookupDue())
        ArmLookupTimer();
    CreateSharedToolTip();
    return TRUE;
}

void CMyDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // Windows reports 0 by 0 when a window is minimised; laying out for that would squeeze every
    // item.
    if (cx != 0 || cy != 0)
        RecalcLayout();
}

void CMyDialog::OnClose()
{
    EndWarningBox();
    // The rectangle can be read only while the window still exists.
    SaveWindowRect();
    // Posted, not sent, so the owner handles it after this call has moved on. It carries the id
    // and not a pointer, as the dialog may be gone by then.
    if (m_ownerPage && m_ownerPage->GetSafeHwnd())
        m_ownerPage->PostMessage(WM_EDITOR_CLOSED, m_dialogId, 0);
    CDialog::OnCancel();
}

void CMyDialog::OnDestroy()
{
    // The window's timers go with it.
    m_lookupTimerSet = m_lookupTimer2Set = false;
    EndWarningBox();
    // Its own wait or notice went as the window began to go; another page's stays.
    UnregisterDialog();
    // WM_DESTROY itself counts as one scope, so a depth of 1 means that nothing else is running.
    // The dialog was unregistered first, so nobody can find it by id while its items are being
    // freed.
    if (m_handlerDepth > 1)
        m_freePending = true; // a handler of this dialog is still running
    else {
        DeleteTopItems();
        FreeOwnedObjects();
    }
    CDialog::OnDestroy();
}

void CMyDialog::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (!m_autoDelete)
        return;
    // The message that leads here normally runs in a WindowProc scope, which still uses the
    // object, so the deletion is left to that scope.
    if (m_handlerDepth > 0)
        m_deletePending = true;
    else
        delete this;
}

// The object may be gone when this returns, so the caller must not use it afterwards. Without a
// window there is no PostNcDestroy to rely on, and the decision is made here.
void CMyDialog::DeleteWhenIdle()
{
    m_autoDelete = true;
    if (GetSafeHwnd()) {
        DestroyWindow(); // PostNcDestroy deletes, or leaves it to the last handler scope
        return;
    }
    if (m_handlerDepth > 0)
        m_deletePending = true;
    else
        delete this;
}

BOOL CMyDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        const UINT key = static_cast<UINT>(pMsg->wParam);
        // Enter is rewritten to Tab and passed on, so the usual dialog navigation moves the focus.
        // A field with kFmtEnterBreaksLine keeps its Enter.
        if (m_enterAsTab && key == VK_RETURN) {
            CWnd* focus = GetFocus();
            const CControlItem* item = nullptr;
            if (focus && focus->GetDlgCtrlID() != 0)
                item = FindItemByWindow(focus);
            if (!item || !(item->fmt & kFmtEnterBreaksLine))
                pMsg->wParam = VK_TAB;
        } else if (key >= VK_F1 && key <= VK_F12) {
            // Posted so that the command runs as a message of its own, after this key has been
            // dealt with; returning TRUE keeps the key from the focused control.
            PostMessage(WM_MY_NOTIFY, NOTIFY_FUNCTION_KEY, static_cast<LPARAM>(key));
            return TRUE;
        } else if (key == VK_ESCAPE) {
            PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdCancel);
            return TRUE;
        }
    }
    if (pMsg->message == WM_CHAR) {
        // Typed characters pass the field's filter first; a refused one is swallowed.
        CWnd* focus = GetFocus();
        const CControlItem* item = nullptr;
        // Only direct children are filtered here. An edit nested inside another control has a
        // different parent and passes through.
        if (focus && focus->GetParent() == this && focus->GetDlgCtrlID() != 0)
            item = FindItemById(focus->GetDlgCtrlID());
        if (item) {
            CString text;
            focus->GetWindowText(text);
            if (!AcceptsKey(static_cast<char>(pMsg->wParam), item, -1, text))
                return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CMyDialog::UnregisterDialog()
{
    ForgetSharedLookups(m_dialogId);
    CLockGuard guard(theDialogMapLock);
    auto found = theDialogMap.find(m_dialogId);
    // Removes the entry only if it is this dialog's own; repeated calls are harmless.
    if (found != theDialogMap.end() && found->second == this)
        theDialogMap.erase(found);
}

void CMyDialog::DeleteTopItems()
{
    std::vector<CControlItem*> items;
    // The list is emptied before the first delete, so code that runs during an item's destruction
    // finds no half-deleted items in m_items.
    items.swap(m_items);
    for (CControlItem* item : items)
        delete item;
}

// Pointers handed out by FindTableContainer and GetOrAddTableContainer end here. The dialog lock
// covers just the containers and is released before the items and requests go.
void CMyDialog::FreeOwnedObjects()
{
    {
        CLockGuard guard(m_dialogLock);
        m_containers.clear();
    }
    DeleteTopItems();
    ForgetAllRequests();
    m_itemRows.clear();
}

CRZTableContainer* CMyDialog::FindTableContainer(const CString& containerName)
{
    CLockGuard guard(m_dialogLock);
    for (const auto& container : m_containers) {
        if (container->m_name.str() == containerName.str())
            return container.get();
    }
    return nullptr;
}

// Search and insertion share one lock, so two callers with the same name cannot both add a
// container. Each container is allocated separately, so its pointer stays good when the vector
// grows.
CRZTableContainer* CMyDialog::GetOrAddTableContainer(const CControlItem& item)
{
    CLockGuard guard(m_dialogLock);
    for (const auto& container : m_containers) {
        if (container->m_name.str() == item.name.str())
            return container.get();
    }
    auto container = std::make_unique<CRZTableContainer>();
    container->m_name = item.name;
    m_containers.push_back(std::move(container));
    return m_containers.back().get();
}

// Null when no main list is named, and also while that list has no container yet.
CRZTableContainer* CMyDialog::GetMainTableContainer()
{
    if (m_mainListName.IsEmpty())
        return nullptr;
    return FindTableContainer(m_mainListName);
}

// Only stores the size, which OnInitDialog applies if both values are positive; a window already
// open is not resized.
void CMyDialog::SetDialogSize(int width, int height)
{
    m_requestedWidth = width;
    m_requestedHeight = height;
    m_initialWidth = width;
    m_initialHeight = height;
}

// Without a window the request is lost, unlike in ShowItemById, which keeps the choice in the
// item's visible flag.
void CMyDialog::EnableItemById(int id, BOOL enable)
{
    CControlItem* item = FindItemById(id);
    if (item && item->window && item->window->GetSafeHwnd())
        item->window->EnableWindow(enable);
}

void CMyDialog::ShowItemById(int id, BOOL show)
{
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    item->visible = show ? 1 : 0;
    if (item->window && item->window->GetSafeHwnd())
        item->window->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
