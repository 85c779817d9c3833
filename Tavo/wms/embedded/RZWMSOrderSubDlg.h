#pragma once
// CRZWMSOrderSubDlg: a warehouse stock-in or stock-out order shown as a page inside a host order
// editor. The host keeps the order header and hands the page its order record; the page shows
// and edits the goods lines, charges their handling fees from the customer's and the goods'
// rates, offers the order's completion commands and writes its totals back into the host.
// Nothing opens the page on its own: a host constructs it, names its goods grid and API paths,
// and calls AddRateHolders and AddFeeItems before the first rate reply.

#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <memory>
#include <string>

class CMyListCtrl;
class CRZWMSOrderDlg;
class CWarehouseLocationViewSubDlg;
class UITableDef;
class WmsRateIndex;

class CRZWMSOrderSubDlg : public CMyOrderDlg
{
  public:
    // The generic template the page is created on.
    static constexpr UINT kTemplate = 130;
    // The timer of the delayed look-ups and its period in this page.
    static constexpr UINT kLookupTimer = 10;
    static constexpr UINT kLookupPeriod = 500;

    explicit CRZWMSOrderSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderSubDlg() override;

    // ---- class and lifecycle ----
    BOOL OnInitDialog() override;
    // The host's order: kept (not owned) and merged into the page's own record; null empties the
    // own record's values and keeps its field names.
    void SetParentRecord(const CRZTable* record);
    void SetParentRecord(const CRZTable& record) override { SetParentRecord(&record); }
    // The host's order into the page's form and own record, after the host's order query.
    void LoadParentRecord() override;
    // The page's queries ask for the lines of its own order only.
    int CollectQueryParams(CAPPParamItem* params) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void RecalcLayout() override;
    // Visible goods rows without a record or whose record's id reads as 0.
    [[nodiscard]] int CountUnsavedGoodsRows() const;
    // The total becomes the 2-decimal sum of its parts when the edited item is one of them.
    bool SumIntoTotal(CControlItem* edited, CControlItem* total);
    // Sets the goods grid's columns up for editing first when enabling; false without the grid.
    bool EnableGoodsGrid(bool enable);
    // Empties the grid's location drop list, so that it is fetched again.
    void ResetLocationCombo(CControlItem* grid);
    // The quantity told in the goods' units into the row's "descr" cell.
    void SetGoodsQuantityDescr(CMyListCtrl* grid, int rowId, const CRZTable* goods, INT64 quantity);
    virtual void ReservedHook286() {}
    virtual void ReservedHook287() {}
    // ---- end of class and lifecycle ----

    // ---- commands ----
    int OnCommandId(int code, int id) override;
    virtual void OnCommand1543();
    virtual void OnCommand1547();
    virtual void OnCommand1553() {}
    virtual void OnCommand1552() {}
    // ---- end of commands ----

    // The commands by the order's state, the edit flags and the goods grid; then the owner's.
    void UpdateButtons() override;

    // ---- delayed look-ups and picked values ----
    void OnItemChanged(int code, int id) override;
    // The picked consignee entry's contact, phone and address into the form.
    void FillConsigneeFromEntry();
    // ---- end of look-ups ----

    // ---- goods-grid events and query replies ----
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void OnQueryData(CAPPParamItem* reply) override;
    // ---- end of goods-grid events ----

    // ---- rate sources ----
    // The hidden "RZ_CUSTOMER" group and the holders "customer_rate" and "goods_rate".
    void AddRateHolders();
    void QueryCustomerRate();
    void QueryGoodsRate(const CString& number);
    void OnQueryFinished(int code, const char* tag) override;
    // Command 1912: goods from the in-order goods picker as new lines, one per goods number.
    void AddGoodsFromPicker();
    // ---- end of rate sources ----

    // ---- fee items, totals and edit triggers ----
    // The fee items the container lacks, captioned from the table definition.
    void AddFeeItems(const UITableDef* table, CControlItem* container);
    void OnItemModified(int code, int id) override;
    // The goods grid's column totals into the owner's form, then the owner's taxes.
    virtual void UpdateFeeTotals();
    // ---- end of fee items ----

    // ---- goods-row fees, cell edits and colours ----
    // False, with nothing written, when an amount would pass 64 bits.
    [[nodiscard]] bool CalcRowFees(CMyListCtrl* grid, int rowId);
    virtual void OnGoodsCellChanged(int rowId, int column, CControlItem* grid);
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // ---- end of goods-row fees ----

    // ---- order fees and box-type charging ----
    void RecalcOrderFees();
    // Recomputations of the order fees so far, and rate records looked at by the lookups (seams
    // that show the cost of loading an order).
    [[nodiscard]] int OrderFeeRecalcCount() const { return orderFeeRecalcs; }
    [[nodiscard]] long long RateRecordsVisited() const;
    void ApplyBoxTypeRate();
    // ---- end of order fees ----

    // ---- goods lines and grid columns ----
    void SetupEditableColumns(CControlItem* grid) override;
    void PrepareGoodsColumnsForEdit(CControlItem* grid);
    void FormatRecord(CAPPParamItem* row) override;
    // ---- end of goods lines ----

    // ---- goods rows and totals ----
    // A new last row from the model (or empty), unless zero rows exist: they are tidied instead.
    CRZTable* AppendGoodsRow(CControlItem* grid, const CRZTable* model);
    // Command 1557: the current row copied as a new last row without its identity and quantities.
    virtual void CopyGoodsRow();
    void RecalcGoodsTotals();
    [[nodiscard]] int CountRowsOfSalesOrderLine(INT64 salesLineId) const;
    [[nodiscard]] CRZTable* FindGoodsRecordById(const std::string& id);
    std::string CopyBatchFromSameNumber(CMyListCtrl* grid, int targetRowId, const std::string& number);
    void DeleteSelectedDetailRow();
    void RefreshGoodsGrid();
    // ---- end of goods rows ----

    // ---- goods, location and stock look-ups ----
    void SearchGoods(const std::string& customerId, const std::string& number);
    void FillGoodsSearchCombo(CAPPParamItem* items);
    void FillLocationCombo(CAPPParamItem* items);
    void QueryLocationStock(const std::string& number);
    void FillLocationStockCombo(CAPPParamItem* reply);
    void CheckOutQuantitiesAgainstStock();
    [[nodiscard]] bool CheckCurrentWarehouse();
    void QueryGoodsRatesOfRows();
    // ---- end of look-ups ----

    // ---- goods checks and the save request ----
    void SaveForm(int code, int id) override;
    [[nodiscard]] bool SelectDuplicateGoodsRow();
    [[nodiscard]] int CountRowsWithNumberBatch(CMyListCtrl* grid, const std::string& number,
                                               const std::string& batch);
    [[nodiscard]] bool HasZeroQuantityRow();
    // ---- end of goods checks ----

    // Members in the order the page declares them.
    int consigneeEntryIndex = -1;
    int carrierLookupPending = 0;
    CString lastCarrierLookupText;
    CString carrierLookupItemName;
    CString consigneeLookupItemName;
    CString consigneeLookupKey;
    int consigneeLookupPending = 0;
    int goodsNumberLookupPending = 0;
    int locationLookupPending = 0;
    // The address-book field the picked consignee entry's id filters by.
    CString consigneeFilterField;
    // The host editor; not owned, set by the host.
    CRZWMSOrderDlg* ownerDialog = nullptr;
    // The host's order record; not owned.
    const CRZTable* parentRecord = nullptr;
    // Never made a window here; goes with the page.
    std::unique_ptr<CWarehouseLocationViewSubDlg> locationMap;
    CString detailListName;
    CRZTableContainer locationStockRecords;
    CRZTableContainer goodsSearchRecords;

  protected:
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    // The goods grid item (named by the main list name) and its grid window; null when missing.
    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    // The order's own form (the item named by the table name), or null.
    [[nodiscard]] CControlItem* FormTable() const;
    // A stock-in order: the parent record's order_type is "in".
    [[nodiscard]] bool IsInOrder() const;
    [[nodiscard]] bool IsEditable() const { return m_editNew != 0 || m_editModify != 0; }
    // The rate index over the two holders, rebuilt when a holder's rows changed.
    [[nodiscard]] const CAPPParamItem* FindRate(const CString& number, const char* feeType,
                                                const char* feeName, const CString& boxType);
    // Every change of a holder's rows goes through here (the query replies of its tag).
    void InvalidateRateIndex();

  private:
    // Timer steps: false when the tick ends there.
    void RunCarrierLookup();
    void RunConsigneeLookup();
    [[nodiscard]] bool RunGoodsNumberLookup();
    [[nodiscard]] bool RunLocationLookup();
    void DeleteCurrentGoodsLine();
    void PostOrderAction(bool done);
    void ChangeStockInDate();
    void CloseHost();
    void OnLocationPicked(CMyListCtrl* grid, int rowId, CRZTable* record, ColumnInfo* column,
                          CControlItem* list);
    void RewriteTakenOverLines(const std::string& tag, CAPPParamItem* items);
    // Removes a grid row with its record from the grid's container.
    void RemoveGoodsRow(CMyListCtrl* grid, int rowId);
    // Goods-rate replies in flight; the fees are recomputed once after the last of them.
    int goodsRateQueriesOut = 0;
    int orderFeeRecalcs = 0;
    std::unique_ptr<WmsRateIndex> rateIndex;
};
