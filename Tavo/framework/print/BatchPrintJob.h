#pragma once
// The hand-over of documents from a list page to the batch print window, which the page opens
// by class name ("CRZBatchPrintDlg") and keeps: the window implements this beside its dialog.

#include "Tavo/schema/registry/RZTable.h"

#include <memory>
#include <vector>

class CBatchPrintJobTarget
{
  public:
    // Output modes of the batch window.
    static constexpr int kPrint = 0;
    static constexpr int kJpegFiles = 1;
    static constexpr int kPdfFiles = 2;

    virtual ~CBatchPrintJobTarget() = default;
    // One job: the output mode is taken before the first document, which are printed or written
    // in their order, each with its "print_type" and "temp_id" ("0": the type's default).
    virtual void TakePrintJob(int outputMode, std::vector<std::unique_ptr<CRZTable>> documents) = 0;
};

// An editor the batch window opens unseen says through this when its document has arrived and
// may be printed; an editor without it answers through IsRecordDirty.
class CBatchPrintDocument
{
  public:
    virtual ~CBatchPrintDocument() = default;
    [[nodiscard]] virtual bool IsDocumentLoaded() const = 0;
};
