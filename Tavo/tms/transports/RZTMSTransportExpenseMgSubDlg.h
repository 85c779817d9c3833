#pragma once
// CRZTMSTransportExpenseMgSubDlg: 费用报销, the expense claims entered on transports as a write-off
// list: searched by claim date, fee type, claimant and validity, invalidated, deleted once
// invalidated, verified and unverified after a question, and their amounts written off one by
// one or in a batch. Claims are made in the transport's expense entry, not here. Opened from a
// transport ("transport_id" handed), it runs as a window of its own over that transport's claims.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSTransportExpenseMgSubDlg : public CRZFinanceVerificationSubDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_EXPENSE";
    static constexpr const char* kList = "transport_expense_list_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_transport_expense";

    explicit CRZTMSTransportExpenseMgSubDlg(CWnd* pParentWnd = nullptr);
    // The tab's page; with "transport_id" (and "t_number") handed, the claims of that transport.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // Lists only the claims of the transport, whatever their date, in a captioned window.
    void ScopeToTransport(const CString& transportId, const CString& transportNumber);
    [[nodiscard]] bool IsTransportScoped() const { return !m_transportId.IsEmpty(); }

    BOOL OnInitDialog() override;
    // 只显选中 16 px after the tool buttons rather than before them.
    void AdjustPlacedLayout(const ListLayoutPlan& plan) override;
    // The query-type words go only when the page has any; it has none.
    void AddQueryType(CAPPParamItem* params) override;
    // The bar's conditions, and the transport where the list is scoped to one.
    int CollectQueryParams(CAPPParamItem* params) override;
    int OnCommandId(int code, int id) override;

  private:
    CString m_transportId;
};
