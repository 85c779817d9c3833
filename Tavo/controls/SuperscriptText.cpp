#include "Tavo/controls/SuperscriptText.h"

#include "Tavo/controls/FontHeight.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiText.h"

#include <algorithm>
#include <cstdlib>

std::vector<SuperscriptSegment> SplitSuperscripts(const char* text)
{
    std::vector<SuperscriptSegment> segments(1);
    if (!text)
        return {};
    for (const char* p = text; *p; ++p) {
        if (*p != '^') {
            segments.back().text += *p;
            continue;
        }
        if (p[1] == '\0')
            break;
        ++p;
        if (*p == '^') {
            segments.back().text += '^';
            continue;
        }
        segments.back().superscript = *p;
        segments.emplace_back();
    }
    if (segments.back().text.empty() && !segments.back().superscript && segments.size() > 1)
        segments.pop_back();
    return segments;
}

namespace
{

// The layer draws text from the top of its cell; the baseline y of the bottom-aligned
// placement is turned into a top by the font's cell height.
void TextOutBottom(CDC* dc, int x, int bottom, const std::string& text, const RECT& clip)
{
    if (text.empty())
        return;
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    dc->ExtTextOut(x, bottom - metrics.tmHeight, ETO_CLIPPED, &clip, text.c_str(),
                   static_cast<UINT>(text.size()), nullptr);
}

} // namespace

void DrawTextWithSuperscripts(CDC* dc, const char* text, const RECT& rect, UINT format)
{
    if (!dc || !text)
        return;
    const int saved = dc->SaveDC();
    LOGFONT current{};
    if (CFont* font = dc->GetCurrentFont())
        font->GetLogFont(&current);
    LOGFONT small = current;
    small.lfHeight = PointsToHeight(9);
    small.lfWidth = 0;
    CFont smallFont;
    smallFont.CreateFontIndirect(&small);

    const int halfWidth = std::abs(current.lfWidth / 2);
    const int sixth = std::abs(current.lfHeight / 6);
    const int third = std::abs(current.lfHeight / 3);
    const std::vector<SuperscriptSegment> segments = SplitSuperscripts(text);

    int total = 0;
    int tallest = 0;
    for (const SuperscriptSegment& segment : segments) {
        const CSize size = dc->GetTextExtent(segment.text.c_str(), static_cast<int>(segment.text.size()));
        total += size.cx;
        tallest = std::max(tallest, static_cast<int>(size.cy));
        if (segment.superscript) {
            CFont* old = dc->SelectObject(&smallFont);
            total += dc->GetTextExtent(&segment.superscript, 1).cx + halfWidth;
            dc->SelectObject(old);
        }
    }

    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int baseline = rect.top + height / 2 + (2 * halfWidth + 2 * sixth + tallest) / 2;
    int x = rect.left;
    if (format & DT_CENTER)
        x = rect.left + width / 2 - total / 2;
    else if (format & DT_RIGHT)
        x = rect.right - total;

    for (const SuperscriptSegment& segment : segments) {
        TextOutBottom(dc, x, baseline - 2, segment.text, rect);
        x += dc->GetTextExtent(segment.text.c_str(), static_cast<int>(segment.text.size())).cx;
        if (segment.superscript) {
            CFont* old = dc->SelectObject(&smallFont);
            const std::string raised(1, segment.superscript);
            TextOutBottom(dc, x + halfWidth, baseline - third - 2, raised, rect);
            x += dc->GetTextExtent(&segment.superscript, 1).cx + halfWidth;
            dc->SelectObject(old);
        }
    }
    dc->RestoreDC(saved);
}
