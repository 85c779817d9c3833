#pragma once
// CRZMESProductionPlanMgSubDlg: 生产计划, the list of the production plans; the plan under the
// cursor opens in CRZMESProductionPlanDlg, 新建 starts a plan from a goods item and a quantity,
// and the rows follow the "mes_production_plan" data-change event. The tab area hosts it.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZMESProductionPlanMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "mes_production_plan_mg_table";

    explicit CRZMESProductionPlanMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    void OnQueryRowLaid() override;
    void OnListActivate(int code, int id) override;
    // F5 comes here while 新建 is there and enabled.
    void OnNew(int code, int id) override;

    // 新建: the goods item and quantity from the picker, then the editor in new-plan mode over
    // them; nothing when the picker is cancelled.
    void NewPlan();
};
