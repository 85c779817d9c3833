#pragma once
// CDispatchLinesPage: the transport lists over the dispatch time whose carrier fees are typed into
// the grid (运输记录 of the order tasks, 运输明细 of the transports' order lines). In fee-entry mode
// the freight, the other fee, its remark and the carrier's number take typing and the supplier is
// chosen from the suppliers the service answers; each committed cell makes the row's fee total
// again and marks the row for 费用保存. A page is its variant row and what it alone does.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <span>
#include <vector>

struct ListPageDef;

// What the pages of the family tell apart.
struct DispatchLinesVariant {
    const ListPageDef* page;
    // Sent as "rz_query_type" with every query of the list.
    const char* queryType;
    // The columns whose edit leaves the row's total as it stands.
    std::span<const char* const> totalKeptBy;
    // A supplier editor open while its choices arrive drops them down.
    bool dropRefilledSuppliers;
};

class CDispatchLinesPage : public CRZTMSMainClientSubDlg
{
  public:
    CDispatchLinesPage(CWnd* pParentWnd, const DispatchLinesVariant& variant);

    BOOL OnInitDialog() override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void OnQueryData(CAPPParamItem* reply) override;

    // The row's fees added into its "r_total_fee" cell (when the grid shows one); a fee beyond
    // range leaves the total as it was and says so.
    void RecomputeTotal(int rowId);
    // The entries of the grid's supplier editor from the supplier lookup's reply.
    void FillSupplierColumn(CAPPParamItem* reply);
    // How many fee cells the last total read: one per summed fee, whatever the grid shows.
    [[nodiscard]] int CellsReadForTotal() const { return m_cellsRead; }
    // How many times the grid's columns were searched for the fees: once per column set.
    [[nodiscard]] int FeeColumnLookups() const { return m_feeColumnLookups; }

  private:
    // The grid column of each fee, -1 where the grid does not show it; found once per column set.
    const std::vector<int>& FeeColumns(CMyListCtrl& grid);
    const DispatchLinesVariant& m_variant;
    std::vector<int> m_feeColumns;
    int m_feeColumnsFor = -1;
    int m_feeColumnLookups = 0;
    int m_cellsRead = 0;
};
