#pragma once
// CWarehouseSelectGoodsDlg: the warehouse goods pickers, a two-list picker whose opener hands
// over the customer, warehouse or supplier to pick for. It lays the picker out from the row the
// picker gives (GoodsPickerRow), opens the goods editor behind "添加商品" (1448) and keeps a row's
// package split in step with an edited quantity.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <optional>
#include <vector>

struct GoodsPickerMeasures;

class CWarehouseSelectGoodsDlg : public CSelectOrderDlg
{
  public:
    explicit CWarehouseSelectGoodsDlg(CWnd* pParentWnd);
    ~CWarehouseSelectGoodsDlg() override;

    // Settles the query path, hears the goods, shows the party and asks for the goods.
    BOOL OnInitDialog() override;
    // The name row, the notice, the add-goods button, the picker's own query items, the two
    // lists with the move buttons, OK and Cancel; items are made once and placed on every call.
    void OnLayout() override;

    // 1448 opens the goods editor and queries the goods again; every command then goes on to
    // the two-list picker.
    int OnCommandId(int code, int id) override;
    // An edited quantity splits into packages; edited packages give the quantity.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // Sends the goods query again; nothing in the base.
    virtual void QueryGoods() {}
    // The picked records in the order of picking; the caller owns them afterwards.
    [[nodiscard]] std::vector<CRZTable*> TakeSelectedRecords();

    // What the opener picks for (UTF-8), set before the modal loop.
    CString customerId;
    CString customerName;
    CString warehouseId;
    CString supplierId;
    CString supplierName;
    // The purpose, which chooses the notice line.
    int forPurchaseOrder = 0;
    int forSalesOrder = 0;
    int forStorageStatement = 0;

  protected:
    // What the pickers tell apart, by their mode.
    struct GoodsPickerRow {
        const char* sourceList;
        const char* chosenList;
        // The path the goods come from at the start; null keeps the constructor's.
        const char* startPath;
        // The change event of the goods listed; null: none is heard.
        const char* goodsEvent;
        // The party picked for, shown above the lists when known.
        const char* nameField;
        const char* nameCaption;
        CString name;
        int nameWidth;
        // The notice for the picker's own kind of order (the purposes come first).
        const char* notice;
        bool addGoods;
        const char* uiTable;
        const char* sourceTable;
        const char* chosenTable;
        // Form flags both lists add.
        UINT listFlags;
    };
    // None: the bare two-list picker.
    [[nodiscard]] virtual std::optional<GoodsPickerRow> PickerRow() const { return std::nullopt; }
    // The picker's own query items above the upper list, whose top is listTop.
    virtual void AddPickerQueryItems(int /*listTop*/) {}

  private:
    // The party's name row, the notice and the add-goods button above the lists.
    void AddPickerHeading(const GoodsPickerRow& row, const GoodsPickerMeasures& measures);
    // The four move buttons between the lists, at y.
    void AddMoveButtons(const GoodsPickerMeasures& measures, int y);
};
