#include "Tavo/core/TavoApp.h"
#include "Tavo/framework/pickers/FrameworkPickers.h"

#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/DataFolderLock.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreCheck.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceChannel.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/Resource.h"
#include "src/numbers/Decimal.h"
#include "src/pictures/PictureWorkers.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <memory>

CTavoApp::CTavoApp(const CString& programFolder) : m_programFolderOverride(programFolder)
{
}

CTavoApp::~CTavoApp() = default;

BOOL CTavoApp::InitInstance()
{
    // The resource table and the item model's window side are in place before any window.
    RegisterProgramResources();
    char title[256] = {};
    m_programTitle = LoadString(nullptr, kProgramTitleId, title, sizeof(title)) > 0 ? title : "";
    m_pszAppName = m_programTitle.GetString();
    CControlItemContext* const itemsBefore = InstallItemWindows();
    RegisterFrameworkPickers();

    // Only errors are logged from here on; an existing log is appended to, not rolled.
    LogThreshold = 1;
    theLog.SetRollAtOpen(false);

    m_programFolder = m_programFolderOverride.IsEmpty() ? CString(platform::ProgramFolder().c_str())
                                                        : m_programFolderOverride;
    // One program per data folder, before any of its files is touched: a second copy only says
    // so and brings the first forward.
    const std::string channelFolder = platform::UserRuntimeFolder();
    std::string folderNotLocked;
    if (!TakeDataFolder(m_programFolder, m_folderLock, channelFolder, &folderNotLocked)) {
        (void)InstallControlItemContext(itemsBefore);
        return FALSE;
    }
    if (theLog.Open(CString(m_programFolder + "tavo.log")) == -1)
        AfxMessageBox("创建日志文件错误!", MB_OK);

    CString dbPath = m_programFolder + "tavo.db";
    theLog.Write(kLogInfo, "%s,%d\n%s", "Tavo", __LINE__, dbPath.GetString());
    StoreCheckResult storeCheck;
    if (!m_folderLock.IsHeld()) {
        // Without the folder's lock another copy may be sending the same offline waybills: the
        // store is left closed, so that nothing of it is saved or sent.
        theLog.Write(kLogError, "%s,%d\n data folder lock not taken: %s", "Tavo", __LINE__,
                     folderNotLocked.c_str());
        AfxMessageBox(FolderNotLockedText(m_programFolder, folderNotLocked), MB_OK | MB_ICONWARNING);
    } else {
        // A store that cannot be opened or fails its check is moved aside before anything uses
        // it: the program starts on a new one. One that cannot be moved is not used at all.
        storeCheck = CheckStoreFile(dbPath);
        CString utf8Path = dbPath;
        GbkToUtf8(utf8Path);
        if ((!storeCheck.unusable || storeCheck.setAside) && !theLogisticsDB.Open(utf8Path))
            theLog.Write(kLogError, "%s,%d\n open db file eror. %s", "Tavo", __LINE__, dbPath.GetString());
        if (!theLogisticsDB.IsOpen()) {
            const CString why(storeCheck.unusable ? storeCheck.fault.c_str()
                                                  : theLogisticsDB.GetLastErrorText().GetString());
            AfxMessageBox(NoStoreText(dbPath, why), MB_OK | MB_ICONWARNING);
        }
    }
    // Layouts the user customised are kept in the store; without it the built-in ones serve.
    theTableContainer.m_pLayoutCache = theLogisticsDB.IsOpen() ? &theLogisticsDB : nullptr;

    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    CTavoDlg::InitLocalDatabase();
    if (storeCheck.setAside) {
        // The waybills that still read go up through the offline upload after the login.
        const CarriedWaybills waybills = theLogisticsDB.IsOpen() && storeCheck.plainFile
                                             ? CarryOverOfflineWaybills(theLogisticsDB, storeCheck)
                                             : CarriedWaybills{};
        AfxMessageBox(DamagedStoreText(storeCheck, waybills), MB_OK | MB_ICONWARNING);
    }
    SetDecimalScale(8);

    {
        // What form items ask of the session and the store, for as long as the main dialog runs.
        CCoreItemServices itemServices;

        auto dialog = std::make_unique<CTavoDlg>(nullptr);
        dialog->SetProgramFolder(m_programFolder);
        // The program's run appears on the user's desktop and answers other copies of itself.
        dialog->SetDesktopFolder(CString(platform::Utf8ToGbkString(platform::UserDesktopFolder()).c_str()));
        dialog->SetInstanceChannelFolder(channelFolder);
        m_pMainWnd = dialog.get();
        (void)dialog->DoModal();
        // No picture download outlives the window that asked for it.
        StopPictureWorkers();
        theTableContainer.Clear();
        m_pMainWnd = nullptr;
        dialog.reset();
        // The shared tool tip's window belongs to this run, not to the exit of the process.
        if (theToolTip.GetSafeHwnd() != nullptr)
            theToolTip.DestroyWindow();
    }
    theTableContainer.m_pLayoutCache = nullptr;
    // The item context of the run goes with it, as its services did.
    (void)InstallControlItemContext(itemsBefore);
    return FALSE;
}
