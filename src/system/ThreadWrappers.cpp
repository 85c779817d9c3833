#include "src/system/ThreadWrappers.h"

#include <arpa/inet.h>
#include <ctime>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "platform/system/SysTime.h"

int StartThread(HANDLE* handle, LPSECURITY_ATTRIBUTES security, LPTHREAD_START_ROUTINE start,
                LPVOID parameter)
{
    *handle = CreateThread(security, 0, start, parameter, 0, nullptr);
    if (*handle != nullptr)
        return 0;
    DWORD error = GetLastError();
    return error != 0 ? static_cast<int>(error) : static_cast<int>(ERROR_NOT_ENOUGH_MEMORY);
}

int CloseThreadHandle(HANDLE handle)
{
    CloseHandle(handle);
    return 0;
}

DWORD WaitThread(HANDLE handle)
{
    return WaitForSingleObject(handle, INFINITE);
}

BOOL SetThreadTimeCritical()
{
    return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
}

int SleepMicroseconds(unsigned int microseconds)
{
    Sleep(microseconds / 1000);
    return 0;
}

int GetTimeOfDay(struct timeval* out)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    struct tm record = {};
    record.tm_year = now.wYear - 1900;
    record.tm_mon = now.wMonth - 1;
    record.tm_mday = now.wDay;
    record.tm_hour = now.wHour;
    record.tm_min = now.wMinute;
    record.tm_sec = now.wSecond;
    record.tm_isdst = -1;
    out->tv_sec = static_cast<int32_t>(std::mktime(&record));
    out->tv_usec = static_cast<suseconds_t>(now.wMilliseconds) * 1000;
    return 0;
}

int ResolveHostName(const std::string& host, HostRecord* out)
{
    // getaddrinfo instead of gethostbyname: the workers resolve at the same time.
    struct addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    struct addrinfo* list = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr)
        return -1;
    *out = HostRecord();
    out->name = list->ai_canonname != nullptr ? list->ai_canonname : host;
    out->addressType = AF_INET;
    out->addressLength = static_cast<int>(sizeof(struct in_addr));
    for (struct addrinfo* item = list; item != nullptr; item = item->ai_next) {
        if (item->ai_family != AF_INET || item->ai_addr == nullptr)
            continue;
        const auto* address = reinterpret_cast<const struct sockaddr_in*>(item->ai_addr);
        std::string bytes(reinterpret_cast<const char*>(&address->sin_addr), sizeof(struct in_addr));
        bool seen = false;
        for (const std::string& known : out->addresses)
            seen = seen || known == bytes;
        if (!seen)
            out->addresses.push_back(bytes);
    }
    freeaddrinfo(list);
    return out->addresses.empty() ? -1 : 0;
}
