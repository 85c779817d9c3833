#pragma once
// CRZLineRegionMgSubDlg: 配送区域, the delivery regions of every route in one list: a row's
// route opened in the route editor or with its regions, regions deleted.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZLineRegionMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "dest_region_mg_table";
    static constexpr const char* kUITable = "ui_dest_region";

    explicit CRZLineRegionMgSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override;
    // Enter: the row's route, by its line_id, in the route editor.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;

  private:
    // The current row's route id; empty without a current row.
    [[nodiscard]] CString CurrentLineId();
};
