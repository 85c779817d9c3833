#pragma once
// CRZWMSCountMgSubDlg: the workspace page "盘点管理". A frame whose inner sheet holds the
// count tasks and the count details, both made once with the page.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSCountMgSubDlg : public CRZManageSubDlg
{
  public:
    CRZWMSCountMgSubDlg();
    ~CRZWMSCountMgSubDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;

    CRZSubSheet m_sheet;
    CMyDialog* m_tasks = nullptr;
    CMyDialog* m_details = nullptr;
};
