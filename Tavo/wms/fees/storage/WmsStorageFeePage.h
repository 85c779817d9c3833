#pragma once
// CWmsStorageFeePage: what the five storage-fee pages share: a query bar of period, customer,
// goods and warehouse; one read-only grid of the rows and totals the service computed; the
// query path chosen by a right; and the fee cells in their colours. Each page is a entry.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <span>

struct StorageFeePageDef {
    enum class Bar { Area, Monthly, Daily, Detail };
    // The list, its path, columns and flags.
    ListPageDef list;
    const char* title;
    Bar bar;
    // The query fields between the date range and the warehouse, in the bar's units.
    std::span<const QueryFieldDef> fields;
    // Holding it queries on rightPath instead of the list's path; null: one path.
    const char* right = nullptr;
    const char* rightPath = nullptr;
    int margin = 0;
    int exportId = 1402;
};

class CWmsStorageFeePage : public CRZMainClientSubDlg
{
  public:
    CWmsStorageFeePage(CWnd* parent, const StorageFeePageDef& entry);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void SetupEditableColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;

  private:
    [[nodiscard]] bool IsDaily() const;
    const StorageFeePageDef& m_fee;
};

// The background of a fee cell of that column; 0 for a column without one.
[[nodiscard]] COLORREF StorageFeeCellColour(const char* column);
