/*
 * Builds the list of printer names and packs it into one buffer owned by the caller: the records
 * first, their zero-terminated texts behind them. EnumPrinters gathers the names afresh on each
 * call, from an installed replacement source or else from Qt plus the two file printers, and
 * measures them before it writes. The replacement source is shared state, guarded by a mutex.
 */
#include "platform/print/Spooler.h"

#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/system/Sync.h"

#include <QPrinterInfo>
#include <QStringList>

#include <cstring>
#include <mutex>
#include <new>

namespace
{

std::mutex g_printerSourceLock;
std::function<bool(std::vector<std::string>&)> g_printerSource;

bool SystemPrinterNames(std::vector<std::string>& names)
{
    std::function<bool(std::vector<std::string>&)> source;
    {
        // Only the copy is made under the lock. The source runs after the release, so it may
        // itself call SetPrinterSource without a deadlock.
        std::lock_guard<std::mutex> hold(g_printerSourceLock);
        source = g_printerSource;
    }
    if (source)
        return source(names);
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        const std::u16string utf16(reinterpret_cast<const char16_t*>(name.utf16()),
                                   static_cast<size_t>(name.size()));
        names.push_back(platform::Utf16ToGbkString(utf16));
    }
    // The file printers are always there, so a machine without printers can still print.
    names.emplace_back(kPdfPrinterName);
    names.emplace_back(kImagePrinterName);
    return true;
}

} // namespace

BOOL EnumPrinters(DWORD /*flags*/, LPTSTR /*name*/, DWORD level, LPBYTE printers, DWORD bufferSize,
                  LPDWORD needed, LPDWORD returned)
{
    if (returned)
        *returned = 0;
    if (level != 2 || !needed || !returned) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    std::vector<std::string> names;
    if (!SystemPrinterNames(names)) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    // Names of 2 and 3 bytes need two records plus 3 + 4 = 7 bytes of text. The list can grow
    // between a sizing call and the filling call, which then fails again with a larger size.
    size_t size = names.size() * sizeof(PRINTER_INFO_2);
    for (const std::string& name : names)
        size += name.size() + 1;
    *needed = static_cast<DWORD>(size);
    if (!printers || bufferSize < size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* records = reinterpret_cast<PRINTER_INFO_2*>(printers);
    char* text = reinterpret_cast<char*>(printers + names.size() * sizeof(PRINTER_INFO_2));
    for (size_t i = 0; i < names.size(); ++i) {
        new (&records[i]) PRINTER_INFO_2();
        std::memcpy(text, names[i].c_str(), names[i].size() + 1);
        // The name points into the caller's buffer, so it lives only as long as that buffer.
        records[i].pPrinterName = text;
        text += names[i].size() + 1;
    }
    *returned = static_cast<DWORD>(names.size());
    return TRUE;
}

namespace platform::test
{

void SetPrinterSource(std::function<bool(std::vector<std::string>& names)> source)
{
    std::lock_guard<std::mutex> hold(g_printerSourceLock);
    g_printerSource = std::move(source);
}

} // namespace platform::test
