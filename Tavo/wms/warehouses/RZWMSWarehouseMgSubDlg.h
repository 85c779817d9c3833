#pragma once
// CRZWMSWarehouseMgSubDlg: 仓库管理, the company's warehouses: listed by name and type, entered
// and changed in the warehouse editor, switched off and on, deleted, given pallet movements and
// their staff.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CMenu;

class CRZWMSWarehouseMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_warehouse_list";
    static constexpr UINT kPalletMenu = 331;

    explicit CRZWMSWarehouseMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void ShowContextMenu(int x, int y) override;

    // Mode 1 new, 2 from 修改, 3 from Enter in the grid.
    void OpenEditor(int mode);
    void OpenStaff();
    // Operation 1 入库, 2 出库, 3 归还, 4 出售, 5 报废.
    void OpenPalletOperation(int operation);
    // The pallet menu, its items drawn by the page.
    static bool LoadPalletMenu(CMenu& menu);

  private:
    void TrackPalletMenu(int x, int y);
};
