#pragma once
// CRemarkMgDlg (备注维护): the ready-made remarks of one remark type ("shipping_order",
// "dispatch", "t_order", "spec_req") that the entry forms offer, listed from the service, added
// and deleted both there and in this machine's copy that the remark combos read.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <vector>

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
    // The rows a confirmed delete posts, kept until the service answers.
    int PostDelete(const char* api, const char* tag, CAPPParamItem* params) override;
    // This machine's copy follows only what the service accepted.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int code, const char* tag) override;

    CString m_remarkType = "shipping_order";

  private:
    struct LocalRemark {
        CString departmentId;
        CString remarkType;
        CString remark; // UTF-8
    };
    void BuildForm();
    void LoadRemarks();
    void AddRemark();
    [[nodiscard]] CString RemarkType() const;

    std::vector<LocalRemark> m_posted;  // a new remark on its way to the service
    std::vector<LocalRemark> m_deleted; // the remarks of a delete on its way
};
