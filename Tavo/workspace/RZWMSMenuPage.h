#pragma once
// CRZWMSMenuPage: the tile menu in a scrolling host on a warehouse page. It keeps the list
// page's own background for itself, the panel and the host, and a menu shorter than the page
// is stretched to the page's height.

#include "Tavo/workspace/RZMenuPage.h"

class CRZWMSMenuPage : public CRZMenuPage
{
  public:
    explicit CRZWMSMenuPage(CWnd* pParentWnd = nullptr) : CRZMenuPage(pParentWnd, false) {}

  protected:
    [[nodiscard]] int MenuHeight(int visibleHeight) const override;
};
