/*
 * Keeps one page window inside fixed margins, passes mouse messages near the border up to the
 * parent window, and turns a delete command into a confirmed request. The page must be assigned
 * before OnInitDialog, which creates its window; later layout passes refit it. The destructor
 * deletes the page object, so it has to come from new and must not be freed elsewhere.
 */
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

BEGIN_MESSAGE_MAP(CRZManageSubDlg, CRZTabPage)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CRZManageSubDlg::CRZManageSubDlg(CWnd* pParentWnd) : CRZTabPage(kChildPageTemplateId, pParentWnd)
{
    m_backgroundColor = kPaletteGrey243Back;
    // A brush made for the previous colour goes, so that the framework makes one of this one.
    m_backgroundBrush.DeleteObject();
}

CRZManageSubDlg::~CRZManageSubDlg()
{
    delete m_hostedPage;
    m_hostedPage = nullptr;
}

BOOL CRZManageSubDlg::OnInitDialog()
{
    CRZTabPage::OnInitDialog();
    if (m_hostedPage != nullptr) {
        RegisterChildPageTemplate();
        if (m_hostedPage->Create(kChildPageTemplateId, this))
            m_hostedPage->ShowWindow(SW_SHOW);
        RecalcLayout();
    }
    return TRUE;
}

void CRZManageSubDlg::OnLayout()
{
    if (m_hostedPage == nullptr || m_hostedPage->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // With the default margins 5, 10 and 5 a client of 400 by 300 gives the page 390 by 285 at (5,
    // 10).
    MoveWindowOnMonitor(m_hostedPage, m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                        client.Height() - m_topMargin - m_bottomMargin, TRUE);
}

void CRZManageSubDlg::FitSheetInMargins(CWnd& sheet)
{
    if (sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    sheet.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                     client.Height() - m_topMargin - m_bottomMargin, TRUE);
    sheet.Invalidate();
}

bool CRZManageSubDlg::ForwardEdgeMessage(UINT message, UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    // In a client 200 wide and 100 high the inner area is x from 5 to 195 and y from 4 to 96; a
    // point outside it belongs to the edge band.
    if (point.x >= 5 && point.x < width - 4 && point.y >= 4 && point.y <= height - 4)
        return false;
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return false;
    CPoint inParent = point;
    // The parent reads the point in its own client coordinates, so it is converted by way of the
    // screen. The message is posted, not sent: the parent handles it after this handler has
    // returned.
    ClientToScreen(&inParent);
    parent->ScreenToClient(&inParent);
    parent->PostMessage(message, nFlags, MAKELPARAM(inParent.x, inParent.y));
    return true;
}

void CRZManageSubDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!ForwardEdgeMessage(WM_LBUTTONDOWN, nFlags, point))
        CRZTabPage::OnLButtonDown(nFlags, point);
}

void CRZManageSubDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!ForwardEdgeMessage(WM_MOUSEMOVE, nFlags, point))
        CRZTabPage::OnMouseMove(nFlags, point);
}

void CRZManageSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    const CString& path = m_apiPaths[kPathDelete];
    if (path.IsEmpty())
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    // Row id 0 stands for no selection.
    if (rowId == 0)
        return;
    const CRZTable* record = grid->GetItemData(rowId);
    if (record == nullptr)
        return;
    const CString id = record->GetValue("id");
    if (id.IsEmpty())
        return;
    // The number is converted from UTF-8 to GBK for the question only; the id goes into the
    // request as the record holds it.
    const CString number(platform::Utf8ToGbkString(record->GetValue("number").str()).c_str());
    CString question;
    if (number.IsEmpty())
        question = "    您真的要删除该条记录吗?";
    else
        question.Format("    您真的要删除单号为【%s】的记录吗? ", number.GetString());
    question += " 删除后将不能恢复!";
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", id.str());
    PostDelete(path, m_mainListName, &request);
}
