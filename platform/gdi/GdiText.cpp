#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiText.h"

#include "platform/gdi/GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace platform::gdi;

namespace
{

constexpr qreal kNoWidth = 1.0e6;

// Removes '&' prefixes ("&&" stays one '&') and reports the character the last prefix marked.
QString StripPrefixes(const QString& s, int* marked)
{
    QString out;
    out.reserve(s.size());
    *marked = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != u'&')
                *marked = static_cast<int>(out.size());
        }
        out.append(s[i]);
    }
    return out;
}

// Line breaks become Unicode line separators, or disappear on a single line.
QString PrepareBreaks(const QString& s, bool singleLine)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            if (!singleLine)
                out.append(QChar::LineSeparator);
            continue;
        }
        out.append(c);
    }
    return out;
}

Qt::TextElideMode ElideMode(UINT format)
{
    if (format & DT_PATH_ELLIPSIS)
        return Qt::ElideMiddle;
    if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
        return Qt::ElideRight;
    return Qt::ElideNone;
}

// Text laid out in lines the way DrawText breaks it.
struct TextBlock {
    QTextLayout layout;
    std::vector<QTextLine> lines;
    std::vector<QString> elided; // non-empty where a line was shortened with an ellipsis
    qreal widest = 0;
};

void LayOut(TextBlock& block, const QString& text, const FontObj& font, UINT format, int width)
{
    block.layout.setText(text);
    block.layout.setFont(*font.font);
    QTextOption option;
    // Lines break between words only (every ideograph is one); a longer word sticks out, and
    // DT_CALCRECT widens the rectangle to it, as on Windows.
    bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (format & DT_EXPANDTABS)
        option.setTabStopDistance(8.0 * font.Metrics().tmAveCharWidth);
    block.layout.setTextOption(option);
    block.layout.setCacheEnabled(true);
    block.layout.beginLayout();
    for (;;) {
        QTextLine line = block.layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrap ? std::max(1, width) : kNoWidth);
        line.setPosition(QPointF(0, 0));
        block.lines.push_back(line);
    }
    block.layout.endLayout();
    Qt::TextElideMode elide = ElideMode(format);
    QFontMetricsF fm(*font.font);
    block.elided.resize(block.lines.size());
    for (size_t i = 0; i < block.lines.size(); ++i) {
        qreal w = block.lines[i].naturalTextWidth();
        if (elide != Qt::ElideNone && w > width && width > 0) {
            const QTextLine& l = block.lines[i];
            QString part = text.mid(l.textStart(), l.textLength());
            block.elided[i] = fm.elidedText(part, elide, width);
            if (block.elided[i].isEmpty())
                block.elided[i] = QStringLiteral(" ");
            w = fm.horizontalAdvance(block.elided[i]);
        }
        block.widest = std::max(block.widest, w);
    }
}

qreal LineWidth(const TextBlock& block, size_t i)
{
    if (!block.elided[i].isEmpty())
        return QFontMetricsF(block.layout.font()).horizontalAdvance(block.elided[i]);
    return block.lines[i].naturalTextWidth();
}

int Ceil(qreal v)
{
    return static_cast<int>(std::ceil(v - 1e-6));
}

} // namespace

int DrawText(HDC hdc, LPCTSTR text, int count, LPRECT rect, UINT format)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || text == nullptr || rect == nullptr)
        return 0;
    const FontObj& font = *dc->st.font;
    int lineHeight = font.Metrics().tmHeight;
    if (format & DT_EXTERNALLEADING)
        lineHeight += font.Metrics().tmExternalLeading;
    QString s = ToQString(text, count);
    int marked = -1;
    if (!(format & DT_NOPREFIX))
        s = StripPrefixes(s, &marked);
    bool singleLine = (format & DT_SINGLELINE) != 0;
    s = PrepareBreaks(s, singleLine);
    int width = rect->right - rect->left;

    TextBlock block;
    LayOut(block, s, font, format, width);
    int lines = static_cast<int>(block.lines.size());
    int height = lines * lineHeight;

    if (format & DT_CALCRECT) {
        int textWidth = Ceil(block.widest);
        rect->right = rect->left + textWidth;
        rect->bottom = rect->top + height;
        return height;
    }

    int top = rect->top;
    if (singleLine && (format & DT_VCENTER))
        top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = rect->bottom - lineHeight;
    int result = (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) ? top + height - rect->top : height;

    std::vector<qreal> xs(block.lines.size());
    bool overflows = top < rect->top || top + height > rect->bottom;
    bool cutSideways = false;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        qreal w = LineWidth(block, i);
        qreal x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + std::floor((width - w) / 2);
        else if (format & DT_RIGHT)
            x = rect->right - w;
        xs[i] = x;
        overflows = overflows || x < rect->left || x + w > rect->right;
        // Half a pixel of antialiasing past the edge loses no character.
        const bool outside = x < rect->left - 0.5 || x + w > rect->right + 0.5;
        cutSideways = cutSideways || !block.elided[i].isEmpty() || (outside && !(format & DT_NOCLIP));
    }
    bool clip = overflows && !(format & DT_NOCLIP);
    if (dc->print && lines > 0)
        RecordText(*dc, *rect, count < 0 ? std::string_view(text) : std::string_view(text, count), cutSideways);
    if (lines > 0)
        NoteDrawnText(*dc, *rect, count < 0 ? std::string_view(text) : std::string_view(text, count),
                      cutSideways);

    QPainter* p = BeginPaint(*dc);
    if (p == nullptr || lines == 0)
        return result;
    UseTextStyle(*dc);

    if (clip) {
        p->save();
        p->setClipRect(QRect(rect->left, rect->top, width, rect->bottom - rect->top), Qt::IntersectClip);
    }
    QColor bk(GetRValue(dc->st.bkColor), GetGValue(dc->st.bkColor), GetBValue(dc->st.bkColor));
    for (size_t i = 0; i < block.lines.size(); ++i) {
        qreal y = top + static_cast<qreal>(i) * lineHeight;
        const QTextLine& line = block.lines[i];
        if (dc->st.bkMode == OPAQUE)
            p->fillRect(
                QRect(static_cast<int>(xs[i]), static_cast<int>(y), Ceil(LineWidth(block, i)), lineHeight),
                bk);
        qreal baseline = y + font.Metrics().tmAscent;
        if (!block.elided[i].isEmpty()) {
            p->drawText(QPointF(xs[i], baseline), block.elided[i]);
            continue;
        }
        line.draw(p, QPointF(xs[i], baseline - line.ascent()));
        bool underline = marked >= line.textStart() && marked < line.textStart() + line.textLength();
        if (underline && !(format & DT_HIDEPREFIX)) {
            qreal x1 = xs[i] + line.cursorToX(marked);
            qreal x2 = xs[i] + line.cursorToX(marked + 1);
            p->fillRect(QRectF(x1, baseline + 1, std::max<qreal>(1, x2 - x1), 1), p->pen().color());
        }
    }
    if (clip) {
        p->restore();
        ForgetPainterState(*dc);
    }
    return result;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCTSTR text, UINT count,
                const INT* /*dx: per-character advances are left to the font*/)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc)
        return FALSE;
    QPainter* p = BeginPaint(*dc);
    if (p == nullptr)
        return TRUE;
    QRect box;
    if (rect != nullptr)
        box = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)).normalized();
    // A rectangle given with right < left still covers the columns between, as on Windows.
    if (rect != nullptr && (rect->right < rect->left || rect->bottom < rect->top))
        box = QRect(QPoint(std::min(rect->left, rect->right), std::min(rect->top, rect->bottom)),
                    QPoint(std::max(rect->left, rect->right) - 1, std::max(rect->top, rect->bottom) - 1));
    COLORREF bkRef = dc->st.bkColor;
    QColor bk(GetRValue(bkRef), GetGValue(bkRef), GetBValue(bkRef));
    if ((options & ETO_OPAQUE) && !box.isEmpty()) {
        if (dc->print)
            RecordFill(*dc, *rect, bkRef);
        NoteCovered(*dc, *rect);
        p->fillRect(box, bk);
    }
    if (text == nullptr || count == 0)
        return TRUE;
    QString s = ToQString(text, static_cast<int>(count));
    const FontObj& font = *dc->st.font;
    {
        const int w = Ceil(QFontMetricsF(*font.font).horizontalAdvance(s));
        const RECT drawn{x, y, x + w, y + font.Metrics().tmHeight};
        if (dc->print)
            RecordText(*dc, drawn, std::string_view(text, count));
        NoteDrawnText(*dc, drawn, std::string_view(text, count));
    }
    UseTextStyle(*dc);
    bool clip = (options & ETO_CLIPPED) && rect != nullptr;
    if (clip) {
        p->save();
        p->setClipRect(box, Qt::IntersectClip);
    }
    if (dc->st.bkMode == OPAQUE && !(options & ETO_OPAQUE)) {
        int w = Ceil(QFontMetricsF(*font.font).horizontalAdvance(s));
        p->fillRect(QRect(x, y, w, font.Metrics().tmHeight), bk);
    }
    p->drawText(QPointF(x, y + font.Metrics().tmAscent), s);
    if (clip) {
        p->restore();
        ForgetPainterState(*dc);
    }
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR text, int count)
{
    if (text == nullptr)
        return FALSE;
    UINT n = count < 0 ? static_cast<UINT>(std::strlen(text)) : static_cast<UINT>(count);
    return ExtTextOut(hdc, x, y, 0, nullptr, text, n, nullptr);
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR text, int count, LPSIZE size)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || size == nullptr || (text == nullptr && count != 0))
        return FALSE;
    const FontObj& font = *dc->st.font;
    QString s = ToQString(text, count);
    size->cx = s.isEmpty() ? 0 : Ceil(QFontMetricsF(*font.font).horizontalAdvance(s));
    size->cy = font.Metrics().tmHeight;
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC metrics)
{
    std::shared_ptr<DCObj> dc = DCOf(hdc);
    if (!dc || metrics == nullptr)
        return FALSE;
    *metrics = dc->st.font->Metrics();
    return TRUE;
}
