#pragma once
// CRZWMSGoodsMgSubDlg: 货品管理, the goods master of the warehouse. Goods are listed by customer,
// name, code and their two switches, put on and off shelf, frozen and released, deleted when
// off shelf, imported and exported; the page opens the goods editor, the categories, the bill
// of materials and the rates of a goods item, uploads its photos and prints goods labels.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSGoodsMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_goods_mg_table";

    explicit CRZWMSGoodsMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The columns of the goods layout, the stock beside them.
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // 1 new, 2 modify, 3 view.
    void OpenGoodsEditor(int mode);

  private:
    void OpenBillOfMaterials();
    void OpenRates();
};
