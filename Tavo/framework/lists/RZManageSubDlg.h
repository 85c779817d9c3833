#pragma once
// CRZManageSubDlg: the page host of a tab. It owns one module page, keeps it inside its
// margins, hands mouse input near its edges to the tab area, and deletes the selected record of
// its main list after a question. Pages that are their own host derive from it.

#include "Tavo/framework/forms/RZTabPage.h"

class CRZManageSubDlg : public CRZTabPage
{
  public:
    explicit CRZManageSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZManageSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The selected row only, never the checked ones, and no offline path.
    void DeleteRecord(int code, int id) override;

    // The page id is the dialog id: set before the window exists, so the dialog map and the tab
    // strip find the page under it.
    void SetPageId(UINT pageId) { m_dialogId = pageId; }
    [[nodiscard]] UINT GetPageId() const { return m_dialogId; }

    CMyDialog* m_hostedPage = nullptr;
    int m_sideMargin = 5;
    int m_topMargin = 10;
    int m_bottomMargin = 5;

  protected:
    // A host holding a sheet of pages lays the sheet inside the margins, as the hosted page.
    void FitSheetInMargins(CWnd& sheet);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

  private:
    // True (after posting the message to the parent) when the point lies in the edge band.
    bool ForwardEdgeMessage(UINT message, UINT nFlags, CPoint point);
};
