#pragma once
// CRZWMSWaveRelateGoodsSubDlg: the tab "波次商品" of the wave list, the picking lines of the wave
// under the cursor. The lines come in chunks of 40 until the wave's last one.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CMyListCtrl;

class CRZWMSWaveRelateGoodsSubDlg : public CMyOrderDlg
{
  public:
    static constexpr const char* kList = "ui_table_wms_wave_goods";
    static constexpr const char* kPath = "/api/queryWMSWaveGoods";

    explicit CRZWMSWaveRelateGoodsSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZWMSWaveRelateGoodsSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;

    // Keeps the wave and asks for its lines.
    void LoadWave(const CString& departmentId, const CString& waveId);
    // The same again, when both kept values are ids; else nothing.
    void Refresh();

    [[nodiscard]] CMyListCtrl* GoodsGrid() const;

  private:
    void SendWaveQuery();

    CString m_departmentId;
    CString m_waveId;
};
