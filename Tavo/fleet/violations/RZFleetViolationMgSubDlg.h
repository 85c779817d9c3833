#pragma once
// CRZFleetViolationMgSubDlg: the traffic violations "违章记录": entered and opened in the
// violation editor, invalidated, deleted once invalid, verified and unverified; rows coloured
// by their state and the cells that matter most.

#include "Tavo/fleet/fuel/OilCardRowPainter.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFleetViolationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_violation_mg_table";

    explicit CRZFleetViolationMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The list's grid lines in the page's own blue.
    void OnLayout() override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // 1: a new violation; 2 or 3: the current row's, when it has an id.
    void OpenViolationDlg(int kind);

  private:
    COilCardRowPainter m_painter;
};
