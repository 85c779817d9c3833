#pragma once
// CRZTMSTOrderTaskMgSubDlg: the order tasks (发包记录) page by page under a query bar, acted on in
// bulk: invalidated, deleted, departed, confirmed on arrival, verified, tracked, and their
// carrier's freight, other fee, remark, carrier number and supplier corrected in the grid.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <vector>

class CRZTMSTOrderTaskMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_TASK";
    static constexpr const char* kList = "t_order_task_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order_task";

    explicit CRZTMSTOrderTaskMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;

    void FillSupplierColumn(CAPPParamItem* reply);
    // The row's total of its fee cells into "r_total_fee".
    void RecomputeRowTotal(int rowId);
    // How many fee cells the last total read: one per summed fee, whatever the grid shows.
    [[nodiscard]] int CellsReadForTotal() const { return m_cellsRead; }

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    // The summed fees the grid shows, resolved once per column set.
    const std::vector<int>& FeeColumns();
    std::vector<int> m_feeColumns;
    int m_feeColumnsFor = -1;
    int m_cellsRead = 0;
};
