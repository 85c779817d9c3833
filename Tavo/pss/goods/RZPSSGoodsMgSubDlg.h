#pragma once
// CRZPSSGoodsMgSubDlg: 商品管理, the goods catalogue of the purchase-sales-stock ledger. Goods are
// listed by supplier, name, number and their two flags; put on and off the shelf, frozen and
// released, deleted when off the shelf, imported and exported; the page opens the goods editor,
// the production bill of materials of the current goods and prints goods labels.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZPSSGoodsMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_goods_mg_table";

    explicit CRZPSSGoodsMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // 1 new, 2 modify, 3 view.
    void OpenEditor(int mode);

  private:
    // 物料清单: the production bill of materials of the current goods row.
    void OpenBillOfMaterials();
};
