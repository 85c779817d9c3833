// A 1920 x 1080 surface painted with 2,000 text cells (background, grid lines, clipped text),
// once through CDC and once with plain QPainter, so the layer's overhead can be read off directly.

#include <benchmark/benchmark.h>

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/gdi/SurfaceDC.h"

namespace
{

// Times two routes to the same picture: a grid of filled, ruled and labelled cells drawn into an
// in-memory image. Both benchmarks take their strings from one shared table and repeat the full
// screen in each iteration, with image, font and texts prepared before the timed loop. Colours,
// line positions and text insets are kept equal on both sides, so a change to one painting loop
// needs the same change in the other.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 40;
constexpr int kRows = 50;
constexpr int kCellWidth = kWidth / kColumns;
// Integer division drops the remainder: 1080 / 50 gives 21, so the rows cover 1,050 pixels and the
// lowest 30 keep the initial white fill.
constexpr int kCellHeight = kHeight / kRows;

// Cell texts as the program holds them (code page 936), and the same texts for plain Qt.
struct Texts {
    // Both vectors share one index, row * kColumns + col.
    std::vector<std::string> gbk;
    std::vector<QString> qt;
    Texts()
    {
        const char* words[] = {"上海", "北京市", "运单", "已核"};
        for (int i = 0; i < kColumns * kRows; ++i) {
            // Every third cell takes a word, the others a five-digit number: i = 3 gives words[3],
            // i = 4 gives "10028".
            std::string t = (i % 3 == 0) ? words[i % 4] : std::to_string(10000 + i * 7);
            gbk.push_back(t);
            std::u16string wide = platform::GbkToUtf16String(t);
            qt.push_back(QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())));
        }
    }
};

const Texts& CellTexts()
{
    // Built on the first call, which both benchmarks make before their loops, so the conversion is
    // never timed.
    static const Texts texts;
    return texts;
}

COLORREF Zebra(int row)
{
    return row % 2 ? RGB(245, 248, 252) : RGB(255, 255, 255);
}

void PaintWithCDC(benchmark::State& state)
{
    platform::EnsureApplication();
    const Texts& texts = CellTexts();
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    surface.fill(0xFFFFFFFFu);
    CDC dc;
    // One DC serves all iterations and paints into surface, which therefore has to outlive it.
    dc.Attach(platform::CreateSurfaceDC(&surface, POINT{0, 0}, nullptr));
    CFont font;
    // A negative height asks for a character height of 12 pixels, matching setPixelSize(12) on the
    // Qt side.
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS,
                    DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH, "\xce\xa2\xc8\xed\xd1\xc5\xba\xda");
    for (auto _ : state) {
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(30, 30, 30));
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                CRect cell(col * kCellWidth, row * kCellHeight, (col + 1) * kCellWidth,
                           (row + 1) * kCellHeight);
                dc.FillSolidRect(&cell, Zebra(row));
                // The grid makes its pen per cell and deletes it at once.
                CPen pen(PS_SOLID, 1, RGB(210, 210, 210));
                CPen* oldPen = dc.SelectObject(&pen);
                // LineTo leaves out its end point, so the lines run to bottom and right: the first
                // cell's vertical line is x = 47, y = 0 to 20.
                dc.MoveTo(cell.right - 1, cell.top);
                dc.LineTo(cell.right - 1, cell.bottom);
                dc.MoveTo(cell.left, cell.bottom - 1);
                dc.LineTo(cell.right, cell.bottom - 1);
                // The pen must be deselected before it is destroyed at the end of this block.
                dc.SelectObject(oldPen);
                CRect text(cell.left + 2, cell.top, cell.right - 2, cell.bottom);
                const std::string& t = texts.gbk[static_cast<size_t>(row * kColumns + col)];
                // The length counts GBK bytes, not characters.
                dc.DrawText(t.c_str(), static_cast<int>(t.size()), &text,
                            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
            }
        }
        dc.SelectObject(oldFont);
        platform::EndSurfacePainting(&surface);
        benchmark::DoNotOptimize(surface.constBits());
    }
    platform::DeleteSurfaceDC(dc.Detach());
    state.counters["cells"] = kColumns * kRows;
}

void PaintWithQPainter(benchmark::State& state)
{
    platform::EnsureApplication();
    const Texts& texts = CellTexts();
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    surface.fill(0xFFFFFFFFu);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    for (auto _ : state) {
        // The painter is opened and ended within each iteration, so its setup is part of the
        // measured time.
        QPainter p(&surface);
        p.setFont(font);
        for (int row = 0; row < kRows; ++row) {
            QColor zebra = row % 2 ? QColor(245, 248, 252) : QColor(255, 255, 255);
            for (int col = 0; col < kColumns; ++col) {
                QRect cell(col * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
                p.fillRect(cell, zebra);
                p.setPen(QPen(QColor(210, 210, 210), 1));
                // QRect's right() and bottom() are already the last pixel inside, and drawLine
                // includes both ends, hence no - 1 here.
                p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
                p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
                // drawText uses the pen's colour, so the grid pen has to be replaced for each
                // cell.
                p.setPen(QColor(30, 30, 30));
                p.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           texts.qt[static_cast<size_t>(row * kColumns + col)]);
            }
        }
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["cells"] = kColumns * kRows;
}

} // namespace

BENCHMARK(PaintWithQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWithCDC)->Unit(benchmark::kMillisecond);
