#pragma once
// CRZFinanceWMSStatementDlg: what the warehouse purchase (供应商对账单) and sales (客户对账单)
// statements share: the order expenses of one supplier or customer over one period, what is
// payable on them and how much is written off, and the print layout titled by the department
// or the counterpart. CRZFinanceWMSPurchaseStatementDlg and CRZFinanceWMSSalesStatementDlg
// only name their row.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

struct WarehouseStatementTexts;

class CRZFinanceWMSStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    CRZFinanceWMSStatementDlg(CWnd* parent, const StatementEditorType& type);
    ~CRZFinanceWMSStatementDlg() override;

    void QueryParties() override;
    void QueryItems() override;
    void ComputeTotals() override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnListActivate(int code, int listId) override;

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void PresetPicker(DialogOpenArgs& args) const override;
    void AddPrintHeading(CControlItem& root, int width) const override;
    [[nodiscard]] CString PrintTitleHead() const override;

    const WarehouseStatementTexts& m_texts;
};

class CRZFinanceWMSPurchaseStatementDlg : public CRZFinanceWMSStatementDlg
{
  public:
    explicit CRZFinanceWMSPurchaseStatementDlg(CWnd* parent = nullptr);
};

class CRZFinanceWMSSalesStatementDlg : public CRZFinanceWMSStatementDlg
{
  public:
    explicit CRZFinanceWMSSalesStatementDlg(CWnd* parent = nullptr);
};
