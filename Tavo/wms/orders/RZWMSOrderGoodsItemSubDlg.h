#pragma once
// CRZWMSOrderGoodsItemSubDlg: the goods items of a warehouse order inside its editor, one row per
// item with its planned and actual quantity and whether it is on (or off) the shelf. It adds
// goods from the customer's goods, checks planned against actual quantities for the editor,
// copies the order's contract number into its rows, and puts items on and takes them off the
// shelves on the service.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include <string>
#include <vector>

class CRZWMSOrderGoodsItemSubDlg : public CRZWMSOrderListSubDlg
{
  public:
    explicit CRZWMSOrderGoodsItemSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderGoodsItemSubDlg() override;

    BOOL OnInitDialog() override;
    void QueryForParentRecord() override;
    // The rows into the editor's save under "WMS_ORDER_GOODS_ITEM", numbered by "iseq" up to the
    // first without a positive planned quantity; that row's number (from 1), or 0.
    int CollectForSave(CAPPParamItem* request) override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // Shelf buttons by the order's state, the current row, the rows on and off the shelf and the
    // editor's editing.
    void UpdateButtons() override;
    // The row by planned against actual quantity.
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    int OnCommandId(int code, int id) override;
    // A shelf operation done: the editor's other pages and its order are read again.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // FALSE with "第%d行" of each row whose planned and actual quantities differ.
    int ValidateRows(CString& text) override;
    // The order's contract number as the editor's field shows it into every row.
    void SetContractNumber(const CString& contractNumber);
    // Goods chosen in the customer-goods picker become new rows.
    void AddGoodsFromPicker();

    // ---- shelf operations ----
    void PutOnShelf();
    void BatchPutOn();
    void CancelPutOn();
    void CancelBatchPutOn();
    void TakeOffShelf();
    void CancelTakeOff();
    // One shelf request is in flight at a time; its buttons wait for its answer.
    [[nodiscard]] bool IsShelfRequestPending() const { return !shelfRequestPath.empty(); }
    // ---- end of shelf operations ----

  private:
    void BuildUI();
    // The item lines' grid under the button row, from left.
    void AddItemsGrid(int left);
    // Posts the shelf request; the path the reply will be counted under travels with it.
    void PostShelfRequest(const char* path, CAPPParamItem& request);
    // An "item" with the order's and the goods item's ids.
    CAPPParamItem* AddShelfItem(CAPPParamItem& items, const CString& goodsItemId) const;
    // The order's id when the order is saved; empty otherwise.
    [[nodiscard]] CString SavedOrderId() const;

    std::string shelfRequestPath;
    std::vector<int> hiddenButtons;
};
