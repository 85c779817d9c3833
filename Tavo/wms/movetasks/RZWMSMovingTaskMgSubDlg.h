#pragma once
// CRZWMSMovingTaskMgSubDlg: the workspace page "移库管理". A frame whose inner sheet holds the
// moving tasks and their putaway lines, both made once with the page.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSMovingTaskMgSubDlg : public CRZManageSubDlg
{
  public:
    CRZWMSMovingTaskMgSubDlg();
    ~CRZWMSMovingTaskMgSubDlg() override;
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;

    CRZSubSheet m_sheet;
    CMyDialog* m_tasks = nullptr;
    CMyDialog* m_details = nullptr;
};
