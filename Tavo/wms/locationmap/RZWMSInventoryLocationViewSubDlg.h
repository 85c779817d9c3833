#pragma once
// CRZWMSInventoryLocationViewSubDlg: 库位视图 of the stock page: the storage locations of the
// current warehouse as a map coloured by the stock that the query bar's conditions find, and
// beside it the stock rows of the location clicked on the map, as cards.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>

class CRZWMSLocationViewSubDlg;
class CWarehouseGoodsLocationStockListSubDlg;
class CWarehouseLocationViewSubDlg;

class CRZWMSInventoryLocationViewSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr int kListWidth = 350;
    static constexpr int kBarHeight = 40;
    // The stock rows of the clicked location; a tag of this page's own.
    static constexpr const char* kCardsTag = "location_goods_stock";

    explicit CRZWMSInventoryLocationViewSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZWMSInventoryLocationViewSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQuery(int code, int id) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnLocationClicked(WPARAM wParam, LPARAM lParam) override;

    void ShowWarehouse(const CString& id);
    [[nodiscard]] CWarehouseLocationViewSubDlg* Map() const;
    [[nodiscard]] CWarehouseGoodsLocationStockListSubDlg& Cards() { return *m_cards; }
    [[nodiscard]] const CString& SelectedLocation() const { return m_selectedLocation; }

  private:
    void PlaceChildren();

    std::unique_ptr<CWarehouseGoodsLocationStockListSubDlg> m_cards;
    std::unique_ptr<CRZWMSLocationViewSubDlg> m_mapHost;
    CString m_selectedLocation;
};
