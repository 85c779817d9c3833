#pragma once
// CRZWMSBillListDlg: one warehouse bill (仓储账单信息): the header the service filled, the item
// rows of its type loaded in chunks, and the commands that adjust, save, write off and export
// it. The client never works out a bill's items or totals.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"

struct WmsBillKind {
    const char* code;
    const char* title;
    const char* grid;    // the item grid's name and query tag
    const char* uiTable; // the item grid's layout
};

// The bill's kind by its bill_type; any other code keeps the storage title and grid name with
// the fee list's layout.
[[nodiscard]] WmsBillKind WmsBillKindOf(const CString& billType);

class CRZWMSBillListDlg : public CRZFinanceStatementDlg
{
  public:
    static constexpr const char* kTable = "WMS_BILL";
    static constexpr const char* kItemPath = "/api/queryWMSBillItem";
    static constexpr const char* kCapNotice = "账单明细已达20000行上限，其后的行未显示！";

    explicit CRZWMSBillListDlg(CWnd* parent = nullptr);
    ~CRZWMSBillListDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnItemChanged(int code, int id) override;
    void UpdateButtons() override;
    void ExportDetailFromServer() override;
    // The detail export leaves the columns to the service; the other exports describe the grid's.
    void AddExportColumns(CAPPParamItem* request) override;
    // The export drop-down (从后台导出, the current page, templates), with 后台导出明细 for a bill
    // charged by zone and day.
    [[nodiscard]] UINT ExportMenuId() const override;
    void QueryParties() override {}

    void BuildForm();
    void QueryBillItems();

  private:
    // The item grid of the bill's kind from y, with its buttons.
    void PlaceBillItems(int y);
    // "goods" when the bill's items are asked for by goods; storage bills by the charging of
    // their rate, the others by the in/out fee option. The item query also looks at r_day and
    // the detail format, the form's own parameters do not.
    [[nodiscard]] bool QueriesByGoods(bool itemQuery) const;

    bool m_capNoticeShown = false;
    bool m_exportingDetail = false;
};
