#pragma once
// A tab strip inside a page or dialog: rounded faces that open into the current page, with a
// two-pixel gap between faces and a frame around the current page.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/RZTab.h"

class CRZSheet : public CRZTab
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZSheet(CWnd* pParentWnd);

    CRZTabItem* AddPage(int minWidth, const char* title, CMyDialog* page, int closable, int spare,
                        int returnTo, int position);
    void LayoutTabs() override;

    COLORREF m_sheetFrameColor = kPaletteSkyBlueSheetFrame;

  protected:
    void OnPaintDialog(CDC* dc) override;
    CRect PageArea(const CRect& client) const override;
};
