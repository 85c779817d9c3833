#pragma once
// CRZWMSOrderFeeListSubDlg: a warehouse order's charges or expenses as a page of its editor.
// The page lists the records whose transaction is the order, opens the record editor for a new
// fee or a row, runs the batch fee entry, and verifies, unverifies or invalidates fees; no cell
// is edited in place. The charges and the expenses page differ only in their settings.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include <span>

struct WmsOrderFeeGridKind {
    const char* table;
    const char* stateField;
    const char* queryPath;
    const char* verifyPath;
    const char* unverifyPath;
    const char* invalidPath;
    // Main list names for stock-in, sorting and every other order.
    const char* inList;
    const char* sortList;
    const char* outList;
    const char* uiTable;
    const char* caption;
    const char* eventName;
    const char* verifyRight;
    const char* unverifyRight;
    const char* invalidRight;
    // Transfers take charges but no expenses.
    bool transferInserts;
    bool payable;
    // The list's columns, those of the layout in this order.
    std::span<const char* const> columns;
};

class CRZWMSOrderFeeListSubDlg : public CRZWMSOrderListSubDlg
{
  public:
    CRZWMSOrderFeeListSubDlg(CWnd* pParentWnd, const WmsOrderFeeGridKind& kind);
    ~CRZWMSOrderFeeListSubDlg() override;

    BOOL OnInitDialog() override;
    // The order's fees, when the order is saved.
    void QueryForParentRecord() override;
    void BuildListColumns(CControlItem* list) override;
    // Enter or a double click opens the row's fee in its record editor.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // A new fee of this order in the record editor.
    void OnNew(int code, int id) override;
    // The base's rule, and nothing on an order the service has not stored yet.
    void UpdateButtons() override;

    // The insert right of the order's type; empty when the type takes none here.
    [[nodiscard]] CString InsertRight() const;
    // The batch fee entry for the order; the fees again after it saved.
    void RunBatchEntry();

    [[nodiscard]] const WmsOrderFeeGridKind& Kind() const { return m_kind; }

  private:
    void BuildLayout();
    const WmsOrderFeeGridKind& m_kind;
};
