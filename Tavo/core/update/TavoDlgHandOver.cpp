// The updater's side of an update: the new program, started with "upgrade" from the temp
// folder, checks itself against the kept manifest, asks the running program to quit, replaces
// the program in the folder above and starts it. It never goes on as an ordinary program from
// the temp folder, which would open a second, empty store there. Also the program's presence on
// the desktop: the instance channels the updater and a second copy ask, and the desktop launcher.

#include "Tavo/core/TavoDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/DataFolderLock.h"
#include "Tavo/core/DesktopLauncher.h"
#include "Tavo/core/update/UpdateManifest.h"
#include "Tavo/core/update/UpdatePackage.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/Process.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"
#include "src/text/Utf8Literal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int kMaxCopyFailures = 31;

// Writes the program beside the target, on the disk, with the target's mode, and renames it over
// the target: the target is either the old program or the whole new one. 0, or the error number.
int ReplaceProgram(const std::string& source, const std::string& target)
{
    struct stat targetState {
    };
    const mode_t mode = stat(target.c_str(), &targetState) == 0 ? (targetState.st_mode & 07777) : 0755;
    const std::string beside = target + ".new";
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = CTavoDlg::s_createProgramFile(beside.c_str());
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, block, sizeof(block));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        if (::write(out, block, static_cast<size_t>(got)) != got) {
            error = errno != 0 ? errno : EIO;
            break;
        }
    }
    if (error == 0 && (fchmod(out, mode) != 0 || fsync(out) != 0))
        error = errno;
    ::close(in);
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(beside.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        (void)::unlink(beside.c_str());
        return error;
    }
    // The rename itself is kept across a power loss.
    const std::string folder = std::filesystem::path(target).parent_path().string();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)fsync(dir);
        ::close(dir);
    }
    return 0;
}

int CreateProgramFile(const char* path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

bool IsUnwritableFolderError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool StartProgram(const CString& path, const char* parameters)
{
    SHELLEXECUTEINFO start;
    start.fMask = SEE_MASK_NOASYNC;
    start.lpVerb = "open";
    start.lpFile = path;
    start.lpParameters = parameters;
    start.nShow = SW_SHOWNORMAL;
    return ShellExecuteEx(&start) != FALSE;
}

// Whether the new program in the update folder is still the one the publisher signed: its
// manifest read under the release key, the program's size and SHA-256 as the manifest gives them;
// what was wrong goes to detail.
UpdateRefusal CheckUpdateFiles(const std::filesystem::path& tempFolder, const std::string& source,
                               std::string* detail)
{
    std::string bytes;
    UpdateManifest manifest;
    *detail = "no release key in this build";
    UpdateRefusal refusal = UpdateRefusal::BadSignature;
    if (const UpdatePublicKey* key = UpdateReleaseKey()) {
        std::FILE* file = std::fopen((tempFolder / "tavo.manifest").c_str(), "rb");
        bytes.assign(kUpdateManifestLimit + 1, '\0');
        bytes.resize(file != nullptr ? std::fread(bytes.data(), 1, bytes.size(), file) : 0);
        if (file != nullptr)
            std::fclose(file);
        refusal = ReadUpdateManifest(bytes, *key, -1, -1, &manifest, detail);
    }
    uint64_t size = 0;
    std::string digest;
    if (refusal == UpdateRefusal::None && (!Sha256File(source, kUpdateSizeLimit, &size, &digest) ||
                                           size != manifest.exeSize || digest != manifest.exeSha256)) {
        refusal = UpdateRefusal::ExecutableHash;
        *detail = "program SHA-256 " + digest;
    }
    return refusal;
}

} // namespace

int CTavoDlg::s_updaterPassWaitMs = 1000;
int (*CTavoDlg::s_createProgramFile)(const char* path) = CreateProgramFile;

std::string CTavoDlg::InstanceChannelName()
{
    // The title's bytes as hex: a file name of plain letters, whatever the title holds.
    const std::string title = theProgramTitle.str();
    return "tavo-" + HexText(reinterpret_cast<const unsigned char*>(title.data()), title.size());
}

void CTavoDlg::ListenAsRunningInstance()
{
    if (m_channelFolder.empty())
        return;
    if (!m_instanceChannel)
        m_instanceChannel = std::make_unique<platform::CInstanceChannel>();
    // Another copy may already answer under the title; the first one keeps it.
    (void)m_instanceChannel->Listen(m_channelFolder, InstanceChannelName(), GetSafeHwnd(), WM_QUIT_PROGRAM);
    // Only one copy runs on a data folder: it alone answers under the folder's name.
    if (!m_folderChannel)
        m_folderChannel = std::make_unique<platform::CInstanceChannel>();
    (void)m_folderChannel->Listen(m_channelFolder, DataFolderChannelName(m_programFolder), GetSafeHwnd(),
                                  WM_COME_FORWARD);
}

LRESULT CTavoDlg::OnComeForwardMessage(WPARAM, LPARAM)
{
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    (void)SetForegroundWindow();
    return 0;
}

void CTavoDlg::MakeDesktopLauncher()
{
    char module[MAX_PATH] = {};
    if (m_desktopFolder.IsEmpty() || GetModuleFileName(nullptr, module, MAX_PATH) == 0)
        return;
    const std::string program = platform::NativePath(module);
    const std::string folder = platform::NativePath(m_desktopFolder);
    if (DesktopLauncherExists(folder, program))
        return;
    (void)::MakeDesktopLauncher(folder, Utf8(u8"岚舟"), program);
}

bool CTavoDlg::HandOverUpdate()
{
    const std::vector<std::string> arguments = platform::CommandLineArguments();
    if (arguments.empty())
        return false;
    CString command = arguments.front().c_str();
    theLog.Write(kLogInfo, "%s,%d\ncmd = %s", "TavoDlg", __LINE__, command.GetString());
    if (const int blank = command.Find(' '); blank >= 0)
        command = command.Mid(blank + 1);
    command.Trim();
    theLog.Write(kLogInfo, "%s,%d\ncmd = %s", "TavoDlg", __LINE__, command.GetString());
    if (command != "upgrade")
        return false;

    const CString folder = m_programFolder;
    theLog.Write(kLogInfo, "%s,%d\ndir = %s", "TavoDlg", __LINE__, folder.GetString());
    // The last folder must be exactly "temp"; the program replaced is the one in its parent.
    std::filesystem::path tempFolder(platform::NativePath(folder));
    if (!tempFolder.has_filename())
        tempFolder = tempFolder.parent_path();
    if (tempFolder.filename() != "temp") {
        theLog.Write(kLogInfo, "%s,%d\ndir = %s", "TavoDlg", __LINE__, folder.GetString());
        platform::EndProcess(0);
        return true;
    }
    SetWindowText("岚舟更新");
    const std::string source = (tempFolder / "tavo.exe").string();
    const std::string target = (tempFolder.parent_path() / "tavo.exe").string();
    theLog.Write(kLogInfo, "%s,%d\ncopy file %s to %s", "TavoDlg", __LINE__, source.c_str(), target.c_str());

    std::string detail;
    const UpdateRefusal refusal = CheckUpdateFiles(tempFolder, source, &detail);
    if (refusal != UpdateRefusal::None) {
        theLog.Write(kLogError, "%s,%d\n updater refused: %s", "TavoDlg", __LINE__, detail.c_str());
        ShowWarning(UpdateRefusalText(refusal));
        platform::EndProcess(0);
        return true;
    }

    int passes = 0;
    int failures = 0;
    for (;;) {
        Sleep(static_cast<DWORD>(s_updaterPassWaitMs));
        if (platform::RequestInstance(m_channelFolder, InstanceChannelName())) {
            if (++passes >= 3 && AskYesNo("您有【岚舟】正在运行，请先关闭正在运行的程序！") != 1) {
                platform::EndProcess(0);
                return true;
            }
            continue;
        }
        const int error = ReplaceProgram(source, target);
        if (error == 0) {
            Sleep(200);
            theLog.Write(kLogInfo, "%s,%d\nexec %s", "TavoDlg", __LINE__, target.c_str());
            (void)StartProgram(CString(platform::Utf8ToGbkString(target).c_str()), nullptr);
            platform::EndProcess(0);
            return true;
        }
        theLog.Write(kLogError, "%s,%d\nerrcode=%lu", "TavoDlg", __LINE__, static_cast<unsigned long>(error));
        if (IsUnwritableFolderError(error) || ++failures >= kMaxCopyFailures)
            break;
    }
    // The program's folder cannot take the new program: an administrator must put it in place.
    CString text;
    text.Format("无法替换程序文件 %s，更新未完成。请联系管理员用已校验的新程序 %s 替换它。",
                platform::Utf8ToGbkString(target).c_str(), platform::Utf8ToGbkString(source).c_str());
    ShowWarning(text);
    (void)StartProgram(CString(platform::Utf8ToGbkString(target).c_str()), nullptr);
    platform::EndProcess(0);
    return true;
}
