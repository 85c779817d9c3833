// The form printer: one print job on the printer bound to the print type, with the paper, the
// offsets and the page loop its print-type group asks for.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/framework/print/PrintSheetsAcross.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/GdiDC.h"
#include "platform/print/Printer.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBoxApi.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>

#include <string>
#include <vector>

namespace
{

constexpr const char* kDocumentName = "rz_print_bill";
constexpr const char* kNoTemplate = "还未制作打印模版，请先制作打印模版后再打印！";

// A printer that writes a file asks where the file goes, as a print-to-file driver does, so
// that the document lands where the user looks for it; false when the user cancels.
bool AskPrintOutputFile(CWnd* owner, const std::string& device, CString* output)
{
    const bool pdf = device == kPdfPrinterName;
    const CString name = CString(kDocumentName) + (pdf ? ".pdf" : ".png");
    CFileDialog dialog(FALSE, pdf ? "pdf" : "png", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       pdf ? "PDF文件(*.pdf)|*.pdf||" : "PNG图片(*.png)|*.png||", owner);
    dialog.m_ofn.lpstrTitle = "将打印输出另存为";
    if (dialog.DoModal() != IDOK)
        return false;
    *output = dialog.GetPathName();
    return !output->IsEmpty();
}

// What every page of one job shares.
struct PageJob {
    CMyDialog* dialog;
    CDC* dc;
    CString printType;
    CControlItem* layout;
    int overlay;
    CControlItem* data;
    CControlItem* extra;
    int originX;
    int originY;
};

int PrintPage(const PageJob& job, int sequence, int x, int y, int firstRow, int pageNumber,
              bool withData = true)
{
    return job.dialog->PrintTemplatePage(job.dc, job.printType, sequence, x, y, job.layout, firstRow,
                                         job.overlay, 1, withData ? job.data : nullptr,
                                         withData ? job.extra : nullptr, 1, pageNumber);
}

// One page: started, drawn by the routine, ended; false when the printer refused it.
template <class Draw> bool OnePage(const PageJob& job, Draw draw)
{
    if (::StartPage(*job.dc) <= 0)
        return false;
    draw();
    return ::EndPage(*job.dc) > 0;
}

// The job once for each sheet across of its layout, the job itself when it prints on one.
std::vector<PageJob> JobPerSheet(const PageJob& job, const std::vector<std::unique_ptr<CControlItem>>& across)
{
    if (across.empty())
        return {job};
    std::vector<PageJob> sheets;
    for (const std::unique_ptr<CControlItem>& layout : across) {
        sheets.push_back(job);
        sheets.back().layout = layout.get();
    }
    return sheets;
}

// Continuation pages of every copy; false when a copy stalls (the same negative code twice, or
// more pages than its rows can fill) or a page is refused.
bool PrintContinuationPages(const PageJob& job, int count, bool printTwice, int rowBound)
{
    const std::vector<std::unique_ptr<CControlItem>> across =
        job.layout != nullptr ? SplitSheetsAcross(*job.layout) : std::vector<std::unique_ptr<CControlItem>>();
    const std::vector<PageJob> sheets = JobPerSheet(job, across);
    const int layoutHeight = job.layout != nullptr ? job.layout->value_rc.Height() : 0;
    for (int copy = 0; copy < count; ++copy) {
        int firstRow = 0;
        int pageNumber = 1;
        int lastNegative = 0;
        for (int pages = 1;; ++pages) {
            int result = 0;
            // The page's rows once on each sheet across; the first sheet tells how many it took.
            for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
                const PageJob& on = sheets[sheet];
                int taken = 0;
                const bool printed = OnePage(on, [&] {
                    taken = PrintPage(on, firstRow, on.originX, on.originY, firstRow, pageNumber);
                    if (printTwice)
                        PrintPage(on, firstRow, on.originX, on.originY + layoutHeight, firstRow, pageNumber);
                });
                if (!printed)
                    return false;
                if (sheet == 0)
                    result = taken;
            }
            if (result == 0)
                break;
            if (result < 0 && result == lastNegative) {
                theLog.Write(kLogError, "%s,%d\n page routine repeated %d; copy %d stopped after %d pages",
                             "Tavo", __LINE__, result, copy + 1, pages);
                return false;
            }
            if (pages > rowBound) {
                theLog.Write(kLogError, "%s,%d\n copy %d passed %d pages without ending", "Tavo", __LINE__,
                             copy + 1, pages);
                return false;
            }
            if (result < 0) {
                lastNegative = result;
                firstRow = result;
            } else {
                lastNegative = 0;
                ++pageNumber;
                firstRow += result;
            }
        }
    }
    return true;
}

bool PrintLabelPages(const PageJob& job, int count, int onePagePerCopy, int startPosition)
{
    if (onePagePerCopy != 0) {
        CControlItem* seq = job.layout != nullptr ? job.layout->FindItemSz("goods_seq") : nullptr;
        const int pieces = seq != nullptr ? ParseLabelPieces(GetConfigValue("label_piece")) : 1;
        for (int copy = 0; copy < count; ++copy) {
            for (int piece = 1; piece <= pieces; ++piece) {
                if (seq != nullptr)
                    seq->SetValue(CString(std::to_string(piece).c_str()));
                if (!OnePage(job, [&] { PrintPage(job, piece, job.originX, job.originY, 0, 0); }))
                    return false;
            }
        }
        return true;
    }
    const int columns = ParseLabelColumns(GetConfigValue("label_columns"));
    const int first = startPosition >= 1 ? startPosition - 1 : 0;
    const CRect root = job.layout != nullptr ? job.layout->value_rc : CRect();
    return OnePage(job, [&] {
        for (int i = 0; i < count; ++i) {
            const int n = first + i;
            PrintPage(job, i, job.originX + (n % columns) * root.Width(),
                      job.originY + (n / columns) * root.Height(), 0, 0);
        }
    });
}

// Restores the default printer of the process when the job is over, however it ends.
class DefaultPrinterScope
{
  public:
    DefaultPrinterScope()
    {
        char name[255] = {};
        DWORD size = sizeof(name);
        if (::GetDefaultPrinter(name, &size))
            m_previous = name;
    }
    ~DefaultPrinterScope()
    {
        if (!m_previous.empty())
            ::SetDefaultPrinter(m_previous.c_str());
    }
    DefaultPrinterScope(const DefaultPrinterScope&) = delete;
    DefaultPrinterScope& operator=(const DefaultPrinterScope&) = delete;
    const std::string& Previous() const { return m_previous; }

  private:
    std::string m_previous;
};

} // namespace

int CountPrintListRows(const CMyDialog& dialog, const CControlItem* item, CControlItem* data,
                       CControlItem* extra)
{
    if (item == nullptr)
        return 0;
    int rows = 0;
    if (item->type == ControlKind::List) {
        if (const CMyListCtrl* grid = dialog.FindPrintGrid(item, data, extra))
            rows += grid->GetItemCount();
    }
    for (const CControlItem* child : item->GetChildren())
        rows += CountPrintListRows(dialog, child, data, extra);
    return rows;
}

namespace
{

// The offsets set up for the printer of the binding (device units); none where they do not read.
void ReadPrinterOffsets(const PrinterBindingKey& binding, const CString& printType, const CString& setupName,
                        int* originX, int* originY)
{
    CAPPParamItem setup;
    theLogisticsDB.GetSetupPrinter(binding.departmentId, printType, binding.templateId, setupName, &setup);
    if (!ParsePrinterOffset(CString(GetParamValue(&setup, "vertical").c_str()), originY) ||
        !ParsePrinterOffset(CString(GetParamValue(&setup, "horizontal").c_str()), originX)) {
        theLog.Write(kLogWarning, "%s,%d\n printer offsets of %s ignored", "Tavo", __LINE__,
                     setupName.GetString());
        *originX = *originY = 0;
    }
}

// The paper of the job by its print-type group; labels never continue onto further pages.
void SetUpJobPaper(DEVMODE* devMode, PrintGroup group, const CControlItem* layout, int width, int height,
                   int onePagePerCopy, int count, int startPosition, bool* continuation)
{
    const bool landscape = layout != nullptr && (layout->fmt & kLayoutLandscape) != 0;
    const int columns = ParseLabelColumns(GetConfigValue("label_columns"));
    // The roll holds the labels from the start position on.
    const int rollPlaces = count + (startPosition >= 1 ? startPosition - 1 : 0);
    SetUpPaper(devMode, group, width, height, landscape, onePagePerCopy, columns, rollPlaces);
    if (group == PrintGroup::Labels)
        *continuation = false;
    if (group != PrintGroup::Labels && devMode->dmPaperSize != DMPAPER_USER)
        theLog.Write(kLogDebug, landscape ? "fix 横向,w=%d,l=%d" : "fix 纵向,w=%d,l=%d", width, height);
    else if (group != PrintGroup::Labels)
        theLog.Write(kLogDebug, landscape ? "user 横向,w=%d,l=%d" : "user 纵向,w=%d,l=%d",
                     landscape ? height : width, landscape ? width : height);
}

// Starts the document: a batch print goes to a file named by the record's number, a printer
// that writes files to the set-up folder or where the user says. False, the DC let go, when the
// user cancels or the printer refuses; `output` must outlive the document.
bool StartPrintDocument(CMyDialog& dialog, CPrintDialog& printDialog, CDC& dc, CString& output)
{
    DOCINFO doc;
    doc.lpszDocName = kDocumentName;
    const CString folder = GetConfigValue("e_order_path");
    if (dialog.m_record.GetValue("is_batch_print") == "1") {
        CString number = dialog.m_record.GetValue("number");
        Utf8ToGbk(number);
        output = MakePrintOutputName(number, folder);
    } else if (printDialog.GetDeviceName() == kPdfPrinterName ||
               printDialog.GetDeviceName() == kImagePrinterName) {
        if (!folder.IsEmpty()) {
            output = MakePrintOutputName(kDocumentName, folder);
        } else if (!AskPrintOutputFile(&dialog, printDialog.GetDeviceName(), &output)) {
            ::DeleteDC(dc.Detach());
            return false;
        }
    }
    if (!output.IsEmpty())
        doc.lpszOutput = output.GetString();
    if (::StartDoc(dc, &doc) <= 0) {
        ::MessageBox(dialog.GetSafeHwnd(), "打印时出错，打印未完成！", "", MB_ICONERROR);
        ::DeleteDC(dc.Detach());
        return false;
    }
    return true;
}

// The job's pages in the loop of its print-type group; false when a page was refused or a copy
// stalled.
bool PrintJobPages(const PageJob& job, PrintGroup group, bool continuation, int count, int onePagePerCopy,
                   int startPosition, bool printTwice)
{
    if (UsesLabelLoops(group))
        return PrintLabelPages(job, count, onePagePerCopy, startPosition);
    if (group == PrintGroup::Envelopes) {
        return OnePage(job, [&] {
            for (int i = 0; i < count; ++i)
                PrintPage(job, i, job.originX, job.originY, 0, 0, false);
        });
    }
    if (group == PrintGroup::Continuous || continuation || onePagePerCopy == 0)
        return PrintContinuationPages(job, count, printTwice,
                                      CountPrintListRows(*job.dialog, job.layout, job.data, job.extra) + 2);
    const std::vector<std::unique_ptr<CControlItem>> across =
        job.layout != nullptr ? SplitSheetsAcross(*job.layout) : std::vector<std::unique_ptr<CControlItem>>();
    bool printed = true;
    for (int i = 0; i < count && printed; ++i) {
        for (const PageJob& on : JobPerSheet(job, across))
            printed = printed && OnePage(on, [&] { PrintPage(on, i, on.originX, on.originY, 0, 0); });
    }
    return printed;
}

} // namespace

int CMyDialog::PrintForm(const CString& printType, const CString& templateId, CControlItem* layout, int count,
                         int onePagePerCopy, int overlay, int startPosition, int width, int height,
                         CControlItem* dataItems, CControlItem* extraItems, const CString& printerName)
{
    if (width == 0 || height == 0) {
        width = layout != nullptr ? layout->value_rc.Width() : 0;
        height = layout != nullptr ? layout->value_rc.Height() : 0;
    }
    // A page beyond what can be drawn in a bounded time and memory is not begun.
    if (const CString reason = PageBeyondBounds(layout, width, height); !reason.IsEmpty()) {
        const CString refusal = PageRefusal(PrintTemplateTitle(printType, templateId), reason);
        theLog.Write(kLogError, "%s,%d\n%s", "MyDialog", __LINE__, refusal.GetString());
        ShowWarningDlg(refusal, this);
        return 0;
    }
    ShowBusyText("正在打印...", 0);
    const CControlItem* barOwner = layout != nullptr ? layout : dataItems;
    bool continuation = barOwner != nullptr && barOwner->FindItemSz("bottom_bar") != nullptr;

    const PrinterBindingKey binding = MakePrinterBindingKey(printType, templateId);
    CString bound = ReadBoundPrinter(binding);
    if (bound.IsEmpty())
        bound = printType + "_printer";
    // The stores keep printer names in UTF-8; the setup rows are found by the printer's own name.
    const CString setupName = !printerName.IsEmpty() ? printerName : GetFileNamePart(bound);
    int originX = 0;
    int originY = 0;
    ReadPrinterOffsets(binding, printType, setupName, &originX, &originY);
    CString device = bound;
    Utf8ToGbk(device);
    theLog.Write(kLogDebug, "%s,%d\n device=%s,printername=%s", "Tavo", __LINE__, device.GetString(),
                 setupName.GetString());

    // The job's printer is the default of this process only, and only while it prints.
    DefaultPrinterScope defaultPrinter;
    if (!device.IsEmpty() && device.GetString() != defaultPrinter.Previous() && !::SetDefaultPrinter(device))
        theLog.Write(kLogWarning, "%s,%d\n printer %s not found, the default prints", "Tavo", __LINE__,
                     device.GetString());

    CPrintDialog printDialog(FALSE);
    if (!printDialog.GetDefaults()) {
        ShowBusyText("    没有找到打印机，请确认打印机安装正确!", 0);
        return 0;
    }
    const PrintGroup group = GetPrintGroup(printType);
    SetUpJobPaper(printDialog.GetDevMode(), group, layout, width, height, onePagePerCopy, count,
                  startPosition, &continuation);
    CDC dc;
    if (!dc.Attach(printDialog.CreatePrinterDC())) {
        ShowBusyText("没有找到打印机，请确认打印机安装正确!", 0);
        return 0;
    }
    CString output;
    if (!StartPrintDocument(*this, printDialog, dc, output))
        return 0;
    const PageJob job{this, &dc, printType, layout, overlay, dataItems, extraItems, originX, originY};
    const bool twice = GetItemValue(m_tableName, "transprot_printer_two") == "1";
    const bool printed = PrintJobPages(job, group, continuation, count, onePagePerCopy, startPosition, twice);
    const int result = printed && ::EndDoc(dc) > 0 ? 1 : 0;
    if (!printed)
        ::AbortDoc(dc);
    ::DeleteDC(dc.Detach());
    return result;
}

int CMyDialog::PrintBill(const CString& printType, const CString& templateId, int copies,
                         const CString& printerName)
{
    std::unique_ptr<CControlItem> layout;
    if (IsPositiveIntString(templateId.str()))
        layout.reset(LoadNoteTemplate(templateId));
    if (layout) {
        if (layout->GetChildren().empty()) {
            ShowWarningDlg(kNoTemplate, this);
            return 0;
        }
        if (CControlItem* goods = layout->FindItem("RZ_SHIPPING_ORDER_GOODS_LIST")) {
            goods->name_rc.top = 0;
            goods->name_rc.bottom = 0;
        }
        const int paging = (layout->fmt & kLayoutPaging) ? 1 : 0;
        // A pre-printed form goes to the printer set up for its type, whatever the caller named.
        if (layout->fmt & kLayoutOverlay)
            return PrintForm(printType, templateId, layout.get(), copies, paging, 1, 0, 0, 0, nullptr,
                             nullptr, CString());
        return PrintForm(printType, templateId, layout.get(), copies, paging, 0, 0, 0, 0, nullptr, nullptr,
                         printerName);
    }
    CControlItem* frame = m_printItemName.IsEmpty() ? nullptr : FindItem(m_printItemName);
    if (frame == nullptr)
        frame = FindItem("BILL_FRAME");
    if (frame == nullptr)
        frame = FindItem(m_tableName);
    if (frame == nullptr) {
        ShowWarningDlg(kNoTemplate, this);
        return 0;
    }
    return PrintForm(printType, templateId, frame, copies, (frame->fmt & kLayoutPaging) ? 1 : 0,
                     (frame->fmt & kLayoutOverlay) ? 1 : 0, 0, 0, 0, nullptr, nullptr, printerName);
}
