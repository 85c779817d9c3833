// What text each surface shows, for tests that read a window as a person does: every text drawn
// is noted with its box on the surface, forgotten when something is painted over its box, and
// carried along when a memory bitmap is copied onto a window. Off unless a test turns it on.

#include "platform/gdi/DrawnTexts.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/gdi/GdiInternal.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WindowSystem.h"

namespace
{

bool g_noting = false;

// A text as drawn and the part of its box no opaque paint has gone over since: one paint over
// the top of a box and another over the rest hide it as surely as one paint over the whole.
// A text drawn in a box of no height or width is lost: kept apart from what shows.
struct NotedText {
    platform::test::DrawnText drawn;
    QRegion open;
    bool lost = false;
    // The open part's bounds: a paint elsewhere (most paints: a list paints a cell at a time) is
    // passed over without asking the region.
    QRect openBounds;
};
std::unordered_map<const QImage*, std::vector<NotedText>> g_texts;

// What closed top-level windows showed last, oldest first; a few hundred suffice for a test step.
struct ClosedText {
    unsigned long long closing = 0;
    HWND hwnd = nullptr;
    platform::test::DrawnText text;
};
constexpr size_t kClosedTextsKept = 512;
std::deque<ClosedText> g_closed;
unsigned long long g_closings = 0;

QRect ToRect(const RECT& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)).normalized();
}

RECT ToRECT(const QRect& r)
{
    return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The part of a DC box that lands on its surface.
QRect OnSurface(const platform::gdi::DCObj& dc, const QRect& box)
{
    QRect r = box.translated(dc.origin.x, dc.origin.y) & dc.surface->rect();
    if (dc.bounded)
        r &= ToRect(dc.bound);
    return r;
}

// Texts whose box lies wholly under a text drawn since are gone from sight (a text only draws its
// glyphs: one drawn over part of another leaves the rest of it).
void Overwrite(std::vector<NotedText>& texts, const QRect& area)
{
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const NotedText& t) { return area.contains(ToRect(t.drawn.box)); }),
                texts.end());
}

// An opaque paint hides the part of each text under it; a text none of whose box is left open
// is gone from sight.
void Cover(std::vector<NotedText>& texts, const QRect& area)
{
    bool emptied = false;
    for (NotedText& t : texts) {
        if (!t.openBounds.intersects(area) || !t.open.intersects(area))
            continue;
        t.open -= QRegion(area);
        t.openBounds = t.open.boundingRect();
        emptied = emptied || t.open.isEmpty();
    }
    if (emptied)
        texts.erase(
            std::remove_if(texts.begin(), texts.end(), [](const NotedText& t) { return t.open.isEmpty(); }),
            texts.end());
}

NotedText Noted(platform::test::DrawnText drawn, bool lost = false)
{
    const QRect box = ToRect(drawn.box);
    return NotedText{std::move(drawn), QRegion(box), lost, box};
}

bool HasArea(const RECT& r)
{
    return r.right > r.left && r.bottom > r.top;
}

} // namespace

namespace platform::gdi
{

void NoteDrawnText(const DCObj& dc, const RECT& box, std::string_view gbk, bool cut, const RECT& ink)
{
    if (!g_noting || dc.surface == nullptr || gbk.empty())
        return;
    // A box of no height or width shows nothing of its text: noted where the text would stand,
    // so that it counts as lost rather than as never drawn.
    const bool boxless = !HasArea(box);
    if (boxless && !HasArea(ink))
        return;
    QRect r = OnSurface(dc, ToRect(boxless ? ink : box));
    if (r.isEmpty())
        return;
    auto& texts = g_texts[dc.surface];
    if (!boxless)
        Overwrite(texts, r);
    const RECT placed = HasArea(ink) ? RECT{ink.left + dc.origin.x, ink.top + dc.origin.y,
                                            ink.right + dc.origin.x, ink.bottom + dc.origin.y}
                                     : RECT{};
    texts.push_back(
        Noted(platform::test::DrawnText{std::string(gbk), ToRECT(r), cut, placed}, boxless && cut));
}

void NoteCovered(const DCObj& dc, const RECT& box)
{
    if (!g_noting || dc.surface == nullptr)
        return;
    auto it = g_texts.find(dc.surface);
    if (it != g_texts.end())
        Cover(it->second, OnSurface(dc, ToRect(box)));
}

void NoteCopied(const DCObj& to, const QRect& target, const DCObj& from, const QRect& source)
{
    if (!g_noting || to.surface == nullptr || from.surface == nullptr)
        return;
    const QRect area = OnSurface(to, target);
    // Each text keeps its place relative to the copied block; a block stretched or shrunk on its
    // way (a preview's sheet drawn at full size and shown to fit) takes its texts' boxes along.
    // A block copied within one surface (a list scrolled by a row) carries its texts too: they
    // are taken before the copy paints over the place they came from, and a text the block's edge
    // cuts through moves as far as it lies in the block, as a repaint there would draw it.
    const bool scrolled = from.surface == to.surface;
    std::vector<NotedText> carried;
    const QRect origin = source.translated(from.origin.x, from.origin.y);
    const QRect placed = target.translated(to.origin.x, to.origin.y);
    auto src = g_texts.find(from.surface);
    if (src != g_texts.end() && !origin.isEmpty() && !placed.isEmpty()) {
        const double sx = static_cast<double>(placed.width()) / origin.width();
        const double sy = static_cast<double>(placed.height()) / origin.height();
        const auto x = [&](int at) { return placed.left() + static_cast<int>((at - origin.left()) * sx); };
        const auto y = [&](int at) { return placed.top() + static_cast<int>((at - origin.top()) * sy); };
        for (const NotedText& t : src->second) {
            const QRect box = ToRect(t.drawn.box);
            if (scrolled ? !origin.intersects(box) : !origin.contains(box.center()))
                continue;
            const RECT drawn = scrolled ? ToRECT(box & origin) : t.drawn.box;
            const QRect moved =
                ToRect(RECT{x(drawn.left), y(drawn.top), std::max(x(drawn.right), x(drawn.left) + 1),
                            std::max(y(drawn.bottom), y(drawn.top) + 1)}) &
                area;
            const RECT& ink = t.drawn.ink;
            const RECT inkMoved = HasArea(ink)
                                      ? RECT{x(ink.left), y(ink.top), std::max(x(ink.right), x(ink.left) + 1),
                                             std::max(y(ink.bottom), y(ink.top) + 1)}
                                      : RECT{};
            if (!moved.isEmpty())
                carried.push_back(Noted(
                    platform::test::DrawnText{t.drawn.text, ToRECT(moved), t.drawn.cut, inkMoved}, t.lost));
        }
    }
    auto& texts = g_texts[to.surface];
    Cover(texts, area);
    for (NotedText& t : carried)
        texts.push_back(std::move(t));
}

void MoveDrawnTexts(const QImage* from, const QImage* to)
{
    auto it = g_texts.find(from);
    if (it == g_texts.end())
        return;
    std::vector<NotedText> texts = std::move(it->second);
    g_texts.erase(it);
    if (to != nullptr)
        g_texts[to] = std::move(texts);
}

void RetireDrawnTexts(const QImage* surface, HWND hwnd)
{
    auto it = g_texts.find(surface);
    if (it == g_texts.end())
        return;
    ++g_closings;
    for (NotedText& t : it->second) {
        if (t.lost)
            continue;
        g_closed.push_back(ClosedText{g_closings, hwnd, std::move(t.drawn)});
        if (g_closed.size() > kClosedTextsKept)
            g_closed.pop_front();
    }
    g_texts.erase(it);
}

std::string TakeDrawnText(const QImage* surface)
{
    auto it = g_texts.find(surface);
    if (it == g_texts.end())
        return {};
    std::string joined;
    for (const NotedText& t : it->second)
        if (!t.lost)
            joined += t.drawn.text;
    g_texts.erase(it);
    return joined;
}

bool NotingDrawnTexts()
{
    return g_noting;
}

} // namespace platform::gdi

namespace platform::test
{

void NoteDrawnTexts(bool on)
{
    g_noting = on;
    if (!on) {
        g_texts.clear();
        g_closed.clear();
    }
}

unsigned long long ClosedWindowsCount()
{
    return g_closings;
}

bool ClosedWindowShowed(const std::string& gbk, unsigned long long since, HWND* window)
{
    for (const ClosedText& closed : g_closed) {
        if (closed.closing > since && closed.text.text == gbk) {
            if (window != nullptr)
                *window = closed.hwnd;
            return true;
        }
    }
    return false;
}

namespace
{

std::vector<DrawnText> NotedOnSurface(const QImage* surface, bool lost)
{
    auto it = g_texts.find(surface);
    std::vector<DrawnText> noted;
    if (it != g_texts.end())
        for (const NotedText& t : it->second)
            if (t.lost == lost)
                noted.push_back(t.drawn);
    return noted;
}

std::vector<DrawnText> NotedOn(HWND hwnd, bool lost)
{
    platform::detail::WindowRecord* rec = platform::detail::Find(hwnd);
    if (rec == nullptr || rec->surface == nullptr)
        return {};
    return NotedOnSurface(rec->surface.get(), lost);
}

std::vector<DrawnText> NotedOnDC(HDC hdc, bool lost)
{
    const std::shared_ptr<platform::gdi::DCObj> dc = platform::gdi::DCOf(hdc);
    if (!dc || dc->surface == nullptr)
        return {};
    return NotedOnSurface(dc->surface, lost);
}

} // namespace

std::vector<DrawnText> DrawnTexts(HWND hwnd)
{
    return NotedOn(hwnd, false);
}

std::vector<DrawnText> LostTexts(HWND hwnd)
{
    return NotedOn(hwnd, true);
}

std::vector<DrawnText> DrawnTextsOn(HDC hdc)
{
    return NotedOnDC(hdc, false);
}

std::vector<DrawnText> LostTextsOn(HDC hdc)
{
    return NotedOnDC(hdc, true);
}

} // namespace platform::test
