#pragma once
// COrderUpdateInfoDlg: "修改记录", the modal change log of one document, titled by its kind.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CScrollViewDlg;
struct DialogOpenArgs;

class COrderUpdateInfoDlg : public CRZBaseDlg
{
  public:
    explicit COrderUpdateInfoDlg(CWnd* pParentWnd = nullptr);
    ~COrderUpdateInfoDlg() override;
    // The opener's fields "table", "id" and "department_id" name the document.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

    CString m_documentTable;
    CString m_documentId;

  private:
    std::unique_ptr<CScrollViewDlg> m_view;
};
