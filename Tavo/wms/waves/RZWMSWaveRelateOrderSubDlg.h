#pragma once
// CRZWMSWaveRelateOrderSubDlg: the tab "波次订单" of the wave list, the e-commerce orders of the
// wave under the cursor, asked for by the wave's number. A wave without a number asks nothing.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CMyListCtrl;

class CRZWMSWaveRelateOrderSubDlg : public CMyOrderDlg
{
  public:
    static constexpr const char* kList = "wms_wave_relate_order";
    static constexpr const char* kPath = "/api/queryWMSEOrder";

    explicit CRZWMSWaveRelateOrderSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZWMSWaveRelateOrderSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;

    // Keeps the wave and asks for its orders when it has a number and the department is an id.
    void LoadWave(const CString& departmentId, const CString& waveNumber);
    // The same again under the same condition.
    void Refresh();

    [[nodiscard]] CMyListCtrl* OrderGrid() const;

  private:
    CString m_departmentId;
    CString m_waveNumber;
};
