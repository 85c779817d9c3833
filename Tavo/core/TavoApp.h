#pragma once
// The application object: prepares the process-wide services in their order, runs the main
// dialog as the program's one main loop and takes the services down again.

#include "platform/system/FolderLock.h"
#include "platform/windows/WinApp.h"

class CTavoApp : public CWinApp
{
  public:
    // programFolder empty: the executable's folder (tests give a folder of their own).
    explicit CTavoApp(const CString& programFolder = CString());
    ~CTavoApp() override;

    // Runs the whole program; always FALSE, so no message pump of the framework follows.
    BOOL InitInstance() override;

    [[nodiscard]] const CString& GetProgramFolder() const { return m_programFolder; }

  private:
    CString m_programFolderOverride;
    CString m_programFolder;
    // The program's name (its title), which titles the boxes and windows without one of their own.
    CString m_programTitle;
    // The data folder is this run's from before its store is looked at to the process's end.
    platform::CFolderLock m_folderLock;
};

// The one application object of the process (built before main() runs).
extern CTavoApp theApp;
