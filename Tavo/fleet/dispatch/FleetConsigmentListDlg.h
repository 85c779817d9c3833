#pragma once
// CFleetConsigmentListDlg: "发货历史", the earlier dispatch orders of a shipper (and receiver), looked
// up from the dispatch editor while an order is entered. Read-only: it hands nothing back.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetConsigmentListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_dispatch_consingment_list";
    static constexpr const char* kTable = "DISPATCH";

    explicit CFleetConsigmentListDlg(CWnd* pParentWnd);
    // The seam's creator: the opener's "consignor_name" and "consignee_name" become the filters.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // A row is only looked at.
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void UpdateButtons() override {}

    // The shipper and receiver the list starts with; empty lists every party.
    CString m_consignorFilter;
    CString m_consigneeFilter;

  private:
    void BuildUI();
};
