#pragma once
// CToolsBarSubDlg: the narrow bar right of the tab area's pages. Its buttons open the cargo
// tracking dialog, the screen cover and the order-alarm list; its timer asks the service for
// orders with open alarms and makes the alarm button blink and sound while any are held.

#include "Tavo/controls/MyButton.h"
#include "Tavo/framework/dialog/MyDialog.h"

#include <cstdint>
#include <memory>

inline constexpr UINT kToolsMessageButton = 1102;
inline constexpr UINT kToolsCargoButton = 1103;
inline constexpr UINT kToolsAwayButton = 1104;
inline constexpr UINT kToolsAlarmButton = 1105;
inline constexpr UINT_PTR kAlarmTimer = 18;
inline constexpr UINT kAlarmTimerPeriod = 60000;
inline constexpr const char* kAlarmQueryPath = "/api/queryOrderErr";
inline constexpr const char* kAlarmListName = "alarm_list";

class CToolsBarSubDlg : public CMyDialog
{
  public:
    explicit CToolsBarSubDlg(CWnd* pParentWnd = nullptr);
    ~CToolsBarSubDlg() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    // Every id is handled here.
    int OnCommandId(int code, int id) override;

    void QueryAlarms();
    void CheckAlarms();
    // The rows of the last alarm reply; null before the first.
    [[nodiscard]] CAPPParamItem* GetAlarmRows() const;
    [[nodiscard]] bool HasAlarms() const;

    // How the bar plays and stops its sound; tests listen in.
    using SoundPlayer = BOOL (*)(LPCTSTR name, HMODULE module, DWORD flags);
    SoundPlayer m_playSound;

    CMyButton m_messageButton;
    CMyButton m_cargoButton;
    CMyButton m_awayButton;
    CMyButton m_alarmButton;
    std::unique_ptr<CMyDialog> m_cargoDlg;
    int64_t m_nextQueryTime = 0;
    int64_t m_nextSoundTime = 0;
    int64_t m_soundStopTime = 0;
    int m_soundInterval = 0;
    int m_soundPlaying = 0;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    void StopSound();
    void SetUpButton(CMyButton& button, UINT id, const char* caption);
    void OpenCargoTracking();
};
