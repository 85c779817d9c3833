#pragma once
// CWarehouseSelectGoodsForOutDlg: the stock picker of outbound goods lines (客户商品挑选). The
// upper list holds a customer's stock rows (in goods mode, for goods still to come in, the
// customer's goods records); the user types the quantity to take into a row and moves it to
// the lower list, whose rows are the result after OK, each with its typed quantities.

#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"

class CWarehouseSelectGoodsForOutDlg : public CWarehouseSelectGoodsDlg
{
  public:
    // Stock rows loaded at most; a longer stock is cut here and the picker says so.
    static constexpr int kRowCap = 7000;

    explicit CWarehouseSelectGoodsForOutDlg(CWnd* pParentWnd);

    void BuildListColumns(CControlItem* list) override;
    // "select", then "|" and the query manner: "number", or "batch" in goods mode.
    void AddQueryType(CAPPParamItem* params) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    // The stock rows keyed by number and batch; rows already picked are listed again.
    void OnQueryData(CAPPParamItem* reply) override;
    // A full chunk that reaches the cap ends the load there; the picker says so once.
    void OnQueryReply(CAPPParamItem* reply) override;
    // A new query manner is remembered and the stock asked for again.
    void OnItemChanged(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The picked records, for openers that reach the picker through the dialog seam.
    CRZTableContainer* GetMainTableContainer() override { return &m_selectedRecords; }

    // Goods mode: the purchase-order flag of the base.
    [[nodiscard]] bool IsGoodsMode() const { return forPurchaseOrder != 0; }

  private:
    [[nodiscard]] std::optional<GoodsPickerRow> PickerRow() const override;
    // The query manner of stock mode.
    void AddPickerQueryItems(int listTop) override;

    bool m_capNoticeShown = false;
};
