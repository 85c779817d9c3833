#pragma once
// CRZWMSMovingDlg: "移库", the goods of one location-stock row moved to one or more target
// locations (or warehouses) in one request. The stock row is shown read-only above a grid of
// target lines with a location type-ahead; one dialog sends one move.

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/moves/StockMoveDlgBase.h"

#include <memory>

struct DialogOpenArgs;
struct MoveFormMeasures;

class CRZWMSMovingDlg : public CStockMoveDlgBase
{
  public:
    static constexpr UINT_PTR kLookupTimer = 10;
    static constexpr UINT kLookupPeriod = 500;

    explicit CRZWMSMovingDlg(CWnd* pParentWnd);
    ~CRZWMSMovingDlg() override;
    // In new mode, with the stock row the opener hands over as its fields.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // A copy of the row: linked to it by "wms_goods_stock_id", with no id of its own.
    void SetStockRecord(const CRZTable& row);
    [[nodiscard]] const CRZTable& StockRecord() const { return m_stockRecord; }

    BOOL OnInitDialog() override;
    void OnListEditNextRow(int code, int listId) override;
    void SaveForm(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    // The stock row's fields and the notice under them; the top of what follows.
    int PlaceStockFields(CControlItem& form, const MoveFormMeasures& measures);
    // The lines the stock moves to, from top.
    void AddMovesList(const MoveFormMeasures& measures, int top);
    [[nodiscard]] bool MultiWarehouse() const;
    void SendLocationLookup();
    // 移入数量 from the line's packages and loose units, worked on a copy of the stock row.
    void RecalcLineQuantity(CMyListCtrl& grid, int rowId);
    void UpdateNotice();

    CRZTable m_stockRecord;
    // The target warehouse last picked in the grid (UTF-8).
    CString m_chosenWarehouse;
};
