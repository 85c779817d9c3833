/*
 * Gives a tab its scroll view and the two print inputs its subclasses share. A subclass places the
 * inputs while building its bar, then hands its form to the scroll view, which is kept here and
 * resized with the page.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderScrollSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"

CRZTMSTransportOrderScrollSubPage::CRZTMSTransportOrderScrollSubPage(CWnd* pParentWnd, const char* printType)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
    m_printType = printType;
    m_buttonMargin[0] = kLeft;
    m_buttonMargin[1] = kTop;
}

CRZTMSTransportOrderScrollSubPage::~CRZTMSTransportOrderScrollSubPage() = default;

// Size and content are set before the window is created. On failure the view object stays in place
// without a window, so users of it must check the handle as RecalcLayout does.
bool CRZTMSTransportOrderScrollSubPage::ShowInScrollView(CMyDialog* content, int width, int height)
{
    m_scrollView = std::make_unique<CScrollViewDlg>(this);
    m_scrollView->SetDialogSize(width, height);
    m_scrollView->SetContent(content);
    if (!m_scrollView->Create(kScrollViewTemplateId, this))
        return false;
    m_scrollView->ShowWindow(SW_SHOW);
    return true;
}

void CRZTMSTransportOrderScrollSubPage::RecalcLayout()
{
    CRZTMSTransportOrderSubPage::RecalcLayout();
    // Layout may run before the view exists. Afterwards a 1000 x 738 client puts it at (10, 20)
    // sized 980 x 668, ending at 688 where the 50-high band begins.
    if (m_scrollView == nullptr || m_scrollView->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_scrollView->MoveWindow(kLeft, kTop, client.Width() - 2 * kLeft, client.Height() - kBottomBand - kTop,
                             TRUE);
}

void CRZTMSTransportOrderScrollSubPage::AddPrinterBox(CControlItem& settings, const CRect& caption,
                                                      const CRect& box)
{
    CControlItem* printer = NewCaptionedItem("printer_name", "选择打印机：", "combo", "string");
    printer->fmt = kFmtReadOnly | kFmtFramed;
    printer->namealign = kAlignRight;
    printer->name_rc = caption;
    printer->value_rc = box;
    printer->bk_color = kPaletteWhiteBack;
    if (!settings.AddChild(printer))
        delete printer;
}

// The item is already added to the page when it is returned; the pointer only lets the caller
// adjust it.
CControlItem* CRZTMSTransportOrderScrollSubPage::AddCopiesBox(const CRect& caption, const CRect& box)
{
    CControlItem* copies = NewCaptionedItem("print_number", "打印份数:", "edit", "int");
    copies->length = 2;
    copies->fmt = kFmtFramed;
    copies->namealign = kAlignRight;
    copies->value = "1";
    copies->name_rc = caption;
    copies->value_rc = box;
    AddItem(copies);
    return copies;
}
