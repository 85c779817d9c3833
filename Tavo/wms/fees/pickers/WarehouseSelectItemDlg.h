#pragma once
// CWarehouseSelectItemDlg: the goods-number picker "客户商品选择" of the rate forms: the goods of
// the rate's customer, page by page; OK, Enter or a double click takes the current goods
// number into the picker's record, which the form reads.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CWarehouseSelectItemDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "WAREHOUSE_SELECT_GOODS_LIST";

    explicit CWarehouseSelectItemDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    // "select", and the customer when the opener named one.
    void AddQueryType(CAPPParamItem* params) override;
    void OnListActivate(int code, int listId) override;
    // OK takes the current goods; OK with no current goods is a cancel, so that a number the
    // form held is not lost.
    int OnCommandId(int code, int id) override;

    // The customer name row, the goods list, its layout buttons, OK and Cancel.
    void BuildForm();
    // The current row's number into the record; false without a current row.
    bool TakeSelectedNumber();
};
