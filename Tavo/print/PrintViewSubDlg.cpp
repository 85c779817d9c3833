/*
 * Draws preview pages by printing them into a printer device context and copying its image to the
 * window. OnInitDialog loads and checks the template, opens a document on that context and lets
 * LayOutPages draw through the pages once, recording the row each one starts at. Paging then
 * redraws a single page from those records. The destructor aborts the document, while real
 * printing takes a separate route through PrintViewPage. GetPageLayout depends on m_currentPage,
 * so that member has to be set before DrawPage is called.
 */
#include "Tavo/print/PrintViewSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/framework/print/PrintSheetsAcross.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/print/PrintViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "platform/print/Printer.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kScreenDpi = 96;

// Template fields renamed so that they bind to the WMS order record.
constexpr std::pair<const char*, const char*> kWmsRenames[] = {
    {"number", "note_number"},
    {"oo_number", "note_number"},
    {"op_date", "op_time"},
    {"po_number", "order_number"},
};

bool IsWmsOrderKind(const CString& printType)
{
    return printType == "wms_delivery_order" || printType == "wms_shipping_order" ||
           printType == "wms_out_order" || printType == "wms_in_order";
}

// The WMS documents whose prints the service counts.
bool CountsPrints(const CString& printType)
{
    // This set differs from the one in IsWmsOrderKind: wms_receiving_order is counted but gets no
    // renames, and wms_shipping_order gets renames but is not counted.
    return printType == "wms_out_order" || printType == "wms_in_order" ||
           printType == "wms_receiving_order" || printType == "wms_delivery_order";
}

int TenthsToPixels(int tenths, int dpi)
{
    // The integer division first reduces the scale to whole pixels per millimetre. At 96 dpi, 960
    // / 254 gives 3, so 2100 tenths become 6300 / 10 = 630 pixels. The product is 64-bit so that a
    // large page does not overflow it.
    return static_cast<int>(static_cast<long long>(tenths) * (dpi * 10 / 254) / 10);
}

void SetFlag(UINT& word, UINT bit, bool on)
{
    word = on ? (word | bit) : (word & ~bit);
}

} // namespace

BEGIN_MESSAGE_MAP(CPrintViewSubDlg, CMyDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CPrintViewSubDlg::CPrintViewSubDlg(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    RegisterChildPageTemplate();
    m_backgroundColor = kPaletteCanvas;
}

CPrintViewSubDlg::~CPrintViewSubDlg()
{
    // A context can exist without a document when StartDoc failed, so the abort depends on
    // m_inDocument. It comes before DeleteDC because it needs the live handle.
    if (m_pageDC != nullptr) {
        if (m_inDocument)
            ::AbortDoc(m_pageDC);
        ::DeleteDC(m_pageDC);
    }
}

// A stored template wins when the id is a positive number. If it is missing or has no children,
// the owner's built-in layout is used, and the result is null when that fails too. The renames
// touch only the stored template, and no new name is itself in the list of old ones, so the order
// of the pairs causes no second rename.
std::unique_ptr<CControlItem> CPrintViewSubDlg::LoadTemplate()
{
    std::unique_ptr<CControlItem> root;
    if (IsPositiveIntString(m_templateId.str()))
        root.reset(LoadNoteTemplate(m_templateId));
    if (root && IsWmsOrderKind(m_printType)) {
        for (const auto& [from, to] : kWmsRenames) {
            if (CControlItem* element = root->FindItemSz(from))
                element->name = to;
        }
    }
    if (root && root->GetChildCount() == 0)
        root.reset();
    if (!root && m_ownerDlg != nullptr)
        root.reset(m_ownerDlg->BuildPrintLayout(m_printType, m_landscape));
    return root;
}

BOOL CPrintViewSubDlg::OnInitDialog()
{
    // Without an owner no template is loaded at all, even when the id is valid, and the page stays
    // an empty canvas.
    if (m_ownerDlg != nullptr)
        m_template = LoadTemplate();
    if (m_template) {
        // A page beyond what can be drawn in a bounded time and memory is not previewed.
        const CRect& page = m_template->name_rc.Width() > 0 && m_template->name_rc.Height() > 0
                                ? m_template->name_rc
                                : m_template->value_rc;
        if (const CString reason = PageBeyondBounds(m_template.get(), page.Width(), page.Height());
            !reason.IsEmpty()) {
            const CString refusal = PageRefusal(PrintTemplateTitle(m_printType, m_templateId), reason);
            theLog.Write(kLogError, "%s,%d\n%s", "Tavo", __LINE__, refusal.GetString());
            ShowWarningDlg(refusal, m_ownerDlg);
            m_template.reset();
        }
    }
    if (m_template) {
        // The name rectangle is the page size when both its sides are positive, otherwise the
        // value rectangle is. The bounds check above chooses in the same way, so the size checked
        // is the size used.
        m_pageRect = m_template->name_rc.Width() > 0 && m_template->name_rc.Height() > 0
                         ? m_template->name_rc
                         : m_template->value_rc;
        m_template->ClearImages();
        // The layout gets an empty bottom_bar container if it has none. AddChild returning 0 means
        // the item was not taken over, so it is deleted here.
        if (m_template->FindItemSz("bottom_bar") == nullptr) {
            auto* bar = new CControlItem();
            bar->name = "bottom_bar";
            bar->type = "container";
            if (m_template->AddChild(bar) == 0)
                delete bar;
        }
        // A template can only switch options on. One without a flag leaves the value handed over
        // by the preview as it was.
        if (m_applyTemplateOptions != 0) {
            if (m_template->fmt & kLayoutLandscape)
                m_landscape = 1;
            if (m_template->fmt & kPrintListVaryingRows)
                m_lineHeightAuto = 1;
            if (m_template->fmt & kLayoutHeaderEveryPage)
                m_headerEveryPage = 1;
        }
        // The pages are laid out with the options the print will use, so they break alike.
        ApplyOptions();
        // The page image of the printer that will print: its resolution and the paper the print
        // (paged, as the preview's print button asks) gets.
        m_pageDC =
            CreatePreviewPageDC(MakePrinterBindingKey(m_printType, m_templateId), m_template.get(), 1, 1);
        DOCINFO doc;
        doc.lpszDocName = "rz_print_view";
        // DrawPage and DrawCurrentPage both rely on this flag, which is true only when the context
        // exists and StartDoc returned a positive job number.
        m_inDocument = m_pageDC != nullptr && ::StartDoc(m_pageDC, &doc) > 0;
        if (m_inDocument) {
            const int dpi = ::GetDeviceCaps(m_pageDC, LOGPIXELSX);
            // Printer pixels are converted to screen pixels with the multiplication first, to lose
            // less in the integer division. A width of 4960 at 600 dpi gives 476160 / 600 = 793.
            m_initialWidth = ::GetDeviceCaps(m_pageDC, HORZRES) * kScreenDpi / dpi;
            m_initialHeight = ::GetDeviceCaps(m_pageDC, VERTRES) * kScreenDpi / dpi;
        } else {
            theLog.Write(kLogWarning, "%s,%d\n no printer to preview %s on", "Tavo", __LINE__,
                         m_printType.GetString());
            // With no printer the size comes from the template alone. DrawPage then returns 0 at
            // once, and the window shows just the canvas colour.
            m_initialWidth = TenthsToPixels(m_pageRect.Width(), kScreenDpi);
            m_initialHeight = TenthsToPixels(m_pageRect.Height(), kScreenDpi);
        }
    }
    CMyDialog::OnInitDialog();
    if (m_listItem != nullptr)
        m_mainListName = m_listItem->name;
    if (m_template && m_applyTemplateOptions != 0 && m_previewDlg != nullptr)
        m_previewDlg->ShowTemplateOptions(m_landscape, m_lineHeightAuto, m_headerEveryPage);
    LayOutPages();
    return TRUE;
}

void CPrintViewSubDlg::ApplyOptions()
{
    SetFlag(m_template->fmt, kLayoutLandscape, m_landscape != 0);
    SetFlag(m_template->fmt, kPrintListVaryingRows, m_lineHeightAuto != 0);
    if (m_headerEveryPage != 0)
        m_template->fmt |= kLayoutHeaderEveryPage;
}

int CPrintViewSubDlg::DrawPage(int firstRow, int pageNumber)
{
    // Returning 0 here also ends the loop in LayOutPages, so a page that cannot be started does
    // not make it run on.
    if (!m_template || !m_inDocument || ::StartPage(m_pageDC) <= 0)
        return 0;
    CDC page;
    page.Attach(m_pageDC);
    const int result = PrintTemplatePage(&page, m_printType, firstRow, 0, 0, GetPageLayout(), firstRow, 0, 1,
                                         m_formItem, m_listItem, 1, pageNumber);
    // The CDC only borrows the handle. It has to let go before it is destroyed, or its destructor
    // would delete the context that later pages need.
    page.Detach();
    ::EndPage(m_pageDC);
    return result;
}

CControlItem* CPrintViewSubDlg::GetPageLayout() const
{
    // The choice follows m_currentPage and not the page number passed to DrawPage. A page without
    // a recorded sheet, or a template that was not split, uses the whole template.
    const auto sheet = m_pageSheet.find(m_currentPage);
    if (sheet != m_pageSheet.end() && sheet->second < m_sheetsAcross.size())
        return m_sheetsAcross[sheet->second].get();
    return m_template.get();
}

void CPrintViewSubDlg::LayOutPages()
{
    m_pageMap.clear();
    m_pageSheet.clear();
    m_sheetsAcross =
        m_template ? SplitSheetsAcross(*m_template) : std::vector<std::unique_ptr<CControlItem>>();
    // A template that was not split still has to be drawn once for each page, hence the minimum of
    // 1.
    const size_t sheets = std::max<size_t>(m_sheetsAcross.size(), 1);
    int page = 1;
    int firstRow = 0;
    int lastNegative = 0;
    // The bound of the form printer: a driver that repeats a code or pages past the rows stops.
    const int bound = CountPrintListRows(*this, m_template.get(), m_formItem, m_listItem) + 2;
    // A positive result is the number of rows taken, and 0 means the page just drawn was the last.
    // With one sheet across, results of 20, 20 and 0 record pages 1, 2 and 3 starting at rows 0,
    // 20 and 40. With two sheets, results of 20 and 0 give four pages: 1 and 2 from row 0, 3 and 4
    // from row 20.
    for (int calls = 1;; ++calls) {
        // The page's rows once on each sheet across; the first sheet tells how many it took.
        int result = 0;
        for (size_t sheet = 0; sheet < sheets; ++sheet) {
            m_pageMap.emplace(page, firstRow);
            m_pageSheet.emplace(page, sheet);
            m_currentPage = page;
            const int taken = DrawPage(firstRow, page);
            if (sheet == 0)
                result = taken;
            if (sheet + 1 < sheets)
                ++page;
        }
        if (result == 0)
            break;
        // The same negative code twice running would repeat without end, and the call limit
        // catches other runaways. The pages recorded so far stay usable.
        if ((result < 0 && result == lastNegative) || calls > bound) {
            theLog.Write(kLogError, "%s,%d\n preview of %s stopped at page %d", "Tavo", __LINE__,
                         m_printType.GetString(), page);
            break;
        }
        // A negative result is a code and not a row count. It is handed back as the next firstRow
        // without moving to a new page number, and emplace keeps the row first recorded for that
        // page.
        if (result < 0) {
            lastNegative = result;
            firstRow = result;
        } else {
            lastNegative = 0;
            ++page;
            firstRow += result;
        }
    }
    // The loop leaves page on the last number drawn, so it is the count as well. The context then
    // still holds that last page, which is why page 1 is drawn again below.
    m_pageCount = page;
    m_currentPage = 1;
    m_currentFirstRow = m_pageMap.count(1) != 0 ? m_pageMap[1] : 0;
    DrawPage(m_currentFirstRow, m_currentPage);
}

void CPrintViewSubDlg::DrawCurrentPage(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CBrush background(kPaletteCanvas);
    dc->FillRect(&client, &background);
    if (!m_inDocument)
        return;
    const int width = ::GetDeviceCaps(m_pageDC, HORZRES);
    const int height = ::GetDeviceCaps(m_pageDC, VERTRES);
    // HALFTONE averages pixels when the large printer image is shrunk, which keeps thin lines and
    // small text readable. The old mode is put back because the context belongs to the caller.
    const int oldMode = dc->SetStretchBltMode(HALFTONE);
    ::StretchBlt(dc->GetSafeHdc(), 0, 0, m_initialWidth, m_initialHeight, m_pageDC, 0, 0, width, height,
                 SRCCOPY);
    dc->SetStretchBltMode(oldMode);
}

void CPrintViewSubDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawCurrentPage(&dc);
}

bool CPrintViewSubDlg::NextPage()
{
    if (m_currentPage >= m_pageCount)
        return false;
    // The number moves before DrawPage so that GetPageLayout picks the new page's sheet. The
    // result is painted straight to the window without waiting for a paint message.
    ++m_currentPage;
    m_currentFirstRow = m_pageMap[m_currentPage];
    DrawPage(m_currentFirstRow, m_currentPage);
    CClientDC dc(this);
    DrawCurrentPage(&dc);
    return true;
}

bool CPrintViewSubDlg::PrevPage()
{
    if (m_currentPage <= 1)
        return false;
    --m_currentPage;
    // The start row comes from the record made by LayOutPages, since pages may take different
    // numbers of rows and it cannot be worked out backwards.
    m_currentFirstRow = m_pageMap[m_currentPage];
    DrawPage(m_currentFirstRow, m_currentPage);
    CClientDC dc(this);
    DrawCurrentPage(&dc);
    return true;
}

void CPrintViewSubDlg::PrintViewPage(int paging, int copies)
{
    if (!m_template)
        return;
    // The options are applied again because the preview may have changed m_lineHeightAuto since
    // the layout.
    ApplyOptions();
    const int overlay = (m_template->fmt & kLayoutOverlay) ? 1 : 0;
    // This prints the whole document from the template, not the page on show, and leaves the
    // preview's own context alone.
    const int printed = PrintForm(m_printType, m_templateId, m_template.get(), copies, paging, overlay, 0, 0,
                                  0, m_formItem, m_listItem, CString());
    // The service counts a document's prints; a print that failed is no print.
    const CString id = m_record.GetValue("id");
    // A record without a positive id, such as one not yet saved, is printed but not reported.
    if (printed != 1 || !CountsPrints(m_printType) || !IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild("print_type", m_printType.str());
    PostSave("/api/setWMSOrderPrintCount", m_tableName, &params, 1);
}
