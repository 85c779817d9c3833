#include "Tavo/core/DataFolderLock.h"

#include "platform/system/FolderLock.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceChannel.h"
#include "platform/windows/MessageBoxApi.h"

#include <cstdint>
#include <cstdio>

const char* const kAlreadyRunningText = "【岚舟】已经在运行，不能再打开一个。\r\n点击“确定”后将为您切换到已打开的【岚舟】窗口。";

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
    switch (lock.Take(platform::NativePath(folder + "tavo.lock"), notTakenWhy)) {
    case platform::CFolderLock::Outcome::Taken:
    case platform::CFolderLock::Outcome::Unavailable:
        // A folder that takes no lock still serves its user; the upload's claims keep its
        // waybills from going twice should another copy share it.
        return true;
    case platform::CFolderLock::Outcome::HeldByAnother:
        break;
    }
    (void)AfxMessageBox(kAlreadyRunningText, MB_OK | MB_ICONINFORMATION);
    (void)platform::RequestInstance(channelFolder, DataFolderChannelName(folder));
    return false;
}
