#include "Tavo/framework/print/PrinterEnum.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/print/PrinterNames.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/print/Spooler.h"
#include "platform/system/Sync.h"
#include "platform/system/SysTime.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

int64_t WallClockSeconds()
{
    return static_cast<int64_t>(GetWallClockTime());
}

// What one enumeration and the UI thread share. The thread holds it too, so a thread that
// outlives its wait still has its own state and needs nothing else that may be gone.
struct PrinterEnumRun {
    std::mutex lock;
    std::condition_variable doneSignal;
    bool done = false;
    bool stop = false; // set under thePrinterNamesLock as well, read there before appending
};

// Touched on the UI thread only.
std::shared_ptr<PrinterEnumRun> g_printerEnumRun;
int64_t g_printerEnumLastTime = 0;

bool WaitPrinterEnum(PrinterEnumRun& run, int milliseconds)
{
    std::unique_lock<std::mutex> hold(run.lock);
    return run.doneSignal.wait_for(hold, std::chrono::milliseconds(milliseconds),
                                   [&run] { return run.done; });
}

DWORD EnumeratePrinters(PrinterEnumRun* run)
{
    DWORD needed = 0;
    DWORD returned = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    if (!EnumPrinters(flags, nullptr, 2, nullptr, 0, &needed, &returned) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return 1;
    std::vector<BYTE> buffer(needed ? needed : 1);
    if (!EnumPrinters(flags, nullptr, 2, buffer.data(), needed, &needed, &returned))
        return 1;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2*>(buffer.data());
    CLockGuard hold(thePrinterNamesLock);
    if (run && run->stop)
        return 1; // stopped while the spooler answered: the list is no longer ours to fill
    for (DWORD i = 0; i < returned; ++i)
        thePrinterNames.emplace_back(printers[i].pPrinterName ? printers[i].pPrinterName : "");
    return 0;
}

} // namespace

DWORD PrinterEnumThread()
{
    return EnumeratePrinters(nullptr);
}

void StartPrinterEnum()
{
    const int64_t now = WallClockSeconds();
    if (now - g_printerEnumLastTime <= 30)
        return;
    if (g_printerEnumRun) {
        if (WaitPrinterEnum(*g_printerEnumRun, 2000))
            g_printerEnumRun.reset();
        return;
    }
    g_printerEnumLastTime = now;
    auto run = std::make_shared<PrinterEnumRun>();
    std::thread([run] {
        EnumeratePrinters(run.get());
        std::lock_guard<std::mutex> hold(run->lock);
        run->done = true;
        run->doneSignal.notify_all();
    }).detach();
    if (!WaitPrinterEnum(*run, 3000))
        g_printerEnumRun = run; // still asking the spooler; it fills the list when it gets there
}

void StopPrinterEnum()
{
    if (!g_printerEnumRun)
        return;
    g_printerEnumLastTime = WallClockSeconds();
    {
        CLockGuard hold(thePrinterNamesLock);
        g_printerEnumRun->stop = true;
    }
    // No thread is ever killed: one that is still running after the wait appends nothing.
    (void)WaitPrinterEnum(*g_printerEnumRun, 3000);
    g_printerEnumRun.reset();
}

void FillPrinterCombo(CControlItem* combo)
{
    auto* box = combo ? dynamic_cast<CMyComboBox*>(combo->window) : nullptr;
    if (!box)
        return;
    box->ResetContent();
    const std::string wanted = platform::Utf8ToGbkString(combo->value.str());
    int selected = -1;
    {
        CLockGuard hold(thePrinterNamesLock);
        for (const std::string& name : thePrinterNames) {
            const int index = box->AddItem(name.c_str(), name.c_str(), nullptr, FALSE);
            if (name == wanted)
                selected = index;
        }
    }
    if (selected >= 0)
        box->SetCurSel(selected, FALSE);
}
