#pragma once
// The region picker's drop-down: a caption-less pop-up holding a sub-sheet with the tabs
// "省份", "城市" and "区县". Choosing a province fills the cities, a city the counties, and a
// county (or a region without children) writes the whole name into the picker.

#include "Tavo/framework/forms/MyRegionPages.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CMyRegionCtrl;

class CMyRegionDropWnd : public CRZBaseDlg
{
  public:
    static constexpr UINT IDD = kEmptyTemplate;
    static constexpr UINT kProvincePageId = 101;
    static constexpr UINT kCityPageId = 102;
    static constexpr UINT kCountyPageId = 103;

    explicit CMyRegionDropWnd(CMyRegionCtrl* owner);
    ~CMyRegionDropWnd() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    // Where the sheet lies: the client area inside the margins, below the caption band.
    [[nodiscard]] CRect SheetRect() const;
    // Fills the province page from the region source.
    void LoadProvinces();
    void OnRegionChosen(int level, const RegionEntry& region);

    [[nodiscard]] CRZSubSheet& GetSheet() { return m_sheet; }
    [[nodiscard]] CMyRegionPage* GetPage(int level) const { return m_pages[level]; }

  private:
    CMyRegionCtrl* m_owner;
    CRZSubSheet m_sheet;
    CMyRegionPage* m_pages[3] = {};
    RegionEntry m_chosen[3];
};
