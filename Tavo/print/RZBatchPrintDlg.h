#pragma once
// CRZBatchPrintDlg: "批量打印". Works through a queue of documents one at a time: each document's
// own editor is opened unseen, and once it has loaded its document that is printed (or written
// as a PDF or JPEG file), the print is counted on the service and the editor goes. The grid
// shows every document's state and why it failed. The queue moves only on timer 202 and the
// posted step message, so the window stays responsive; at most one editor lives at a time.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/print/BatchPrintJob.h"

#include <memory>
#include <vector>

class CRZBatchPrintDlg : public CRZBaseDlg, public CBatchPrintJobTarget
{
  public:
    static constexpr UINT kTemplate = 209;
    static constexpr const char* kListName = "batch_print_lisg";
    // The pacing timer and the one step it posts.
    static constexpr UINT_PTR kStepTimer = 202;
    static constexpr UINT kPrintStepMessage = WM_USER + 300;
    // How long one try waits for its document, and how many tries a document gets.
    static constexpr UINT_PTR kAttemptTimer = 203;
    static constexpr UINT kAttemptMs = 20000;
    static constexpr int kTriesPerDocument = 3;
    static constexpr UINT kOpenedStepMs = 2000;
    static constexpr UINT kAddedStepMs = 1000;
    static constexpr UINT kWaitStepMs = 2000;

    explicit CRZBatchPrintDlg(CWnd* pParentWnd);
    ~CRZBatchPrintDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override {}
    // Command 1903: the ticked rows, else the current one, leave the queue.
    void DeleteRecord(int code, int id) override;
    // Closing stops the run: the attempt is dropped, the queue emptied and the window hidden, so
    // that the list page that keeps it can show it again for its next batch.
    void CancelForm(int code, int id) override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    // ---- the hand-over from the list pages ----
    void TakePrintJob(int outputMode, std::vector<std::unique_ptr<CRZTable>> documents) override;
    // One queue row per document with an id, in the current output mode; the queue looks at its
    // rows a second later.
    void AddDocuments(const std::vector<std::unique_ptr<CRZTable>>& documents);

    // One step of the queue (the posted message).
    LRESULT OnPrintStep(WPARAM wParam, LPARAM lParam);

    // The editor of the open attempt; null when none is open.
    [[nodiscard]] CMyDialog* GetEditor() const { return m_editor.get(); }
    [[nodiscard]] int GetQueueLength() const;

    // The output mode new rows are printed in (CBatchPrintJobTarget::kPrint, ...).
    int m_outputMode = kPrint;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    enum class Outcome { Done, Failed };
    // What the output of one document needs of its queue row.
    struct QueuedDocument {
        CString id;
        CString printType;
        CString templateId;
        int mode = kPrint;
    };
    // Marks the step under way for its length.
    class StepScope
    {
      public:
        explicit StepScope(CRZBatchPrintDlg& dialog) : m_dialog(dialog) { m_dialog.m_inStep = true; }
        ~StepScope() { m_dialog.m_inStep = false; }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

      private:
        CRZBatchPrintDlg& m_dialog;
    };

    [[nodiscard]] CControlItem* QueueList() const;
    [[nodiscard]] CMyListCtrl* QueueGrid() const;
    // The first grid row whose record is in the state; 0 when none.
    [[nodiscard]] int FindRowInState(const char* state) const;
    void SetRowState(int rowId, const char* state, const char* reason);
    // Opens the row's editor for a try; false, with the reason, when none could be opened.
    bool OpenEditor(const CRZTable& row, const char*& reason);
    [[nodiscard]] bool EditorHasDocument();
    // Prints or writes the loaded document of the row by its output mode.
    [[nodiscard]] static QueuedDocument ReadQueuedDocument(const CRZTable& row);
    Outcome OutputDocument(CMyDialog& editor, const QueuedDocument& document, const char*& reason);
    void PostPrintCount(const QueuedDocument& document);
    // Closes and deletes the editor and forgets the attempt.
    void DropAttempt();
    void TakeNextStep();
    void ArmStepTimer(UINT milliseconds);
    void RemoveRow(int rowId);
    void ClearQueue();

    std::unique_ptr<CMyDialog> m_editor;
    bool m_attemptExpired = false;
    bool m_inStep = false;
};
