#pragma once
// CRZTMSExceptionMgSubDlg "异常记录": the branch's transport exception records. The user enters
// and opens them in their form, invalidates, deletes, verifies and unverifies them.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTMSExceptionMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_exception_mg_table";

    explicit CRZTMSExceptionMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int id) override;
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // Offline the local store holds waybills, not exceptions: the list asks nothing.
    int SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                  int flags) override;
    void InvalidateCurrent(int code, int id) override;
    void DeleteRecord(int code, int id) override;

    // Mode 3: the current row's record; any other: a new one.
    void OpenExceptionDlg(int mode);
};
