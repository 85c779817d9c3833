#pragma once
// CConsigmentListDlg "发货历史": a consignor's earlier waybills (or T-orders) with their goods
// and fees, and the consignor's unsettled amounts by settlement type. The unsettled amounts
// are asked first and the list after them, whether they came or not. Rows not yet settled can
// be painted green; the choice is kept on the machine.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CConsigmentListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kWaybillList = "SHIPPING_ORDER_CONSIGNMENT_LIST";
    static constexpr const char* kTOrderList = "rz_t_order_consigment_list";
    static constexpr const char* kUnpaidForm = "NOT_PAID";

    explicit CConsigmentListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The query bar, the grid with the marking box on its caption line and the unsettled row.
    void BuildForm();
    // The columns of the mode, by name from the grid's layout table.
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    // The unsettled amounts of the consignor, then the list; only the list without a consignor.
    void QueryHistory();
    void OnQueryFinished(int code, const char* tag) override;
    // The marking box: remembered, then every row painted again.
    void OnItemModified(int code, int id) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // No paid or unpaid mark for a row without a rebate.
    void FormatRecord(CAPPParamItem* row) override;
    // A waybill row opens its detail view; T-order rows open nothing.
    void OnListActivate(int code, int listId) override;

    [[nodiscard]] bool IsTOrderMode() const { return m_tableName == "RZ_T_ORDER"; }

    // The opener's names (stored form) and department.
    CString m_consignorName;
    CString m_consigneeName;
    CString m_departmentId;
    int m_markUnsettled = 0;

  private:
    // The list, query path and query type of the table name.
    void ApplyMode();
    void AddQueryBar(int top, int rowHeight);
    void AddUnpaidRow(int top, int rowHeight);
    void RepaintRows();
};
