#pragma once
// CRZTMSTransportOrderScrollSubPage: a transport-order tab that shows one printable form in a
// scrolling view above a bottom bar holding, among its own items, the printer and the copies.

#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"

#include <memory>

class CControlItem;
class CScrollViewDlg;

class CRZTMSTransportOrderScrollSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    static constexpr int kLeft = 10;
    static constexpr int kTop = 20;

    ~CRZTMSTransportOrderScrollSubPage() override;

    // The scroll view keeps the client less the margins and the bottom band.
    void RecalcLayout() override;

    [[nodiscard]] CScrollViewDlg* ScrollView() const { return m_scrollView.get(); }

  protected:
    CRZTMSTransportOrderScrollSubPage(CWnd* pParentWnd, const char* printType);

    // The form shown width x height in a new scroll view, which owns it; false when the view
    // could not be made.
    bool ShowInScrollView(CMyDialog* content, int width, int height);
    // 选择打印机： in the print settings container, caption and box at the rects given.
    void AddPrinterBox(CControlItem& settings, const CRect& caption, const CRect& box);
    // 打印份数: one copy to start with, caption and box at the rects given.
    CControlItem* AddCopiesBox(const CRect& caption, const CRect& box);

  private:
    std::unique_ptr<CScrollViewDlg> m_scrollView;
};
