#pragma once
// CRZFinanceStatementDlg: the base of the statement dialogs. It loads the statement and then its
// lines, adds every line counting its party (a load's lines in bulk, others through AddItemRow),
// filters the lines by settlement, colours them, enables the commands by the statement's state,
// deletes single lines and opens the statement write-off, the write-off records and the invoice
// picker. A derived dialog builds the form and the grid, queries the lines and the parties and
// totals the money.

#include "Tavo/finance/statements/StatementPartyTally.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>

class CStatementExportProgressDlg;

class CRZFinanceStatementDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kTemplate = 209;
    // Lines load in chunks of 100 up to this many; a statement cut at the cap is not saved.
    static constexpr int kLineCap = 20000;
    // 添加到发票 books the ticked waybills onto the invoice picked here.
    static constexpr const char* kInvoiceItemPath = "/api/insertRZInvoiceItem";

    explicit CRZFinanceStatementDlg(CWnd* parent);
    ~CRZFinanceStatementDlg() override;

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void DeleteRecord(int code, int id) override;
    void OnDeleteFinished(int code, const char* tag) override;
    int OnAdjust(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // Customer bills and WMS bills are written by the service into the .xls file the user picks,
    // described by the items grid's columns; other statements export through a template.
    void ExportFromServer(const char* kind) override;

    // ---- what a derived statement supplies ----
    virtual void QueryItems() {}
    virtual void ComputeTotals() {}
    virtual void QueryParties() = 0;

    // Appends the line to the grid and its record list (which owns it from now on) and counts
    // its party; the rows shown are formatted again when the top party changes.
    void AddItemRow(CControlItem* list, CRZTable* record);
    // Shows every line ("s_all"), the settled ones ("s_closed") or the others.
    void FilterItemsByClosed(CControlItem* radioItem);
    // One item per edited line with a saved id and document (every line, shown or not): id, the
    // document field, adjust_fee and adjust_remark. The count of items.
    int CollectAdjustments(CAPPParamItem* items, const char* documentField);
    // The lines' edit marks go once their adjustments were saved.
    void ClearDirtyMarks();
    // Command 1389: the service works out the freight of the statement's documents again.
    void RecalculateFreight();
    // The formula of the receivable as the toggles of the form make it.
    [[nodiscard]] CString BuildFormulaText() const;

    // True once the last chunk of the lines has arrived (and none is on its way).
    [[nodiscard]] bool AreLinesComplete() const { return m_linesComplete; }
    // The lines stopped at the cap: the statement is shown, never saved.
    [[nodiscard]] bool AreLinesCapped() const { return m_linesCapped; }
    [[nodiscard]] const CStatementPartyTally& Parties() const { return m_parties; }

    // The save request: the form's fields and one item per line (id, documentField, ssi_type,
    // iseq from 1); false without the form.
    bool BuildLinesSaveRequest(CAPPParamItem& params, const char* documentField);

    CString m_itemTable; // the lines' grid item, record list and query tag
    int m_adjusting = 0;

  protected:
    // The form's usual caption and value widths measured at the font, its container under the
    // dialog's table name, the cursor at the form's top left (RZFinanceStatementDlgForm.cpp).
    FormCursor StatementFormCursor(const char* layoutName, int rowHeight);
    // The form's container under the dialog's table name, made on the first call.
    CControlItem* StatementForm();

    // ---- what the customer statements share (StatementDocuments.cpp) ----
    // "新建" and the title for a new statement, else the title with the number in 【】.
    void UpdateStatementCaption(const char* title);
    // The bottom band: 添加, 删除, 修改, 保存, 作废 by the rights under the prefix ("new",
    // "update", "invalid"), then 打印 and 退出 at the right.
    void AddStatementButtonBar(const char* rightPrefix);
    // 添加: the picker in that mode offers the documents not on the statement yet; the chosen
    // ones become lines with their id under documentField. A new statement is totalled, a saved
    // one saved at once.
    void AddPickedDocuments(int pickerMode, const char* documentField);
    // Saves the statement, never while its lines are still arriving or were cut at the cap.
    void SaveStatement(int id, const char* documentField);
    // A data-change event: the statement's own event reloads it; an event of one of its
    // documents reloads it with everything and republishes it. Each event is matched against
    // the ids of its own table.
    void RefreshOnEvent(const CString& eventName, CAPPParamItem* row, const char* statementEvent,
                        const char* documentEvent, const char* documentField);

    // The lines' grid, when it has a window.
    [[nodiscard]] CMyListCtrl* ItemGrid() const;
    // The list of the lines (m_itemTable) in the layout, with its own columns and a check box in
    // each row; made and added to the dialog on the first call, placed and created by the caller.
    CControlItem* FindOrAddLinesList(const char* uiTable, const char* caption = nullptr);
    // The statement's write-off in the mode, run modally.
    void OpenStatementWriteOff(int mode);
    // The payment term: the due date from a number of days.
    void AskPaymentTerm();
    void OpenWriteOffRecords();
    void AddCheckedToInvoice();
    void MarkLinesLoading();
    // The file of a finished export, fetched to the chosen path when it comes from the service.
    void FetchExportedBill(const CStatementExportProgressDlg& progress);

    // Rows added in one go (the chunks of a load, the picker's documents) are formatted again
    // for a new top party once the last of them is in, not at every change of the top.
    void FormatRowsForNewTop();
    // Counts the line's party; the rows shown are formatted again when the top party changes
    // (at the end of a batch of rows added in one go).
    void CountLineParty(CMyListCtrl& grid, const CRZTable& line);

    CStatementPartyTally m_parties;
    bool m_lineBatch = false;
    bool m_topChangedInBatch = false;
    bool m_linesComplete = true;
    bool m_linesCapped = false;
};

// The date n calendar days after the date text ("%04d-%02d-%02d"); empty when the text is not a
// date or n is outside 1 to 36500.
[[nodiscard]] std::string StatementDueDate(const std::string& date, long long days);
