#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>

#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiText.h"

#include "platform/gdi/GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
    std::vector<qreal> widths;   // of each line as drawn
    qreal widest = 0;
    // Of each line, once asked: the top and the foot of its glyphs' ink from its baseline.
    mutable std::vector<std::pair<qreal, qreal>> inks;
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
    block.widths.resize(block.lines.size());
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
        block.widths[i] = w;
        block.widest = std::max(block.widest, w);
    }
}

// A text as DrawText lays it out, its '&' prefix stripped (marked: the character it marked).
struct LaidOut {
    TextBlock block;
    int marked = -1;
};

struct LaidOutKey {
    uint64_t font; // the font object's uid: a font is never changed once made
    UINT format;
    int width;
    std::string text;
    bool operator==(const LaidOutKey&) const = default;
};

struct LaidOutKeyHash {
    size_t operator()(const LaidOutKey& key) const
    {
        size_t h = std::hash<std::string>()(key.text);
        for (const uint64_t part :
             {key.font, static_cast<uint64_t>(key.format), static_cast<uint64_t>(key.width)})
            h ^= std::hash<uint64_t>()(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

// The texts laid out of late, for each thread that draws: a grid or a header draws the same
// captions and values pass after pass, and laying a text out (shaping it) costs more than
// drawing it. Two generations: a text used in the last one is kept into the next.
class LaidOutTexts
{
  public:
    const LaidOut& Get(const FontObj& font, std::string_view gbk, UINT format, int width)
    {
        // Only what changes the lines keys a layout: a text measured and then drawn in its cell
        // (placed, clipped or not) is laid out once, and the width counts only where lines wrap
        // or are shortened to it.
        format &= kLayoutFormat;
        const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
        if (!wrap && ElideMode(format) == Qt::ElideNone)
            width = 0;
        LaidOutKey key{font.uid, format, width, std::string(gbk)};
        if (const auto found = m_now.find(key); found != m_now.end())
            return *found->second;
        std::shared_ptr<LaidOut> laidOut;
        if (const auto found = m_before.find(key); found != m_before.end())
            laidOut = found->second;
        else
            laidOut = Make(font, gbk, format, width);
        if (m_now.size() >= kGeneration) {
            m_before = std::move(m_now);
            m_now.clear();
        }
        return *m_now.emplace(std::move(key), std::move(laidOut)).first->second;
    }

  private:
    static constexpr size_t kGeneration = 1024;
    static constexpr UINT kLayoutFormat = DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK | DT_EXPANDTABS |
                                          DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;

    static std::shared_ptr<LaidOut> Make(const FontObj& font, std::string_view gbk, UINT format, int width)
    {
        auto laidOut = std::make_shared<LaidOut>();
        QString s = ToQString(gbk);
        if (!(format & DT_NOPREFIX))
            s = StripPrefixes(s, &laidOut->marked);
        s = PrepareBreaks(s, (format & DT_SINGLELINE) != 0);
        LayOut(laidOut->block, s, font, format, width);
        return laidOut;
    }

    std::unordered_map<LaidOutKey, std::shared_ptr<LaidOut>, LaidOutKeyHash> m_now;
    std::unordered_map<LaidOutKey, std::shared_ptr<LaidOut>, LaidOutKeyHash> m_before;
};

qreal LineWidth(const TextBlock& block, size_t i)
{
    return block.widths[i];
}

// The top and the foot of a line's ink from its baseline, from the outlines of the glyphs it
// draws; (0, 0) for a line of blanks.
std::pair<qreal, qreal> LineInk(const TextBlock& block, size_t i)
{
    if (block.inks.empty()) {
        block.inks.reserve(block.lines.size());
        for (const QTextLine& line : block.lines) {
            qreal top = kNoWidth;
            qreal foot = -kNoWidth;
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> at = run.positions();
                for (qsizetype g = 0; g < glyphs.size() && g < at.size(); ++g) {
                    const QRectF ink = font.pathForGlyph(glyphs[g]).boundingRect();
                    if (ink.isEmpty())
                        continue;
                    const qreal fromBaseline = at[g].y() - line.ascent();
                    top = std::min(top, fromBaseline + ink.top());
                    foot = std::max(foot, fromBaseline + ink.bottom());
                }
            }
            block.inks.emplace_back(top < foot ? std::pair(top, foot) : std::pair<qreal, qreal>(0, 0));
        }
    }
    return block.inks[i];
}

// Half a pixel of antialiasing past an edge loses no character.
constexpr qreal kInkSlack = 0.5;
// Ideographs and the bodies of letters end within a tenth of the em below the baseline; what
// hangs lower is a tail (a descender, the foot of a bracket or a slash), and a clip through its
// last pixel leaves every character reading as itself.
constexpr qreal kBodyDepth = 0.1;
constexpr qreal kTailSlack = 1.5;

// Whether the clip at a box's top or foot takes part of a line's ink (from its baseline).
bool InkCutAtTopOrFoot(std::pair<qreal, qreal> ink, qreal baseline, const RECT& box, int em)
{
    const auto [top, foot] = ink;
    if (foot <= top)
        return false;
    const qreal bodyFoot = baseline + std::min(foot, kBodyDepth * em);
    return baseline + top < box.top - kInkSlack || bodyFoot > box.bottom + kInkSlack ||
           baseline + foot > box.bottom + kTailSlack;
}

int Ceil(qreal v)
{
    return static_cast<int>(std::ceil(v - 1e-6));
}

// Where the ink of a block's lines lies, each line drawn from its x at `top` + its row.
RECT BlockInk(const TextBlock& block, const std::vector<qreal>& xs, int top, int lineHeight, int ascent)
{
    RECT ink{};
    bool any = false;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const auto [inkTop, inkFoot] = LineInk(block, i);
        if (inkFoot <= inkTop)
            continue;
        const qreal baseline = top + static_cast<qreal>(i) * lineHeight + ascent;
        const RECT line{static_cast<int>(std::floor(xs[i])), static_cast<int>(std::floor(baseline + inkTop)),
                        Ceil(xs[i] + LineWidth(block, i)), Ceil(baseline + inkFoot)};
        ink = any ? RECT{std::min(ink.left, line.left), std::min(ink.top, line.top),
                         std::max(ink.right, line.right), std::max(ink.bottom, line.bottom)}
                  : line;
        any = true;
    }
    return ink;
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
    const std::string_view gbk = count < 0 ? std::string_view(text) : std::string_view(text, count);
    bool singleLine = (format & DT_SINGLELINE) != 0;
    int width = rect->right - rect->left;
    thread_local LaidOutTexts laidOutTexts;
    const LaidOut& laidOut = laidOutTexts.Get(font, gbk, format, width);
    const TextBlock& block = laidOut.block;
    const int marked = laidOut.marked;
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
    bool outside = false;
    bool elided = false;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // A line standing out of the box's top or foot loses what ink lies there to the clip (a
        // wrapped line below the foot all of it); the leading above and below the glyphs is blank.
        const int lineTop = top + static_cast<int>(i) * lineHeight;
        if (lineTop < rect->top || lineTop + lineHeight > rect->bottom) {
            outside = outside || InkCutAtTopOrFoot(LineInk(block, i), lineTop + font.Metrics().tmAscent,
                                                   *rect, font.emPixels);
        }
        qreal w = LineWidth(block, i);
        qreal x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + std::floor((width - w) / 2);
        else if (format & DT_RIGHT)
            x = rect->right - w;
        xs[i] = x;
        overflows = overflows || x < rect->left || x + w > rect->right;
        outside = outside || x < rect->left - kInkSlack || x + w > rect->right + kInkSlack;
        elided = elided || !block.elided[i].isEmpty();
    }
    const bool cut = elided || (outside && !(format & DT_NOCLIP));
    bool clip = overflows && !(format & DT_NOCLIP);
    if (dc->print && lines > 0)
        RecordText(*dc, *rect, gbk, cut);
    if (lines > 0 && NotingDrawnTexts())
        NoteDrawnText(*dc, *rect, gbk, cut, BlockInk(block, xs, top, lineHeight, font.Metrics().tmAscent));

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
    bool clip = (options & ETO_CLIPPED) && rect != nullptr;
    if (dc->print || NotingDrawnTexts()) {
        const QFontMetricsF metrics(*font.font);
        const int w = Ceil(metrics.horizontalAdvance(s));
        const RECT line{x, y, x + w, y + font.Metrics().tmHeight};
        // What the clip takes: ink past the box's sides, top or foot (the glyphs' own extent).
        const QRectF glyphs = metrics.tightBoundingRect(s);
        const qreal baseline = y + font.Metrics().tmAscent;
        const RECT ink{x + static_cast<int>(std::floor(glyphs.left())),
                       static_cast<int>(std::floor(baseline + glyphs.top())), x + Ceil(glyphs.right()),
                       Ceil(baseline + glyphs.bottom())};
        RECT drawn = line;
        bool cut = false;
        if (clip) {
            const RECT bound{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                             std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
            drawn = RECT{std::max(line.left, bound.left), std::max(line.top, bound.top),
                         std::min(line.right, bound.right), std::min(line.bottom, bound.bottom)};
            if (drawn.right < drawn.left || drawn.bottom < drawn.top)
                drawn = RECT{drawn.left, drawn.top, drawn.left, drawn.top};
            cut =
                !glyphs.isEmpty() &&
                (x + glyphs.left() < bound.left - kInkSlack || x + glyphs.right() > bound.right + kInkSlack ||
                 InkCutAtTopOrFoot({glyphs.top(), glyphs.bottom()}, baseline, bound, font.emPixels));
        }
        if (dc->print)
            RecordText(*dc, drawn, std::string_view(text, count), cut);
        NoteDrawnText(*dc, drawn, std::string_view(text, count), cut, ink);
    }
    UseTextStyle(*dc);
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
