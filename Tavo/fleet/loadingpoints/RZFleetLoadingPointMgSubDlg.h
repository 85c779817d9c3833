#pragma once
// CRZFleetLoadingPointMgSubDlg: the fleet's loading points "装货点列表", each row a loading point
// with one of its unloading points: loading points entered and opened, unloading points added to
// the current row's loading point and deleted.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFleetLoadingPointMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_loading_point_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_loading_point";

    explicit CRZFleetLoadingPointMgSubDlg(CWnd* pParentWnd = nullptr);

    // The columns of the page's layout definition.
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
    // 1: a new loading point; 3: the current row's loading point.
    void OpenLoadingPointDlg(int mode);
    // A new unloading point of the current row's loading point.
    void OpenUnloadingPointDlg();

  private:
    // 删除卸货点: the current row's unloading point, at once, when its id is a positive number.
    void DeleteUnloadingPoint();
};
