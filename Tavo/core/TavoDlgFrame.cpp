// The main window's frame and its own work: hit-testing and resizing its caption-less edges,
// laying out the top bar and the tab area, its two timers, the department and warehouse
// selectors, and closing.

#include "Tavo/core/AboutDlg.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/framework/dialog/MyDialog.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/QueryExitDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Sound.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <arpa/inet.h>
#include <cstdlib>

namespace
{

// Width in pixels of the edge band that OnNcHitTest reports as resize border.
constexpr int kHitMargin = 6;
// Band that ZoneOf uses for the cursor and the sizing command. It is narrower than kHitMargin, and
// its limits are inclusive.
constexpr int kZoneMargin = 4;
// Subtracted from a hit-test code to get the direction that SC_SIZE carries: HTLEFT is 10 and
// gives 1, HTBOTTOMRIGHT is 17 and gives 8.
constexpr int kNoZone = 9;
constexpr int kNewWaybillPollSeconds = 300;
// The low four bits have to be zero, because OnSysCommand masks them off before it compares.
constexpr UINT kSystemMenuAboutId = 0x10;
constexpr UINT_PTR kLoginTimer = 1;

// The resize zones (hit-test codes) and their cursors.
LPCTSTR ZoneCursor(int zone)
{
    switch (zone) {
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    default:
        return IDC_ARROW;
    }
}

// Rectangle and point must be in the same coordinates. Corners are tested before plain sides, or a
// corner would be taken for a side. For a rectangle from 0,0 to 800,600 the point 3,2 gives
// HTTOPLEFT, 3,300 gives HTLEFT and 400,300 gives 0, for which ZoneCursor picks the arrow.
int ZoneOf(const CRect& r, CPoint p)
{
    const bool left = p.x <= r.left + kZoneMargin;
    const bool right = p.x >= r.right - kZoneMargin;
    const bool top = p.y <= r.top + kZoneMargin;
    const bool bottom = p.y >= r.bottom - kZoneMargin;
    if (left && top)
        return HTTOPLEFT;
    if (right && bottom)
        return HTBOTTOMRIGHT;
    if (right && top)
        return HTTOPRIGHT;
    if (left && bottom)
        return HTBOTTOMLEFT;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    if (top)
        return HTTOP;
    if (bottom)
        return HTBOTTOM;
    return 0;
}

LPARAM PointParam(CPoint p)
{
    // Each coordinate is cut to 16 bits. A negative one, as on a monitor left of the primary,
    // keeps its two's complement form: -5 becomes 0xFFFB, which a signed read turns back into -5.
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

CString FromUtf8(const std::string& text)
{
    return CString(platform::Utf8ToGbkString(text).c_str());
}

bool IsVisibleWindow(const CWnd& wnd)
{
    // The handle is tested first, so visibility is asked only of a window that has been created.
    return wnd.GetSafeHwnd() != nullptr && wnd.IsWindowVisible();
}

} // namespace

// The point is in screen coordinates, like the rectangle from GetWindowRect. While the login or
// upload dialog is visible the whole window answers as caption, so no edge offers resizing. Shown
// maximized, it answers as client area everywhere, for the same reason.
LRESULT CTavoDlg::OnNcHitTest(CPoint point)
{
    if (IsVisibleWindow(m_loginDlg))
        return HTCAPTION;
    if (const CMyDialog* upload = GetUploadDialog(); upload != nullptr && IsVisibleWindow(*upload))
        return HTCAPTION;
    if (IsShownMaximized())
        return HTCLIENT;
    CRect r;
    GetWindowRect(&r);
    // With the window's left edge at 100, x 105 is still in the band and 106 is not.
    const bool left = point.x < r.left + kHitMargin;
    const bool right = point.x > r.right - kHitMargin;
    // Top and bottom come before the sides, so that each can settle its two corners first.
    if (point.y < r.top + kHitMargin)
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (point.y > r.bottom - kHitMargin)
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    return CMyDialog::OnNcHitTest(point);
}

// Notes the zone under the mouse for the next button press, which StartSizingOrMove reads. The
// early return leaves the old zone in place; StartSizingOrMove has the same guard and does not use
// it in that state.
void CTavoDlg::TrackResizeZone(const CRect& rect, CPoint point)
{
    if (m_loggedIn == 0 || IsShownMaximized())
        return;
    m_resizeZone = ZoneOf(rect, point);
    SetCursor(LoadCursor(nullptr, ZoneCursor(m_resizeZone)));
}

void CTavoDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    TrackResizeZone(client, point);
    CMyDialog::OnMouseMove(nFlags, point);
}

// Outside the client area the point is in screen coordinates, so the window rectangle is the one
// to compare with, not the client rectangle of OnMouseMove.
void CTavoDlg::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    TrackResizeZone(window, point);
    CMyDialog::OnNcMouseMove(nHitTest, point);
}

// Turns a button press into the system's own sizing or moving. It relies on the zone from the last
// mouse move, not on the point, and tries sizing first: the caption strip moves the window only
// when no zone was noted.
void CTavoDlg::StartSizingOrMove(CPoint point, bool inCaptionStrip)
{
    if (m_loggedIn == 0 || IsShownMaximized())
        return;
    SetCursor(LoadCursor(nullptr, ZoneCursor(m_resizeZone)));
    // The range covers the hit-test codes 10 to 17, so zone 0 falls through. The command is
    // posted, not sent, so the handler of the current button message can return before the system
    // enters its sizing loop.
    if (m_resizeZone >= HTLEFT && m_resizeZone <= HTBOTTOMRIGHT)
        PostMessage(WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(m_resizeZone - kNoZone), PointParam(point));
    else if (inCaptionStrip)
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, PointParam(point));
}

void CTavoDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The strip is the top three pixel rows of the client area, y 0 to 2.
    StartSizingOrMove(point, point.y < client.top + 3);
    CMyDialog::OnLButtonDown(nFlags, point);
}

void CTavoDlg::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The strip is tested on a client-coordinate copy; the point passed on stays in screen
    // coordinates. The lower bound matters here, since points above the client area convert to a
    // negative y.
    CPoint local = point;
    ScreenToClient(&local);
    StartSizingOrMove(point, local.y >= client.top && local.y < client.top + 3);
    CMyDialog::OnNcLButtonDown(nHitTest, point);
}

void CTavoDlg::OnPaint()
{
    // Constructed before any return: the paint context validates the update region, and without it
    // the system would keep sending paint messages.
    CPaintDC dc(this);
    if (IsIconic()) {
        // Minimized: the icon, centred on its erased background.
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect client;
        GetClientRect(&client);
        // The added 1 rounds an odd remainder up: a client width of 41 with a 32 pixel icon gives
        // 5, a width of 40 gives 4.
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    // Until the main view is built the login window covers the main window.
    if (IsVisibleWindow(m_loginDlg) && m_loggedIn == 0)
        return;
    OnPaintDialog(&dc);
}

HCURSOR CTavoDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CTavoDlg::MaximizeWindow()
{
    // Cleared before the base class call, so whatever that call sets off already finds a frame
    // width of zero.
    m_frameWidth = 0;
    CMyDialog::MaximizeWindow();
}

void CTavoDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of the command itself, so they are masked: 0x13 still
    // matches 0x10, while a sizing command such as 0xF008 becomes 0xF000 and goes to the base
    // class.
    if ((nID & 0xFFF0) == kSystemMenuAboutId) {
        CAboutDlg about(this);
        (void)about.DoModal();
        return;
    }
    CMyDialog::OnSysCommand(nID, lParam);
}

void CTavoDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // These limits are filled in first, so the base class sees them and has the last word.
    lpMMI->ptMinTrackSize.x = kMainMinWidth;
    lpMMI->ptMinTrackSize.y = kMainMinHeight;
    CMyDialog::OnGetMinMaxInfo(lpMMI);
}

// The login timer stops itself at its first tick after the start-up sync is marked finished;
// earlier ticks do nothing here. The base class gets every tick, whatever its id.
void CTavoDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kDayChangeTimer)
        CheckDayChange();
    else if (nIDEvent == kNewWaybillTimer)
        PollNewWaybills();
    else if (nIDEvent == kLoginTimer && m_session.syncFinishedMark)
        KillTimer(kLoginTimer);
    CMyDialog::OnTimer(nIDEvent);
}

int CTavoDlg::DayOfMonth() const
{
    const time_t now = Now();
    struct tm local {
    };
    localtime_r(&now, &local);
    return local.tm_mday;
}

// Compares the day of the month alone, so going from 31 to 1 counts just as 4 to 5 does. The new
// day is stored before the event goes out, so a nested check during publishing finds nothing to
// announce.
void CTavoDlg::CheckDayChange()
{
    const int day = DayOfMonth();
    if (day == m_lastDay)
        return;
    m_lastDay = day;
    CAPPParamItem params;
    m_eventManager.Publish("event_mday_changed", 2, GetDialogId(), &params);
}

void CTavoDlg::PollNewWaybills()
{
    // While the right or the option is off the next poll time stays as it was, so polling resumes
    // at the first due tick once both are on.
    if (!HasPermission("rz_s_order_mg") || !m_session.newOrderNotify)
        return;
    const int64_t now = Now();
    if (now < m_nextNewWaybillPoll)
        return;
    // Moved on before the request and whatever its outcome, so a failed poll also waits the full
    // interval. A poll at second 1000 allows the next at 1300.
    m_nextNewWaybillPoll = now + kNewWaybillPollSeconds;
    CAPPParamItem params;
    (void)Query(MainDialogRequest("/api/queryNewRZSOrder", "new_order"), &params, 0, 0);
}

void CTavoDlg::OnNewOrderReply(CAPPParamItem* reply)
{
    // Text that is empty or not a number converts to 0, so a reply without a usable count ends
    // here, with no sound and no event.
    if (reply == nullptr || std::atoi(reply->GetChildValue("count").c_str()) <= 0)
        return;
    (void)PlaySound("new_order", nullptr, SND_RESOURCE | SND_ASYNC);
    // Set before the event is published, so receivers already find the mark.
    m_session.newWaybillMark = true;
    // The waybill pages start their notice's blink.
    CAPPParamItem params;
    m_eventManager.Publish(kNewWaybillsEvent, 2, GetDialogId(), &params);
}

// The control's value is the id and its text the name. The text is GBK and the session keeps
// UTF-8. If storing fails, the choice still holds in the session and the failure is only logged.
void CTavoDlg::ApplyWarehouseSelector(CControlItem* item)
{
    m_session.currentWarehouseId = item->GetValue();
    m_session.currentWarehouseName = platform::GbkToUtf8String(item->GetText().str()).c_str();
    if (!theLogisticsDB.SetConfig("current_warehouse", m_session.currentWarehouseId))
        theLog.Write(kLogError, "%s,%d\n current warehouse not stored", "Tavo", __LINE__);
}

void CTavoDlg::InitWarehouseSelector()
{
    CControlItem* item = FindItem("current_warehouse");
    if (item == nullptr || item->window == nullptr)
        return;
    // Filled first, because the next call copies the control's current value and text into the
    // session.
    FillWarehouseCombo(item);
    ApplyWarehouseSelector(item);
}

void CTavoDlg::RefreshDepartmentSelector()
{
    CControlItem* item = FindItem("current_department");
    if (item == nullptr || item->window == nullptr)
        return;
    FillDepartmentCombo(item);
    SwitchDepartment(item);
}

void CTavoDlg::OnItemChanged(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (item->name == "current_warehouse")
        ApplyWarehouseSelector(item);
    else if (item->name == "current_department")
        SwitchDepartment(item);
}

// A switch counts when the reply succeeded and also names a positive department id. Otherwise the
// session is left untouched, the user is warned and the selector returns to the department still
// in force.
void CTavoDlg::OnSwitchDepartmentReply(CAPPParamItem* reply)
{
    CControlItem* selector = FindItem("current_department");
    const std::string code = reply->GetChildValue("code");
    const std::string departmentId = reply->GetChildValue("department_id");
    if (ReplySucceeded(reply) && IsPositiveIntString(departmentId)) {
        m_session.workingDepartmentId = departmentId.c_str();
        m_session.departmentId = m_session.workingDepartmentId;
        if (selector != nullptr)
            selector->ShowValue(m_session.departmentId);
        if (const CAPPParamItem* data = reply->FindChild("data")) {
            // The department's values the session keeps, by their names in the reply.
            struct SessionValue {
                const char* name;
                // A pointer to member lets one loop assign all the fields below; a further value
                // needs just another row in the table.
                CString CSession::*member;
            };
            static const SessionValue kSessionValues[] = {
                {"department_name", &CSession::departmentName},
                {"department_short_name", &CSession::departmentShortName},
                {"department_phone", &CSession::departmentPhone},
                {"department_mobile", &CSession::departmentMobile},
                {"department_fax", &CSession::departmentFax},
                {"department_title", &CSession::departmentTitle},
                {"department_type", &CSession::departmentType},
                {"department_address", &CSession::departmentAddress},
                {"d_business_type", &CSession::departmentBusinessType}};
            for (const SessionValue& value : kSessionValues)
                m_session.*value.member = data->GetChildValue(value.name).c_str();
            m_session.isProject = data->GetChildValue("is_project") == "1";
            // Has to follow the loop, which sets both fields: a department without a title goes by
            // its name.
            if (m_session.departmentTitle.IsEmpty())
                m_session.departmentTitle = m_session.departmentName;
            m_session.privilegeMask = PrivilegeMaskFromText(data->GetChildValue("privileges"));
        }
        // The session already holds the new ids and values at this point, so these calls and the
        // event after them work for the new department.
        ParseDepartmentPrivileges(reply);
        ReloadUnits();
        RequestParamsSetting();
        // The window's title names the department, as after the login.
        if (!m_session.departmentName.IsEmpty())
            SetWindowText(FromUtf8(m_session.departmentName.str()));
        // Open pages show the old department's records until they hear of the switch; code 2 is
        // the one their event receiver reloads on.
        CAPPParamItem params;
        m_eventManager.Publish("event_department_changed", 2, GetDialogId(), &params);
        return;
    }
    CString warning;
    // The service accepted the switch but returned no usable id, so this text is used instead of
    // the reply's message.
    if (ReplySucceeded(reply)) {
        warning = "切换网点失败，返回网点信息为空";
    } else {
        warning = FromUtf8(reply->GetChildValue("msg"));
        if (warning.IsEmpty())
            warning = "切换网点失败";
    }
    (void)ShowWarning(warning);
    // The working id changes only on success, so here it is still the previous department.
    if (selector != nullptr)
        selector->ShowValue(m_session.workingDepartmentId);
}

// The bar's items are placed from left to right, and an absent item leaves no gap. Their
// rectangles lie above y 0: a caption height of 30 gives top -23 and bottom -5, so names are 18
// pixels high.
void CTavoDlg::RecalcLayout()
{
    const int top = 7 - m_captionHeight;
    constexpr int kBottom = -5;
    int x = 400;
    if (CControlItem* item = FindItem("department_name")) {
        item->name_rc = CRect(400, top, 580, kBottom);
        x = 580;
    }
    // Captures x by reference and so uses its current value, but does not advance it; the caller
    // does. With x at 580 the name spans 580 to 650 and the value 650 to 760.
    const auto placePair = [&](CControlItem* item) {
        item->name_rc = CRect(x, top, x + 70, kBottom);
        item->value_rc = CRect(x + 70, top - 2, x + 180, kBottom);
    };
    if (CControlItem* item = FindItem("current_department")) {
        placePair(item);
        x += 180;
    }
    if (CControlItem* item = FindItem("fleet_name")) {
        item->name_rc = CRect(x, top, x + 180, kBottom);
        // An empty rectangle: this item has a name part and no value box.
        item->value_rc = CRect();
        x += 180;
    }
    // Last in the row, so x need not move on after it.
    if (CControlItem* item = FindItem("current_warehouse"))
        placePair(item);

    const int frame = IsShownMaximized() ? 0 : kMainFrameInset;
    if (m_tabArea->GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        // The width loses the inset on both sides, the height only at the bottom, because the
        // caption takes the top. With a client area of 1000 by 700, a caption of 30 and an inset
        // of 4, the tab area is 992 by 666 at 4,30.
        MoveWindowOnMonitor(m_tabArea.get(), frame, m_captionHeight, client.Width() - 2 * frame,
                            client.Height() - frame - m_captionHeight, TRUE);
    }
    CMyDialog::RecalcLayout();
}

void CTavoDlg::ShowMainWindow()
{
    CRect workArea;
    // The work area leaves out the taskbar, so the window fills the screen without covering it.
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    for (CMyButton* button : {m_closeButton.get(), m_minimizeButton.get(), m_restoreButton.get()})
        if (button != nullptr && button->GetSafeHwnd() != nullptr)
            button->ShowWindow(SW_SHOW);
    if (m_tabArea->GetSafeHwnd() != nullptr)
        m_tabArea->ShowWindow(SW_SHOW);
    SetWindowPosOnMonitor(this, nullptr, 0, 0, workArea.Width(), workArea.Height(),
                          SWP_NOZORDER | SWP_SHOWWINDOW);
    // Marked before the layout runs, so that anything there depending on this state sees the new
    // one.
    m_maximized = 1;
    RecalcLayout();
    BringWindowToTop();
    CenterWindow();
}

void CTavoDlg::OnClose()
{
    // No question is asked while the login window is visible. After that, any answer but IDOK
    // keeps the window open.
    if (!IsVisibleWindow(m_loginDlg)) {
        CQueryExitDlg question(this);
        if (question.DoModal() != IDOK)
            return;
    }
    CDialog::OnOK();
}

// Ends the dialog at once, without the question that OnClose asks.
LRESULT CTavoDlg::OnQuitMessage(WPARAM, LPARAM)
{
    CDialog::OnOK();
    return 0;
}
