#pragma once
// The page bar along the bottom of a paged list: the number of records found, the steps to the
// previous and next page, a typed page number and the rows per page. It never queries by itself:
// it asks its owner for a page and tells it a new page size.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZPaginationSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;
    static constexpr UINT kPageSizeMenu = 309;

    explicit CRZPaginationSubDlg(CWnd* pParentWnd);
    ~CRZPaginationSubDlg() override;

    BOOL OnInitDialog() override;
    int GetPageSize() override { return m_barPageSize; }
    // Shows the page of the offset in "cur_page"; the current page stays as it is.
    void ShowPageOffset(int offset) override;
    // A new total: the page count follows and page 1 becomes current.
    void SetTotalRows(int total) override;
    // The total moved by rows gained or lost outside a query; the current page stays.
    void ChangeTotalRows(int delta) override;
    void SetPageRowCount(int rows) override { m_pageRows = rows; }
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void UpdateButtons() override;

    using CMyDialog::SetPageSize;
    // Rows per page, remembered per list; keeps the current page in range and, with notify,
    // asks the owner for the current page in the new size.
    void SetPageSize(int rows, BOOL notify);
    // Makes page n current and shows it (no query).
    void SetCurrentPage(int page);

    [[nodiscard]] int GetCurrentPage() const { return m_currentPage; }
    [[nodiscard]] int GetPageCount() const { return m_barPageCount; }
    [[nodiscard]] int GetTotalRowCount() const { return m_barTotalRows; }
    [[nodiscard]] const CString& GetSizeCaption() const { return m_sizeCaption; }

    int m_pageRows = 0;
    CMyDialog m_sidePanel;
    CString m_sizeCaption;
    CMyDialog* m_owner = nullptr;

  private:
    // Builds the items on the first layout, moves them afterwards.
    void PlaceItems(int width, int height);
    // "cur_page" read as a decimal number, 0 when it is none.
    [[nodiscard]] int TypedPage() const;
    void ShowPageNumber(int page);
    void SetItemText(const char* itemName, const CString& gbkText);
    void AskOwnerForPage(int page);

    int m_barPageSize = 0;
    int m_barTotalRows = 0;
    int m_currentPage = 0;
    int m_barPageCount = 0;
};
