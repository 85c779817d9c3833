#pragma once
// CRZDamagedInfoDlg (货物信息): one cargo damage record, entered for the document the opener
// names or opened by its id, locked until 修改.

#include "Tavo/tms/support/RZDamagedFormDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZDamagedInfoDlg : public CRZDamagedFormDlg
{
  public:
    explicit CRZDamagedInfoDlg(CWnd* pParentWnd = nullptr);
    // New mode with the document's fields, or edit mode with "id" (and "department_id").
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

  private:
    void BuildForm();
};
