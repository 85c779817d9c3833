#pragma once
// CRZFleetIncidentMgSubDlg: the list of one kind of fleet incident (accidents, violations): its
// def, entered and opened in the kind's editor, with what the kinds tell apart in their row.
// Each kind is its row and a thin class of its own.

#include "Tavo/fleet/fuel/OilCardRowPainter.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

struct ListPageDef;

struct FleetIncidentListRow {
    const ListPageDef& page;
    // The right behind 新建, asked again of F5.
    const char* insertRight;
    // The editor's class and its width before the screen fits it.
    const char* editorClass;
    int editorWidth;
    // 完成 and 取消完成 by the record's own flags: the record has no state field, so the
    // framework's state rule would never take a ticked row.
    bool completion;
    // The row's own colours; null: the base's.
    OilCardRowColors (*rowColors)(const CRZTable& row);
    // The grid lines in this colour; 0: the def's.
    COLORREF gridLine;
};

class CRZFleetIncidentMgSubDlg : public CRZMainClientSubDlg
{
  public:
    CRZFleetIncidentMgSubDlg(CWnd* pParentWnd, const FleetIncidentListRow& row);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // 1: a new record; 2 or 3: the current row's, when its id is a positive whole number.
    void OpenIncidentDlg(int mode);

  private:
    void PostCompletion(bool done);

    const FleetIncidentListRow& m_row;
    COilCardRowPainter m_painter;
};
