#pragma once
// The spooler's printer list (EnumPrinters, level 2): the system's printers through the
// print support of the window layer. Only the name and the attribute fields are filled; the
// rest of a record stays null.

#include "platform/base/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#ifndef ERROR_INSUFFICIENT_BUFFER
#define ERROR_INSUFFICIENT_BUFFER 122u
#endif
#ifndef ERROR_INVALID_LEVEL
#define ERROR_INVALID_LEVEL 124u
#endif

struct PRINTER_INFO_2 {
    LPTSTR pServerName = nullptr;
    LPTSTR pPrinterName = nullptr; // code page 936
    LPTSTR pShareName = nullptr;
    LPTSTR pPortName = nullptr;
    LPTSTR pDriverName = nullptr;
    LPTSTR pComment = nullptr;
    LPTSTR pLocation = nullptr;
    void* pDevMode = nullptr;
    LPTSTR pSepFile = nullptr;
    LPTSTR pPrintProcessor = nullptr;
    LPTSTR pDatatype = nullptr;
    LPTSTR pParameters = nullptr;
    void* pSecurityDescriptor = nullptr;
    DWORD Attributes = 0;
    DWORD Priority = 0;
    DWORD DefaultPriority = 0;
    DWORD StartTime = 0;
    DWORD UntilTime = 0;
    DWORD Status = 0;
    DWORD cJobs = 0;
    DWORD AveragePPM = 0;
};
typedef PRINTER_INFO_2* PPRINTER_INFO_2;

// Level 2 only. With a buffer too small (or none): FALSE, ERROR_INSUFFICIENT_BUFFER and the size
// needed in *needed. Otherwise the records, then their texts, fill the buffer.
BOOL EnumPrinters(DWORD flags, LPTSTR name, DWORD level, LPBYTE printers, DWORD bufferSize, LPDWORD needed,
                  LPDWORD returned);

namespace platform::test
{
// Replaces the system's printers by a list (GBK names) the function gives, called on every
// EnumPrinters (false: the spooler refuses); an empty function restores the system's list.
void SetPrinterSource(std::function<bool(std::vector<std::string>& names)> source);
} // namespace platform::test
