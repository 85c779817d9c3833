// 200 waybill labels (80 x 60 mm, one page each, on paper of the layout's size: texts, an
// amount in capitals, a Code 128 and a QR symbol)
// printed through the form printer to a PDF, beside the same marks painted with QPainter
// straight onto a QPdfWriter at the same resolution. Run with QT_QPA_PLATFORM=offscreen; the
// ratio of the two times is the cost of the page engine. Literals here are UTF-8.

#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <qrencode.h>

#include <string>

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/Code128.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/testing/TestSeams.h"
#include "src/numbers/Decimal.h"

namespace
{

// Times two ways of making the same kLabels pages of PDF. PrintFormLabels builds a layout tree and
// a data tree of CControlItem nodes, and one PrintForm call per iteration turns them into the
// whole run of labels. DirectLabels draws the marks itself, with hand-placed rectangles, in a loop
// over the pages. The layout counts in tenths of a millimetre and the direct side in millimetres
// times px, so a mark moved or added on one side needs the same change on the other, or the ratio
// compares different work.
constexpr int kLabels = 200;
constexpr int kDpi = 300;
constexpr UINT kDialogTemplate = 7001;

// Captions pass through here on their way to displayname; the field values in PrintFormLabels go
// to SetValue as UTF-8, without this step.
CString Gbk(const char* utf8)
{
    return CString(platform::Utf8ToGbkString(utf8).c_str());
}

class CLabelDlg : public CMyDialog
{
  public:
    CLabelDlg() : CMyDialog(kDialogTemplate, nullptr) {}
};

CControlItem* Add(CControlItem& parent, const char* name, const char* kind, const CRect& caption,
                  const CRect& value, const char* caption8 = "")
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->name_rc = caption;
    item->value_rc = value;
    item->displayname = Gbk(caption8);
    parent.AddChild(item);
    return item;
}

void PrintFormLabels(benchmark::State& state)
{
    platform::test::EnsureApplication();
    SetDecimalScale(8);
    SetDefaultPrinter(kPdfPrinterName);
    CControlItem layout;
    // The page in tenths of a millimetre: 800 x 600 is 80 x 60 mm. A value rectangle from 180 to
    // 780 therefore runs from 18 to 78 mm, the span DirectLabels gives its texts with 18 * px and
    // 60 * px.
    layout.value_rc = CRect(0, 0, 800, 600);
    Add(layout, "consignee", "edit", CRect(20, 20, 180, 100), CRect(180, 20, 780, 100), "收货人");
    Add(layout, "address", "edit", CRect(20, 100, 180, 180), CRect(180, 100, 780, 180), "地址");
    Add(layout, "sum", "capital_unit", CRect(20, 180, 180, 260), CRect(180, 180, 780, 260), "大写");
    Add(layout, "number", "code_128", CRect(), CRect(20, 280, 520, 420));
    Add(layout, "tracking", "qr_code", CRect(), CRect(560, 300, 780, 520));
    CControlItem data;
    auto value = [&](const char* name, const char* utf8) {
        auto* item = new CControlItem;
        item->name = name;
        item->SetValue(utf8);
        data.AddChild(item);
    };
    value("consignee", "张三");
    value("address", "上海市浦东新区张江路 88 号");
    // No layout item bears this name. 12345.00 is the amount that DirectLabels spells out in its
    // ten capitals.
    value("total_fee", "12345.00");
    value("number", "SO2026121700042");
    value("tracking", "https://track.example.com/qn.html?gn=GN2026121700042");
    CLabelDlg dialog;
    for (auto _ : state) {
        // The PDF printer asks where its file goes; the answer is given outside the timed region.
        state.PauseTiming();
        platform::test::PushFileAnswer({"/tmp/bench_print_form.pdf"});
        state.ResumeTiming();
        // One call covers all kLabels labels, so an iteration here weighs the same as the full
        // page loop in DirectLabels.
        const int printed = dialog.PrintForm("wms_pallet_label", "0", &layout, kLabels, 1, 0, 0, 0, 0, &data,
                                             nullptr, CString());
        benchmark::DoNotOptimize(printed);
    }
    // The library multiplies this by the iterations before it divides by the time: 3 iterations
    // count as 600 labels.
    state.counters["labels/s"] = benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate);
}

void DirectLabels(benchmark::State& state)
{
    platform::test::EnsureApplication();
    const double px = kDpi / 25.4; // pixels a millimetre
    for (auto _ : state) {
        QPdfWriter writer(QStringLiteral("/tmp/bench_print_direct.pdf"));
        writer.setResolution(kDpi);
        writer.setPageSize(QPageSize(QSizeF(80, 60), QPageSize::Millimeter));
        // With no margins the painter's origin is the corner of the page, which the millimetre
        // positions below count from.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The painter opens the first page as it starts, so the size, resolution and margins must
        // be set before it.
        QPainter painter(&writer);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        // 12 points at 300 dots an inch: 12 * 300 / 72 = 50 pixels.
        font.setPixelSize(static_cast<int>(12 * kDpi / 72));
        painter.setFont(font);
        CCode128 code;
        CString widths;
        code.EncodeA("SO2026121700042", &widths);
        const std::string url = "https://track.example.com/qn.html?gn=GN2026121700042";
        for (int label = 0; label < kLabels; ++label) {
            // The first page is already open, so 200 labels take 199 new pages; a call for label 0
            // would leave a blank page in front.
            if (label > 0)
                writer.newPage();
            painter.drawText(QRectF(2 * px, 2 * px, 16 * px, 8 * px), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("收货人"));
            painter.drawText(QRectF(18 * px, 2 * px, 60 * px, 8 * px), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("张三"));
            painter.drawText(QRectF(18 * px, 10 * px, 60 * px, 8 * px), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("上海市浦东新区张江路 88 号"));
            const QString capitals = QStringLiteral("壹万贰仟叁佰肆拾伍元");
            // Each capital is centred in a 6 mm box of its own; the tenth starts at 18 + 9 * 6 =
            // 72 mm and ends at 78 mm.
            for (int i = 0; i < capitals.size(); ++i)
                painter.drawText(QRectF((18 + i * 6) * px, 18 * px, 6 * px, 8 * px), Qt::AlignCenter,
                                 capitals.mid(i, 1));
            double x = 2 * px;
            // The symbol fills 50 mm. Fifteen characters at one symbol each, with start and check,
            // make 17 * 11 modules, and the stop adds 13: 200 in all, so this divisor holds for a
            // 15-character number only.
            const double module = 50 * px / 200;
            for (int i = 0; i < widths.GetLength(); ++i) {
                const int n = widths[i] - '0';
                // The digits are widths that alternate between bar and gap, beginning with a bar:
                // "211" is a bar of 2 modules, a gap of 1 and a bar of 1. Gaps are not painted but
                // still move x on.
                if (i % 2 == 0)
                    painter.fillRect(QRectF(x, 29 * px, n * module, 12 * px), Qt::black);
                x += n * module;
            }
            // Version 0 lets the library take the smallest symbol that fits: these 52 bytes at
            // level L need version 3, which is 29 modules wide. The result belongs to the caller
            // until QRcode_free.
            QRcode* qr =
                QRcode_encodeData(static_cast<int>(url.size()),
                                  reinterpret_cast<const unsigned char*>(url.data()), 0, QR_ECLEVEL_L);
            const double m = 22 * px / qr->width;
            painter.fillRect(QRectF(56 * px, 30 * px, qr->width * m, qr->width * m), Qt::white);
            // Dark modules next to each other in a row go out as one run, as the form printer
            // draws them: a square per module would make the PDF several times longer.
            for (int r = 0; r < qr->width; ++r) {
                for (int c = 0; c < qr->width;) {
                    // Bit 0 of a module's byte is its colour, 1 for dark; the other bits say what
                    // the module is for and must be masked off.
                    if ((qr->data[r * qr->width + c] & 1) == 0) {
                        ++c;
                        continue;
                    }
                    int end = c;
                    while (end < qr->width && (qr->data[r * qr->width + end] & 1) != 0)
                        ++end;
                    painter.fillRect(QRectF((56 * px) + c * m, (30 * px) + r * m, (end - c) * m, m),
                                     Qt::black);
                    c = end;
                }
            }
            QRcode_free(qr);
        }
        // Ending the painter finishes the document, so that cost falls inside the timed iteration.
        painter.end();
    }
    state.counters["labels/s"] = benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(PrintFormLabels)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DirectLabels)->Unit(benchmark::kMillisecond)->Iterations(3);
