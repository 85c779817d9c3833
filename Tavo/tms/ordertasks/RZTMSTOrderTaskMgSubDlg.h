#pragma once
// CRZTMSTOrderTaskMgSubDlg: the order tasks (发包记录) page by page under a query bar, acted on in
// bulk: invalidated, deleted, departed, confirmed on arrival, verified, tracked, and their
// carrier's freight, other fee, remark, carrier number and supplier corrected in the grid (the
// fee-typed transport lists' family).

#include "Tavo/tms/DispatchLinesPage.h"

class CRZTMSTOrderTaskMgSubDlg : public CDispatchLinesPage
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_TASK";
    static constexpr const char* kList = "t_order_task_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order_task";

    explicit CRZTMSTOrderTaskMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;

  protected:
    DECLARE_MESSAGE_MAP()
};
