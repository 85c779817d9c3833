/*
 * Measures text on the screen's device context with fonts scaled to 254 units per inch, so that
 * the extents read are already tenths of a millimetre. The constructor takes the context and makes
 * both fonts; each measurement selects one, reads, and puts the previous font back; the destructor
 * releases the context.
 */
#include "Tavo/framework/print/PrintTextMeasure.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"

#include <utility>

namespace
{

// The fonts are made at this many units per inch, so that extents come out in template units.
constexpr int kTenthsPerInch = 254;

} // namespace

CPrintTextMeasure::CPrintTextMeasure(const print_draw::PrintFontStyle& value,
                                     const print_draw::PrintFontStyle& caption)
    : m_screen(::GetDC(nullptr)), m_dc(m_screen != nullptr ? CDC::FromHandle(m_screen) : nullptr)
{
    // A 9 point font becomes 9 * 254 / 72, rounded to 32 units; the minus sign asks for that
    // character height without the internal leading.
    for (auto [font, style] : {std::pair{&m_value, &value}, std::pair{&m_caption, &caption}})
        font->CreateFont(-MulDiv(style->size, kTenthsPerInch, 72), 0, 0, 0, style->weight, FALSE, FALSE,
                         FALSE, GB2312_CHARSET, OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY,
                         FF_SWISS | VARIABLE_PITCH, style->face);
}

CPrintTextMeasure::~CPrintTextMeasure()
{
    if (m_screen != nullptr)
        ::ReleaseDC(nullptr, m_screen);
}

int CPrintTextMeasure::Width(const CString& text, bool caption)
{
    if (m_dc == nullptr || text.IsEmpty())
        return 0;
    CFont* old = m_dc->SelectObject(caption ? &m_caption : &m_value);
    const int width = m_dc->GetTextExtent(text).cx;
    // Put back so that neither member font is still selected when it is destroyed.
    m_dc->SelectObject(old);
    return width;
}

int CPrintTextMeasure::LineHeight(bool caption)
{
    if (m_dc == nullptr)
        return 0;
    CFont* old = m_dc->SelectObject(caption ? &m_caption : &m_value);
    TEXTMETRIC metrics{};
    const int height = m_dc->GetTextMetrics(&metrics) ? static_cast<int>(metrics.tmHeight) : 0;
    m_dc->SelectObject(old);
    return height;
}
