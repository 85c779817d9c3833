#pragma once
// CRZLineMgSubDlg: 线路管理, the company's delivery routes: entered and opened in the route
// editor, started, stopped, deleted once stopped, and their delivery regions opened.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZLineMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_line_mg_table";
    static constexpr const char* kUITable = "ui_rz_line";

    explicit CRZLineMgSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
    // Only stopped routes are deleted, whatever else is ticked.
    void DeleteRecord(int code, int id) override;
};
