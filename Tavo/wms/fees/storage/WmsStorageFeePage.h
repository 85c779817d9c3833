#pragma once
// CWmsStorageFeePage: what the five storage-fee pages share: a query bar of period, customer,
// goods and warehouse; one read-only grid of the rows and totals the service computed; the
// query path chosen by a right; and the fee cells in their colours. Each page is a entry.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <cstddef>

struct StorageFeePageDef {
    enum class Bar { Area, Monthly, Daily, Detail };
    const char* caption;
    const char* path;      // the path without the right below
    const char* right;     // holding it chooses rightPath; null: one path
    const char* rightPath;
    const char* list;
    const char* table;
    bool paged;
    int margin;
    const char* uiTable;
    const char* listCaption;
    unsigned listFlags;
    const char* const* columns;
    std::size_t columnCount;
    Bar bar;
    COLORREF gridColor;
    int exportId;
};

class CWmsStorageFeePage : public CRZMainClientSubDlg
{
  public:
    CWmsStorageFeePage(CWnd* parent, const StorageFeePageDef& entry);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void SetupEditableColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;

    [[nodiscard]] const StorageFeePageDef& Def() const { return m_def; }

  private:
    [[nodiscard]] bool IsDaily() const;
    const StorageFeePageDef& m_def;
};

// The background of a fee cell of that column; 0 for a column without one.
[[nodiscard]] COLORREF StorageFeeCellColour(const char* column);
