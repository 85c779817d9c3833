// The offered update: a signed manifest fetched beside the package, the package checked and
// unpacked into the temp folder, the notes shown, and the new program started as the updater.
// Anything that does not check out is refused with the failed check named, its downloads are
// deleted, and the start goes on with the ordinary synchronisation (code 11).

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/TavoDlg.h"

#include "Tavo/core/update/UpdateInfoDlg.h"
#include "Tavo/core/update/UpdateManifest.h"
#include "Tavo/core/update/UpdatePackage.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/system/SysTime.h"
#include "src/crypto/MD5.h"
#include "src/http/HTTPUA.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/WebAddress.h"

#include <cstdlib>
#include <strings.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// StartUpdateTransfer copies the first-byte timeout and the rate window from here into every agent
// it creates, so a change takes effect with the next transfer.
CTavoDlg::UpdateTransferLimits CTavoDlg::s_updateLimits;

namespace
{

constexpr const char* kManifestFile = "tavo.manifest";
constexpr const char* kProgramFile = "tavo.exe";
// InstallUpdate unpacks under this name and renames to tavo.exe only after the last check, so a
// failed or interrupted unpacking never stands under the name that gets started.
constexpr const char* kUnpackingFile = "tavo.exe.part";

std::string Native(const CString& path)
{
    return platform::NativePath(path);
}

// The whole file, when it is no longer than limit.
bool ReadSmallFile(const CString& path, size_t limit, std::string* bytes)
{
    std::FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return false;
    // One byte more than the limit is asked for, to tell a full file from one that is too long.
    // With limit 4096, a file of 4096 bytes gives got = 4096 and passes, while a longer one gives
    // 4097 and is refused.
    bytes->assign(limit + 1, '\0');
    const size_t got = std::fread(bytes->data(), 1, limit + 1, file);
    std::fclose(file);
    bytes->resize(got);
    return got <= limit;
}

} // namespace

// The version is stored even when the offer is not taken; the description, address and MD5 change
// only when it is. With version code 120 and version 121 declined before, an offer of 121 is
// passed over when skipDeclined is true and taken when it is false. An offer of 120 is never
// taken.
bool CTavoDlg::TakeUpdateOffer(const CAPPParamItem& offer, bool skipDeclined)
{
    m_updateVersion = offer.GetChildValue("app_version").c_str();
    const long offered = std::strtol(m_updateVersion, nullptr, 10);
    // RunUpdater writes this entry: the offered version when the user cancels the notes, "0" when
    // the user accepts.
    const long declined = std::strtol(theLogisticsDB.GetConfig("update_version"), nullptr, 10);
    if (offered > static_cast<long>(m_session.versionCode) && (!skipDeclined || offered != declined)) {
        m_updateDescription = offer.GetChildValue("descr").c_str();
        m_updateUrl = offer.GetChildValue("url").c_str();
        m_updateMd5 = offer.GetChildValue("md5").c_str();
    }
    return IsUpdateOfferPending();
}

void CTavoDlg::OnAppVersionReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        // Put together as the reply handlers do, and not shown: nothing asked for this reply.
        CString text = "获取系统列表配置返回错误，错误号为";
        text += ReplyFailureText(reply);
        text += "!";
        theLog.Write(kLogInfo, "%s,%d\n%s", "TavoDlg", __LINE__, text.GetString());
        return;
    }
    // With false here, a version that was declined earlier is offered again.
    if (TakeUpdateOffer(*reply, false))
        PostMessage(WM_API_NOTIFY, kApiUpdateOffered, 0);
}

void CTavoDlg::StartUpdateDownload()
{
    StartUpdate("tavo.vzip", kApiUpdateDownloaded);
}

void CTavoDlg::StartUpdateDownload2()
{
    StartUpdate("up.vzip", kApiUpdateDownloaded2);
}

// First of three steps. The manifest is fetched here, OnUpdateManifestArrived checks it and
// fetches the package, and InstallUpdate checks and unpacks that. The package name and the done
// code are kept in members because the later steps run from messages, after this call has
// returned.
void CTavoDlg::StartUpdate(const char* packageName, WPARAM doneCode)
{
    m_updatePackageName = packageName;
    m_updateDoneCode = doneCode;
    // Without a key no manifest could be verified, so nothing is downloaded at all.
    if (UpdateReleaseKey() == nullptr) {
        theLog.Write(kLogError, "%s,%d\n no release key in this build: update %s not installed", "TavoDlg",
                     __LINE__, m_updateVersion.GetString());
        GiveUpUpdate();
        return;
    }
    // Only the first of the two entry points takes this short cut past both transfers.
    if (doneCode == kApiUpdateDownloaded && IsUpdateAlreadyUnpacked()) {
        PostMessage(WM_API_NOTIFY, kApiRunUpdater, 0);
        return;
    }
    // This has to follow the short cut above, because it deletes the very program and manifest
    // that IsUpdateAlreadyUnpacked looks at.
    DeleteUpdateDownloads();
    theLog.Write(kLogInfo, "%s,%d\n download url= %s", "TavoDlg", __LINE__, m_updateUrl.GetString());
    // Only plain web addresses are followed: http or https, and no user or password in them.
    if (!IsPlainWebAddress(m_updateUrl.str())) {
        theLog.Write(kLogError, "%s,%d\n update address refused: %s", "TavoDlg", __LINE__,
                     m_updateUrl.GetString());
        GiveUpUpdate();
        return;
    }
    // The manifest's address is the package's with a suffix, so a package tavo.vzip needs
    // tavo.vzip.manifest beside it.
    if (!StartUpdateTransfer(m_updateUrl + ".manifest", kManifestFile, kUpdateManifestLimit,
                             kApiUpdateManifest))
        GiveUpUpdate();
}

// There is one agent at a time: the previous one is closed before the new one is made. The result
// tells only whether the transfer started; how it ended is reported through the callback. A caller
// that gets false must give the update up itself, since no later step will be posted.
bool CTavoDlg::StartUpdateTransfer(const CString& url, const char* fileName, uint64_t limit, WPARAM doneCode)
{
    CloseUpdateAgent();
    m_updateAgent = std::make_unique<CHTTPUA>();
    m_updateAgent->m_finishCallback = &CTavoDlg::OnUpdateDownloaded;
    // The callback posts this step when the transfer succeeded.
    m_updateAgent->m_userData = static_cast<int>(doneCode);
    m_updateAgent->m_maxDownloadBytes = limit;
    m_updateAgent->m_timeout = s_updateLimits.firstByteSeconds;
    m_updateAgent->m_rateWindow = s_updateLimits.rateWindowSeconds;
    const int started =
        m_updateAgent->DownloadFile(url.str(), CString(UpdateFolder() + fileName).str(), false);
    if (started != kStartOk) {
        theLog.Write(kLogError, "%s,%d\n update download did not start (%d): %s", "TavoDlg", __LINE__,
                     started, url.GetString());
        return false;
    }
    return true;
}

void CTavoDlg::OnUpdateManifestArrived()
{
    CloseUpdateAgent();
    std::string bytes;
    if (!ReadSmallFile(UpdateFolder() + kManifestFile, kUpdateManifestLimit, &bytes)) {
        RefuseUpdate(UpdateRefusal::ManifestUnreadable, "manifest missing or longer than 4 KiB");
        return;
    }
    const UpdatePublicKey* key = UpdateReleaseKey();
    auto manifest = std::make_unique<UpdateManifest>();
    std::string detail;
    const UpdateRefusal refusal =
        key == nullptr
            ? UpdateRefusal::BadSignature
            : ReadUpdateManifest(bytes, *key, std::strtol(m_updateVersion, nullptr, 10),
                                 static_cast<long>(m_session.versionCode), manifest.get(), &detail);
    if (refusal != UpdateRefusal::None) {
        RefuseUpdate(refusal, detail);
        return;
    }
    // The size is copied first because the next line moves the manifest into the member and leaves
    // the local pointer null.
    const uint64_t packageSize = manifest->packageSize;
    m_updateManifest = std::move(manifest);
    // The package may be no larger than the manifest says.
    if (!StartUpdateTransfer(m_updateUrl, m_updatePackageName, packageSize, m_updateDoneCode))
        GiveUpUpdate();
}

// The checks go from the package to the program inside it. Once the package has passed, a single
// refusal variable carries the outcome: each later check runs only while it is None, so the first
// failure is the one reported, and both files are closed before RefuseUpdate deletes them.
void CTavoDlg::InstallUpdate(WPARAM code)
{
    CloseUpdateAgent();
    // GiveUpUpdate drops the manifest, so a package message that arrives after the update was
    // given up ends here.
    if (!m_updateManifest) {
        RefuseUpdate(UpdateRefusal::ManifestUnreadable, "package without a checked manifest");
        return;
    }
    const UpdateManifest& manifest = *m_updateManifest;
    const CString folder = UpdateFolder();
    const std::string package = Native(folder + m_updatePackageName);
    uint64_t size = 0;
    std::string digest;
    if (!Sha256File(package, kUpdateSizeLimit, &size, &digest) || size != manifest.packageSize) {
        RefuseUpdate(UpdateRefusal::PackageSize, "package of " + std::to_string(size) + " bytes, manifest " +
                                                     std::to_string(manifest.packageSize));
        return;
    }
    // The package's contents are not interpreted until its size and digest match the signed
    // manifest.
    if (digest != manifest.packageSha256) {
        RefuseUpdate(UpdateRefusal::PackageHash, "package SHA-256 " + digest);
        return;
    }

    const std::string unpacking = Native(folder + kUnpackingFile);
    std::FILE* in = std::fopen(package.c_str(), "rb");
    // A newly created file is private to the user and not executable until the chmod below.
    // O_TRUNC drops what an earlier attempt left behind, and O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(unpacking.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    // After a successful fdopen the stream owns the descriptor and fclose closes it. Only when
    // fdopen fails must it be closed here.
    if (out == nullptr && fd >= 0)
        ::close(fd);
    UnpackedProgram program;
    std::string detail = "package or program file cannot be opened";
    // This reason and the detail above stand if either file failed to open; otherwise the
    // unpacking replaces the reason.
    UpdateRefusal refusal = UpdateRefusal::WriteFailed;
    if (in != nullptr && out != nullptr)
        refusal = UnpackUpdatePackage(in, manifest.exeSize, out, &program, &detail);
    if (in != nullptr)
        std::fclose(in);
    // The program is on the disk before it is renamed into place.
    const bool written = out != nullptr && std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // The fclose comes first in the condition so that the stream is closed even after an earlier
    // refusal. Its own failure counts only when nothing else went wrong.
    if (out != nullptr && std::fclose(out) != 0 && refusal == UpdateRefusal::None)
        refusal = UpdateRefusal::WriteFailed;
    if (refusal == UpdateRefusal::None && !written) {
        refusal = UpdateRefusal::WriteFailed;
        detail = "program file not written";
    }
    if (refusal == UpdateRefusal::None && program.sha256 != manifest.exeSha256) {
        refusal = UpdateRefusal::ExecutableHash;
        detail = "program SHA-256 " + program.sha256;
    }
    // The SHA-256 comes from the signed manifest, the MD5 from the server's offer, so this ties
    // the two together. Upper-case and lower-case digits are both accepted in the offer.
    if (refusal == UpdateRefusal::None && strcasecmp(program.md5.c_str(), m_updateMd5.GetString()) != 0) {
        refusal = UpdateRefusal::OfferMd5;
        detail = "program MD5 " + program.md5 + ", offered " + m_updateMd5.str();
    }
    const std::string target = Native(folder + kProgramFile);
    // The mode is set before the rename, so tavo.exe does not appear under its final name without
    // permission to run. The rename stays within one folder and replaces an older tavo.exe in one
    // step.
    if (refusal == UpdateRefusal::None &&
        (chmod(unpacking.c_str(), 0700) != 0 || std::rename(unpacking.c_str(), target.c_str()) != 0)) {
        refusal = UpdateRefusal::WriteFailed;
        detail = "program file not renamed into place";
    }
    if (refusal != UpdateRefusal::None) {
        RefuseUpdate(refusal, detail);
        return;
    }
    if (code == kApiUpdateDownloaded) {
        PostMessage(WM_API_NOTIFY, kApiRunUpdater, 0);
        return;
    }
    PostMessage(WM_API_NOTIFY, kApiUpdateUnpacked2, 0);
}

// Repeats the checks of InstallUpdate on the files kept from an earlier run; the package itself is
// not needed for this. A false result is no refusal and shows no warning: StartUpdate then deletes
// the files and downloads afresh.
bool CTavoDlg::IsUpdateAlreadyUnpacked()
{
    const CString folder = UpdateFolder();
    std::string bytes;
    const UpdatePublicKey* key = UpdateReleaseKey();
    if (key == nullptr || !PathFileExists(folder + kProgramFile) ||
        !ReadSmallFile(folder + kManifestFile, kUpdateManifestLimit, &bytes))
        return false;
    // The kept manifest must still verify, and the program must still be the one it describes.
    auto manifest = std::make_unique<UpdateManifest>();
    // The kept manifest must also be for the version offered now. If 121 was unpacked and 122 is
    // offered, this returns WrongVersion and the old program is not used.
    if (ReadUpdateManifest(bytes, *key, std::strtol(m_updateVersion, nullptr, 10),
                           static_cast<long>(m_session.versionCode), manifest.get(),
                           nullptr) != UpdateRefusal::None)
        return false;
    uint64_t size = 0;
    std::string digest;
    if (!Sha256File(Native(folder + kProgramFile), kUpdateSizeLimit, &size, &digest) ||
        size != manifest->exeSize || digest != manifest->exeSha256)
        return false;
    std::FILE* program = _tfopen(folder + kProgramFile, "rb");
    if (program == nullptr)
        return false;
    // Room for 32 hex digits and the terminating zero.
    char md5[33] = {};
    Md5FileHex(program, md5);
    std::fclose(program);
    if (strcasecmp(md5, m_updateMd5.GetString()) != 0)
        return false;
    m_updateManifest = std::move(manifest);
    return true;
}

// The main window stays hidden while the notes are shown. Each path that does not end the process
// goes through GiveUpUpdate, which shows it again.
void CTavoDlg::RunUpdater()
{
    ShowWindow(SW_HIDE);
    CUpdateInfoDlg notes(nullptr);
    CString text = m_updateDescription;
    Utf8ToGbk(text);
    notes.m_notes = text;
    notes.m_requestedWidth = 800;
    notes.m_requestedHeight = 600;
    // Any result other than IDOK counts as declining. The version is then recorded, so that
    // TakeUpdateOffer can pass it over when asked to.
    if (notes.DoModal() != IDOK) {
        (void)theLogisticsDB.SetConfig("update_version", m_updateVersion);
        GiveUpUpdate();
        return;
    }
    (void)theLogisticsDB.SetConfig("update_version", "0");
    Sleep(500);
    const CString program = UpdateFolder() + kProgramFile;
    theLog.Write(kLogInfo, "%s,%d\n exec %s", "TavoDlgAPI", __LINE__, program.GetString());
    SHELLEXECUTEINFO start;
    // Asks for the launch to be completed before the call returns, which matters because this
    // process ends right after it.
    start.fMask = SEE_MASK_NOASYNC;
    start.lpVerb = "open";
    start.lpFile = program;
    start.lpParameters = "upgrade";
    start.nShow = SW_SHOWNORMAL;
    if (ShellExecuteEx(&start)) {
        platform::EndProcess(0);
        return;
    }
    theLog.Write(kLogInfo, "%s,%d\n error shellexebute %s, return %u", "TavoDlgAPI", __LINE__,
                 program.GetString(), 0u);
    GiveUpUpdate();
}

// The agent is closed before the files it may be writing are deleted. The log gets the exact
// finding, the user only the general text for the reason.
void CTavoDlg::RefuseUpdate(UpdateRefusal refusal, const std::string& detail)
{
    CloseUpdateAgent();
    theLog.Write(kLogError, "%s,%d\n update %s refused: %s", "TavoDlg", __LINE__, m_updateVersion.GetString(),
                 detail.c_str());
    DeleteUpdateDownloads();
    ShowWarning(UpdateRefusalText(refusal));
    GiveUpUpdate();
}

// Common end of a declined, failed or refused update. It deletes no files: after a declined update
// the checked program and its manifest stay, and IsUpdateAlreadyUnpacked can find them next time.
void CTavoDlg::GiveUpUpdate()
{
    m_updateManifest.reset();
    // Without a window there is nothing to show and nowhere to post to.
    if (GetSafeHwnd() == nullptr)
        return;
    ShowWindow(SW_SHOW);
    PostMessage(WM_API_NOTIFY, kApiLoggedIn, 0);
}

void CTavoDlg::DeleteUpdateDownloads()
{
    const CString folder = UpdateFolder();
    // Both package names are deleted, whichever entry point is in use. Results are ignored, since
    // some of these files usually do not exist.
    for (const char* name : {"tavo.vzip", "up.vzip", kManifestFile, kProgramFile, kUnpackingFile})
        (void)DeleteFile(folder + name);
    // A download killed with the program leaves its temporary file under another name.
    CHTTPUA::RemoveStaleParts(folder.str());
}

void CTavoDlg::CloseUpdateAgent()
{
    if (m_updateAgent)
        m_updateAgent->Close(true);
    m_updateAgent.reset();
}
