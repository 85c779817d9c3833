#pragma once
// CRZFinanceFamilyStatementDlg: what the transport statement editors share, driven by their
// type row. It opens a new or saved statement, adds documents through the picker, saves the
// header with one {id, source key, iseq} per line of the record list, refreshes on the data
// events of the statement and its documents (never over unsaved input), shows the caption,
// opens a line's document, and builds the common frame of the print layout. A derived editor
// builds its form, its party lookup's path and filters, its totals and its print heading.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/transport/TransportStatementFamily.h"
#include "Tavo/framework/forms/FormFields.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

struct DialogOpenArgs;
struct UITableDef;

// Shown once an insert's reply is lost: the statement may exist, so it is not sent again.
inline constexpr const char* kStatementInsertUnknownText =
    "保存结果未知：对账单可能已经保存，请关闭后在列表中查询，不要重复保存！";

class CRZFinanceFamilyStatementDlg : public CRZFinanceStatementDlg
{
  public:
    CRZFinanceFamilyStatementDlg(CWnd* parent, const StatementEditorType& type);
    ~CRZFinanceFamilyStatementDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void OnAdd(int code, int id) override;
    void SaveForm(int code, int id) override;
    void UpdateCaption() override;
    void UpdateButtons() override;
    void QueryItems() override;
    void QueryParties() override;
    void OnListActivate(int code, int listId) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void PrintCurrentRecord(int code, int id) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void DeleteRecord(int code, int id) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    [[nodiscard]] const StatementEditorType& Type() const { return m_type; }
    // The save request as SaveForm posts it; false without the header form.
    bool BuildSaveRequest(CAPPParamItem& params);
    // A save is on its way; an insert's outcome was lost (nothing is saved again).
    [[nodiscard]] bool IsSaveInFlight() const { return m_saveInFlight; }
    [[nodiscard]] bool IsInsertUnknown() const { return m_insertUnknown; }
    // An event arrived while input was unsaved; it is applied once the input is saved.
    [[nodiscard]] bool IsRefreshPending() const { return m_refreshPending; }
    // The header values the print layout's start_date, stop_date and amount show.
    void SupplyPrintValues();
    // Lines visited by whole-list walks (the totals, the index of documents): the work an edit
    // or an event costs.
    [[nodiscard]] long long LinesVisited() const { return m_linesVisited; }

  protected:
    // ---- the form's builders (RZFinanceFamilyStatementDlgForm.cpp) ----
    static constexpr int kFormRow = 32;
    // Measures the widths and makes the header container with its hidden id and department.
    FormCursor BeginForm();
    // The number (null keeps the column's caption) and the period, from the first to the last
    // of this month; the period's end has a caption this wide.
    void AddNumberAndPeriod(FormCursor& c, const char* numberCaption, int endCaptionWidth);
    // The statement's state, read-only and red: "waiting" until it is saved.
    void AddStateField(FormCursor& c, int captionWidth);
    // 付款期限, today until the user chooses another day.
    void AddDueDateField(FormCursor& c);
    // The choice of the printed title beside the form, so that a saved statement can still
    // choose it; off until ticked.
    void AddTitleChoice(FormCursor& c, const char* caption, int width);
    // Number, period, the carrier combo, its phone and the state.
    void AddPartyRow(FormCursor& c, int endCaptionWidth, const char* phoneCaption);
    // The payable amounts, then 应收金额 and 应收已核.
    void AddAmountsRow(FormCursor& c);
    // 应付金额, 应付已核, 应付待核 (beside the form), 核销 and 核销明细; the cursor after the buttons.
    void AddPayableAmounts(FormCursor& c);
    // "结算情况：", the settlement filter and 核销记录, 34 px below rowTop; the x after them.
    int AddSettlementRow(int rowTop);
    // The item grid from 62 px below rowTop down to the button band, then the button row.
    void FinishForm(FormCursor& c, int rowTop);

    // ---- what a type supplies ----
    virtual void BuildForm() = 0;
    [[nodiscard]] virtual const char* PartyPath() const = 0;
    virtual void AddPartyFilters(CAPPParamItem& /*params*/) const {}
    // The picker's presets beyond the party, the period and the department.
    virtual void PresetPicker(DialogOpenArgs& /*args*/) const {}
    // A picked document before it becomes a line.
    virtual void PreparePickedLine(CRZTable& /*line*/) const {}
    // The heading row of the print layout (y 190 to 260): the type's cells unless the editor
    // draws its own; and the title's first part (GBK).
    virtual void AddPrintHeading(CControlItem& root, int width) const;
    [[nodiscard]] virtual CString PrintTitleHead() const;
    // Input not yet saved: the header's changes (and, in a type, typed adjustments).
    [[nodiscard]] virtual bool HasUnsavedInput();

    // The list element: a copy of the item grid, else the grid layout's default columns.
    void AddPrintList(CControlItem& root, int width, int height);
    // Shows a header amount when the form holds the field.
    void ShowHeaderAmount(const char* name, INT64 value);
    // What lines add to the header's amounts: the payable and how much of it is written off,
    // the receivable and how much of it is received.
    struct LineSums {
        explicit LineSums(int decimals)
            : payable(decimals), writtenOff(decimals), receivable(decimals), received(decimals)
        {
        }
        CStatementExactSum payable;
        CStatementExactSum writtenOff;
        CStatementExactSum receivable;
        CStatementExactSum received;
        void Add(const LineSums& other, bool subtract);
    };
    // The sums at the fee decimals of every line of the record list that is not invalidated,
    // also those the settlement filter hides, each added by addLine; none without the list.
    [[nodiscard]] std::optional<LineSums>
    SumValidLines(const std::function<void(const CRZTable&, LineSums&)>& addLine);
    // Shows the sums in the header and what is left to write off of the payable beside it;
    // false, with the header's amounts kept, when one of them does not fit.
    bool ShowLineSums(const LineSums& sums);
    // Says once that the lines' sums do not fit; the header keeps its amounts.
    void RefuseTotals();
    void AcceptTotals() { m_totalsRefused = false; }
    // How the last save reply ended: a success, or an outcome that is not known.
    [[nodiscard]] bool LastSaveOk() const { return m_lastSaveOk; }
    [[nodiscard]] bool LastSaveUnknown() const { return m_lastSaveUnknown; }

    // The lines were replaced, added to or removed from; caches of them are rebuilt.
    void LinesChanged()
    {
        ++m_linesGeneration;
        m_dirtyLines = false;
    }
    // Whether a line still holds an adjustment not yet saved, after some were.
    void RecountDirtyLines();
    [[nodiscard]] unsigned LinesGeneration() const { return m_linesGeneration; }
    void CountLinesVisited(long long n) { m_linesVisited += n; }

    const StatementEditorType& m_type;

  private:
    // A line stands for the document of this id (compared by value, as the events' ids are).
    [[nodiscard]] bool HasLineOfDocument(const std::string& id);

    void ApplyPendingRefresh();
    void AskListToQueryAgain();

    bool m_subscribed = false;
    bool m_saveInFlight = false;
    bool m_insertInFlight = false;
    bool m_insertUnknown = false;
    bool m_lastSaveOk = false;
    bool m_lastSaveUnknown = false;
    bool m_refreshPending = false;
    bool m_totalsRefused = false;
    unsigned m_linesGeneration = 0;
    unsigned m_indexedGeneration = ~0U;
    size_t m_indexedCount = 0;
    std::unordered_map<std::string, int> m_documentIndex; // digit key without leading zeros
    long long m_linesVisited = 0;
    // Some line holds a typed adjustment not yet saved.
    bool m_dirtyLines = false;
};

// A reply whose outcome is not known: no code at all (not JSON) or a transport failure.
[[nodiscard]] bool IsUnknownSaveOutcome(const CAPPParamItem* reply);
