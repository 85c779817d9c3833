#pragma once
// CRZWMSLocationViewSubDlg: the scrolling host of the location map; it makes the map and
// scrolls it inside itself.

#include "Tavo/framework/forms/ScrollViewDlg.h"

class CWarehouseLocationViewSubDlg;

class CRZWMSLocationViewSubDlg : public CScrollViewDlg
{
  public:
    explicit CRZWMSLocationViewSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override {}
    // The hosted map; null before the host's window exists.
    [[nodiscard]] CWarehouseLocationViewSubDlg* Map() const { return m_map; }

  private:
    CWarehouseLocationViewSubDlg* m_map = nullptr;
};
