#pragma once
// CRZFinanceFamilyStatementMgSubDlg: what the transport statement lists share, driven by their
// list row: the page's def of the hosting page's variant (StatementListPageDef.h), the command
// buttons by right fitted beside the Excel buttons, and the editor opened as new or for the
// current row with the row's department.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"
#include "Tavo/finance/transport/StatementListPageDef.h"
#include "Tavo/finance/transport/TransportStatementFamily.h"

class CRZFinanceFamilyStatementMgSubDlg : public CRZFinanceOrderStatementSubDlg
{
  public:
    CRZFinanceFamilyStatementMgSubDlg(CWnd* pParentWnd, const StatementListType& type);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OpenStatementEditor(int mode) override;

    [[nodiscard]] const StatementListType& Type() const { return m_type; }
    // The page this list serves, by the hosting page id.
    [[nodiscard]] const StatementListVariant& Variant() const;

  protected:
    // Fills the query bar's counterpart combo once the page opens.
    virtual void FillPartyCombo();

  private:
    void TakeHostsVariant();
    void AddToolbarButtons(const CControlItem& list);

    const StatementListType& m_type;
    StatementListPageDef m_pageDef;
};
