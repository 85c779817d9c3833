#pragma once
// CFleetAccidentDlg: "事故信息", one traffic accident: when and where, driver and vehicle, the
// blame, the insurance claim with its amounts, the police report and two third parties.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetAccidentDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "ACCIDENT";

    explicit CFleetAccidentDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // Two cells a row from the accident layout, then 修改, 保存 and 退出.
    void BuildForm();
};
