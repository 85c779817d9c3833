#pragma once
// CRZReceiptMgSubDlg: the base of the receipt (回单) list pages. It moves the receipts of the
// current or ticked rows through their states (sign, hand in, send, sign and send, receive,
// return, verify and the cancel of each) with the signing and batch dialogs, enables the
// buttons and the row menu by receipt state, colours rows and receipt columns, keeps number
// columns read-only and opens the receipt-picture tools.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <memory>

class CRZTable;

class CRZReceiptMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    // Receipt actions, as the batch dialog and the path table number them.
    enum ReceiptAction {
        kSign = 1,
        kReceive = 2,
        kReturn = 3,
        kSend = 4,
        kSignSend = 5,
        kSignReceive = 6,
        kHandIn = 7
    };
    // The row menu of the receipt pages and the picture-upload drop-down.
    static constexpr UINT kRowMenu = 313;
    static constexpr UINT kUploadMenu = 484;

    CRZReceiptMgSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    ~CRZReceiptMgSubDlg() override;

    // "rz_query_type": the page's words, then the parts its grid's columns ask for.
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemChanged(int code, int id) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // A finished save refreshes the buttons; a failed one leaves them.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // Number columns open read-only.
    void SetupEditableColumns(CControlItem* list) override;

    // What the receipt rules count over the ticked rows (verified receipts count only there).
    struct ReceiptCounts {
        int waiting = 0;
        int signedRows = 0;
        int handin = 0;
        int sent = 0;
        int recved = 0;
        int returned = 0;
        int verified = 0;
        int considered = 0;
    };
    // The counts over the ticked rows, each row read once; a page that keeps them while rows
    // are ticked answers without reading the rows again.
    virtual ReceiptCounts CountTickedReceipts();
    // One row's part of those counts.
    static void CountReceipt(const CRZTable& record, ReceiptCounts& counts);

    // Appends one receipt "item" for the record to items and returns it.
    CAPPParamItem* AddReceiptActionItem(const CRZTable* record, int action, int undo, CAPPParamItem* items);
    // Verifies (undo 0) or unverifies (undo 1) the ticked receipts, or the current one.
    void VerifyReceipts(int undo);
    // One action on the current row through the signing dialog.
    void SignCurrentReceipt(int action);
    // The ticked rows (else the current row) that the action admits, in one request.
    void RunBatchAction(int action, int undo);
    [[nodiscard]] bool IsRowEligible(const CRZTable* record, int action, int undo) const;
    // Posts the request on the path of the action for the page's receipt kind; nothing
    // without a path.
    void SendReceiptAction(int action, int undo, CAPPParamItem* params);
    // The path of the action for the page's receipt kind; empty when it has none.
    [[nodiscard]] CString ReceiptActionPath(int action, int undo) const;
    // The row menu as it shows for the current row; false when it cannot be loaded.
    bool BuildRowMenu(CMenu& menu);
    // True for a command of the row menu that the menu greys for the current row and the user.
    [[nodiscard]] bool RowMenuRefuses(int id);

    // The inputs of the action under way, cleared as each action starts.
    CString receipt_number;
    CString remark;
    CString number_of_op;
    CString op_date;
    CString receipt_signer;
    CString receipt_signer_idnumber;

  protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    void ClearActionInputs();
    // The record of the grid's current row; null without one.
    [[nodiscard]] CRZTable* CurrentReceipt() const;
    // The grid's record of that id; null when no row holds it.
    [[nodiscard]] CRZTable* FindReceiptById(const CString& id) const;
    // Command 1346: the picture menu, or the document camera, as the user's source setting says.
    void OpenReceiptUpload();
    void BatchUploadFolder();
    // The do command of an action: the current row through the signing dialog, or the ticked
    // rows through the batch dialog.
    void DoAction(int action);
    void CancelAction(int action);
    // Command 1998: the list (only the ticked receipts when any is ticked) in the print preview.
    void PrintReceiptList();

    std::unique_ptr<CMyDialog> m_scanner;
};
