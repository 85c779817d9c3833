#pragma once
// CRZFinanceSupplierStatementDlg: the supplier statement (供应商对账单) of one supplier over one
// period: its order expenses as lines, the payable summed over their totals and the written-off
// part over their written-off totals, the tax on the payable, and its print layout.

#include "Tavo/finance/partners/RZFinancePartnerStatementDlg.h"

class CRZFinanceSupplierStatementDlg : public CRZFinancePartnerStatementDlg
{
  public:
    explicit CRZFinanceSupplierStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceSupplierStatementDlg() override;

    void ComputeTotals() override;
    void QueryParties() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;

  protected:
    // A statement of the supplier kind under another type (the T-order supplier statement).
    CRZFinanceSupplierStatementDlg(CWnd* parent, const StatementEditorType& type);

    void BuildForm() override;
    // Rows 1 and 2: number, period, supplier (with its own record container when asked),
    // phone and state; due date, remark and the print-title choice.
    void AddSupplierRows(FormCursor& c, bool partyContainer);
    // "应付待核:" beside the form and the two write-off buttons after it.
    void AddOutstandingAndWriteOff(FormCursor& c, const char* writeOffCaption);
    [[nodiscard]] const char* PartyPath() const override;
    void PresetPicker(DialogOpenArgs& args) const override;
    [[nodiscard]] CString PrintTitleHead() const override;
    [[nodiscard]] const char* PrintListName() const override { return "FINANCE_STATEMENT_SUPPLIER_LIST"; }

    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
};
