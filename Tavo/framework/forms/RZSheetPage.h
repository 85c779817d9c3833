#pragma once
// The base of pages shown in a sheet. Paging is off unless a page turns it on; a paged page
// shows a page bar along its bottom and answers its paging hooks from it.

#include "Tavo/framework/dialog/RZPaginationSubDlg.h"
#include "Tavo/framework/forms/RZTabPage.h"

class CRZSheetPage : public CRZTabPage
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZSheetPage(CWnd* pParentWnd);
    ~CRZSheetPage() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int GetPageSize() override;
    void ShowPageOffset(int offset) override;
    void SetTotalRows(int total) override;
    void ChangeTotalRows(int delta) override;
    void SetPageRowCount(int rows) override;

    int m_barHeight = 32;
    CRZPaginationSubDlg m_pageBar;
};
