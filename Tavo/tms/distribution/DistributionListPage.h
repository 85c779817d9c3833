#pragma once
// CRZTMSDistributionListPage: the distribution centre's fee lists as one page. 分流记录 and
// 分流费管理 share the query bar of acceptance dates, number and waybill state (and the branch
// where asked), the grid under it with its caption, the caption row's buttons by right, the
// transport rules that enable them and fee entry in the grid. What the pages tell apart is their
// row, DistributionListVariant.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <span>

struct DistributionListVariant {
    // The table, grid, layout, caption, paths, events, buttons and columns; the branch choice
    // where departmentCombo says.
    ListPageDef def;
    // The words of every query ("rz_query_type").
    const char* queryType;
    // The columns typed into in fee-entry mode.
    std::span<const char* const> editedColumns;
};

class CRZTMSDistributionListPage : public CRZTMSMainClientSubDlg
{
  public:
    CRZTMSDistributionListPage(CWnd* pParentWnd, const DistributionListVariant& variant);

    void OnLayout() override;
    void SetupEditableColumns(CControlItem* list) override;

  private:
    const DistributionListVariant& m_variant;
};
