#pragma once
// CRZTMSShippingOrderListDlg "托运单查询结果": the waybills of one consignor in a period, all of
// them or only those with unpaid fees, behind the customer statements. A double click opens the
// waybill in an editor of its own, which outlives this dialog.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/tms/drilldown/DrillDownEditor.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSShippingOrderListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kOrderList = "SHOW_RZ_SHIPPING_ORDER_LIST";
    static constexpr const char* kUnpaidPath = "/api/queryRZSOrderUnpayFee";
    static constexpr const char* kAllPath = "/api/queryRZSOrder";

    explicit CRZTMSShippingOrderListDlg(CWnd* pParentWnd = nullptr);
    // The opener's department, consignor and period; its mode tells the unpaid-only form.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;

    void CreateOrderList();
    void QueryOrders();

    // A date the query may carry: a day within 3600 days of today.
    [[nodiscard]] static bool IsQueryableDate(const CString& date);
    // The id of the editor this dialog opened last while its window lives, 0 when none.
    [[nodiscard]] UINT OpenedEditorId() const;

    BYTE m_unpaidOnly = 1;
    CString m_startDate;
    CString m_stopDate;

  private:
    CDrillDownEditor m_editor;
};
