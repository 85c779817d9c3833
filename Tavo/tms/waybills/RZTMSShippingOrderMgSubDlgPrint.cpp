// The waybill management page's batch printing: waybills, envelopes, labels and receipts of
// the ticked rows, and the e-waybill outputs, handed to the page's batch print window.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/print/BatchPrintJob.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <vector>

namespace
{

// Ties a menu command to what it prints. printType goes into each document and also selects the
// templates to query, while documentName is kept in GBK and converted before use. Waybill
// printing, pictures and PDFs share one printType and differ only in outputMode.
struct PrintCommand {
    int command;
    const char* printType;
    const char* documentName;
    int outputMode;
};

// PrintChecked does nothing for a command without a row here, so a new print command needs its
// own.
constexpr PrintCommand kPrintCommands[] = {
    {kCmdMenuPrintWaybills, "s_order_temp", "托运单", CBatchPrintJobTarget::kPrint},
    {kCmdMenuWaybillPictures, "s_order_temp", "托运单", CBatchPrintJobTarget::kJpegFiles},
    {kCmdMenuWaybillPdfs, "s_order_temp", "托运单", CBatchPrintJobTarget::kPdfFiles},
    {kCmdMenuPrintEnvelopes, "s_order_envelope", "信封", CBatchPrintJobTarget::kPrint},
    {kCmdMenuPrintLabels, "s_order_label", "标签", CBatchPrintJobTarget::kPrint},
    {kCmdMenuPrintReceipts, "s_order_receipt", "回单", CBatchPrintJobTarget::kPrint},
};

} // namespace

// Gathers the ticked rows first, then makes sure the batch window exists, settles one template for
// the whole job and hands everything over. An early return drops the gathered documents and passes
// nothing to the window.
void CRZTMSShippingOrderMgSubDlg::PrintChecked(int command)
{
    const PrintCommand* print = nullptr;
    for (const PrintCommand& candidate : kPrintCommands) {
        if (candidate.command == command)
            print = &candidate;
    }
    if (print == nullptr)
        return;
    // Only ticked rows print: with none ticked an empty batch window would write nothing and
    // say nothing, so the user is told what to do instead.
    std::vector<std::unique_ptr<CRZTable>> documents;
    const std::string name = platform::GbkToUtf8String(print->documentName);
    if (CMyListCtrl* grid = GetMainListControl()) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            // Row data and check state are looked up by row id, not by position, hence the
            // GetRowId step before them.
            const CRZTable* row = grid->GetItemData(rowId);
            if (row == nullptr || grid->GetCheck(rowId, 0) == 0)
                continue;
            // Each document is a new record with just the fields the job needs, so adding temp_id
            // later leaves the grid's row untouched.
            auto document = std::make_unique<CRZTable>();
            document->SetValue("id", row->GetValue("id"));
            document->SetValue("number", row->GetValue("number"));
            document->SetValue("name", name.c_str());
            document->SetValue("print_type", print->printType);
            document->SetValue("order_type", row->GetValue("order_type"));
            document->SetValue("bill_type", row->GetValue("bill_type"));
            documents.push_back(std::move(document));
        }
    }
    if (documents.empty()) {
        (void)ShowWarning("请勾选需要打印的运单后再打印！");
        return;
    }
    // The window is kept in m_batchPrint and reused by later commands; its size and dcMode are set
    // only when it is first made.
    if (!m_batchPrint) {
        DialogOpenArgs args = FittedOpenArgs(*this, 720, 600);
        args.dcMode = m_dcMode;
        m_batchPrint = CreateDialogByName("CRZBatchPrintDlg", args);
        if (!m_batchPrint)
            return;
        if (!m_batchPrint->Create(kEditorTemplate, this)) {
            // Dropping the window that failed to create lets the next command try again, since the
            // check above looks only at the pointer.
            m_batchPrint.reset();
            return;
        }
    }

    // "0" remains the template id when the query returns no template, including when it fails with
    // none, as its result is ignored.
    CString templateId = "0";
    const CDialogEnvironment& session = DialogEnvironment();
    CAPPParamItem templates;
    if (session.IsMultiTemplate()) {
        (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), session.GetCurrentDepartmentId(),
                                                 print->printType, CString(), &templates, FALSE, TRUE);
        // With three templates the user picks one, and cancelling ends the job; with exactly one
        // it is taken without asking.
        if (templates.children.size() > 1) {
            DialogOpenArgs args = SizedOpenArgs(this, 320, 240);
            args.SetField("print_type", print->printType);
            CRZTable chosen;
            if (OpenDialogModal("CSelectPrintTempDlg", args, &chosen) != IDOK)
                return;
            templateId = chosen.GetValue("id");
        } else if (templates.children.size() == 1) {
            templateId = templates.children.front()->GetChildValue("id").c_str();
        }
    } else {
        (void)theLogisticsDB.QueryPrintTemplates(session.GetCompanyId(), m_record.GetValue("department_id"),
                                                 print->printType, CString(), &templates, FALSE, FALSE);
        // Without multiple templates the first one returned is used, however many there are, and
        // the department comes from m_record instead of the session.
        if (!templates.children.empty())
            templateId = templates.children.front()->GetChildValue("id").c_str();
    }

    // One template id serves all documents, and it must be set before they are moved to the
    // window.
    for (const auto& document : documents)
        document->SetValue("temp_id", templateId);
    // The window learns the output mode before it sees the documents, so that none of them goes
    // out in the mode of an earlier job.
    if (auto* target = dynamic_cast<CBatchPrintJobTarget*>(m_batchPrint.get()))
        target->TakePrintJob(print->outputMode, std::move(documents));
    // SW_RESTORE also brings back a reused window that the user had minimized.
    m_batchPrint->ShowWindow(SW_RESTORE);
    m_batchPrint->BringWindowToTop();
}
