#pragma once
// CRZPSSLocationInventorySubDlg: the stock page's "库位库存" tab of the purchase-sales-stock
// ledger. Stock rows by storage location, filtered by customer, goods, batch, alarm and expiry
// warning, with the actions on single rows on its caption row: hold and release, remarks,
// quality and the upload of a warranty file, and the export and import of the rows.
//
// The warehouse's move, expiry and quality-record dialogs address warehouse stock rows; given a
// row of this ledger they would act on another ledger's row of the same number, so this tab
// does not offer them.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <set>

class CRZPSSLocationInventorySubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_goods_location_stock_table";
    static constexpr const char* kLayout = "ui_table_pss_goods_stock_with_goods";

    explicit CRZPSSLocationInventorySubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // "全部" of the alarm and expiry choices sends no condition.
    int CollectQueryParams(CAPPParamItem* params) override;
    // "descr" in the goods' units and "expiry_date_delta" from the warning days.
    void FormatRecord(CAPPParamItem* row) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    // A tick given or taken in the check column joins or leaves the ticked rows kept here.
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;

  private:
    // The visible ticked rows of the list, for the button states: the rows kept from the grid's
    // tick notices while they still account for every tick of its check column, else counted
    // again over the grid.
    const std::set<int>& TickedRows(CMyListCtrl& grid);

    std::set<int> m_ticked;

    void AddToolButtons(CControlItem* list);
    // 冻结 and 解冻: the acting rows not yet held (or held), after the question.
    void PostHoldRows(bool hold);
    // 设置品质 and 更新备注: one line of text for the current row.
    void AskAndPostText(bool quality);
};
