#pragma once
// CRZWMSInventoryLocationSubDlg: the stock page's "库位库存" tab. Stock records one per storage
// location, goods and batch, filtered by goods, batch, alarm and expiry warning, with expiry
// marks, the import of initial stock, and the stock actions on its caption row: hold, release,
// move, unpack, remark, expiry, quality and its records, warranty files, deletion of initial
// stock.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <vector>

class CRZWMSInventoryLocationSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_goods_location_stock_table";

    explicit CRZWMSInventoryLocationSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // "descr" in the goods' units and "expiry_date_delta" from the warning days.
    void FormatRecord(CAPPParamItem* row) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // The rows an action considers: ticked rows, else the current one; and the deciding row.
    struct RowsInQuestion {
        std::vector<CRZTable*> rows;
        CRZTable* deciding = nullptr;
    };
    [[nodiscard]] RowsInQuestion CollectRowsInQuestion();

  private:
    // 冻结 and 解冻: the rows not yet held (or held) after the question, to the path.
    void PostHoldRows(bool hold);
    void DeleteInitialStock();
    // 设置品质 and 更新备注: one line of text for the current row.
    void AskAndPostText(bool quality);
    void OpenRowDialog(const char* className, int width, int height, bool fit, bool withRow);
    void OpenUnpack();
    // 过户: the current row's owner transfers stock to another customer.
    void OpenTransfer();
};
