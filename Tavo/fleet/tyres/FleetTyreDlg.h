#pragma once
// CFleetTyreDlg: "轮胎使用信息", one change of a tyre's state (装车, 外销, 拆下, 更换, 报废 and their
// undoing), opened with the operation's command id as its mode and posted to its own path.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetTyreDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "TYRE";

    explicit CFleetTyreDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
    void UpdateButtons() override;
    void OnQueryFinished(int code, const char* tag) override;
    // The fields the mode leaves open for input: none, mileage (拆下) or all; remark always.
    void ApplyModeInputs();

    // The command id of the operation; 0 keeps the usage record's own paths and title.
    int m_mode = 0;
    // 0 when opened from the stock page for a stock tyre's first use.
    int m_fromUsageList = 1;
};
