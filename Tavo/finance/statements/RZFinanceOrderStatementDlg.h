#pragma once
// CRZFinanceOrderStatementDlg: the customer statement of customer orders. It gathers the orders
// of one customer and billing period, keeps the receivable and its written-off part from the
// orders' fee totals and the tax, and saves, invalidates and prints the statement.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"

class CRZFinanceOrderStatementDlg : public CRZFinanceStatementDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER_STATEMENT";
    static constexpr const char* kLines = "RZ_ORDER_STATEMENT_ITEM";
    static constexpr const char* kLineLayout = "ui_table_rz_order_statement_item";
    // The picker's mode for the customer orders of a statement.

    explicit CRZFinanceOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceOrderStatementDlg() override;

    BOOL OnInitDialog() override;
    // The built-in print layout of the statement (a new tree the caller owns).
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void BuildListColumns(CControlItem* list) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void OnAdd(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void SaveForm(int code, int id) override;
    void UpdateCaption() override;
    void OnQueryFinished(int code, const char* tag) override;
    void QueryItems() override;
    void ComputeTotals() override;
    void QueryParties() override;

    // The form over the lines, and the button bar.
    void BuildForm();
    // Number, period, customer, its phone and the state; 付款期限, the remark and the printed
    // title's choice.
    void AddPeriodRows(FormCursor& c);
    // The receivable amounts, then the tax row.
    void AddReceivableRows(FormCursor& c);
    // The lines grid from gridTop to the button bar.
    void PlaceLinesGrid(int gridTop);

  private:
    // 应收待核 from the header's receivable and written-off amounts.
    void ShowOpenReceivable();

    bool m_totalsRefused = false;
};
