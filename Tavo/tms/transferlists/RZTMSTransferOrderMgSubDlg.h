#pragma once
// CRZTMSTransferOrderMgSubDlg: the list of transfer orders (中转记录, 外包记录, 自营记录): a query
// bar, a paged grid with tool buttons by right, a row menu and the 回单管理 drop-down, fee entry
// in the grid, and the page's own batch actions (freight recalculation, batch tracks, clearing
// interface errors, write-off and waybill openers). The page id of its host tells the variant.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

#include <memory>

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

    explicit CRZTMSTransferOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    // The tab area's creator: the grid name it hands names the variant's grid.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void OnLayout() override;
    void UpdateButtons() override;
    void MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int id) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    // The list's print page (print type "transfer_order_list"), portrait 2100 x 2970 or landscape
    // 2970 x 2100; a new tree the caller owns.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // The designer's default columns for a page without a window, sized for a page that wide.
    void BuildPrintColumns(CControlItem* table, int width);

    // The page id of the host page (0 without one).
    [[nodiscard]] int HostPageId() const;
    // The tool buttons the user's rights and the options allow, in the grid's caption bar.
    void AddToolButtons(CControlItem* list);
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

    // Rows whose marks were set, and acting rows the button rules read, since the page opened.
    [[nodiscard]] long long RowsMarked() const { return m_rowsMarked; }
    [[nodiscard]] long long ActingRowsRead() const { return m_actingRowsRead; }

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    // How wide the row of tools is on one line, from the grid's left edge.
    int ToolbarWidth();
    bool m_toolsOnTwoLines = false;
    long long m_rowsMarked = 0;
    long long m_actingRowsRead = 0;
};
