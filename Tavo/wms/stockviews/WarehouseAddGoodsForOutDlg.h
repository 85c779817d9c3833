#pragma once
// CWarehouseAddGoodsForOutDlg: the outbound stock picker ("选择出库商品和数量"). It lists the stock
// rows the service offers for the opener's customer and warehouse; the user gives each row an
// outbound quantity (typed, as packages and loose units, as pieces, as weight, or spread from
// one total over one goods number, oldest stock first) and sees rows past their stock marked.
// In moving mode rows are ticked instead. OK moves the chosen records into GetSelectedGoods.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <set>
#include <vector>

class CMyListCtrl;
struct OutPickerMeasures;

class CWarehouseAddGoodsForOutDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT_PTR kNoticeTimer = 222;
    static constexpr UINT kNoticeBlinkMs = 500;

    explicit CWarehouseAddGoodsForOutDlg(CWnd* pParentWnd);
    ~CWarehouseAddGoodsForOutDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // The tick and colours of a row by its 出数量 against its stock.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    // Moves the chosen rows' records into the picked rows; always TRUE.
    BOOL ValidateForm() override;

    // Spreads 出库数量 over the visible rows of one goods number, oldest first with 先进先出.
    void AllocateOutAmount();
    // Starts the stock notice when a visible row's 出数量 is past its stock, else stops it.
    void CheckOverstock();
    // The same after an edit of one row: only that row is looked at again.
    void CheckOverstockRow(int rowId);
    void ShowStockNotice(bool shown);
    [[nodiscard]] bool IsNoticeBlinking() const { return m_noticeRunning; }
    [[nodiscard]] bool IsNoticeShown() const { return m_noticeShown; }

    [[nodiscard]] CRZTableContainer& GetSelectedGoods() { return m_selectedGoods; }

    // What the opener hands over (UTF-8; the out amount as a decimal text).
    int pssMode = 0;
    int movingMode = 0;
    CString goodsNumber;
    CString outAmount;
    CString batch;
    CString customerId;
    CString customerName;
    CString warehouseId;
    // Where the picked rows also go as "item" nodes when the opener asked for a tree.
    CAPPParamItem* resultTree = nullptr;

  protected:
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

  private:
    void ApplyModeConfiguration();
    void BuildLayout();
    // The query bar with the customer, shown read-only.
    void AddCustomerBar(const OutPickerMeasures& measures);
    void AddStockList(const OutPickerMeasures& measures);
    // The first-in-first-out tick, the bonded choice, the goods and the amount, and the notice
    // of a stock too short.
    void AddOutChoices(CControlItem& group, const OutPickerMeasures& measures);
    void StartNotice();
    void StopNotice();
    // The 出库商品 entries: the distinct goods numbers of the loaded records, first seen first.
    void RefillGoodsNumbers();

    CRZTableContainer m_selectedGoods;
    // The rows whose 出数量 is past their stock, as last looked at.
    std::set<int> m_overStockRows;
    // The rows whose quantities were typed or ticked since the last spread.
    std::set<int> m_typedRows;
    // What the order of the spread rows was built for: the grid's shown rows and the choices.
    struct SpreadKey {
        long long shape = -1;
        int visible = -1;
        CString chosenNumber;
        CString bonded;
        bool fifo = false;
        bool operator==(const SpreadKey& other) const
        {
            return shape == other.shape && visible == other.visible && chosenNumber == other.chosenNumber &&
                   bonded == other.bonded && fifo == other.fifo;
        }
    };
    // Finds the goods number a spread goes to and orders its rows, oldest first with 先进先出.
    void BuildSpreadOrder(CMyListCtrl& grid, const SpreadKey& key);
    SpreadKey m_spreadKey;
    bool m_spreadKeyValid = false;
    bool m_spreadHasNumber = false;
    std::vector<int> m_spreadOrder;
    // The rows of the order up to the last one the previous spread filled; after them every
    // row holds 0.
    size_t m_spreadReach = 0;
    bool m_noticeRunning = false;
    bool m_noticeShown = false;
    bool m_blink = false;
};
