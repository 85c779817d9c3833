#pragma once
// CRZFleetAccidentMgSubDlg: the traffic accidents "事故记录": entered and opened in the accident
// editor, verified, completed, each step taken back, invalidated and deleted.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFleetAccidentMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_accident_mg_table";

    explicit CRZFleetAccidentMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    // 1: a new accident; 2 or 3: the current row's, when its id is a positive whole number.
    void OpenAccidentDlg(int mode);

  private:
    // 完成 and 取消完成 by the accident's own flags: an accident has no state field, so the
    // framework's state rule would never take a ticked row.
    void PostCompletion(bool done);
};
