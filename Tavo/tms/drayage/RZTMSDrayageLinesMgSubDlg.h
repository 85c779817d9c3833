#pragma once
// CRZTMSDrayageLinesMgSubDlg: the base of the drayage list pages, whose rows are most often the
// goods lines of drayage runs. A run's event names the run, not a line, so every change of a run,
// invalidation included, fetches that run's lines again by the run, and a deleted run's lines
// leave the grid (a line whose own id happens to equal the run's stays). A departure or its
// undoing is answered with the runs, not their lines: each run's lines are fetched again instead.
// A page whose rows are the runs themselves clears m_rowsAreLines and keeps the list's ways.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSDrayageLinesMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    using CRZTMSMainClientSubDlg::CRZTMSMainClientSubDlg;

    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;
    void OnSaveReply(CAPPParamItem* reply) override;

  protected:
    bool m_rowsAreLines = true;

  private:
    // One lookup on the page's query path for the lines of the run the event row names; nothing
    // without a whole positive run id.
    void FetchRunLines(const CAPPParamItem* row);
    // The lines of every run among the event's items taken out of the page's main grid.
    void DropRunLines(const CAPPParamItem* params);
};
