#pragma once
// CRZHandoverDlg: "收款交接单", one cash hand-over sheet: the user's receipts still waiting to be
// handed over (new) or the sheet's saved rows, its receiver, the total of its receipts; saved as
// a draft, submitted (交账), taken back, closed by the receiver with the write-off information,
// invalidated, printed. Receipts come from the receipt picker; rows leave locally or, saved rows
// of a saved sheet, through the service.
// Provenance: only rows read back by the sheet's own detail query are saved rows; only they send
// their "id". Every post of the sheet goes out once: its button is off while it is in flight, and
// after a reply that says nothing the sheet is read again before anything more is sent.

#include "Tavo/finance/cash/HandoverButtons.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CRZTableContainer;

class CRZHandoverDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_HANDOVER";
    static constexpr const char* kList = "RZ_HANDOVER_DETAIL";
    static constexpr const char* kPrintType = "print_hand_over";
    // The most rows the sheet lists, as the framework loads them.
    static constexpr int kRowCap = 4000;

    explicit CRZHandoverDlg(CWnd* pParentWnd);
    ~CRZHandoverDlg() override;

    BOOL OnInitDialog() override;
    void BuildForm();
    void BuildButtonBar();
    void BuildListColumns(CControlItem* list) override;
    void OnQuery(int code, int id) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    int PostDelete(const char* api, const char* tag, CAPPParamItem* params) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnDeleteReply(CAPPParamItem* reply) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void SaveForm(int code, int id) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // The total of the grid's receipts into 金额, at the fee decimals.
    void RecalcAmount();
    // The detail item of one grid record: a saved row its "id" and "cash_id", a fresh row only
    // its "cash_id" (else its receipt's "id").
    [[nodiscard]] std::unique_ptr<CAPPParamItem> MakeDetailItem(const CRZTable& record) const;
    // Puts the chosen receipts (each with a positive "cash_id") at the end of the sheet and takes
    // them out of chosen; the others stay there. Returns how many were added.
    int AddReceipts(CRZTableContainer& chosen);
    // 添加: the receipt picker, the receipts already on the sheet refused.
    void AddFromPicker();
    // 结账: the write-off information, then the close request.
    void CloseSheet();

    // The record came in through this sheet's own detail query.
    [[nodiscard]] bool IsSavedRow(const CRZTable& record) const;
    // The exact sum of the listed receipts, at the fee decimals.
    [[nodiscard]] INT64 RowsTotal() const { return m_rowsTotal; }
    // The listing stopped at the row cap: the sheet does not hold every receipt and is not saved.
    [[nodiscard]] bool IsCapped() const { return m_capped; }
    [[nodiscard]] bool IsPostInFlight() const { return m_postInFlight; }
    [[nodiscard]] bool IsOutcomeUnknown() const { return m_outcomeUnknown; }

  private:
    // What the sheet's state and the user allow now.
    [[nodiscard]] HandoverSheetButtons AllowedActions() const;
    [[nodiscard]] CControlItem* Grid() const;
    [[nodiscard]] CMyListCtrl* GridControl() const;
    [[nodiscard]] bool HasSheetId() const;
    [[nodiscard]] INT64 AmountOf(const CRZTable& record) const;
    void AdjustTotal(INT64 delta);
    void ShowTotal();
    // 交账 and 取消交账: the sheet's id and department to the path.
    void PostSheetAction(const char* api);
    // The sheet's saved rows from the service.
    void QueryDetailRows();
    // A row taken off the grid and out of its record list, its amount off the total.
    void DropRow(CMyListCtrl& grid, int rowId);
    // The grid's rows changed: the sheet has something to save.
    void MarkSheetChanged();
    // Marks the rows of a detail reply as this sheet's saved rows and adds the rows to the total.
    void TakeInRows(CAPPParamItem* reply);
    void NoticeCap();

    INT64 m_rowsTotal = 0;
    bool m_capped = false;
    bool m_postInFlight = false;
    bool m_outcomeUnknown = false;
    bool m_answered = false;
};
