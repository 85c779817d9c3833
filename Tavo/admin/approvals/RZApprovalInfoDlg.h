#pragma once
// CRZApprovalInfoDlg "审批申请信息": one approval request, read only, with 查看详情 opening the
// document under approval by its kind, and 批准 and 驳回 with a remark while the request waits
// ("1"). The service decides whether the user may decide it. Opened new for a document (its
// order_id and a kind), it is the application instead: the applicant's remark and 保存.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>

class CRZApprovalInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_APPROVE_LIST";

    explicit CRZApprovalInfoDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;

    void BuildForm();
    // New, for a document and a kind, and not yet saved: the form applies instead of deciding.
    [[nodiscard]] bool IsApplication() const;
    void QueryRecord();
    // The document's dialog by the request's approve_type; nothing for another kind.
    void OpenDocument();

  private:
    void Decide(int pathIndex);

    bool m_application = false;
};
