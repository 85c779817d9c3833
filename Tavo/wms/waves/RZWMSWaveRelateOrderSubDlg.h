#pragma once
// CRZWMSWaveRelateOrderSubDlg: the tab "波次订单" of the wave list, the e-commerce orders of the
// wave under the cursor, asked for by the wave's number. A wave without a number asks nothing.

#include "Tavo/wms/waves/WaveTabPage.h"

class CRZWMSWaveRelateOrderSubDlg : public CWaveTabPage
{
  public:
    static constexpr const char* kList = "wms_wave_relate_order";
    static constexpr const char* kPath = "/api/queryWMSEOrder";

    explicit CRZWMSWaveRelateOrderSubDlg(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CMyListCtrl* OrderGrid() const { return Grid(); }
};
