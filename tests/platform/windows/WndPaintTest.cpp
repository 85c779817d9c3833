// The paint cycle over persistent surfaces, owner-drawn buttons, and a rendered demo dialog.

#include "platform/base/CodePage.h"
#include "platform/controls/Button.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "platform/windows/Dialog.h"
#include "tests/platform/gdi/GdiSurface.h"
#include "tests/platform/windows/WindowTestSupport.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

using platform::test::MessageRecorder;

namespace
{

constexpr COLORREF kPaintRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kButtonFace = RGB(0, 51, 153);
constexpr COLORREF kBand = RGB(59, 106, 153);

// Paints a red square at the top left in WM_PAINT and nothing else.
class CSquareWnd : public CWnd
{
  public:
    std::vector<UINT> order;

  protected:
    void OnPaint()
    {
        CPaintDC dc(this); // erases first, inside BeginPaint
        order.push_back(WM_PAINT);
        dc.FillSolidRect(0, 0, 10, 10, kPaintRed);
    }
    BOOL OnEraseBkgnd(CDC*)
    {
        order.push_back(WM_ERASEBKGND);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSquareWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// An owner-drawn button that remembers the states it was drawn in.
class CFlatButton : public CButton
{
  public:
    std::vector<UINT> states;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        states.push_back(dis->itemState);
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, kButtonFace);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        CString text;
        GetWindowText(text);
        dc->DrawText(text, &dis->rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

class CButtonHost : public CWnd
{
  public:
    int clicks = 0;

  protected:
    void OnSave() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CButtonHost, CWnd)
ON_BN_CLICKED(100, OnSave)
END_MESSAGE_MAP()

bool CreatePaintPopup(CWnd& wnd, int width = 120, int height = 80)
{
    return wnd.CreateEx(0, nullptr, "paint", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0) !=
           FALSE;
}

// The demo dialog: a caption band with a Chinese title, a label, an edit and an owner-drawn
// button, as the program's dialogs look.
class CDemoDlg : public CDialog
{
  public:
    CDemoDlg() : CDialog(9100) {}
    CFlatButton m_save;
    CFont m_titleFont;

  protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_save.SubclassDlgItem(100, this);
        m_titleFont.CreatePointFont(160, "微软雅黑");
        return TRUE;
    }
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect band;
        GetClientRect(&band);
        band.bottom = 32;
        dc.FillSolidRect(&band, kBand);
        CFont* old = dc.SelectObject(&m_titleFont);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(250, 250, 250));
        band.left += 4;
        dc.DrawText("运单录入", &band, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

// Colours its edits the way the program's dialogs colour a focused edit.
class CColouringHost : public CWnd
{
  public:
    CBrush m_brush;
    int asked = 0;

  protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        ++asked;
        if (nCtlColor != CTLCOLOR_EDIT)
            return CWnd::OnCtlColor(pDC, nullptr, nCtlColor);
        pDC->SetTextColor(RGB(255, 255, 255));
        pDC->SetBkColor(kButtonFace);
        return static_cast<HBRUSH>(m_brush);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouringHost, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class WndPaintTest : public WindowTest
{
};

} // namespace

TEST_F(WndPaintTest, InvalidationErasesThenPaintsOnceAndValidationCancels)
{
    CSquareWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd));
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.order, (std::vector<UINT>{WM_ERASEBKGND, WM_PAINT}));
    wnd.order.clear();
    wnd.UpdateWindow(); // nothing invalid: no paint
    EXPECT_TRUE(wnd.order.empty());
    wnd.InvalidateRect(CRect(0, 0, 5, 5), FALSE);
    wnd.InvalidateRect(CRect(20, 20, 30, 30), FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.order, (std::vector<UINT>{WM_PAINT})); // accumulated, no erase asked
    wnd.order.clear();
    wnd.Invalidate();
    wnd.ValidateRect(nullptr);
    wnd.UpdateWindow();
    EXPECT_TRUE(wnd.order.empty());
    wnd.DestroyWindow();
}

TEST_F(WndPaintTest, ClientDCDrawingSurvivesTheNextPaint)
{
    CSquareWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd));
    wnd.UpdateWindow();
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(50, 40, 20, 20, kBlue);
    }
    wnd.Invalidate();
    wnd.UpdateWindow();
    platform::test::Snapshot shot = platform::test::RenderWindow(wnd.m_hWnd);
    ASSERT_EQ(shot.width, 120);
    ASSERT_EQ(shot.height, 80);
    EXPECT_EQ(shot.Pixel(5, 5), kPaintRed);
    EXPECT_EQ(shot.Pixel(60, 50), kBlue);
    // Read back through a window DC, as the line chart does.
    CClientDC dc(&wnd);
    EXPECT_EQ(dc.GetPixel(60, 50), kBlue);
    wnd.DestroyWindow();
}

TEST_F(WndPaintTest, OwnerDrawnButtonShowsPressedWhileHeldAndClicksOnReleaseInside)
{
    CButtonHost host;
    ASSERT_TRUE(CreatePaintPopup(host, 200, 100));
    CFlatButton button;
    ASSERT_TRUE(
        button.Create("保存", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 10, 90, 40), &host, 100));
    button.UpdateWindow();
    ASSERT_FALSE(button.states.empty());
    EXPECT_EQ(button.states.back() & ODS_SELECTED, 0u);

    platform::test::MouseDown(button.m_hWnd, POINT{5, 5});
    button.UpdateWindow();
    EXPECT_NE(button.states.back() & ODS_SELECTED, 0u);
    EXPECT_EQ(GetCapture(), button.m_hWnd);
    platform::test::MouseUp(button.m_hWnd, POINT{5, 5});
    EXPECT_EQ(host.clicks, 1);
    button.UpdateWindow();
    EXPECT_EQ(button.states.back() & ODS_SELECTED, 0u);

    // Dragged off before release: no click.
    platform::test::MouseDown(button.m_hWnd, POINT{5, 5});
    platform::test::MouseMove(button.m_hWnd, POINT{150, 60});
    platform::test::MouseUp(button.m_hWnd, POINT{150, 60});
    EXPECT_EQ(host.clicks, 1);
    EXPECT_EQ(GetCapture(), nullptr);
    host.DestroyWindow();
}

TEST_F(WndPaintTest, DemoDialogRendersToPngWithItsParts)
{
    DialogTemplate t;
    t.id = 9100;
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 200;
    t.cy = 100;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {
        {"STATIC", "运单号", 0xFFFF, WS_VISIBLE | SS_LEFT, 0, 8, 30, 40, 10},
        {"EDIT", "YD20240001", 1001, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 50, 28, 100, 12},
        {"BUTTON", "保存", 100, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 50, 60, 60, 16},
    };
    RegisterDialogTemplate(t);
    CDemoDlg dlg;
    ASSERT_TRUE(dlg.Create(9100));
    platform::test::Snapshot shot = platform::test::RenderWindow(dlg.m_hWnd);
    CRect client;
    dlg.GetClientRect(&client);
    ASSERT_EQ(shot.width, client.Width());
    ASSERT_EQ(shot.height, client.Height());

    TempDir dir;
    ASSERT_TRUE(shot.SavePng(dir.File("demo.png").c_str()));

    // The title's glyphs stand out of the band.
    EXPECT_GT(shot.CountDifferent(RECT{4, 0, 120, 32}, kBand), 30);
    EXPECT_EQ(shot.Pixel(client.Width() - 3, 3), kBand);
    auto areaOf = [&](UINT id) {
        CRect r;
        dlg.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    };
    // The owner-drawn button is mostly its face colour, with its caption on it.
    CRect button = areaOf(100);
    int face = button.Width() * button.Height() - shot.CountDifferent(button, kButtonFace);
    EXPECT_GT(face, button.Width() * button.Height() / 2);
    EXPECT_GT(shot.CountDifferent(button, kButtonFace), 10);
    // The edit's text and the label's Chinese text are drawn.
    CRect edit = areaOf(1001);
    edit.DeflateRect(3, 3);
    EXPECT_GT(shot.CountDifferent(edit, RGB(255, 255, 255)), 30);
    CRect label = areaOf(0xFFFF);
    EXPECT_GT(shot.CountDifferent(label, GetSysColor(COLOR_BTNFACE)), 20);
    dlg.DestroyWindow();
}

TEST_F(WndPaintTest, EditTakesItsColoursFromTheParent)
{
    CColouringHost host;
    host.m_brush.CreateSolidBrush(kButtonFace);
    ASSERT_TRUE(CreatePaintPopup(host, 200, 60));
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "白字蓝底", WS_VISIBLE, CRect(10, 10, 190, 40), &host, 5));
    platform::test::Snapshot shot = platform::test::RenderWindow(host.m_hWnd);
    EXPECT_GT(host.asked, 0);
    RECT area{12, 12, 188, 38};
    int total = (area.right - area.left) * (area.bottom - area.top);
    int face = total - shot.CountDifferent(area, kButtonFace);
    EXPECT_GT(face, total / 2);                            // the brush's colour behind the text
    EXPECT_GT(shot.CountDifferent(area, kButtonFace), 20); // and the text on it
    host.DestroyWindow();
}

namespace
{

// Where a text's line and its ink lie, from the line's top.
struct TextCell {
    int line; // the font's line height
    int baseline;
    int inkTop;  // the first row of ink (antialiasing's too)
    int inkFoot; // below the last row of ink
};

// One DrawText call of the cut-mark table, its box as high as `height` says, and whether the text
// is expected to be marked cut (std::nullopt: measured, not drawn at all).
struct CutCase {
    const char* text;
    int width; // 0: the whole row
    int (*height)(const TextCell&);
    UINT format;
    std::optional<bool> cut;
};

const CutCase kCutCases[] = {
    {"HZ2612170001", 0, [](const TextCell& c) { return c.line; }, DT_CENTER | DT_SINGLELINE, false}, // fits
    {"LHZ2612170002", 80, [](const TextCell& c) { return c.line; }, DT_CENTER | DT_SINGLELINE,
     true}, // both ends cut
    {"LHZ2612170003", 80, [](const TextCell& c) { return c.line; }, DT_SINGLELINE | DT_END_ELLIPSIS,
     true}, // shortened
    {"LHZ2612170004", 80, [](const TextCell& c) { return c.line; }, DT_SINGLELINE | DT_NOCLIP,
     false}, // spills over
    // The foot a pixel under the baseline, through the ideographs' foot strokes, and a pixel
    // above the line's, through the blank under the glyphs.
    {"杭州总部", 0, [](const TextCell& c) { return c.baseline + 1; }, DT_SINGLELINE, true},
    {"湖州总部", 0, [](const TextCell& c) { return c.line - 1; }, DT_SINGLELINE, false},
    // The foot through the last pixel of the brackets' tails, and at the baseline.
    {"货运险(平安)", 0, [](const TextCell& c) { return c.inkFoot - 1; }, DT_SINGLELINE, false},
    {"货运险(人保)", 0, [](const TextCell& c) { return c.baseline; }, DT_SINGLELINE, true},
    // Put at the foot, the top 2 px into the ink.
    {"绍兴网点", 0, [](const TextCell& c) { return c.line - c.inkTop - 2; }, DT_SINGLELINE | DT_BOTTOM, true},
    // Centred in a box lower than its ink, and in one of room to spare.
    {"温州网点", 0, [](const TextCell& c) { return c.inkFoot - c.inkTop - 4; }, DT_SINGLELINE | DT_VCENTER,
     true},
    {"金华网点", 0, [](const TextCell& c) { return 2 * c.line; }, DT_SINGLELINE | DT_VCENTER, false},
    {"宁波网点", 0, [](const TextCell& c) { return c.inkFoot - 4; }, DT_SINGLELINE | DT_NOCLIP,
     false}, // spills below
    {"嘉定网点", 0, [](const TextCell& c) { return c.inkFoot - 4; }, DT_SINGLELINE | DT_CALCRECT,
     std::nullopt},
    // Wrapped to two lines: the second wholly below the foot, and both inside.
    {"上海市 浦东新区", 140, [](const TextCell& c) { return c.line; }, DT_WORDBREAK, true},
    {"义乌市 国际商贸城", 140, [](const TextCell& c) { return 2 * c.line; }, DT_WORDBREAK, false},
};

// Where a text's line, baseline and ink lie drawn unclipped on one line, from the line's top.
TextCell MeasureCell(CFont& font, const char* text)
{
    GdiSurface s(400, 100);
    s.dc.SelectObject(&font);
    s.dc.SetBkMode(TRANSPARENT);
    TEXTMETRIC tm{};
    s.dc.GetTextMetrics(&tm);
    CRect box(0, 0, 400, tm.tmHeight);
    s.dc.DrawText(text, &box, DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    const QRect ink = s.Ink();
    return TextCell{tm.tmHeight, tm.tmAscent, ink.top(), ink.bottom() + 1};
}

constexpr int kCutColumn = 320; // the table's two columns' width apart

// Draws the table in two columns, each case in a cell of three line heights.
void DrawCutCases(CDC& dc, CFont& font)
{
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    for (size_t i = 0; i < std::size(kCutCases); ++i) {
        const CutCase& c = kCutCases[i];
        const int left = static_cast<int>(i % 2) * kCutColumn;
        const int top = tm.tmHeight + static_cast<int>(i / 2) * 3 * tm.tmHeight;
        CRect box(left, top, left + (c.width > 0 ? c.width : kCutColumn - 20),
                  top + c.height(MeasureCell(font, c.text)));
        dc.DrawText(c.text, &box, c.format);
    }
    dc.SelectObject(old);
}

std::map<std::string, bool> ExpectedCuts()
{
    std::map<std::string, bool> expected;
    for (const CutCase& c : kCutCases)
        if (c.cut)
            expected[platform::GbkToUtf8String(c.text)] = *c.cut;
    return expected;
}

} // namespace

// A text is marked cut where the clip or an ellipsis takes part of its ink, at any side of its
// box, on the screen and on paper alike; a clip through the blank above or below the glyphs
// takes nothing.
TEST_F(WndPaintTest, DrawnAndPrintedTextsTellWhichTextsLostPartOfThemselves)
{
    CFont font;
    ASSERT_TRUE(font.CreateFont(-26, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY,
                                FF_SWISS | VARIABLE_PITCH, "微软雅黑"));
    // The blank cases have blank rows to cut through.
    const TextCell cell = MeasureCell(font, "湖州总部");
    const TextCell tails = MeasureCell(font, "货运险(平安)");
    ASSERT_GE(cell.inkFoot, cell.baseline + 3);
    ASSERT_LE(cell.inkFoot, cell.line - 1);
    ASSERT_GT(cell.inkTop, 2);
    ASSERT_GE(tails.inkFoot, cell.inkFoot + 2);

    CWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd, 2 * kCutColumn,
                                 static_cast<int>(std::size(kCutCases) / 2 + 1) * 3 * cell.line));
    platform::test::NoteDrawnTexts(true);
    {
        CClientDC dc(&wnd);
        // The wrapped cases take two lines in their column.
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        for (const char* wrapped : {"上海市 浦东新区", "义乌市 国际商贸城"}) {
            CRect lines(0, 0, 140, 0);
            EXPECT_EQ(dc.DrawText(wrapped, &lines, DT_WORDBREAK | DT_CALCRECT), 2 * tm.tmHeight) << wrapped;
        }
        dc.SelectObject(old);
        DrawCutCases(dc, font);
    }
    std::map<std::string, bool> shown;
    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(wnd.m_hWnd))
        shown[platform::GbkToUtf8String(t.text)] = t.cut;
    platform::test::NoteDrawnTexts(false);
    wnd.DestroyWindow();
    EXPECT_EQ(shown, ExpectedCuts()) << "on the screen";

    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {"Office Laser"};
        return true;
    });
    platform::test::RecordPrintJobs(true, 96);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(CreateDC(nullptr, "Office Laser", nullptr, nullptr)));
        DOCINFO doc;
        doc.lpszDocName = "cuts";
        ASSERT_GT(StartDoc(dc, &doc), 0);
        ASSERT_GT(StartPage(dc), 0);
        DrawCutCases(dc, font);
        ASSERT_GT(EndPage(dc), 0);
        ASSERT_GT(EndDoc(dc), 0);
        DeleteDC(dc.Detach());
    }
    const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    platform::test::SetPrinterSource(nullptr);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    std::map<std::string, bool> printed;
    for (const platform::test::PrintedText& t : jobs[0].pages[0].texts)
        printed[platform::GbkToUtf8String(t.text)] = t.cut;
    EXPECT_EQ(printed, ExpectedCuts()) << "on paper";
}

// A text stays noted while any part of its box is left unpainted; once opaque paints have gone
// over all of it, in one fill or in several, it is gone from sight. A text drawn over part of
// another leaves the other.
TEST_F(WndPaintTest, DrawnTextsForgetATextOnlyOnceItsWholeBoxIsPaintedOver)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd, 300, 120));
    platform::test::NoteDrawnTexts(true);
    {
        CClientDC dc(&wnd);
        CBrush paper(RGB(255, 255, 255));
        const struct {
            const char* text;
            CRect box;
        } drawn[] = {{"合计", CRect(0, 0, 100, 40)},
                     {"总计", CRect(0, 40, 100, 80)},
                     {"小计", CRect(0, 80, 100, 120)}};
        for (const auto& d : drawn) {
            CRect box = d.box;
            dc.DrawText(d.text, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        }
        // 合计: its top half in one fill, its bottom half in another.
        dc.FillRect(CRect(0, 0, 100, 20), &paper);
        dc.FillRect(CRect(0, 20, 100, 40), &paper);
        // 总计: only its top half.
        dc.FillRect(CRect(0, 40, 100, 60), &paper);
        // 小计: another text over its left half.
        CRect over(0, 80, 50, 120);
        dc.DrawText("清除", &over, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    std::vector<std::string> shown;
    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(wnd.m_hWnd))
        shown.push_back(t.text);
    platform::test::NoteDrawnTexts(false);
    EXPECT_EQ(shown, (std::vector<std::string>{"总计", "小计", "清除"}));
    wnd.DestroyWindow();
}

// The other ways a text is lost are told too: a text clipped to a box of no height is noted
// there and cut (not forgotten as though never drawn; drawn unclipped it shows), and ExtTextOut's
// clip marks what it takes.
TEST_F(WndPaintTest, DrawnTextsTellTextsLostInNoBoxAndToExtTextOutsClip)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd, 600, 200));
    platform::test::NoteDrawnTexts(true);
    {
        CClientDC dc(&wnd);
        dc.SetBkMode(TRANSPARENT);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        const int line = tm.tmHeight;
        const auto clipped = [&dc](int x, int y, const CRect& box, const char* text) {
            dc.ExtTextOut(x, y, ETO_CLIPPED, box, text, static_cast<UINT>(std::strlen(text)), nullptr);
        };
        CRect none(0, 10, 200, 10);
        dc.DrawText("财务帐套列表:", &none, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        CRect spilled(300, 10, 500, 10);
        dc.DrawText("备注:", &spilled, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
        const CRect narrow(0, 40, 30, 40 + line);
        clipped(0, 40, narrow, "运输类型");
        const CRect low(300, 40, 500, 40 + line / 2);
        clipped(300, 40, low, "批号(出)");
        const CRect room(0, 80, 200, 80 + line);
        clipped(0, 80, room, "出库单");
    }
    std::map<std::string, bool> cut;
    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(wnd.m_hWnd))
        cut[t.text] = t.cut;
    std::vector<std::string> lost;
    for (const platform::test::DrawnText& t : platform::test::LostTexts(wnd.m_hWnd))
        lost.push_back(t.cut ? t.text : t.text + " (whole?)");
    platform::test::NoteDrawnTexts(false);
    wnd.DestroyWindow();
    EXPECT_EQ(lost, std::vector<std::string>{"财务帐套列表:"});
    EXPECT_EQ(cut, (std::map<std::string, bool>{
                       {"备注:", false}, {"运输类型", true}, {"批号(出)", true}, {"出库单", false}}));
}

// A sheet drawn at full size on a memory bitmap and shown shrunk to fit (as a print preview
// shows its page) reads where it shows: each text's box is scaled with the copy, so that a text
// low on the sheet is on the window and not past its bottom.
TEST_F(WndPaintTest, DrawnTextsFollowACopyStretchedOrShrunkOntoTheWindow)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePaintPopup(wnd, 300, 200));
    platform::test::NoteDrawnTexts(true);
    std::map<std::string, CRect> shown;
    {
        CClientDC screen(&wnd);
        CDC sheet;
        sheet.CreateCompatibleDC(&screen);
        CBitmap paper;
        paper.CreateCompatibleBitmap(&screen, 900, 600);
        CBitmap* old = sheet.SelectObject(&paper);
        sheet.FillSolidRect(0, 0, 900, 600, RGB(255, 255, 255));
        CRect title(0, 0, 900, 60);
        sheet.DrawText("分流费清单", &title, DT_CENTER | DT_SINGLELINE);
        CRect foot(30, 540, 330, 570);
        sheet.DrawText("客户签章:", &foot, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
        // A third of its size, 10 pixels in from the window's corner.
        ::StretchBlt(screen.GetSafeHdc(), 10, 10, 300, 200, sheet.GetSafeHdc(), 0, 0, 900, 600, SRCCOPY);
        sheet.SelectObject(old);
    }
    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(wnd.m_hWnd))
        shown[t.text] = CRect(t.box);
    platform::test::NoteDrawnTexts(false);
    ASSERT_EQ(shown.count("客户签章:"), 1u);
    ASSERT_EQ(shown.count("分流费清单"), 1u);
    EXPECT_EQ(shown["客户签章:"], CRect(20, 190, 120, 200)) << "cut to the window's bottom";
    EXPECT_EQ(shown["分流费清单"], CRect(10, 10, 300, 30));
    wnd.DestroyWindow();
}

namespace
{

struct SizeStep {
    int width;
    int height;
};

// What a window shows after a run of size changes: its red square, and the blue box drawn
// through a window DC at the start wherever no smaller size ever hid it.
struct ResizeCase {
    const char* name;
    std::vector<SizeStep> sizes;
    CRect blueLeft; // the part of the blue box still shown at the end, empty when none
};

platform::test::Snapshot ShotAfterPaint(CSquareWnd& wnd)
{
    wnd.UpdateWindow();
    return platform::test::RenderWindow(wnd.m_hWnd);
}

} // namespace

TEST_F(WndPaintTest, AResizedWindowShowsWhatAFreshOneOfItsSizeShows)
{
    const CRect blue(100, 60, 120, 80);
    const std::vector<ResizeCase> cases = {
        {"shrunk then grown back", {{60, 40}, {120, 80}}, CRect()},
        {"shrunk then grown past the first size", {{60, 40}, {160, 100}}, CRect()},
        {"grown", {{160, 100}}, blue},
        {"narrowed a little then widened", {{110, 80}, {120, 80}}, CRect(100, 60, 110, 80)},
        {"lowered then raised", {{120, 70}, {130, 90}}, CRect(100, 60, 120, 70)},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSquareWnd resized;
        ASSERT_TRUE(CreatePaintPopup(resized));
        resized.UpdateWindow();
        {
            CClientDC dc(&resized);
            dc.FillSolidRect(&blue, kBlue);
        }
        for (const SizeStep& s : c.sizes) {
            resized.SetWindowPos(nullptr, 0, 0, s.width, s.height,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            resized.UpdateWindow();
        }
        const platform::test::Snapshot got = ShotAfterPaint(resized);
        resized.DestroyWindow();

        // Made after the other went: it takes the memory the other left, as a reopened dialog does.
        CSquareWnd fresh;
        ASSERT_TRUE(CreatePaintPopup(fresh, c.sizes.back().width, c.sizes.back().height));
        fresh.UpdateWindow();
        if (!c.blueLeft.IsRectEmpty()) {
            CClientDC dc(&fresh);
            dc.FillSolidRect(&c.blueLeft, kBlue);
        }
        const platform::test::Snapshot want = ShotAfterPaint(fresh);
        fresh.DestroyWindow();

        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        int differing = 0;
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x)
                if (got.Pixel(x, y) != want.Pixel(x, y) && differing++ == 0)
                    ADD_FAILURE() << "first differing pixel at " << x << "," << y;
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(got.Pixel(5, 5), kPaintRed);
    }
}
