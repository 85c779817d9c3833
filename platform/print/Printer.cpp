/*
 * Runs GDI-style printing on Qt: a printer name and a DEVMODE become a DC with a page measured in
 * pixels, whose drawing ends up in a PDF, in PNG files, on a system printer or in an image kept
 * for copying. CreateDC fixes target, resolution and size; then come StartDoc, StartPage and
 * EndPage for each page, and EndDoc or AbortDoc, with inDoc and inPage refusing calls out of
 * order. A PDF is drawn on directly, the other targets through one page image at a time. The
 * default printer, resolutions and recorded jobs sit in one process-wide registry behind a mutex.
 */
#include "platform/print/Printer.h"

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"
#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/print/Spooler.h"
#include "platform/system/Files.h"
#include "platform/system/Sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

// CreateDC compares these two names before it asks the system, so they win over a system printer
// of the same name.
const char* const kPdfPrinterName = "Tavo PDF";
const char* const kImagePrinterName = "Tavo PNG";

namespace
{

using platform::test::PrintedJob;
using platform::test::PrintedPage;

// A page larger than this many pixels is refused rather than allocated.
constexpr qint64 kMaxPagePixels = 48LL * 1000 * 1000;
constexpr int kDefaultDpi = 300;

// Sizes are stored for DMORIENT_PORTRAIT; GetPaperSize swaps the two sides for landscape.
struct PaperDim {
    int code;
    int width; // tenths of a millimetre, portrait
    int height;
};

// Codes 12 and 13 are the JIS B sizes, as the printer drivers use them.
constexpr PaperDim kPapers[] = {
    {1, 2159, 2794},  {3, 2794, 4318},  {4, 4318, 2794},  {5, 2159, 3556},
    {6, 1397, 2159},  {7, 1842, 2667},  {8, 2970, 4200},  {9, 2100, 2970},
    {11, 1480, 2100}, {12, 2570, 3640}, {13, 1820, 2570}, {14, 2159, 3302},
    {15, 2150, 2750}, {16, 2540, 3556}, {19, 984, 2254},  {20, 1048, 2413},
};

// CreateDC picks one of the first four from the printer's name; Memory is set afterwards by
// CreatePageImageDC. RecordOnly and Memory send the finished page nowhere.
enum class Target { System, Pdf, Image, RecordOnly, Memory };

// State shared by the whole process; its functions below hold lock for each access. CreateDC
// copies the values it needs, so a later change does not reach a DC that already exists.
struct PrinterRegistry {
    std::mutex lock;
    bool defaultRead = false;
    std::string defaultPrinter;
    int imageDpi = kDefaultDpi;
    bool recording = false;
    int recordDpi = kDefaultDpi;
    std::vector<PrintedJob> jobs;
};

// Allocated once and not deleted, so it can still be used while other static objects are being
// destroyed at exit.
PrinterRegistry& Registry()
{
    static auto* registry = new PrinterRegistry;
    return *registry;
}

using platform::qt::FromGbk;
using platform::qt::ToGbk;

bool InPrinterList(const std::string& name)
{
    DWORD needed = 0;
    DWORD count = 0;
    // The first call passes no buffer and just asks for the size in bytes; its result is ignored
    // because a failure is the normal answer here. A size of 0 means the list is empty.
    EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0)
        return false;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrinters(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count))
        return false;
    // The records lie at the start of the buffer and their name pointers are read while it is
    // still alive.
    const auto* records = reinterpret_cast<const PRINTER_INFO_2*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        if (records[i].pPrinterName != nullptr && name == records[i].pPrinterName)
            return true;
    }
    return false;
}

bool IsSystemPrinter(const std::string& name)
{
    return !QPrinterInfo::printerInfo(FromGbk(name)).isNull();
}

// The two built-in names are tested first, so they are accepted without asking the spooler list or
// Qt.
bool KnownPrinter(const std::string& name)
{
    return name == kPdfPrinterName || name == kImagePrinterName || InPrinterList(name) ||
           IsSystemPrinter(name);
}

} // namespace

namespace platform::gdi
{

// The document a printer DC is printing: the target, the settings, the page image the DC
// draws into and, when recording, the job's record.
struct PrintJob {
    // A DC may go away in the middle of a document, so the document is dropped here as AbortDoc
    // would drop it, though without a record. The texts noted for the page image are released
    // while its address is still valid.
    ~PrintJob()
    {
        Abandon();
        if (page)
            MoveDrawnTexts(page.get(), nullptr);
    }

    std::string printer;
    DEVMODE devMode;
    Target target = Target::System;
    bool recording = false;
    int dpi = kDefaultDpi;
    int pageWidth = 0; // pixels
    int pageHeight = 0;
    int paperWidth = 0; // tenths of a millimetre
    int paperHeight = 0;

    // Set at the very end of StartDoc, so a failed start leaves the DC ready for another try.
    // Abandon also reads it to tell an unfinished document from a completed one.
    bool inDoc = false;
    bool inPage = false;
    int pageCount = 0;
    std::string output; // GBK
    std::string nativeOutput;
    std::unique_ptr<QImage> page;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> qprinter;
    std::unique_ptr<QPainter> painter;
    // Filled in by StartDoc whether or not the job is recorded; OpenPdf takes the title from it.
    PrintedJob record;
    // Points into record.pages, whose growth can move the elements. It is therefore set again by
    // each recorded StartPage and cleared when the page ends or the document is aborted.
    PrintedPage* recordPage = nullptr;

    // The painter ends before the device it draws on is aborted or destroyed. The PDF is deleted
    // just while inDoc is set, so a file that EndDoc has finished stays; PNG pages already saved
    // stay as well. Calling it again does nothing more, since everything is reset at the end.
    void Abandon()
    {
        if (painter && painter->isActive())
            painter->end();
        if (qprinter && inDoc)
            qprinter->abort();
        if (inDoc && target == Target::Pdf && !nativeOutput.empty())
            QFile::remove(QString::fromStdString(nativeOutput));
        painter.reset();
        pdf.reset();
        qprinter.reset();
        inDoc = false;
        inPage = false;
    }
};

// The three Record functions need a printer DC, as dc.print is used unchecked. They do nothing
// between pages or when the job is not recorded, because recordPage is null then.
void RecordText(DCObj& dc, const RECT& box, std::string_view gbk, bool cut)
{
    if (dc.print->recordPage != nullptr)
        dc.print->recordPage->texts.push_back({box, std::string(gbk), cut});
}

void RecordLine(DCObj& dc, POINT from, POINT to)
{
    // The pen's width and colour are copied now, so selecting another pen later does not alter the
    // recorded line.
    if (dc.print->recordPage != nullptr)
        dc.print->recordPage->lines.push_back({from, to, dc.st.pen->width, dc.st.pen->color});
}

void RecordFill(DCObj& dc, const RECT& rect, COLORREF color)
{
    if (dc.print->recordPage != nullptr)
        dc.print->recordPage->fills.push_back({rect, color});
}

// Answers from the sizes CreateDC worked out, so it works before StartDoc. The printable area
// equals the physical page and the offsets are 0, as no margins are kept. Sizes in millimetres
// drop the fraction: a width of 2159 tenths gives 215. For any other index value is left alone and
// false tells the caller to answer itself.
bool PrinterCaps(const DCObj& dc, int index, int* value)
{
    const PrintJob& job = *dc.print;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        *value = job.dpi;
        return true;
    case HORZRES:
    case PHYSICALWIDTH:
        *value = job.pageWidth;
        return true;
    case VERTRES:
    case PHYSICALHEIGHT:
        *value = job.pageHeight;
        return true;
    case HORZSIZE:
        *value = job.paperWidth / 10;
        return true;
    case VERTSIZE:
        *value = job.paperHeight / 10;
        return true;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        *value = 0;
        return true;
    default:
        return false;
    }
}

} // namespace platform::gdi

using platform::gdi::DCObj;
using platform::gdi::PrintJob;

namespace
{

// The common entry check: a null, unknown or non-printer handle gives null. The shared pointer
// keeps the DC alive for the rest of the call.
std::shared_ptr<DCObj> PrinterDC(HDC hdc)
{
    std::shared_ptr<DCObj> dc = platform::gdi::DCOf(hdc);
    return dc && dc->print ? dc : nullptr;
}

// The file of an image page: the output name without a ".png" or ".pdf" ending, "-n.png".
QString ImagePagePath(const std::string& nativeOutput, int page)
{
    // Page 2 of "out.PDF" becomes "out-2.png"; a name with another ending keeps it, so "out.x"
    // gives "out.x-2.png".
    QString base = QString::fromStdString(nativeOutput);
    if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
        base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("-%1.png").arg(page);
}

// "a/b" with ".pdf" gives "temp/a_b.pdf" under the program's folder. Two documents with the same
// name get the same path.
std::string DefaultOutput(const std::string& document, const char* extension)
{
    std::string name = document.empty() ? std::string("document") : document;
    // The document name is the program's, but keep it a plain file name all the same.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return platform::ProgramFolder() + "temp/" + name + extension;
}

bool OpenPdf(PrintJob& job)
{
    // The writer does not create folders, so the path to the file is made first.
    QDir().mkpath(QFileInfo(QString::fromStdString(job.nativeOutput)).absolutePath());
    job.pdf = std::make_unique<QPdfWriter>(QString::fromStdString(job.nativeOutput));
    job.pdf->setResolution(job.dpi);
    // The same paper and resolution as in CreateDC, with no margins, so that the writer's page
    // matches the pageWidth and pageHeight told to the program.
    job.pdf->setPageSize(
        QPageSize(QSizeF(job.paperWidth / 10.0, job.paperHeight / 10.0), QPageSize::Millimeter));
    job.pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    job.pdf->setTitle(FromGbk(job.record.document));
    return true;
}

// Hands a finished page image to the target.
bool EmitPage(PrintJob& job)
{
    switch (job.target) {
    case Target::RecordOnly:
    case Target::Memory:
    case Target::Pdf: // drawn on directly, page by page
        return true;
    case Target::Image:
        // pageCount was raised by StartPage, so the first file ends in "-1.png".
        return job.page->save(ImagePagePath(job.nativeOutput, job.pageCount), "PNG");
    case Target::System:
        // Opening the painter starts the printer's first page by itself; newPage is needed from
        // the second page on. The painter stays open across pages, until EndDoc or Abandon ends
        // it.
        if (!job.painter) {
            job.painter = std::make_unique<QPainter>();
            if (!job.painter->begin(job.qprinter.get()))
                return false;
        } else if (!job.qprinter->newPage()) {
            return false;
        }
        // Scaled to the whole viewport, so the page still fills the paper if the driver settled on
        // another resolution than job.dpi.
        job.painter->drawImage(job.painter->viewport(), *job.page);
        return true;
    }
    return false;
}

} // namespace

// Sizes are in tenths of a millimetre. The outputs are written on success alone; an unknown paper
// code without usable custom sizes gives FALSE.
BOOL GetPaperSize(const DEVMODE* devMode, int* width, int* height)
{
    if (devMode == nullptr || width == nullptr || height == nullptr)
        return FALSE;
    int w = 0;
    int h = 0;
    const bool userSize = (devMode->dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH)) ||
                          devMode->dmPaperSize == DMPAPER_USER || devMode->dmPaperSize == 0;
    // Custom sizes count when both are positive. With one of them missing the paper code is looked
    // up instead.
    if (userSize && devMode->dmPaperWidth > 0 && devMode->dmPaperLength > 0) {
        w = devMode->dmPaperWidth;
        h = devMode->dmPaperLength;
    } else {
        for (const PaperDim& paper : kPapers) {
            if (paper.code == devMode->dmPaperSize) {
                w = paper.width;
                h = paper.height;
            }
        }
    }
    if (w <= 0 || h <= 0)
        return FALSE;
    // A4, code 9, is 2100 by 2970 and comes out as 2970 by 2100 in landscape.
    if (devMode->dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(w, h);
    *width = w;
    *height = h;
    return TRUE;
}

BOOL GetPrinterDefaults(LPCTSTR name, DEVMODE* devMode)
{
    if (name == nullptr || devMode == nullptr || !KnownPrinter(name))
        return FALSE;
    *devMode = DEVMODE();
    std::strncpy(devMode->dmDeviceName, name, sizeof(devMode->dmDeviceName) - 1);
    // The width and length bits are left out, so that GetPaperSize goes by the paper code.
    devMode->dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    return TRUE;
}

HDC CreateDC(LPCTSTR /*driver*/, LPCTSTR device, LPCTSTR /*output*/, const DEVMODE* devMode)
{
    if (device == nullptr)
        return nullptr;
    const std::string name(device);
    PrinterRegistry& registry = Registry();
    bool recording = false;
    int recordDpi = kDefaultDpi;
    int imageDpi = kDefaultDpi;
    {
        // The settings are copied and the lock let go before the printer lookups below, which can
        // be slow.
        std::lock_guard<std::mutex> hold(registry.lock);
        recording = registry.recording;
        recordDpi = registry.recordDpi;
        imageDpi = registry.imageDpi;
    }
    auto job = std::make_shared<PrintJob>();
    job->printer = name;
    job->recording = recording;
    // The order decides. A printer known from the spooler list alone is accepted just while
    // recording is on; otherwise an unknown name gives null.
    if (name == kPdfPrinterName)
        job->target = Target::Pdf;
    else if (name == kImagePrinterName)
        job->target = Target::Image;
    else if (IsSystemPrinter(name))
        job->target = Target::System;
    else if (recording && InPrinterList(name))
        job->target = Target::RecordOnly;
    else
        return nullptr;
    if (devMode != nullptr)
        job->devMode = *devMode;
    else
        GetPrinterDefaults(device, &job->devMode);
    // The image printer keeps its own resolution even while recording. A positive dmPrintQuality
    // is a dpi value and overrides both; the negative ones are quality grades and change nothing.
    job->dpi = job->target == Target::Image ? imageDpi : recording ? recordDpi : kDefaultDpi;
    if (job->devMode.dmPrintQuality > 0)
        job->dpi = std::clamp<int>(job->devMode.dmPrintQuality, 72, 1200);
    if (!GetPaperSize(&job->devMode, &job->paperWidth, &job->paperHeight))
        return nullptr;
    // Rounded, so that the page image covers the paper and a PDF viewer maps it pixel for pixel.
    job->pageWidth =
        std::max(1, static_cast<int>((job->paperWidth * static_cast<qint64>(job->dpi) + 127) / 254));
    // There are 254 tenths of a millimetre to the inch, and 127 is half of that, for rounding. A4
    // at 300 dpi: (2100 * 300 + 127) / 254 = 2480 and (2970 * 300 + 127) / 254 = 3508. The 64-bit
    // product cannot overflow on long paper at high resolution.
    job->pageHeight =
        std::max(1, static_cast<int>((job->paperHeight * static_cast<qint64>(job->dpi) + 127) / 254));
    std::shared_ptr<DCObj> dc = platform::gdi::NewDC();
    dc->print = std::move(job);
    return static_cast<HDC>(platform::gdi::Register(std::move(dc)));
}

// Borrows the named printer's resolution and paper from CreateDC, then redirects the job to memory
// before StartDoc can open any file or printer. StartDoc and StartPage are still needed; the
// finished page can be copied from the DC after EndPage and also after EndDoc, until the next
// StartPage or an abort.
HDC CreatePageImageDC(LPCTSTR device, const DEVMODE* devMode)
{
    HDC hdc = CreateDC(nullptr, device, nullptr, devMode);
    if (std::shared_ptr<DCObj> dc = PrinterDC(hdc)) {
        dc->print->target = Target::Memory;
        dc->print->recording = false;
    }
    return hdc;
}

int StartDoc(HDC hdc, const DOCINFO* docInfo)
{
    std::shared_ptr<DCObj> dc = PrinterDC(hdc);
    if (!dc || dc->print->inDoc)
        return SP_ERROR;
    PrintJob& job = *dc->print;
    // A DC can print several documents in turn, so the record starts afresh with each one.
    job.record = PrintedJob();
    job.record.printer = job.printer;
    job.record.document = docInfo != nullptr && docInfo->lpszDocName != nullptr ? docInfo->lpszDocName : "";
    job.record.devMode = job.devMode;
    job.record.dpi = job.dpi;
    job.record.width = job.pageWidth;
    job.record.height = job.pageHeight;
    job.output = docInfo != nullptr && docInfo->lpszOutput != nullptr ? docInfo->lpszOutput : "";
    if (job.output.empty() && job.target == Target::Pdf)
        job.output = DefaultOutput(job.record.document, ".pdf");
    if (job.output.empty() && job.target == Target::Image)
        job.output = DefaultOutput(job.record.document, ".png");
    job.record.output = job.output;
    // Qt is given the native path, while the record keeps the name in the program's own form.
    job.nativeOutput = job.output.empty() ? std::string() : platform::NativePath(job.output.c_str());
    job.pageCount = 0;
    if (job.target == Target::Pdf && !OpenPdf(job))
        return SP_ERROR;
    if (job.target == Target::Image)
        QDir().mkpath(QFileInfo(QString::fromStdString(job.nativeOutput)).absolutePath());
    if (job.target == Target::System) {
        job.qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job.qprinter->setPrinterName(FromGbk(job.printer));
        job.qprinter->setResolution(job.dpi);
        job.qprinter->setPageSize(
            QPageSize(QSizeF(job.paperWidth / 10.0, job.paperHeight / 10.0), QPageSize::Millimeter));
        // Puts the origin at the paper's corner instead of the printable area's, in line with the
        // zero offsets PrinterCaps reports.
        job.qprinter->setFullPage(true);
        job.qprinter->setDocName(FromGbk(job.record.document));
        // With an output name a system printer's job is written to that file as a PDF; without one
        // it goes to the device.
        if (!job.output.empty()) {
            job.qprinter->setOutputFormat(QPrinter::PdfFormat);
            job.qprinter->setOutputFileName(QString::fromStdString(job.nativeOutput));
        }
    }
    job.inDoc = true;
    return 1;
}

int StartPage(HDC hdc)
{
    std::shared_ptr<DCObj> dc = PrinterDC(hdc);
    if (!dc || !dc->print->inDoc || dc->print->inPage)
        return SP_ERROR;
    PrintJob& job = *dc->print;
    // Holds for a PDF too, though no image is allocated for it. A4 at 600 dpi is 4961 by 7016,
    // about 35 million pixels, and passes; at 1200 dpi it is about 139 million and is refused.
    if (static_cast<qint64>(job.pageWidth) * job.pageHeight > kMaxPagePixels)
        return SP_ERROR;
    if (job.target == Target::Pdf) {
        // A PDF is drawn on directly, in the same device pixels as a page image.
        if (!platform::gdi::StartDevicePage(*dc, job.pdf.get()))
            return SP_ERROR;
    } else {
        // The page a page-image DC kept after its last EndPage goes only now.
        platform::gdi::ReleasePainter(*dc);
        // The DC must let go of the old image before the assignment to job.page below destroys it.
        dc->surface = nullptr;
        // What the last page showed goes with it.
        if (job.page)
            platform::gdi::MoveDrawnTexts(job.page.get(), nullptr);
        job.page = std::make_unique<QImage>(job.pageWidth, job.pageHeight, QImage::Format_RGB32);
        if (job.page->isNull())
            return SP_ERROR;
        job.page->fill(Qt::white);
        // Qt wants dots per metre: 300 dpi / 0.0254 rounds to 11811. Saved PNG files carry this,
        // so they print at the paper's size.
        job.page->setDotsPerMeterX(static_cast<int>(job.dpi / 0.0254 + 0.5));
        job.page->setDotsPerMeterY(static_cast<int>(job.dpi / 0.0254 + 0.5));
        dc->surface = job.page.get();
        ++dc->serial;
    }
    job.inPage = true;
    ++job.pageCount;
    // Comes after everything that can fail, so a refused page leaves no empty entry in the record.
    if (job.recording) {
        job.record.pages.emplace_back();
        job.recordPage = &job.record.pages.back();
    }
    return 1;
}

int EndPage(HDC hdc)
{
    std::shared_ptr<DCObj> dc = PrinterDC(hdc);
    if (!dc || !dc->print->inPage)
        return SP_ERROR;
    PrintJob& job = *dc->print;
    // Cleared before the page is handed over: the page counts as closed even if that fails, and
    // the document stays open for EndDoc or AbortDoc.
    job.inPage = false;
    job.recordPage = nullptr;
    if (job.target == Target::Pdf) {
        // The document's painter stays with the DC until EndDoc; nothing is drawn in between.
        dc->device = nullptr;
        ++dc->serial;
        return 1;
    }
    // Painting has to end before the image is saved, printed or destroyed. The DC's own painter
    // goes first, then the shared one on the image.
    platform::gdi::ReleasePainter(*dc);
    platform::gdi::EndPainting(job.page.get());
    dc->surface = nullptr;
    ++dc->serial;
    const bool ok = EmitPage(job);
    if (job.target == Target::Memory) {
        // The finished page stays the DC's surface, to be copied from.
        dc->surface = job.page.get();
        ++dc->serial;
    } else {
        // The image is dropped after each page, so a long document holds one page in memory at a
        // time.
        platform::gdi::MoveDrawnTexts(job.page.get(), nullptr);
        job.page.reset();
    }
    return ok ? 1 : SP_ERROR;
}

namespace
{

// The job was marked when its DC was made, and recording must still be on now. A job that outlives
// the recording is not added, so it cannot show up in a later, switched-off list.
void KeepRecord(PrintJob& job)
{
    if (!job.recording)
        return;
    PrinterRegistry& registry = Registry();
    std::lock_guard<std::mutex> hold(registry.lock);
    if (registry.recording)
        registry.jobs.push_back(job.record);
}

} // namespace

int EndDoc(HDC hdc)
{
    std::shared_ptr<DCObj> dc = PrinterDC(hdc);
    if (!dc || !dc->print->inDoc)
        return SP_ERROR;
    PrintJob& job = *dc->print;
    // A page left open is finished here. If that fails the whole document is aborted, which also
    // writes the record, so EndDoc must not go on to KeepRecord.
    if (job.inPage && EndPage(hdc) <= 0) {
        AbortDoc(hdc);
        return SP_ERROR;
    }
    bool ok = true;
    // The PDF's painter has been open since the first page and is ended while the writer still
    // exists.
    if (job.target == Target::Pdf)
        ok = platform::gdi::EndDevicePainting(*dc);
    if (job.target == Target::Pdf && job.pageCount == 0) {
        // A document without pages still gets its one empty page: a PDF cannot have none.
        job.painter = std::make_unique<QPainter>();
        ok = job.painter->begin(job.pdf.get());
    }
    // Ending the painter completes the job, so its result counts along with earlier failures.
    if (job.painter && job.painter->isActive())
        ok = job.painter->end() && ok;
    // The painter goes before the devices it draws on.
    job.painter.reset();
    job.pdf.reset();
    job.qprinter.reset();
    // From here on Abandon leaves the written PDF in place, and StartDoc may be called again.
    job.inDoc = false;
    job.record.ended = ok;
    KeepRecord(job);
    return ok ? 1 : SP_ERROR;
}

int AbortDoc(HDC hdc)
{
    std::shared_ptr<DCObj> dc = PrinterDC(hdc);
    if (!dc || !dc->print->inDoc)
        return SP_ERROR;
    PrintJob& job = *dc->print;
    // All painting stops and the DC forgets its surface and device before the page image and the
    // writer are destroyed.
    platform::gdi::ReleasePainter(*dc);
    if (job.page)
        platform::gdi::EndPainting(job.page.get());
    dc->surface = nullptr;
    dc->device = nullptr;
    ++dc->serial;
    job.recordPage = nullptr;
    job.page.reset();
    job.Abandon();
    job.record.aborted = true;
    KeepRecord(job);
    return 1;
}

// size counts the ending null: a name of 8 characters needs 9. With a null or short buffer the
// needed size is stored and the call returns FALSE, so callers can ask first and allocate after.
BOOL GetDefaultPrinter(LPTSTR buffer, LPDWORD size)
{
    if (size == nullptr)
        return FALSE;
    PrinterRegistry& registry = Registry();
    std::string name;
    {
        std::lock_guard<std::mutex> hold(registry.lock);
        // The system is asked once, on first use; without a default there the PDF printer takes
        // the role.
        if (!registry.defaultRead) {
            registry.defaultPrinter = ToGbk(QPrinterInfo::defaultPrinterName());
            if (registry.defaultPrinter.empty())
                registry.defaultPrinter = kPdfPrinterName;
            registry.defaultRead = true;
        }
        name = registry.defaultPrinter;
    }
    if (buffer == nullptr || *size < name.size() + 1) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size() + 1);
    return TRUE;
}

BOOL SetDefaultPrinter(LPCTSTR name)
{
    if (name == nullptr || *name == '\0' || !KnownPrinter(name))
        return FALSE;
    PrinterRegistry& registry = Registry();
    std::lock_guard<std::mutex> hold(registry.lock);
    registry.defaultPrinter = name;
    // Marks the default as read, so that GetDefaultPrinter does not replace this choice with the
    // system's. The choice applies to this process's registry and is not passed to the system.
    registry.defaultRead = true;
    return TRUE;
}

CPrintDialog::CPrintDialog(BOOL /*printSetupOnly*/, DWORD /*flags*/, void* /*parent*/)
{
}

BOOL CPrintDialog::GetDefaults()
{
    char name[256] = {};
    DWORD size = sizeof(name);
    // Reset first, so that after a failed call CreatePrinterDC returns null instead of using old
    // settings.
    m_hasDefaults = false;
    if (!GetDefaultPrinter(name, &size) || !GetPrinterDefaults(name, &m_devMode))
        return FALSE;
    m_deviceName = name;
    m_hasDefaults = true;
    return TRUE;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (!m_hasDefaults)
        return nullptr;
    // Uses m_devMode as it is now, so changes made to it after GetDefaults take effect.
    return CreateDC(nullptr, m_deviceName.c_str(), nullptr, &m_devMode);
}

namespace platform
{

void SetImagePrinterResolution(int dpi)
{
    PrinterRegistry& registry = Registry();
    std::lock_guard<std::mutex> hold(registry.lock);
    // Applies to image printer DCs made from now on, unless their DEVMODE asks for a resolution
    // itself.
    registry.imageDpi = std::clamp(dpi, 72, 1200);
}

} // namespace platform

namespace platform::test
{

// Must be on before the DC is created, since CreateDC reads the flag and the dpi. Switching either
// way empties the list, so read the jobs before switching off.
void RecordPrintJobs(bool on, int dpi)
{
    PrinterRegistry& registry = Registry();
    std::lock_guard<std::mutex> hold(registry.lock);
    registry.recording = on;
    registry.recordDpi = std::clamp(dpi, 72, 1200);
    registry.jobs.clear();
}

// Returns a copy, taken under the lock, which later jobs do not change. It holds ended and aborted
// jobs in the order they finished.
std::vector<PrintedJob> RecordedPrintJobs()
{
    PrinterRegistry& registry = Registry();
    std::lock_guard<std::mutex> hold(registry.lock);
    return registry.jobs;
}

} // namespace platform::test
