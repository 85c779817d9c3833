#pragma once
// CRZWMSWaveRelateGoodsSubDlg: the tab "波次商品" of the wave list, the picking lines of the wave
// under the cursor, asked for by the wave's id. The lines come in chunks of 40 until the wave's
// last one.

#include "Tavo/wms/waves/WaveTabPage.h"

class CRZWMSWaveRelateGoodsSubDlg : public CWaveTabPage
{
  public:
    static constexpr const char* kList = "ui_table_wms_wave_goods";
    static constexpr const char* kPath = "/api/queryWMSWaveGoods";

    explicit CRZWMSWaveRelateGoodsSubDlg(CWnd* pParentWnd = nullptr);

    [[nodiscard]] CMyListCtrl* GoodsGrid() const { return Grid(); }
};
