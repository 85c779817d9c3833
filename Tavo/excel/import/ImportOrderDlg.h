#pragma once
// CImportOrderDlg: the Excel import. It asks the server for the chosen column template, reads
// the workbook's active sheet on a worker thread through the template, shows the rows read,
// and on "开始" sends them to the opening page's import path in batches, sorting them by the
// server's answer for each row into imported and rejected rows.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Tavo/excel/import/ImportColumn.h"
#include "Tavo/excel/import/ImportMarkWriter.h"
#include "Tavo/excel/import/ImportRowLedger.h"
#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/WmsOrderImport.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/params/ParamItem.h"

// The start button, enabled once rows have been read.

class CRZTable;

class CImportOrderDlg : public CRZBaseDlg
{
  public:
    explicit CImportOrderDlg(CWnd* pParentWnd);
    ~CImportOrderDlg() override;

    // One column of an opener that brings its own column map: the field and its sheet heading
    // (code page 936), kept as a template item in UTF-8.
    void AddColumnMap(const char* name, const char* headingText);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    // The dialog enables its start button itself.
    void UpdateButtons() override {}
    void OnPaintDialog(CDC* dc) override;
    void BuildListColumns(CControlItem* list) override;

    // ---- set by the opener ----
    CString m_workbookPath;
    int m_updateFlag = 0;
    CString m_templateId;
    CString m_importKind;
    CString m_warehouseId;

    // ---- what the dialog holds (read by tests and by the reading routines) ----
    CAPPParamItem m_importTree;
    CAPPParamItem m_templateItems;
    CAPPParamItem m_importedRows;
    CAPPParamItem m_failedRows;
    // Rows an earlier import sent without an answer that settled them: at 开始 those the service
    // can be asked for are looked up first; the rest are sent again only when the user says so.
    CAPPParamItem m_unknownRows;
    // Rows without a number of their kind that stand where a row sent before stood in the same
    // sheet and differ from it: maybe that row corrected, they go only when the user says so.
    CAPPParamItem m_changedRows;
    CString m_errorText;
    CString m_importBatch;
    CString m_shippingOrderState;
    CString m_weightUnit;
    CString m_volumeUnit;
    int m_rowsPerRequest = 100;
    int m_rowSequence = 1;
    bool m_uploadStarted = false;

    // The stop flag and the progress (0 to 100), shared with the worker.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_progressValue{0};

  protected:
    LRESULT OnImportFinished(WPARAM wParam, LPARAM lParam);
    // The mark writer has written a job given with `job` (its outcome bits in `written`).
    LRESULT OnLedgerWritten(WPARAM job, LPARAM written);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildOptionsRow();
    void BuildBottomBand();
    void QueryTemplateItems();
    void LayoutImportLists();
    void LayoutOfflineUploadLists();
    void AddImportList(const char* name, const char* caption, const CString& uiTable, int top, int height);
    void StartWorker();
    void ImportThreadProc();
    // The kind's reading routine, on the worker.
    void ReadWorkbook();
    // Sets the stop flag and waits for the worker; the worker never waits for this thread,
    // so the wait ends at its next poll of the flag.
    void StopWorker();
    void OnReadingFinished();
    void OnUploadFinished();
    void StartUpload();
    // After the look-ups: the user's word on the rows still in doubt, then the first batch.
    void SendRows();
    // Asks the service for the next row in doubt that it can be asked for; false when none is
    // left or the question could not leave.
    bool LookUpNextRow();
    // The service's answer for the row looked up: on the service it joins the imported rows,
    // missing it goes with the upload; an answer that settles nothing leaves it in doubt.
    void OnLookupReply(CAPPParamItem* reply);
    // The looked-up row's outcome is on disk (or could not be written): it moves as the
    // service's answer said, and the next look-up goes.
    void OnLookupSettled(bool written);
    // Takes the next batch and gives the writer the answers of the batch before (settled on
    // disk) and the new batch's marks, in one commit; the batch leaves once they are written.
    void UploadNextBatch(std::vector<std::string> accepted = {}, std::vector<std::string> refused = {});
    // The batch's marks are written (or could not be): it is sent, or the upload stops.
    void OnBatchMarked(LPARAM written);
    void SendBatch();
    // The answers of a batch that ends the upload: written by the writer, told of in the log.
    void SettleAnswered(std::vector<std::string> accepted, std::vector<std::string> refused);
    // Ends the upload on an answer that cannot be trusted: the rows of the batch in flight go
    // to the failed rows with the message and are never sent again.
    void FailBatch(const CString& message);
    // Refills the pending list with the rows (which stay where they are kept), a slice at a time,
    // then enables 开始 as asked; no rows leave the list as it was. The first slice comes at once
    // and ends by `firstSliceUntil` (a tick count; 0: a slice's time from now), so that a handler
    // that did much before it still ends in time.
    void ShowRowsInList(const std::vector<CAPPParamItem*>& rows, bool startWhenShown,
                        ULONGLONG firstSliceUntil = 0);
    void ShowNextSlice(ULONGLONG until = 0);
    void AppendImportedRow(CAPPParamItem* row);
    void DrawProgress(CDC* dc);
    void SetTitle(const char* title);
    [[nodiscard]] std::vector<ImportColumn> TemplateColumns() const;
    [[nodiscard]] ImportSessionData SnapshotSession(const std::vector<ImportColumn>& columns) const;
    // What the pending list's foot says of the rows read and the rows left out.
    [[nodiscard]] CString ReadCountText(int rows) const;
    // On the worker, after reading: each row's key, and what earlier imports of the same
    // workbook did with it, read over a connection of its own (a look-up of every row read
    // takes tens of milliseconds, and the file may be held by another desktop).
    void LookUpRowsRead();
    // On the worker, last: the pending list's record of each row that stays to be sent, so
    // that the window's slices only show them.
    void MakeRecordsOfRowsRead();
    // Sorts the rows read by what the worker found: taken rows join the imported list, rows in
    // doubt wait in `m_unknownRows`; the rest stay to be sent.
    void SettleFromLedger();
    // The rows in doubt go with the upload (true) or stay out of it, listed as failed.
    void DecideUnknownRows(bool sendAgain);
    // The changed rows go with the upload as new records (true) or stay out of it, listed as failed.
    void DecideChangedRows(bool send);
    // Finds, among the rows known by their values, those that differ from the row sent before
    // from the same place of the sheet, and keeps each place's row for the next reading.
    void FindChangedRows(CImportRowLedger& ledger, const std::vector<std::string>& keys,
                         const std::map<std::string, CImportRowLedger::Outcome>& outcomes);
    // What makes one import of a workbook another: kind, template, path, mode and department.
    [[nodiscard]] std::string ImportScope() const;
    [[nodiscard]] std::vector<std::string> KeysOf(const std::vector<CAPPParamItem*>& rows) const;

    std::thread m_worker;
    // The digest of the workbook's bytes (written by the worker before it reads): the key an
    // earlier version kept its marks by.
    std::string m_workbookDigest;
    // Each row read, by its key in the import ledger; none when the ledger is not kept.
    std::map<const CAPPParamItem*, std::string> m_rowKeys;
    bool m_ledgerOpen = false;
    // The ledger's file and this import's scope, taken on this thread for the worker.
    std::string m_ledgerFile;
    std::string m_importScope;
    // The rows read that earlier imports sent, with what became of them (by the worker).
    std::vector<std::pair<CAPPParamItem*, CImportRowLedger::Outcome>> m_rowsSentBefore;
    // The rows read that differ from the row an earlier import sent from their place (by the worker).
    std::vector<CAPPParamItem*> m_rowsChanged;
    // The records the worker made of the rows read, taken by the slices that show them.
    std::unordered_map<const CAPPParamItem*, std::unique_ptr<CRZTable>> m_recordsRead;
    // The ledger's writes during the upload, off this thread (made with the ledger's opening).
    std::unique_ptr<CImportMarkWriter> m_markWriter;
    // The batch whose marks are being written; it leaves when they are on disk.
    std::vector<CAPPParamItem*> m_batch;
    // The row looked up whose outcome is being written, and whether the service had it.
    CAPPParamItem* m_settling = nullptr;
    bool m_settlingOnService = false;
    bool m_workerStarted = false;
    bool m_offlineColumns = false;
    std::vector<ImportColumn> m_columns;
    // The units chosen when reading began (UTF-8), copied for the worker.
    std::pair<std::string, std::string> m_chosenUnits;
    // Rows in doubt waiting for their look-up, and the one being looked up.
    std::vector<CAPPParamItem*> m_lookups;
    CAPPParamItem* m_lookingUp = nullptr;
    // Rows left out because their key was read before (written by the worker).
    int m_repeatedRows = 0;
    // Rows left out for a volume or weight that is no number.
    int m_badNumberRows = 0;
    ImportSessionData m_session;
    WmsOrderImportResult m_wmsResult;
    CString m_notice;
    CRect m_progressRect;
    double m_progressStep = 0;
    double m_uploadProgress = 0;
    bool m_readingDone = false;
    bool m_uploadDone = false;
    // The answer to the batch in flight reached OnSaveItemsReply.
    bool m_batchAnswered = false;
    // The rows of the batch in flight, by their "iseq".
    std::map<std::string, CAPPParamItem*> m_inFlight;
    // Pending-list grid rows by the row node they show.
    std::map<const CAPPParamItem*, int> m_pendingRows;
    // Rows on their way into the pending list, and how many of them are in.
    std::vector<CAPPParamItem*> m_rowsToShow;
    size_t m_rowsShown = 0;
    bool m_startWhenShown = false;
    // A slice of rows is filled in one message, so the window never stops answering for long:
    // at most this many rows, and no more once the slice has taken kSliceMs (a loaded machine
    // fills fewer rows a slice instead of answering later).
    static constexpr size_t kRowsPerSlice = 1000;
    // Rows a slice takes before it looks at the clock: a short list always comes whole.
    static constexpr size_t kRowsBeforeClock = 256;
    static constexpr int kSliceMs = 15;
    static constexpr UINT_PTR kSliceTimer = 11;
    // An answered batch's rows leave the pending list at once, the list held unpainted; it is
    // painted on this timer, in a message of its own after the answer's, so that the answer's
    // work and the list's painting never hold the window together.
    static constexpr UINT_PTR kPendingPaintTimer = 12;
    // The mark writer's word that a job is written, and the jobs it tells of.
    static constexpr UINT kLedgerWrittenMessage = WM_USER + 60;
    static constexpr WPARAM kBatchJob = 1;  // a batch's marks, with the answers of the batch before
    static constexpr WPARAM kLookupJob = 2; // the outcome of a row looked up
    static constexpr WPARAM kSettleJob = 3; // the answers of a batch whose upload ends
};
