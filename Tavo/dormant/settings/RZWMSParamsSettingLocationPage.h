#pragma once
// CRZWMSParamsSettingLocationPage: the storage locations of the warehouse chosen in its query
// bar, each row coloured by the location's state, with the location editor and the batch
// creation of locations. Its own host, it is its row of the settings pages.

#include "Tavo/dormant/settings/WmsSettingsListPage.h"

class CRZWMSParamsSettingLocationPage : public CWmsSettingsListPage
{
  public:
    static constexpr const char* kList = "wms_location_list_table";

    explicit CRZWMSParamsSettingLocationPage(CWnd* pParentWnd);
    ~CRZWMSParamsSettingLocationPage() override;

    // 新建 and 批创建 as well need a chosen warehouse.
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;

  private:
    // mode 1 new, 2 modify, 3 view.
    void OpenLocationEditor(int mode);
    void OpenBatchCreation();
    [[nodiscard]] CString ChosenWarehouse() const;
};
