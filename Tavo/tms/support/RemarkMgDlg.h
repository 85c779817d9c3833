#pragma once
// CRemarkMgDlg (备注维护): the ready-made remarks of one remark type ("shipping_order",
// "dispatch", "t_order", "spec_req") that the entry forms offer, listed from the service, added
// and deleted both there and in this machine's copy that the remark combos read.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRemarkMgDlg : public CRZBaseDlg
{
  public:
    explicit CRemarkMgDlg(CWnd* pParentWnd = nullptr);
    // The remark type in the field "remark_type".
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // Only after the user confirmed a delete: this machine's copies of the selected remark go too.
    int PostDelete(const char* api, const char* tag, CAPPParamItem* params) override;

    CString m_remarkType = "shipping_order";

  private:
    void BuildForm();
    void LoadRemarks();
    void AddRemark();
    [[nodiscard]] CString RemarkType() const;
};
