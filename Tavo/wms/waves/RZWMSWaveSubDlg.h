#pragma once
// CRZWMSWaveSubDlg: "波次生成", the reviewed e-commerce orders of the current warehouse, of which
// 新建 turns the rows shown into one picking wave on the service. Enter opens an order's form.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSWaveSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    static constexpr const char* kList = "wms_wave_new_table";
    static constexpr const char* kWaveTag = "WMS_WAVE";

    explicit CRZWMSWaveSubDlg(CWnd* pParentWnd);
    ~CRZWMSWaveSubDlg() override;

    void OnLayout() override;
    // 新建 is on until a wave went out, and again once the list is queried anew.
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // Remembers the warehouse the list is queried for: the wave is filed under it. A new query
    // lets 新建 send again.
    void AddQueryType(CAPPParamItem* params) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // One wave of the orders shown; nothing when none has an id or a wave already went out.
    void BuildWave();
    [[nodiscard]] bool IsWaitingForQuery() const { return m_waveSent; }

  private:
    void OpenEOrderForm();

    CString m_queriedWarehouse;
    bool m_waveSent = false;
};
