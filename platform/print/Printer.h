#pragma once
// Print jobs on a printer DC. Targets: the system's printers, a PDF printer that is always
// present, and an image printer that writes every page as a PNG file. Every target draws a page
// into one image at the target's resolution and hands that image on, so a preview, a PDF and a
// paper page are the same pixels.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

#define DM_ORIENTATION 0x00000001u
#define DM_PAPERSIZE 0x00000002u
#define DM_PAPERLENGTH 0x00000004u
#define DM_PAPERWIDTH 0x00000008u
#define DM_PRINTQUALITY 0x00000400u

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2

#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMPAPER_B4 12
#define DMPAPER_B5 13
#define DMPAPER_USER 256

#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113

#define SP_ERROR (-1)

// The printer settings a job starts from. Paper lengths and widths are tenths of a millimetre;
// they are ints here so that a label roll of any length keeps its size.
struct DEVMODE {
    char dmDeviceName[32] = {};
    DWORD dmFields = 0;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperSize = DMPAPER_A4;
    int dmPaperLength = 0;
    int dmPaperWidth = 0;
    short dmCopies = 1;
    short dmPrintQuality = 0; // dots per inch when positive
};
typedef DEVMODE* LPDEVMODE;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCTSTR lpszDocName = nullptr;
    LPCTSTR lpszOutput = nullptr; // a file the document goes to instead of the printer
    LPCTSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};

// The printer that prints to a PDF file, and the one that writes PNG pages.
extern const char* const kPdfPrinterName;
extern const char* const kImagePrinterName;

// A DC on the named printer (GBK) with the given settings (null: the printer's defaults); null
// when there is no such printer. Driver and output are ignored, as the spooler does.
HDC CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const DEVMODE* devMode);
// A DC with the named printer's paper and resolution whose pages go nowhere: each page drawn
// between StartPage and EndPage stays readable (BitBlt, StretchBlt) until the next StartPage,
// so a preview shows the very pixels the printer gets. Null when there is no such printer.
HDC CreatePageImageDC(LPCTSTR device, const DEVMODE* devMode);
// Result > 0 on success, SP_ERROR otherwise.
int StartDoc(HDC hdc, const DOCINFO* docInfo);
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

// The default printer of this process (the system's default at first, else the PDF printer).
BOOL GetDefaultPrinter(LPTSTR buffer, LPDWORD size);
// Changes the default of this process only; FALSE for a printer that does not exist.
BOOL SetDefaultPrinter(LPCTSTR name);
// The settings a printer starts with: A4 portrait at its own resolution. FALSE when unknown.
BOOL GetPrinterDefaults(LPCTSTR name, DEVMODE* devMode);
// The page size of settings in tenths of a millimetre (after orientation); FALSE when the paper
// is unknown and no user size is given.
BOOL GetPaperSize(const DEVMODE* devMode, int* width, int* height);

// The print dialog's defaults without a dialog: the default printer's settings and a DC for it.
class CPrintDialog
{
  public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = 0, void* parent = nullptr);
    // Reads the default printer and its settings; FALSE when there is no printer.
    BOOL GetDefaults();
    // The settings GetDefaults read; callers may change them before CreatePrinterDC.
    LPDEVMODE GetDevMode() { return m_hasDefaults ? &m_devMode : nullptr; }
    std::string GetDeviceName() const { return m_deviceName; }
    // A DC on the printer with the (changed) settings; null on failure.
    HDC CreatePrinterDC();

  private:
    DEVMODE m_devMode;
    std::string m_deviceName;
    bool m_hasDefaults = false;
};

namespace platform
{
// The resolution of the image printer's pages (72 to 1200 dots per inch).
void SetImagePrinterResolution(int dpi);
} // namespace platform

namespace platform::test
{

struct PrintedText {
    RECT rect;        // the box the text was laid out in (device pixels)
    std::string text; // GBK
    bool cut = false; // part of it fell outside its box and was clipped or elided
};
struct PrintedLine {
    POINT from;
    POINT to;
    int width;
    COLORREF color;
};
struct PrintedFill {
    RECT rect;
    COLORREF color;
};
struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedFill> fills;
};
struct PrintedJob {
    std::string printer; // GBK
    std::string document;
    std::string output;
    DEVMODE devMode;
    int dpi = 0;
    int width = 0; // page size in device pixels
    int height = 0;
    std::vector<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};

// From now on every printer DC records its jobs (besides printing them), and printers named by
// the fake printer list print only to the record, at the given resolution; false stops and
// forgets the record.
void RecordPrintJobs(bool on, int dpi = 300);
std::vector<PrintedJob> RecordedPrintJobs();

} // namespace platform::test
