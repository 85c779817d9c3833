#pragma once
// CRZTMSDrayageOrderGoodsMgSubDlg ("配送记录" of the distribution centre): the goods lines of the
// branch's drayage runs, one row per waybill carried, queried by dispatch date, state and driver.
// Single lines are emptied (放空) and refused (拒收) and those undone; a line opens its run in
// the drayage editor, and a run saved elsewhere has its lines fetched again.

#include "Tavo/tms/drayage/RZTMSDrayageLinesMgSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSDrayageOrderGoodsMgSubDlg : public CRZTMSDrayageLinesMgSubDlg
{
  public:
    static constexpr const char* kList = "drayage_order_goods_mg_table";

    explicit CRZTMSDrayageOrderGoodsMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // The empty-run and refusal buttons by the user's rights, in the grid's caption row.
    void AddDrayageButtons(CControlItem* list);
};
