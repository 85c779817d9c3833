#pragma once
// CRZMESProductionPlanDlg: 生产计划, one production plan of the manufacturing ledger: the goods
// item and quantity to produce, its date, batch numbers, warehouse and the sales order it
// serves, over the material lines it consumes. A stored plan is viewed, completed, invalidated
// and printed; a new plan (its opener fills the goods item and quantity) takes its material
// lines from the goods item's design bill of materials and is saved as a new record.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZMESProductionPlanDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "MES_PRODUCTION_PLAN";
    static constexpr const char* kMaterials = "MES_M_BOM_LIST";

    enum : int {
        kModify = 1938,
        kSave = 1901,
        kInvalidate = 1937,
        kDone = 1357,
        kPrint = 1902,
        kExit = 1936,
    };

    explicit CRZMESProductionPlanDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void BuildListColumns(CControlItem* list) override;
    // The plan's row arrives with its material lines inside; they go to the material grid.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    void CompletePlan();

  private:
    void BuildForm();
    void AddButtonBand();
};
