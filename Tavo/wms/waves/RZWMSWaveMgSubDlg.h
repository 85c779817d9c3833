#pragma once
// CRZWMSWaveMgSubDlg: "波次管理", the picking waves of the current warehouse in a paged grid, with
// the goods and the e-commerce orders of the wave under the cursor in two tabs beside it. The
// toolbar executes, completes, invalidates and deletes waves and opens the task assignment.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"
#include "Tavo/wms/waves/WaveRowPainter.h"

class CMenu;
class CRZWMSWaveRelateGoodsSubDlg;
class CRZWMSWaveRelateOrderSubDlg;

class CRZWMSWaveMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    static constexpr const char* kList = "wms_wave_list";
    // The menu resource whose pop-up "分配任务" holds 按区域 and 按商品.
    static constexpr UINT kAssignMenu = 490;
    static constexpr int kGridWidth = 500;

    explicit CRZWMSWaveMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSWaveMgSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // A new current wave: both tabs load it.
    void OnItemChanged(int code, int id) override;
    // Enter and double clicks open nothing here.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;

    // The task assignment of the current wave, mode "z" (by zone) or "g" (by goods), modally;
    // nothing without a current wave.
    void OpenAssignTaskDlg(const char* mode);
    // The assignment menu as it shows; false when it cannot be loaded.
    static bool LoadAssignMenu(CMenu& menu);

    [[nodiscard]] CRZWMSWaveRelateGoodsSubDlg* GoodsPage() const { return m_goodsPage; }
    [[nodiscard]] CRZWMSWaveRelateOrderSubDlg* OrdersPage() const { return m_ordersPage; }
    [[nodiscard]] CRZSubSheet& Sheet() { return m_sheet; }

  private:
    void ShowAssignMenu();
    // Creates the page in the sheet and adds its tab; false (the page deleted) when it fails.
    bool AddSheetPage(CMyDialog* page, const char* title);

    CRZSubSheet m_sheet;
    CRZWMSWaveRelateGoodsSubDlg* m_goodsPage = nullptr;
    CRZWMSWaveRelateOrderSubDlg* m_ordersPage = nullptr;
    CWaveRowPainter m_painter;
};
