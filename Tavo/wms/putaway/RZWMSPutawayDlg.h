#pragma once
// CRZWMSPutawayDlg: "商品上架", one received goods line of a stock-in order split over shelf
// locations. The planned, put and remaining quantities above a grid of rows, each with its
// location and quantity; a location type-ahead; where the same goods already lie beside it.
// OK hands one record per filled row back to the opener, which sends the put-on itself.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/moves/MoveLocationLookup.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSPutawayDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kGoodsList = "WAREHOUSE_GOODS_LOCATION";
    static constexpr const char* kHintList = "WAREHOUSE_GOODS_LOCATION_INFO";
    static constexpr const char* kSearchTag = "search_location";
    static constexpr UINT_PTR kLookupTimer = 10;
    static constexpr UINT kLookupPeriod = 500;

    explicit CRZWMSPutawayDlg(CWnd* pParentWnd);
    ~CRZWMSPutawayDlg() override;
    // With the opener's warehouse, planned quantity, number, batch and quality in its record.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The rows the grid starts with, which OnInitDialog moves into it.
    [[nodiscard]] CRZTableContainer& InitialRows() { return m_initialRows; }
    // One record per row with a quantity above zero, after OK.
    [[nodiscard]] CRZTableContainer& ResultRecords() { return m_resultRecords; }

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The goods record derives every row's boxes and weights; location replies fill the combo.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    BOOL ValidateForm() override;

    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CMyListCtrl* HintGrid() const;
    // A location lookup is due at the next tick.
    [[nodiscard]] bool IsLookupPending() const { return m_lookupPending != 0; }

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildLayout();
    void OnGoodsCellChanged(CMyListCtrl& grid, int rowId, const CString& column);
    void FillLocationCombo(CAPPParamItem* reply);
    void ApplyGoodsRecord(CAPPParamItem* goods);
    void SendLookups();
    void SendLocationSearch();
    // 上架数量 and 剩余数量 from the grid's quantity column.
    void UpdateTotals();
    // The total of the rows' quantities (6 decimals); false when it does not fit.
    [[nodiscard]] bool PutTotal(INT64& total) const;
    // 上架数量不能小于零！, 上架库位不能为空 or null, for the rows top to bottom.
    [[nodiscard]] const char* CheckRows();
    void CollectResults();

    CRZTableContainer m_initialRows;
    CRZTableContainer m_resultRecords;
    int m_lookupPending = 0;
    CMoveLocationLookup m_lookup;
};
