#pragma once
// CRZFleetMainClientSubDlg: the base of the fleet master-data lists (tyres, brands, fault codes,
// maintenance classes, items and orders, vehicle models and parts). New and Enter open the
// detail dialog of the page's table, modally; the tyre pages also open the tyre dialogs.

#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZFleetMainClientSubDlg : public CRZMainSubDlg
{
  public:
    // What the tyre dialogs are told in their open arguments' options.
    static constexpr unsigned kTyreStockIn = 0x1;   // the tyre form as the stock-in form
    static constexpr unsigned kTyreFromStock = 0x2; // a usage of a stock tyre (usage-row flag off)
    static constexpr unsigned kTyreEditMode = 0x4;  // the usage record opens for editing

    explicit CRZFleetMainClientSubDlg(CWnd* pParentWnd);
    CRZFleetMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def);

    // Enter and a double-click: the current row in the table's dialog (TYRE_INFO included).
    void OnListActivate(int code, int listId) override;
    // 新建 and F5: an empty record in the table's dialog (not for TYRE_INFO).
    void OnNew(int code, int id) override;

    // Mode 1 a new tyre, 3 the current row's tyre, 6 its stock-in form; 3 and 6 need a current
    // row with a positive id.
    void OpenTyreInfoDlg(int mode);
    // The tyre usage form for the current row, told by the command that opened it what to do:
    // from the tyre stock a new usage of that tyre, from a usage list that usage for editing.
    void OpenTyreDlg(int commandId);

  private:
    // The table's dialog for the current row (modes 2 and 3) or a new record.
    void OpenDetailDlg(const char* className, int width, int height, bool fitted, int mode);
    // The table's detail dialog (or the tyre dialog); false when the table has none here.
    bool OpenByTable(int mode, bool withTyres);
};
