#pragma once
// The three pages of the region picker's drop-down. Each lists the regions of one level as a
// row of buttons; a click reports the choice to the drop-down.

#include <vector>

#include "Tavo/controls/MyPushButton.h"
#include "Tavo/framework/dialog/RegionSource.h"
#include "Tavo/framework/forms/RZSubSheetPage.h"

class CMyRegionDropWnd;

class CMyRegionPage : public CRZSubSheetPage
{
  public:
    CMyRegionPage(CWnd* pParentWnd, int level) : CRZSubSheetPage(pParentWnd), m_level(level) {}
    ~CMyRegionPage() override;

    // Shows these regions, one button each, four to a row.
    void ShowRegions(const std::vector<RegionEntry>& regions);
    [[nodiscard]] const std::vector<RegionEntry>& GetRegions() const { return m_regions; }
    // The button of the region at that index (for the tests and the keyboard).
    [[nodiscard]] CMyPushButton* GetButton(size_t index) const;
    int OnCommandId(int code, int id) override;

    CMyRegionDropWnd* m_dropWnd = nullptr;

  private:
    static constexpr int kFirstButtonId = 3000;
    void ClearButtons();

    int m_level;
    std::vector<RegionEntry> m_regions;
    std::vector<CMyPushButton*> m_buttons;
};

class CMyRegionProvincePage : public CMyRegionPage
{
  public:
    explicit CMyRegionProvincePage(CWnd* pParentWnd) : CMyRegionPage(pParentWnd, 0) {}
};

class CMyRegionCityPage : public CMyRegionPage
{
  public:
    explicit CMyRegionCityPage(CWnd* pParentWnd) : CMyRegionPage(pParentWnd, 1) {}
};

class CMyRegionCountyPage : public CMyRegionPage
{
  public:
    explicit CMyRegionCountyPage(CWnd* pParentWnd) : CMyRegionPage(pParentWnd, 2) {}
};
