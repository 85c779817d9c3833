#pragma once
// CRZMESProductionPlanMgSubDlg: 生产计划, the list of the production plans; the plan under the
// cursor opens in CRZMESProductionPlanDlg, and the rows follow the "mes_production_plan"
// data-change event. CRZMESProductionPlanMgPage is the tab that hosts it.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZMESProductionPlanMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "mes_production_plan_mg_table";

    explicit CRZMESProductionPlanMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int id) override;
};

class CRZMESProductionPlanMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 232;

    CRZMESProductionPlanMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
