#include "Tavo/core/DataFolderLock.h"

#include "Tavo/store/StoreCheck.h"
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
const char* const kStillStartingText =
    "【岚舟】正在启动，不能再打开一个。\r\n请稍候，等它的窗口出现后使用该窗口。";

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
    // A holder without a window yet (waiting for its store) never answers: the user is told it is
    // starting, not sent to a window that is not there.
    bool answered = false;
    for (int waited = 0; !answered && waited < kHolderWaitMs; waited += kHolderLookMs) {
        if (lock.Take(file, notTakenWhy) != platform::CFolderLock::Outcome::HeldByAnother)
            return true; // taken, or a folder that takes no lock: the run goes on without its store
        answered = platform::RequestInstance(channelFolder, channel);
        if (!answered)
            Sleep(static_cast<DWORD>(kHolderLookMs));
    }
    (void)AfxMessageBox(answered ? kAlreadyRunningText : kStillStartingText, MB_OK | MB_ICONINFORMATION);
    return false;
}

CString FolderNotLockedText(const CString& folder, const std::string& why)
{
    CString text;
    text.Format("无法锁定程序文件夹：\r\n%s\r\n（%s）\r\n为免与另一个【岚舟】重复上传，%s",
                folder.GetString(), why.c_str(), kRunWithoutStoreText);
    return text;
}
