// The departure batch number shared by the rows of one save.

#include "Tavo/framework/dialog/MyDialog.h"

#include "Tavo/framework/dialog/ProcessRandom.h"
#include "platform/system/SysTime.h"

#include <cstdio>
#include <random>

CString CMyDialog::NewVehicleBatch()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The C runtime's generator the number was first made with yields 0 to 32767; the same range
    // keeps the suffix at six digits.
    std::uniform_int_distribution<int> suffix(0, 32767);
    const int drawn = suffix(ProcessRandom()) % 10000000;
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%06d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond, drawn);
    return CString(text);
}
