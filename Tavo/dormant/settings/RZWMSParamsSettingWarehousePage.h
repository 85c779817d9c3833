#pragma once
// CRZWMSParamsSettingWarehousePage: the warehouses listed by name and type, with the warehouse
// editor for a new or the current one; deletion goes through the page host. Its own host, it
// is its row of the settings pages.

#include "Tavo/dormant/settings/WmsSettingsListPage.h"

class CRZWMSParamsSettingWarehousePage : public CWmsSettingsListPage
{
  public:
    static constexpr const char* kList = "wms_warehouse_list";

    explicit CRZWMSParamsSettingWarehousePage(CWnd* pParentWnd);
    ~CRZWMSParamsSettingWarehousePage() override;

    int OnCommandId(int code, int id) override;

  private:
    // The warehouse editor: new (true) or the current warehouse.
    void OpenWarehouseEditor(bool isNew);
};
