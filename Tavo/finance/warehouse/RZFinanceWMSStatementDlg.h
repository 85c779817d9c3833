#pragma once
// CRZFinanceWMSStatementDlg: what the warehouse statements share: the warehouse purchase
// (供应商对账单) and sales (客户对账单) statements of one supplier or customer, and the
// logistics-fee statement (物流对账单) of one carrier, over one period: their lines, what is
// payable on them and how much is written off, and the print layout titled by the department
// or the counterpart. CRZFinanceWMSPurchaseStatementDlg and CRZFinanceWMSSalesStatementDlg
// only name their rows; CRZFinanceWMSTransportFeeStatementDlg (logistics/) opens a line's order.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

struct WarehouseStatementVariant;

class CRZFinanceWMSStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    CRZFinanceWMSStatementDlg(CWnd* parent, const StatementEditorType& type,
                              const WarehouseStatementVariant& variant);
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

    const WarehouseStatementVariant& m_variant;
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
