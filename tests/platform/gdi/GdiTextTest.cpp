/*
 * Exercises GDI text output and measuring against an in-memory white image. The drawing tests
 * build a GdiSurface, select a font into its DC, draw, and then judge the result from pixels read
 * back through Ink, InkCount or Pixel. Positions and sizes are mostly compared with what the same
 * DC reports through GetTextExtent and GetTextMetrics, so the tests hold for whichever font file
 * stands behind a face name. Reading the pixels ends the painting on the image first, so a read
 * belongs after the drawing it is meant to see. The later tests reuse fonts across several
 * surfaces to show that earlier calls leave no trace in later ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "tests/platform/gdi/GdiSurface.h"

namespace
{

// The dialog font recipe: 微软雅黑 at 10 points for a 96 DPI screen.
void MakeDialogFont(CFont& font, int points = 10, int weight = FW_NORMAL)
{
    // A negative height asks for the em size, not the cell height: 10 points give -MulDiv(10, 96,
    // 72) = -13 pixels, 9 give -12 and 16 give -21. ASSERT_TRUE needs a function returning void,
    // so the font goes back through the parameter, and a failure leaves this helper but not the
    // test that called it.
    ASSERT_TRUE(font.CreateFont(-MulDiv(points, 96, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY,
                                FF_SWISS | VARIABLE_PITCH, "微软雅黑"));
}

} // namespace

TEST(GdiText, ChineseTextInksInsideItsMeasuredBox)
{
    GdiSurface s;
    CFont font;
    MakeDialogFont(font);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    s.dc.SetTextColor(RGB(0, 0, 0));
    CSize extent = s.dc.GetTextExtent("运单份数");
    TEXTMETRIC tm{};
    ASSERT_TRUE(s.dc.GetTextMetrics(&tm));
    EXPECT_GT(extent.cx, 40); // four ideographs at about 13 px
    // The extent is the height of the whole cell, ascent plus descent, whatever glyphs the text
    // has.
    EXPECT_EQ(extent.cy, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);

    ASSERT_TRUE(s.dc.TextOut(10, 20, "运单份数"));
    QRect ink = s.Ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(s.InkCount(), 60); // real glyphs, not a replacement box or a dot
    EXPECT_TRUE(QRect(10, 20, extent.cx, extent.cy).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // Four glyphs have to spread over their advance; missing or overlapping characters would leave
    // the ink narrower than this.
    EXPECT_GT(ink.width(), extent.cx * 3 / 4);
}

TEST(GdiText, OpaqueModeFillsTheTextCellWithTheBackgroundColour)
{
    GdiSurface s;
    CFont font;
    MakeDialogFont(font);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(OPAQUE);
    // RGB() keeps red in the low byte while Pixel returns 0xRRGGBB, so this blue reads back as
    // 0x0000FF; a channel swap between the two layouts would show as red.
    s.dc.SetBkColor(RGB(0, 0, 255));
    s.dc.TextOut(5, 5, "AB");
    CSize extent = s.dc.GetTextExtent("AB");
    EXPECT_EQ(s.Pixel(5, 5), 0x0000FFu);
    // The cell is half open: with an extent of 18 the last filled column is 5 + 18 - 1 = 22. Its
    // corners are sampled because the letters leave them free, so the background shows there.
    EXPECT_EQ(s.Pixel(5 + extent.cx - 1, 5 + extent.cy - 1), 0x0000FFu);
    EXPECT_EQ(s.Pixel(5 + extent.cx + 1, 5), 0xFFFFFFu);
}

TEST(GdiText, DrawTextPlacesSingleLinesByFormat)
{
    // The text in what names the failing case in the messages.
    struct Case {
        UINT format;
        const char* what;
    } cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, "left top"},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "centred"},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, "right bottom"},
    };
    const CRect box(20, 10, 220, 110);
    for (const Case& c : cases) {
        // A new surface for each format, so the ink box holds this case's drawing alone.
        GdiSurface s;
        CFont font;
        MakeDialogFont(font);
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        CSize extent = s.dc.GetTextExtent("微软雅黑");
        CRect r = box;
        int height = s.dc.DrawText("微软雅黑", -1, &r, c.format);
        EXPECT_EQ(r, box) << c.what; // drawing leaves the rectangle alone
        QRect ink = s.Ink();
        ASSERT_FALSE(ink.isEmpty()) << c.what;
        // CRect takes edges and QRect takes sizes: (20, 10, 220, 110) and (20, 10, 200, 100) are
        // the same area.
        EXPECT_TRUE(QRect(20, 10, 200, 100).contains(ink)) << c.what;
        // DT_LEFT and DT_TOP are zero and cannot be tested as bits, so the left top corner is the
        // starting value and the other flags move it.
        int cellLeft = box.left;
        int cellTop = box.top;
        if (c.format & DT_CENTER)
            cellLeft = box.left + (box.Width() - extent.cx) / 2;
        if (c.format & DT_RIGHT)
            cellLeft = box.right - extent.cx;
        if (c.format & DT_VCENTER)
            cellTop = box.top + (box.Height() - extent.cy) / 2;
        if (c.format & DT_BOTTOM)
            cellTop = box.bottom - extent.cy;
        // The ink lies in the text cell the format asks for (a pixel of slack for rounding).
        QRect cell(cellLeft - 1, cellTop - 1, extent.cx + 2, extent.cy + 2);
        EXPECT_TRUE(cell.contains(ink)) << c.what;
        // DrawText returns the distance from the top of the rectangle to the bottom of the text,
        // not just the line height. With an 18 pixel line in this box of height 100, that is 18 at
        // the top, 51 + 18 - 10 = 59 when centred and 100 at the bottom.
        EXPECT_EQ(height, cellTop + extent.cy - box.top) << c.what;
    }
}

TEST(GdiText, CalcRectMeasuresWithoutDrawing)
{
    GdiSurface s;
    CFont font;
    MakeDialogFont(font);
    s.dc.SelectObject(&font);
    TEXTMETRIC tm{};
    s.dc.GetTextMetrics(&tm);
    CSize extent = s.dc.GetTextExtent("微软雅黑");

    CRect one(0, 0, 0, 0);
    // With DT_CALCRECT the empty rectangle is an output: its left top corner stays and the right
    // and bottom edges move to fit the text.
    EXPECT_EQ(s.dc.DrawText("微软雅黑", -1, &one, DT_CALCRECT | DT_SINGLELINE), tm.tmHeight);
    EXPECT_EQ(one, CRect(0, 0, extent.cx, tm.tmHeight));

    CRect two(5, 5, 5, 5);
    // Without DT_SINGLELINE the line break counts, and the width is that of the widest line, here
    // the second with three ideographs against two.
    s.dc.DrawText("上海\r\n北京市", -1, &two, DT_CALCRECT);
    EXPECT_EQ(two.Height(), 2 * tm.tmHeight);
    EXPECT_EQ(two.Width(), s.dc.GetTextExtent("北京市").cx);

    // Word breaking inside a narrow column gives several lines no wider than the column.
    CRect wrapped(0, 0, 60, 0);
    // Chinese text may break between ideographs. Fourteen of them at about 13 pixels need some
    // 182, so a 60 pixel column takes four to a line and gives four lines; the check asks for
    // three or more to leave room for other glyph widths.
    s.dc.DrawText("上海市浦东新区张江高科技园区", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_LE(wrapped.Width(), 60);
    EXPECT_GE(wrapped.Height(), 3 * tm.tmHeight);
    // The height is a whole number of text lines, with nothing added between them.
    EXPECT_EQ(wrapped.Height() % tm.tmHeight, 0);
    // Latin words are not split: the rectangle widens to the longest one.
    CRect words(0, 0, 10, 0);
    s.dc.DrawText("Save Document", -1, &words, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(words.Width(), s.dc.GetTextExtent("Document").cx);
    EXPECT_EQ(words.Height(), 2 * tm.tmHeight);

    // The prefix character takes no room unless DT_NOPREFIX keeps it.
    CRect prefixed(0, 0, 0, 0), plain(0, 0, 0, 0), kept(0, 0, 0, 0);
    s.dc.DrawText("&Save", -1, &prefixed, DT_CALCRECT | DT_SINGLELINE);
    s.dc.DrawText("Save", -1, &plain, DT_CALCRECT | DT_SINGLELINE);
    s.dc.DrawText("&Save", -1, &kept, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(prefixed.Width(), plain.Width());
    EXPECT_GT(kept.Width(), plain.Width());

    // Covers the measuring calls of the whole test on one surface. The text colour is left at its
    // default, which other tests here show to be visible on white, so a single drawn glyph would
    // be counted.
    EXPECT_EQ(s.InkCount(), 0);
}

TEST(GdiText, EndEllipsisKeepsLongTextInsideItsBox)
{
    GdiSurface s;
    CFont font;
    MakeDialogFont(font);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    const char* text = "上海市浦东新区张江高科技园区碧波路";
    CSize full = s.dc.GetTextExtent(text);
    // The rest proves something only if the text is much too long for the 80 pixel box; seventeen
    // ideographs take about 221 pixels.
    ASSERT_GT(full.cx, 120);

    CRect measured(0, 0, 80, 0);
    s.dc.DrawText(text, -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(measured.Width(), 80);
    EXPECT_GT(measured.Width(), 40);

    // The right edge of 90 is exclusive, so the last column inside is 89. DT_NOCLIP matters: with
    // clipping, a text that was cut and not shortened would also stay inside.
    CRect box(10, 10, 90, 40);
    s.dc.DrawText(text, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOCLIP);
    QRect ink = s.Ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 89); // even without clipping the shortened line fits
    EXPECT_GE(ink.right(), 70); // and it runs to near the end: the "..." is drawn
}

TEST(GdiText, DrawTextClipsToItsRectangleUnlessNoClip)
{
    const char* text = "上海市浦东新区张江高科技园区";
    for (bool noClip : {false, true}) {
        GdiSurface s;
        CFont font;
        MakeDialogFont(font);
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        CRect box(10, 10, 60, 40);
        // The text runs about 182 pixels from x = 10, far past both the box edge at 60 and the 100
        // checked below, so the two cases cannot be confused.
        s.dc.DrawText(text, -1, &box, DT_SINGLELINE | (noClip ? DT_NOCLIP : 0));
        QRect ink = s.Ink();
        ASSERT_FALSE(ink.isEmpty());
        // QRect::right() is the last column with ink, hence 59 for a box whose exclusive edge is
        // 60.
        if (noClip)
            EXPECT_GT(ink.right(), 100);
        else
            EXPECT_LE(ink.right(), 59);
        // The DC's own clipping comes back after a clipped DrawText.
        s.dc.FillSolidRect(200, 100, 10, 10, RGB(255, 0, 0));
        EXPECT_EQ(s.Pixel(205, 105), 0xFF0000u);
    }
}

TEST(GdiText, FontsMapChineseFacesAndFollowTheirHeight)
{
    GdiSurface s;
    struct Case {
        const char* face;
        int height;
    } cases[] = {{"微软雅黑", -12}, {"黑体", -16}, {"宋体", -16}, {"Arial", -20}};
    for (const Case& c : cases) {
        CFont font;
        LOGFONT lf{};
        lf.lfHeight = c.height;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = GB2312_CHARSET;
        // The structure was zeroed, so copying at most LF_FACESIZE - 1 bytes leaves the name
        // terminated.
        std::strncpy(lf.lfFaceName, c.face, LF_FACESIZE - 1);
        ASSERT_TRUE(font.CreateFontIndirect(&lf)) << c.face;
        LOGFONT back{};
        ASSERT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
        // The font reports the name it was asked for, even where another face is mapped in to draw
        // it.
        EXPECT_STREQ(back.lfFaceName, c.face);
        CFont* old = s.dc.SelectObject(&font);
        TEXTMETRIC tm{};
        s.dc.GetTextMetrics(&tm);
        // The em size is the asked height; the cell adds the internal leading.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height) << c.face;
        // An ideograph is about one em wide in every mapped face.
        int w = s.dc.GetTextExtent("中").cx;
        EXPECT_NEAR(w, -c.height, 2) << c.face;
        // The surface outlives the font of each round, so the previous font goes back in before
        // this one is destroyed.
        s.dc.SelectObject(old);
    }
}

TEST(GdiText, PointFontUsesNinetySixDotsPerInch)
{
    CFont font;
    // The size is in tenths of a point: 90 is 9 points, and 9 * 96 / 72 = 12 pixels, negative
    // because it is an em height.
    ASSERT_TRUE(font.CreatePointFont(90, "宋体"));
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);
}

TEST(GdiText, WrappedTextDrawsInTheLinesCalcRectMeasured)
{
    GdiSurface s;
    CFont font;
    MakeDialogFont(font);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    const char* text = "上海市浦东新区张江高科技园区";
    CRect measured(20, 10, 80, 10);
    int height = s.dc.DrawText(text, -1, &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    // The box is exactly as high as the measured text. Drawing is clipped to it, so an extra line
    // would not show in the ink; the equal return value on the next line is what catches that.
    CRect box(20, 10, 80, 10 + height);
    EXPECT_EQ(s.dc.DrawText(text, -1, &box, DT_WORDBREAK | DT_CENTER), height);
    QRect ink = s.Ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(20, 10, 60, height).contains(ink));
    TEXTMETRIC tm{};
    s.dc.GetTextMetrics(&tm);
    EXPECT_GT(ink.height(), 2 * tm.tmHeight); // more than two lines of ink
}

TEST(GdiText, FontsMadeTogetherEachMeasureAndDrawTheirOwnFace)
{
    // Made one after another before any is used, then measured and drawn last made first, as a
    // dialog makes its caption fonts before it paints; each draws the same text twice (a grid
    // paints a screen again), by TextOut and by DrawText.
    struct Case {
        // The order matters to the comparisons at the end: i + 1 is the bold twin of an even i,
        // and i + 2 is the same weight at the larger size.
        int points;
        int weight;
    } const cases[] = {{9, FW_NORMAL}, {9, FW_BOLD}, {16, FW_NORMAL}, {16, FW_BOLD}};
    constexpr int kCases = static_cast<int>(std::size(cases));
    CFont fonts[kCases];
    for (int i = 0; i < kCases; ++i)
        MakeDialogFont(fonts[i], cases[i].points, cases[i].weight);
    // Filled by TextOut in the first pass and the reference for everything drawn afterwards.
    CSize extents[kCases];
    int inks[kCases] = {};
    for (int pass = 0; pass < 2; ++pass) {
        // Last made first, so a font that wrongly picked up the state of its neighbour would show
        // the wrong size or weight.
        for (int i = kCases - 1; i >= 0; --i) {
            for (const bool byDrawText : {false, true}) {
                GdiSurface s;
                s.dc.SelectObject(&fonts[i]);
                s.dc.SetBkMode(TRANSPARENT);
                s.dc.SetTextColor(RGB(0, 0, 0));
                TEXTMETRIC tm{};
                ASSERT_TRUE(s.dc.GetTextMetrics(&tm));
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, MulDiv(cases[i].points, 96, 72)) << i;
                const CSize extent = s.dc.GetTextExtent("运单份数");
                EXPECT_EQ(extent.cy, tm.tmHeight) << i;
                if (byDrawText) {
                    CRect measured(10, 20, 200, 100);
                    s.dc.DrawText("运单份数", &measured, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
                    EXPECT_NEAR(measured.Width(), extent.cx, 1) << i;
                    CRect box(10, 20, 200, 100);
                    s.dc.DrawText("运单份数", &box, DT_SINGLELINE | DT_NOPREFIX);
                } else {
                    ASSERT_TRUE(s.dc.TextOut(10, 20, "运单份数"));
                }
                const QRect ink = s.Ink();
                EXPECT_TRUE(QRect(10, 20, extent.cx, extent.cy).contains(ink))
                    << i << (byDrawText ? " DrawText" : " TextOut") << ": " << ink.x() << "," << ink.y()
                    << " " << ink.width() << "x" << ink.height();
                // Ink more than half the ascent high rules out dots or a stray line passing the
                // box check.
                EXPECT_GT(ink.height(), tm.tmAscent / 2) << i;
                // TextOut runs before DrawText within a pass, so the reference is set before the
                // first comparison; DrawText and the whole second pass must then ink exactly as
                // many pixels.
                if (pass == 0 && !byDrawText) {
                    extents[i] = extent;
                    inks[i] = s.InkCount();
                } else {
                    EXPECT_EQ(s.InkCount(), inks[i]) << i << " pass " << pass; // the same glyphs again
                }
            }
        }
    }
    // The em sizes are 21 and 12 pixels, a ratio of 1.75, so one and a half times leaves room for
    // rounding.
    for (int small = 0; small < 2; ++small)
        EXPECT_GT(extents[small + 2].cx, extents[small].cx * 3 / 2) << small; // 16 points against 9
    for (int size = 0; size < kCases; size += 2)
        EXPECT_GT(inks[size + 1], inks[size]) << size; // bold inks more than regular
}

namespace
{

// One DrawText call: the rectangle passed in and the DT_ flags.
struct DrawCall {
    CRect rect;
    UINT format;
};

// What one DrawText call gives back and leaves on a fresh surface.
struct Drawn {
    int result;
    // The rectangle as DrawText left it, which DT_CALCRECT changes.
    CRect rect;
    QRect ink;
};

// The surface and DC are new on each call, so whatever carries over between two calls can only
// come through the font or the text code behind it.
Drawn DrawOnFreshSurface(CFont& font, const char* text, const DrawCall& call)
{
    GdiSurface s;
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    // Works on a copy of the rectangle, because the same case is drawn again with the other font
    // and must start from the same input.
    Drawn drawn{0, call.rect, QRect()};
    drawn.result = s.dc.DrawText(text, -1, &drawn.rect, call.format);
    drawn.ink = s.Ink();
    return drawn;
}

} // namespace

// A text laid out for one call is laid out again wherever another call's lines differ: the
// second call draws as it does when it comes first.
TEST(GdiText, ACallAfterAnotherOfTheSameTextDrawsAsWhenItComesFirst)
{
    // The call named then is the one compared; first only prepares the used font.
    struct Case {
        const char* name;
        const char* text;
        DrawCall first;
        DrawCall then;
    };
    const char* address = "上海市浦东新区张江高科技园区碧波路";
    const std::vector<Case> cases = {
        {"measured on one line, then wrapped in a column",
         address,
         {CRect(0, 0, 0, 0), DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX},
         {CRect(10, 10, 70, 110), DT_WORDBREAK | DT_NOPREFIX}},
        {"measured on one line, then shortened in its cell",
         address,
         {CRect(0, 0, 0, 0), DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX},
         {CRect(10, 10, 90, 40), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP}},
        {"measured, then drawn at the right of a wide cell",
         "北京市朝阳区",
         {CRect(0, 0, 0, 0), DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX},
         {CRect(10, 10, 230, 40), DT_SINGLELINE | DT_RIGHT | DT_VCENTER | DT_NOPREFIX}},
        {"drawn in a wide cell, then cut in a narrow one",
         address,
         {CRect(0, 0, 230, 30), DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX},
         {CRect(10, 10, 60, 40), DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX}},
        {"wrapped in a wide column, then in a narrow one",
         address,
         {CRect(0, 0, 200, 0), DT_CALCRECT | DT_WORDBREAK},
         {CRect(0, 0, 60, 0), DT_CALCRECT | DT_WORDBREAK}},
        {"measured keeping the prefix, then drawn taking it",
         "&Save",
         {CRect(0, 0, 0, 0), DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX},
         {CRect(10, 10, 100, 40), DT_SINGLELINE | DT_VCENTER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two fonts of one recipe: each keeps its own layouts, so the second starts clean.
        CFont used, unused;
        MakeDialogFont(used);
        MakeDialogFont(unused);
        (void)DrawOnFreshSurface(used, c.text, c.first);
        const Drawn after = DrawOnFreshSurface(used, c.text, c.then);
        const Drawn alone = DrawOnFreshSurface(unused, c.text, c.then);
        EXPECT_EQ(after.result, alone.result);
        EXPECT_EQ(after.rect, alone.rect);
        EXPECT_EQ(after.ink, alone.ink);
        // Two empty ink boxes are equal, so a drawing case must also prove that it drew something;
        // measuring cases rightly leave none.
        if ((c.then.format & DT_CALCRECT) == 0) {
            EXPECT_FALSE(alone.ink.isEmpty());
        }
    }
}
