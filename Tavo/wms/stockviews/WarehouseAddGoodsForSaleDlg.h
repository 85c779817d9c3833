#pragma once
// CWarehouseAddGoodsForSaleDlg: the sales goods picker ("挑选货品") of the T-order editor. It
// lists the goods the order's customer holds in stock; the user gives rows a quantity (typed,
// as packages and loose units, or the whole stock by ticking) and OK moves the rows with a
// quantity into the picked goods, in grid order.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CWarehouseAddGoodsForSaleDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "WAREHOUSE_ADD_GOODS_FOR_SALE";

    explicit CWarehouseAddGoodsForSaleDlg(CWnd* pParentWnd);
    ~CWarehouseAddGoodsForSaleDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // "stock|select" after the dialog's own query type.
    void AddQueryType(CAPPParamItem* params) override;
    // The bar's conditions, and always the opener's customer and warehouse.
    int CollectQueryParams(CAPPParamItem* params) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // The tick and colours of a row by its 数量.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    // Moves the visible rows with a quantity above 0 into the picked goods; always TRUE.
    BOOL ValidateForm() override;

    // The chosen goods after OK; the opener takes them out and owns them.
    CRZTableContainer m_pickedGoods;
    // Where the picked rows also go as "item" nodes when the opener asked for a tree.
    CAPPParamItem* resultTree = nullptr;

  private:
    void BuildLayout();
};
