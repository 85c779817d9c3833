/*
 * Sets a bill sheet inside a scroll view that fills the page between its button margins, and
 * passes bill, export columns and print on to the sheet. View and sheet come into being in
 * OnInitDialog, so a call that arrives earlier finds no sheet and does nothing, or returns 0 for
 * the print.
 */
#include "Tavo/finance/bills/RZCustomerBillSummarySubDlg.h"

#include "Tavo/finance/bills/RZCustomerBillSummaryPageDlg.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/RZTable.h"

CRZCustomerBillSummarySubDlg::CRZCustomerBillSummarySubDlg(CWnd* parent)
    : CRZCustomerBillSubDlg(parent, "", "", "SM")
{
    m_apiPaths[kPathMainQuery].Empty();
}

CRZCustomerBillSummarySubDlg::~CRZCustomerBillSummarySubDlg()
{
    // The view's window is destroyed here while the view object is still whole; the unique_ptr
    // frees the object after this body has run.
    if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr)
        m_view->DestroyWindow();
}

BOOL CRZCustomerBillSummarySubDlg::OnInitDialog()
{
    CRZCustomerBillSubDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // Right and bottom are coordinates, not sizes: a client 800 wide with side margins of 10 gives
    // an area from 10 to 790, so 780 wide.
    const CRect area(m_buttonMargin[0], m_buttonMargin[1], client.Width() - m_buttonMargin[2],
                     client.Height() - m_buttonMargin[3]);
    m_view = std::make_unique<CScrollViewDlg>(this);
    m_view->SetDialogSize(area.Width(), area.Height());
    m_sheet = new CRZCustomerBillSummaryPageDlg(nullptr);
    // The sheet leaves room for the view's vertical bar.
    m_sheet->SetDialogSize(area.Width() - kScrollViewBarSize, area.Height());
    m_view->SetContent(m_sheet);
    if (m_view->Create(kScrollViewTemplateId, this)) {
        m_view->MoveWindow(area.left, area.top, area.Width(), area.Height());
        m_view->ShowWindow(SW_SHOW);
        // The view scrolls over the whole sheet once it knows its height.
        if (m_sheet->SheetHeight() > area.Height()) {
            // The sheet takes its full height only when it is taller than the area; a shorter one
            // keeps the area's height.
            m_sheet->SetDialogSize(area.Width() - kScrollViewBarSize, m_sheet->SheetHeight());
            m_view->SendMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
        }
    }
    return TRUE;
}

void CRZCustomerBillSummarySubDlg::OnLayout()
{
    CRZCustomerBillSubDlg::OnLayout();
    if (m_view == nullptr || m_view->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // MoveWindow wants a width and a height, so both margins of a direction come off here. The
    // result is the same rectangle OnInitDialog computes.
    m_view->MoveWindow(m_buttonMargin[0], m_buttonMargin[1],
                       client.Width() - m_buttonMargin[0] - m_buttonMargin[2],
                       client.Height() - m_buttonMargin[1] - m_buttonMargin[3]);
}

void CRZCustomerBillSummarySubDlg::LoadBill(const CRZTable& bill)
{
    if (m_sheet != nullptr)
        m_sheet->LoadBill(bill);
}

void CRZCustomerBillSummarySubDlg::AddExportColumns(CAPPParamItem* request)
{
    if (m_sheet != nullptr && m_sheet->GetSafeHwnd() != nullptr)
        m_sheet->AddExportColumns(request);
}

int CRZCustomerBillSummarySubDlg::PrintSummary(int copies, const CString& printer)
{
    if (m_sheet == nullptr || m_sheet->GetSafeHwnd() == nullptr)
        return 0;
    return m_sheet->PrintSummary(copies, printer);
}
