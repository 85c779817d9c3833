#pragma once
// CRZTMSTransportOrderDirectListSubPage (大车直送): the loaded goods of an LTL order in two lists,
// the goods the truck carries on (货物列表) and the goods the truck itself delivers (大车送货列表).
// Activating a row asks the service to move it to the other list; the lists show the shared
// records of the info page and only borrow them.

#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

class CRZTMSTransportOrderDirectListSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kTruckList = "TRANSPORT_ORDER_TRUCK_GOODS_LIST";
    static constexpr const char* kDeliveryList = "TRANSPORT_ORDER_TRUCK_DELIVERY_GOODS_LIST";

    explicit CRZTMSTransportOrderDirectListSubPage(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;
    void ApplyRowsToList(CControlItem* list, CAPPParamItem* items) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;
    void ReloadPage() override;
    // The truck's goods list (货物清单) on an A4 page, upright or, with landscape set, across;
    // the caller owns the root.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // Set while a row of either list carries the service's is_truck_dirty "1".
    void UpdateDirtyFlag();
    void ClearDirtyFlags();
    [[nodiscard]] bool IsDirty() const { return m_truckDirty != 0; }

  private:
    void BuildItems();
    CControlItem* AddGoodsList(const char* name, const char* caption, const CRect& rect);

    int m_truckDirty = 0;
};
