#pragma once
// CRZTMSTransportListMgSubDlg: 运输明细, the order lines carried on transports page by page under a
// query bar. In fee-entry mode the carrier's freight, other fee, its remark and the supplier's
// own number are typed into the grid; each committed cell makes the line's fee total again and
// marks the line, and 费用保存 sends the marked lines. A line's damage is registered and shown,
// and Enter opens the line's transport.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <vector>

class CRZTMSTransportListMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_RELATE_ORDER";
    static constexpr const char* kList = "transport_list_mg_table";
    static constexpr const char* kLayout = "ui_table_transport_relate_order";
    // The carrier fees a line's total is made of.
    static constexpr int kFeeCount = 28;

    explicit CRZTMSTransportListMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void OnQueryData(CAPPParamItem* reply) override;

    // The line's fees added into its "r_total_fee" cell (when the grid shows one).
    void RecomputeLineTotal(int rowId);
    // How many times the grid's columns were searched for the fees: once per column set.
    [[nodiscard]] int FeeColumnLookups() const { return m_feeColumnLookups; }

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    // The grid column of each fee, -1 where the grid does not show it; found once per column set.
    const std::vector<int>& FeeColumns(CMyListCtrl& grid);
    void FillSupplierEditor(CAPPParamItem* reply);
    std::vector<int> m_feeColumns;
    int m_feeColumnsFor = -1;
    int m_feeColumnLookups = 0;
};
