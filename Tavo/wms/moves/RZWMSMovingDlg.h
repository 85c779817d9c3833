#pragma once
// CRZWMSMovingDlg: "移库", the goods of one location-stock row moved to one or more target
// locations (or warehouses) in one request. The stock row is shown read-only above a grid of
// target lines with a location type-ahead; one dialog sends one move.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/moves/MoveLocationLookup.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSMovingDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kMoveList = "movming_list";
    static constexpr const char* kLocationHolder = "location_holder";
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
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListEditNextRow(int code, int listId) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void SaveForm(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;

    // The target grid, null before its window is made.
    [[nodiscard]] CMyListCtrl* MoveGrid() const;
    // The move went out and was answered with success.
    [[nodiscard]] bool HasPosted() const { return m_posted; }

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    [[nodiscard]] CControlItem* MoveList() const;
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] bool MultiWarehouse() const;
    void SendLocationLookup();
    // 移入数量 from the line's packages and loose units, worked on a copy of the stock row.
    void RecalcLineQuantity(CMyListCtrl& grid, int rowId);
    void UpdateNotice();

    CRZTable m_stockRecord;
    CMoveLocationLookup m_lookup;
    // The target warehouse last picked in the grid (UTF-8).
    CString m_chosenWarehouse;
    // Set by the successful reply: the same lines are never sent twice.
    bool m_posted = false;
};
