#pragma once
// CRZLineRegionDlg: 配送区域信息, one route's number and name above the list of its delivery
// regions, which are added through the region editor and deleted.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZLineRegionDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_LINE";
    static constexpr const char* kList = "dest_region_list";

    explicit CRZLineRegionDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    // The six region columns, whatever else the layout holds.
    void BuildListColumns(CControlItem* list) override;
    void BuildForm();
    // The regions of the route into the list; nothing for a route without a stored id.
    void QueryRegions();

  private:
    void AddRegion();
};
