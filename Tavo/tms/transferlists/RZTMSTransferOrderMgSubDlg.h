#pragma once
// CRZTMSTransferOrderMgSubDlg: the list of transfer orders (中转记录, 外包记录, 自营记录): a query
// bar, a paged grid with tool buttons by right, a row menu and the 回单管理 drop-down, fee entry
// in the grid, and the page's own batch actions (freight recalculation, batch tracks, clearing
// interface errors, write-off and waybill openers). The grid it is opened with tells the variant.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"
#include "Tavo/tms/transferlists/TransferTickTally.h"

#include <memory>
#include <vector>

struct DialogOpenArgs;
class CMenu;

class CRZTMSTransferOrderMgSubDlg : public CRZReceiptMgSubDlg
{
  public:
    static constexpr const char* kDefaultList = "rz_transfer_order_mg_table";
    static constexpr UINT kRowMenu = 511;
    static constexpr UINT kReceiptMenu = 314;
    static constexpr int kOutsourcedPage = 190;
    static constexpr int kOwnBranchPage = 191;

    // The grid names the variant: 中转记录 by default, 外包记录 or 自营记录 by their grids.
    explicit CRZTMSTransferOrderMgSubDlg(CWnd* pParentWnd = nullptr, const CString& grid = CString());
    // The tab area's creator: the grid name it hands names the variant.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    // The bar 4 px in and 8 px lower than the page's query items, its time kinds measured in the
    // bar's font with 中转时间 chosen; a row of tools that would end within 520 px of the page's
    // right edge takes a second line from 费用计算 on.
    void AdjustLayout(ListLayoutPlan& plan) override;
    void MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The rules' counts over the ticked rows come from the page's tally, which a tick, an
    // untick or a changed row keeps up to date at the cost of that one row.
    TickedRowCounts CountTickedRows(CControlItem* list) override;
    ReceiptCounts CountTickedReceipts() override;
    int CountChecked(CRZTable* record, BOOL checked) override;
    void ApplyRowToList(CControlItem* list, CAPPParamItem* row) override;
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnListActivate(int code, int id) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    // A committed cell makes its row again (freight, tax, total, the settlement's share) and
    // marks it for the next 费用保存; a fee too large for the total is taken back.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // The list's print page (print type "transfer_order_list"), portrait 2100 x 2970 or landscape
    // 2970 x 2100; a new tree the caller owns.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // The designer's default columns for a page without a window, sized for a page that wide.
    void BuildPrintColumns(CControlItem* table, int width);

    // The page id of the host page (0 without one).
    [[nodiscard]] int HostPageId() const;
    // The row menu as it shows for the current row; false without one.
    bool BuildRowMenu(CMenu& menu);
    // The 回单管理 drop-down as it shows for the acting rows.
    bool BuildReceiptMenu(CMenu& menu);
    void ShowReceiptMenu();

    // Batch actions.
    void RecalcFreight();
    void BatchTrack();
    void ClearInterfaceErrors();
    void OpenWriteOff(const char* fee);
    void OnViewWaybill();

    // Rows whose marks were set, and rows the button rules read, since the page opened.
    [[nodiscard]] long long RowsMarked() const { return m_rowsMarked; }
    [[nodiscard]] long long ActingRowsRead() const { return m_actingRowsRead; }

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    // One row's part of the rules' counts; reads the row once.
    TransferRowCounts Classify(const CRZTable& record);
    // The counts over the ticked rows, taken again when the tally lost step.
    const TransferRowCounts& TickedCounts();
    // A reply's row of a ticked order: its part leaves the tally and its id joins held; after
    // the rows were merged, the held rows' parts go back in.
    void ForgetTickedRow(CControlItem* list, const CAPPParamItem* row, std::vector<long long>& held);
    void NoteTickedRows(const std::vector<long long>& held);
    CTransferTickTally m_tally;
    long long m_rowsMarked = 0;
    long long m_actingRowsRead = 0;
};
