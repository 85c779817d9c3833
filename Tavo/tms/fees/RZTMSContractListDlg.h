#pragma once
// CRZTMSContractListDlg: a contract list page, of headers or of items, for one kind: the query
// bar, the grid and, on header lists, the tool buttons by right with their state actions. The
// named pages of the TMS kinds and of the master-data customer contracts are this class with
// their kind.

#include "Tavo/tms/fees/RZContractMgSubDlg.h"

struct TmsContractKind;

class CRZTMSContractListDlg : public CRZContractMgSubDlg
{
  public:
    CRZTMSContractListDlg(CWnd* parent, const TmsContractKind& kind, bool items);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    // Header lists: 新建 and the state actions by the kind's rights.
    void AddToolButtons(CControlItem* list);

    [[nodiscard]] const TmsContractKind& Kind() const { return m_kind; }
    [[nodiscard]] bool IsItemList() const { return m_items; }

  protected:
    // The TMS customer kind.
    [[nodiscard]] bool IsCustomerKind() const;
    // The master-data customer or carrier contracts.
    [[nodiscard]] bool IsMasterDataKind() const;
    // Either customer kind: its header dialog is a customer contract's.
    [[nodiscard]] bool IsCustomerSide() const;
    // The item list's tool row (nothing in the base); the x after it.
    virtual int AddItemTools(CControlItem* /*list*/, int x) { return x; }
    // The grid's top, under the query bar.
    [[nodiscard]] int ListTop() const;

  private:
    void AddQueryBar(int w1, int w2);

    const TmsContractKind& m_kind;
    bool m_items;
};
