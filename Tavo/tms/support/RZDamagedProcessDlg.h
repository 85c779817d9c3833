#pragma once
// CRZDamagedProcessDlg (货损处理): a verified damage record shown read-only, and the handling its
// opener chose (修复, 返厂 or 理赔) posted after a question.

#include "Tavo/tms/support/RZDamagedFormDlg.h"

#include <memory>

struct DialogOpenArgs;

// A handling of a damage record: its command (the action button's id), caption, path and
// question; null for a kind the dialog does not know.
struct DamagedHandling {
    int command;
    const char* caption;
    const char* path;
    const char* question;
};
[[nodiscard]] const DamagedHandling* DamagedHandlingOfKind(int kind);
// The handling kind a command carries out: 1439 repair (1), 1441 back (2), 1443 claim (3); 0 else.
[[nodiscard]] int DamagedKindOfCommand(int command);

class CRZDamagedProcessDlg : public CRZDamagedFormDlg
{
  public:
    explicit CRZDamagedProcessDlg(CWnd* pParentWnd = nullptr);
    // The record in "id", the handling kind in the mode.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // The action waits for the record to show, and is not offered again once carried out.
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    int m_kind = 0;

  private:
    void BuildForm();
    CString m_actionPath;
    bool m_loaded = false;
    bool m_done = false;
};
