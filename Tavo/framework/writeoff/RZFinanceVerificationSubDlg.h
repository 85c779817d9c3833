#pragma once
// CRZFinanceVerificationSubDlg: the base of the per-order write-off (核销) list pages. Beside the
// transport list base it listens to its documents' data-change event, sends the write-off
// query options, closes and reopens whole documents, shows the row and batch write-off menus
// and gives every fee-kind menu command its action, opening the batch write-off dialog of the
// page's table through the dialog seam.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;
struct UITableDef;
class CControlItem;

class CRZFinanceVerificationSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    // Menu resources of the row and batch menus.
    static constexpr UINT kRowMenu = 816;
    static constexpr UINT kTransferRowMenu = 500;
    static constexpr UINT kDispatchRowMenu = 416;
    static constexpr UINT kWmsRowMenu = 440;
    static constexpr UINT kOrderRowMenu = 478;
    static constexpr UINT kDistributionRowMenu = 312;
    static constexpr UINT kCentreRowMenu = 482;
    static constexpr UINT kBatchMenu = 301;
    static constexpr UINT kTransferBatchMenu = 501;
    static constexpr UINT kWmsBatchMenu = 441;
    static constexpr UINT kCentreBatchMenu = 481;
    // The menu command ids; the write-off commands among them reach the message map.
    // Tabs of the transfer write-off pages, by which the batch dialog knows the transfer kind.
    static constexpr UINT kSelfTransferTab = 194;
    static constexpr UINT kOutsourceTransferTab = 195;

    // A command of the write-off menus. The list's own 查看 and its layout menu (调整界面,
    // 应用到其他账号) lie among their numbers but are not theirs.
    [[nodiscard]] static bool IsWriteOffMenuCommand(int id)
    {
        return id >= kCmdMenuFirstWriteOff && id <= kCmdMenuLastWriteOff && id != kCmdMenuView &&
               id != kCmdMenuAdjustLayout && id != kCmdMenuApplyLayoutToUsers;
    }

    explicit CRZFinanceVerificationSubDlg(CWnd* pParentWnd);
    // A write-off list described by its def (ListPageDef.h).
    CRZFinanceVerificationSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    ~CRZFinanceVerificationSubDlg() override;

    BOOL OnInitDialog() override;
    void AddQueryType(CAPPParamItem* params) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void FormatRecord(CAPPParamItem* row) override;
    void OnItemModified(int code, int id) override;
    void OnRightClick(int code, int listId) override;
    // The right mouse button shows the row menu to this user on this page's table.
    [[nodiscard]] virtual bool MayOpenRowMenu() const;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;

    // Closes (or reopens) the ticked documents, else the current one, after a remark or a question.
    void CloseSelectedDocuments(bool reopen, CMyListCtrl* grid);
    // The batch write-off dialog of the page's table, modal; the page queries again after it.
    void OpenBatchVerification(int code, const CString& feeField, const CString& feeCaption);
    // The row menu at the screen point, and the batch menu below the 批量核销 button.
    virtual void BuildVerifyMenu(CPoint point);
    virtual void BuildBatchVerifyMenu();

    // The row menu of the current row as shown, before it is drawn; false without a row.
    bool MakeVerifyMenu(CMenu& menu);
    // The batch menu as shown, before it is drawn.
    bool MakeBatchVerifyMenu(CMenu& menu);
    // The custom-fee item named after the layout's column (with the suffix, and "取消" first
    // when cancel is set); without a column it keeps its resource caption.
    static void RenameFeeMenuItem(CMenu* popup, UINT id, const CControlItem* column, const char* suffix,
                                  bool cancel);
    // Removes separators that open or close the menu or follow another.
    static void RemoveDoubleSeparators(CMenu* popup);

    // Every write-off command: the fee kind's action on the page's table.
    void OnWriteOffCommand(UINT id);
    // The commands on whole documents and rows beside the fee kinds (整单结清, deposits, records).
    [[nodiscard]] static bool IsDocumentCommand(UINT id);

    // The lower-case name of the documents' data-change event; empty subscribes to nothing.
    CString event_name;
    // The distribution-fee list embedded in the distribution centre's page.
    int dc_embedded = 0;

  protected:
    // Draws the items itself, keeps their captions and shows the menu at the point.
    void TrackOwnerDrawn(CMenu* popup, CPoint point);
    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP* GetThisMessageMap();

  private:
    void PostDepositReturn(const char* flag, const char* required, const char* path);
    void ShowVerificationRecords();
    // The trimming of the row menu by table, row and rights.
    void TrimVerifyMenu(CMenu* popup, const CRZTable& record);
    // 整单结清 and 取消整单结清 by the document's state and the table's close right.
    static void ApplyWholeDocumentRule(CMenu* popup, bool closed, const char* right);
    // Takes out the items whose command does nothing on this page.
    void RemoveItemsWithoutAction(CMenu* popup) const;
    [[nodiscard]] const UITableDef* TransferLayout() const;
    [[nodiscard]] UINT RowMenuResource() const;
    [[nodiscard]] UINT BatchMenuResource() const;
};
