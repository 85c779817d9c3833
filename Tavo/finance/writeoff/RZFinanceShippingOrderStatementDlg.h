#pragma once
// CRZFinanceShippingOrderStatementDlg: the customer statement of waybills. It gathers the
// waybills of one customer and billing period, keeps the receivable, its written-off part and
// the tax from the lines and the four toggles, adjusts single waybill fees, and saves,
// invalidates and prints the statement. Constructed without a parent it makes no window,
// subscribes to nothing and sends nothing (the print designer and the bill export use it so).

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"

class CRZFinanceShippingOrderStatementDlg : public CRZFinanceStatementDlg
{
  public:
    static constexpr const char* kTable = "RZ_SHIPPING_ORDER_STATEMENT";
    static constexpr const char* kLines = "RZ_SHIPPING_ORDER_STATEMENT_ITEM";
    static constexpr const char* kLineLayout = "ui_table_rz_shipping_order_statement_item";
    // The picker's mode for the waybills of a customer statement.

    explicit CRZFinanceShippingOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceShippingOrderStatementDlg() override;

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
    int OnAdjustFee(int code, int id) override;
    void SaveForm(int code, int id) override;
    void FormatRecord(CAPPParamItem* row) override;
    void UpdateCaption() override;
    // The statement's number reaches the caption once the statement has arrived.
    void OnQueryFinished(int code, const char* tag) override;
    void QueryItems() override;
    void ComputeTotals() override;
    void QueryParties() override;

    // The form, the grid and the button bar.
    void BuildForm();
    // The form's measures and its container with the hidden id, maker and department.
    FormCursor BeginWaybillForm();
    // Number, period, customer, its phone and the state.
    void AddPeriodRow(FormCursor& c);
    // 付款期限 with its days button, the remark, the printed title's choice and the four toggles.
    void AddDueDateRow(FormCursor& c);
    // Every row kept inside the window: where a row as laid out runs past the window's right
    // margin its captions and check boxes close up towards their texts, then its values.
    void FitFormRows(FormCursor& c);
    // The receivable and collected amounts, then the tax row with its notice.
    void AddReceivableRows(FormCursor& c);
    // "结算情况：", the settlement filter and the statement's small buttons.
    void AddSettlementRow(int rowTop);
    // The lines grid from gridTop to the button bar.
    void PlaceLinesGrid(int gridTop);
    // The bank fields of a new statement from its branch.
    void FillBankFromDepartment();
    // The query type of the lines: what the grid's columns need of the waybills.
    [[nodiscard]] CString LineQueryType() const;

  private:
    // The total of one line kind did not fit: the header stays and the user is told once per
    // change of the lines.
    bool m_totalsRefused = false;
};
