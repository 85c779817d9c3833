#pragma once
// CRZMESProductionPlanDlg: 生产计划, one production plan of the manufacturing ledger: the goods
// item and quantity to produce, its date, batch numbers, warehouse and the sales order it
// serves, over the material lines it consumes. A stored plan is viewed, completed, invalidated
// and printed; a new plan (its opener fills the goods item and quantity) takes its material
// lines from the goods item's design bill of materials and is saved as a new record.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CRZMESProductionPlanDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "MES_PRODUCTION_PLAN";
    static constexpr const char* kMaterials = "MES_M_BOM_LIST";

    explicit CRZMESProductionPlanDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void BuildListColumns(CControlItem* list) override;
    // The plan's row arrives with its material lines inside; they go to the material grid.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    void CompletePlan();

    // ---- printing (RZMESProductionPlanDlgPrint.cpp) ----
    // The built-in note: the plan's fields over its material lines; it needs no window.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // 打印: the branch's template of the plan's print type, else the built-in note.
    void PrintCurrentRecord(int code, int id) override;

    // ---- material lines (RZMESProductionPlanDlgMaterials.cpp) ----
    static constexpr const char* kLocationStockTag = "RZ_QUERY_GOODS_LOCATION_STOCK";
    // A new plan's lines from the design bill of materials, scaled to the planned quantity.
    void FormatRecord(CAPPParamItem* row) override;
    // A selection moved in the material grid: the stock locations of that line's component.
    void OnItemChanged(int code, int id) override;
    void OnQueryData(CAPPParamItem* reply) override;
    // A location chosen in a line (modify or new-plan mode only).
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // A production quantity typed into a line.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void QueryLocationStock(const CString& subPartNo);
    // The reply's stock rows of the line asked for, as the entries of the location box.
    void FillLocationChoices(CAPPParamItem* items);
    // The line's usage from its production quantity, refused above the location's stock.
    void CheckProductionQuantity(int rowId, int column, CControlItem* list);

    // The location-stock records of the line asked for, in reply order; the location box's
    // entries point at them.
    CRZTableContainer locationStock;

  private:
    // The location box of the material grid; null before its window exists.
    class CMyComboBox* LocationBox() const;
    // The warehouse whose stock a line may take: the plan's own, else the session's.
    [[nodiscard]] CString StockWarehouseId() const;
    void SetupMaterialColumns(CControlItem* list);
    // The material row and component the last location query was sent for.
    int m_locationRowId = 0;
    CString m_locationPartNo;

    // The department's title (GBK), else the company's name, for the form and the note.
    [[nodiscard]] static CString PlanHeading();
    void BuildForm();
    // The material lines under the form, to the band.
    void AddMaterialList(CControlItem& form, int width, int height);
    void AddButtonBand();
};
