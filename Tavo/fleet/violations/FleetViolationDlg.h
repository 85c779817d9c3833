#pragma once
// CFleetViolationDlg: "违章信息", one traffic violation: the notice, time and place, offence,
// driver and vehicle, points and fine, how it was handled and whether the fine was paid.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetViolationDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "VIOLATION";

    explicit CFleetViolationDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // Two cells a row from the violation layout, then the bottom buttons of the mode.
    void BuildForm();
    void OnModify(int code, int id) override;
    void OnItemChanged(int code, int id) override;

  private:
    void QueryDriverList();
};
