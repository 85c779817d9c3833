#pragma once
// CRZWMSParamsSettingWarehousePage: the warehouses listed by name and type, with the warehouse
// editor for a new or the current one; deletion goes through the page host. Its own host, it
// builds its query bar, grid and tool buttons.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZWMSParamsSettingWarehousePage : public CRZManageSubDlg
{
  public:
    static constexpr const char* kList = "wms_warehouse_list";

    explicit CRZWMSParamsSettingWarehousePage(CWnd* pParentWnd);
    ~CRZWMSParamsSettingWarehousePage() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    CRZTable* CreateRecordTable() override;

    // The x after the last tool button.
    int toolRowEnd = 0;

  private:
    // The warehouse editor: new (true) or the current warehouse.
    void OpenWarehouseEditor(bool isNew);
};
