#pragma once
// CBluePageSubDlg "物流蓝页": the blue pages' tab: a banner band over the embedded list of line
// companies. The page offers no row commands.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/tms/bluepages/BluePageListSubDlg.h"

#include <memory>

class CBluePageSubDlg : public CRZMainClientSubDlg
{
  public:
    // The banner band the list sits under, and the banner picture (1580 x 120).
    static constexpr int kBannerBand = 140;
    static constexpr UINT kBannerBitmap = 464;

    explicit CBluePageSubDlg(CWnd* pParentWnd = nullptr);
    ~CBluePageSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The banner, copied 1:1 into the band and never stretched.
    void OnPaintDialog(CDC* dc) override;

    [[nodiscard]] CBluePageListSubDlg& List() { return m_list; }

  private:
    // The list's rectangle: the page under the band, less the side and bottom margins.
    [[nodiscard]] CRect ListRect() const;

    CBluePageListSubDlg m_list;
    std::unique_ptr<CBitmap> m_banner;
};
