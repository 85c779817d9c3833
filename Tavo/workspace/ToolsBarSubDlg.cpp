/*
 * Runs a narrow tool bar with buttons for messages, cargo tracking, the away screen and alarms.
 * Its timer drives the alarms: at intervals it queries for them, and at each tick it checks the
 * rows held under the list's name, making the alarm button blink and starting or stopping the
 * sound. Pressing that button silences the alarm, shows the list and then clears the rows, which
 * ends the cycle until new ones arrive. The cargo window is modeless and reused, while the alarm
 * list and the away screen are modal.
 */
#include "Tavo/workspace/ToolsBarSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/workspace/ScreenCoverDlg.h"
#include "platform/system/Sound.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

constexpr DWORD kButtonStyle = 0x5001000B; // visible owner-drawn child button with a tab stop
// Both periods are added to GetWallClockTime values.
constexpr int kQueryPeriodSeconds = 600;
constexpr int kSoundSeconds = 30;
constexpr UINT kCargoTemplate = 209;

// Writes slots 0 to 8, so the array must hold at least nine colours.
void SetColourSlots(CMyButton& button, COLORREF normal, COLORREF active, COLORREF disabled, COLORREF* slots)
{
    // Normal, then hover up to the disabled pair, then the disabled value to the end.
    slots[0] = normal;
    for (int i = 1; i <= 5; ++i)
        slots[i] = active;
    for (int i = 6; i <= 8; ++i)
        slots[i] = disabled;
    (void)button;
}

} // namespace

BEGIN_MESSAGE_MAP(CToolsBarSubDlg, CMyDialog)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CToolsBarSubDlg::CToolsBarSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd), m_playSound(&PlaySound)
{
    m_backgroundColor = kPaletteToolBarBack;
}

CToolsBarSubDlg::~CToolsBarSubDlg() = default;

// The 10 by 10 rectangle is a placeholder; RecalcLayout at the end of OnInitDialog puts the button
// in its place. Icons and font size are left to the caller.
void CToolsBarSubDlg::SetUpButton(CMyButton& button, UINT id, const char* caption)
{
    (void)button.Create(caption, kButtonStyle, CRect(0, 0, 10, 10), this, id);
    button.m_backColor = kPaletteToolBarBack;
    SetColourSlots(button, kPaletteDodgerBlueFace, kPaletteGrey250Face, kPaletteToolBarBack,
                   button.m_faceColors);
    SetColourSlots(button, kPaletteGrey250Face, kPaletteRedFace, kPaletteGrey250Face, button.m_textColors);
    button.m_caption = caption;
    button.ShowWindow(SW_SHOW);
}

BOOL CToolsBarSubDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    SetUpButton(m_messageButton, kToolsMessageButton, "消息");
    m_messageButton.m_leftIcon = 306;
    m_messageButton.m_leftIconHover = 305;
    m_messageButton.m_fontSize = 10;
    SetUpButton(m_cargoButton, kToolsCargoButton, "查货");
    m_cargoButton.m_leftIcon = 333;
    m_cargoButton.m_leftIconHover = 332;
    m_cargoButton.m_fontSize = 10;
    SetUpButton(m_awayButton, kToolsAwayButton, "离开");

    (void)m_alarmButton.Create("告警", kButtonStyle, CRect(0, 0, 44, 48), this, kToolsAlarmButton);
    m_alarmButton.m_backColor = kPaletteToolBarBack;
    // With all faces in the bar's colour, the button's background stays the same in each state.
    for (COLORREF& face : m_alarmButton.m_faceColors)
        face = kPaletteToolBarBack;
    m_alarmButton.m_images[0] = 304;
    m_alarmButton.m_images[1] = 303;
    m_alarmButton.ShowWindow(SW_SHOW);

    // QueryAlarms and GetAlarmRows both go by this item's name, so it is added before the timer
    // can start a query.
    auto* holder = new CControlItem;
    holder->name = kAlarmListName;
    holder->type = "holder";
    AddItem(holder, 0);
    SetTimer(kAlarmTimer, kAlarmTimerPeriod);
    RecalcLayout();
    return TRUE;
}

void CToolsBarSubDlg::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    // The handles are tested because a layout may come before the buttons are made.
    if (m_messageButton.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&m_messageButton, 3, 2, width - 6, 26, TRUE);
    if (m_cargoButton.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&m_cargoButton, 3, 30, width - 6, 26, TRUE);
    // The lower two hang from the bottom edge: at height 600 this one covers 520 to 552 and the
    // alarm button 552 to 600.
    if (m_awayButton.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&m_awayButton, 3, height - 80, width - 6, 32, TRUE);
    if (m_alarmButton.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&m_alarmButton, (width - 44) / 2, height - 48, 44, 48, TRUE);
}

CAPPParamItem* CToolsBarSubDlg::GetAlarmRows() const
{
    return FindHolderRows(kAlarmListName);
}

bool CToolsBarSubDlg::HasAlarms() const
{
    const CAPPParamItem* rows = GetAlarmRows();
    // No rows object and an empty one both mean no alarms.
    return rows != nullptr && !rows->children.empty();
}

void CToolsBarSubDlg::StopSound()
{
    // A null name stops what is playing. m_nextSoundTime is left alone, so the next sound still
    // waits for its time.
    m_playSound(nullptr, nullptr, SND_PURGE);
    m_soundPlaying = 0;
}

int CToolsBarSubDlg::OnCommandId(int /*code*/, int id)
{
    switch (id) {
    case kToolsAlarmButton: {
        m_alarmButton.SetBlink(FALSE);
        StopSound();
        DialogOpenArgs args = FittedOpenArgs(*this, 1200, 720);
        (void)OpenDialogModal("COrderAlarmListDlg", args);
        // Reached once the modal list is closed; with the rows gone, the next check neither blinks
        // nor sounds.
        if (CAPPParamItem* rows = GetAlarmRows())
            rows->Clear();
        break;
    }
    case kToolsMessageButton:
        m_messageButton.SetBlink(FALSE);
        break;
    case kToolsCargoButton:
        OpenCargoTracking();
        break;
    case kToolsAwayButton: {
        CScreenCoverDlg cover(this);
        (void)cover.DoModal();
        break;
    }
    default:
        break;
    }
    return 1;
}

void CToolsBarSubDlg::OpenCargoTracking()
{
    // Closed with its ×, the window is gone: the next 查货 makes it anew.
    if (m_cargoDlg && m_cargoDlg->GetSafeHwnd() == nullptr)
        m_cargoDlg.reset();
    if (!m_cargoDlg) {
        DialogOpenArgs args;
        args.owner = this;
        // Never taller or wider than the screen: its foot and scroll bars stay in reach.
        const CSize size = FitSizeToScreen(1024, 900);
        args.width = size.cx;
        args.height = size.cy;
        m_cargoDlg = CreateDialogByName("CRZTMSCargoTrackingDlg", args);
        // The factory may have no such dialog; the button then does nothing.
        if (!m_cargoDlg)
            return;
        if (!m_cargoDlg->Create(kCargoTemplate, this)) {
            // Dropping the object lets the next press start afresh.
            m_cargoDlg.reset();
            return;
        }
    }
    if (m_cargoDlg->GetSafeHwnd() == nullptr)
        return;
    // Restoring also brings back a window that was minimized.
    m_cargoDlg->ShowWindow(SW_RESTORE);
    m_cargoDlg->BringWindowToTop();
}

void CToolsBarSubDlg::QueryAlarms()
{
    CAPPParamItem params;
    params.AddChild("err_status", "1");
    SendQuery(kAlarmQueryPath, kAlarmListName, &params, 0, 100, kFlagQuiet);
}

void CToolsBarSubDlg::CheckAlarms()
{
    const int64_t now = GetWallClockTime();
    if (!HasAlarms() || m_alarmButton.GetSafeHwnd() == nullptr) {
        // The alarms may have gone while the sound was still looping.
        if (m_soundPlaying)
            StopSound();
        return;
    }
    // Comes before the setting is read, so close_alarm silences the sound but leaves the blinking.
    m_alarmButton.SetBlink(TRUE);
    const CString userName = theSession != nullptr ? theSession->userName : CString();
    if (theLogisticsDB.GetConfigParam("config", "close_alarm", userName) == "1") {
        StopSound();
        return;
    }
    // In hours. Text that is no number gives 0, and negative values are raised to 0.
    m_soundInterval =
        std::max(0, std::atoi(theLogisticsDB.GetConfigParam("config", "alarm_interval", userName)));
    // Stopping comes before the start test, so with an interval of 0 the same call starts the
    // sound again.
    if (m_soundPlaying && m_soundStopTime != 0 && now >= m_soundStopTime)
        StopSound();
    if (now > m_nextSoundTime && !m_soundPlaying) {
        const CString folder = theSession != nullptr ? theSession->programFolder : CString();
        // SND_ASYNC returns at once and SND_LOOP repeats without end, which is why a stop time is
        // kept.
        m_playSound(folder + "data/ALARM.wav", nullptr, SND_FILENAME | SND_LOOP | SND_ASYNC);
        // A missing file plays nothing, but the timing runs on as if it sounded.
        m_soundPlaying = 1;
        m_soundStopTime = now + kSoundSeconds;
        // Counted from the start of the sound: at 1000 with an interval of 2 it stops from 1030 on
        // and may sound again after 8200. The cast comes first so that the product cannot overflow
        // an int.
        m_nextSoundTime = now + static_cast<int64_t>(m_soundInterval) * 3600;
    }
}

void CToolsBarSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kAlarmTimer) {
        const int64_t now = GetWallClockTime();
        // Zero means nothing was asked yet, so the first tick queries at once.
        if (m_nextQueryTime == 0 || now >= m_nextQueryTime) {
            // Set before the query, so a failed one also waits the full period.
            m_nextQueryTime = now + kQueryPeriodSeconds;
            QueryAlarms();
        }
        CheckAlarms();
    }
    CMyDialog::OnTimer(nIDEvent);
}

void CToolsBarSubDlg::OnDestroy()
{
    // Stopped first, so that no new ticks are set off while the windows go down.
    KillTimer(kAlarmTimer);
    if (m_cargoDlg && m_cargoDlg->GetSafeHwnd() != nullptr)
        m_cargoDlg->DestroyWindow();
    CMyDialog::OnDestroy();
}
