#pragma once
// CRZTMSContractListDlg: a contract list page, of headers or of items, for one kind, as the
// kind's def describes it (ContractListPageDefs.h): the query bar, the grid and, on header lists,
// the tool buttons by right with their state actions. The named pages of the TMS kinds and of the
// master-data contracts are this class with their kind.

#include "Tavo/tms/fees/RZContractMgSubDlg.h"

struct TmsContractKind;

class CRZTMSContractListDlg : public CRZContractMgSubDlg
{
  public:
    CRZTMSContractListDlg(CWnd* parent, const TmsContractKind& kind, bool items);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;

  private:
    // Either customer kind: its header dialog is a customer contract's.
    [[nodiscard]] bool IsCustomerSide() const;

    const TmsContractKind& m_kind;
    bool m_items;
};
