#pragma once
// The progress box of a bill's server export. A job the service refuses, or a reply that cannot
// be read, is said in the box in place of a silent bar; the produced file is fetched by the
// statement only after its address was checked.

#include "Tavo/framework/forms/RZProgressDlg.h"

class CStatementExportProgressDlg : public CRZProgressDlg
{
  public:
    explicit CStatementExportProgressDlg(CWnd* parent);

    void OnQueryReply(CAPPParamItem* reply) override;

    // The job reached its end without an error and named its file.
    [[nodiscard]] bool ProducedFile() const;
    // The text shown for a failed job; empty while none failed.
    [[nodiscard]] const CString& FailureText() const { return m_failureText; }

  private:
    CString m_failureText;
};
