#include "Tavo/core/DataFolderLock.h"

#include "platform/system/Files.h"
#include "platform/system/FolderLock.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/SysTime.h"
#include "platform/windows/MessageBoxApi.h"

#include <cstdint>
#include <cstdio>

namespace
{

// How long a copy waits for a holder of the folder that does not answer, and between looks.
constexpr int kHolderWaitMs = 10000;
constexpr int kHolderLookMs = 100;

} // namespace

const char* const kAlreadyRunningText =
    "【岚舟】已经在运行，不能再打开一个。\r\n请使用已打开的【岚舟】窗口。";

std::string DataFolderChannelName(const CString& folder)
{
    // FNV-1a of the folder's path: a short file name of plain letters for any path.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : platform::NativePath(folder)) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "tavo-folder-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

bool TakeDataFolder(const CString& folder, platform::CFolderLock& lock, const std::string& channelFolder,
                    std::string* notTakenWhy)
{
    const std::string file = platform::NativePath(folder + "tavo.lock");
    const std::string channel = DataFolderChannelName(folder);
    // A holder that does not answer is ending (the program the updater replaced) or not yet
    // showing its window: its lock is looked at again for a while before this copy gives way.
    for (int waited = 0;; waited += kHolderLookMs) {
        if (lock.Take(file, notTakenWhy) != platform::CFolderLock::Outcome::HeldByAnother)
            return true; // taken, or a folder that takes no lock, which still serves its user
        if (platform::RequestInstance(channelFolder, channel) || waited >= kHolderWaitMs)
            break;
        Sleep(static_cast<DWORD>(kHolderLookMs));
    }
    (void)AfxMessageBox(kAlreadyRunningText, MB_OK | MB_ICONINFORMATION);
    return false;
}
