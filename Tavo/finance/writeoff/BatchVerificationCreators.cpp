#include "Tavo/finance/writeoff/BatchVerificationCreators.h"

#include "Tavo/finance/writeoff/BatchVerificationMember.h"
#include "Tavo/finance/writeoff/RZFinanceDispatchExpenseBatchVerificationDlg.h"
#include "Tavo/finance/writeoff/RZFinanceDrayageV1BatchVerificationDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationBaseInfoDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationDrayageOrderDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationTransportOrderDlg.h"
#include "Tavo/finance/writeoff/RZTMSFinanceShippingOrderBatchVerificationDlg.h"
#include "Tavo/finance/writeoff/RZTMSSelectOrderForAddDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

// The opener hands the fee-kind code as the mode, and a custom fee as its field and caption.
template <class Dialog> void RegisterBatchDialog(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<Dialog>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_feeCode = args.mode;
        dialog->m_feeField = args.GetField("fee_type");
        dialog->m_feeCaption = args.GetField("fee_name");
        return dialog;
    });
}

// The write-off info form: the batch dialog names the fee, the order kind, the layout, the
// close right and the default target; only the target stays in the form's record.
std::unique_ptr<CMyDialog> CreateWriteOffInfoForm(const DialogOpenArgs& args)
{
    auto form = std::make_unique<CRZFinanceVerificationBaseInfoDlg>(args.owner);
    if (args.width > 0 && args.height > 0)
        form->SetDialogSize(args.width, args.height);
    form->SetFeeKind(args.GetField("fee_type"));
    form->SetOrderKind(args.GetField("order_kind"));
    form->SetUITableName(args.GetField("ui_table"));
    form->SetCloseRight(args.GetField("close_right"));
    form->SetFieldValue("target", args.GetField("target"));
    return form;
}

// The write-off of one document's fee: the list page names the document's table, id,
// department and the fee kind; only the department stays in the record. The transport-order
// and drayage-order forms take the same arguments.
template <class Dialog> std::unique_ptr<CMyDialog> CreateDocumentWriteOff(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<Dialog>(args.owner);
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    dialog->m_editNew = args.newRecord ? 1 : 0;
    dialog->m_dcMode = args.dcMode != 0 || args.GetField("is_dc") == "1" ? 1 : 0;
    dialog->m_documentTable = args.GetField("table_name");
    dialog->m_documentId = args.GetField("order_id");
    dialog->m_departmentId = args.GetField("department_id");
    dialog->m_feeKind = args.GetField("fee_type");
    return dialog;
}

// The add-documents picker: the opener's command is the mode; its party, its statement period,
// its station and department come as fields. The opener indexes its own lines and takes the
// chosen records from the picker itself.
std::unique_ptr<CMyDialog> CreateAddDocumentsPicker(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CRZTMSSelectOrderForAddDlg>(args.owner);
    if (args.width > 0 && args.height > 0)
        picker->SetDialogSize(args.width, args.height);
    picker->m_mode = args.mode;
    picker->m_partyName = args.GetField("customer_name");
    picker->m_presetStartDate = args.GetField("statement_start_date");
    picker->m_presetStopDate = args.GetField("statement_date");
    picker->m_destStationId = args.GetField("dest_station_id");
    picker->m_record.SetValue("department_id", args.GetField("department_id"));
    if (args.HasField("out_type"))
        picker->m_record.SetValue("out_type", args.GetField("out_type"));
    return picker;
}

} // namespace

void RegisterBatchVerificationCreators()
{
    RegisterDialogCreator("CRZFinanceVerificationBaseInfoDlg", CreateWriteOffInfoForm);
    RegisterDialogCreator("CRZFinanceVerificationDlg", CreateDocumentWriteOff<CRZFinanceVerificationDlg>);
    RegisterDialogCreator("CRZFinanceVerificationTransportOrderDlg",
                          CreateDocumentWriteOff<CRZFinanceVerificationTransportOrderDlg>);
    RegisterDialogCreator("CRZFinanceVerificationDrayageOrderDlg",
                          CreateDocumentWriteOff<CRZFinanceVerificationDrayageOrderDlg>);
    RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", CreateAddDocumentsPicker);
    RegisterBatchDialog<CRZTMSFinanceShippingOrderBatchVerificationDlg>(
        "CRZTMSFinanceShippingOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransportOrderBatchVerificationDlg>(
        "CRZTMSFinanceTransportOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransferOrderBatchVerificationDlg>(
        "CRZTMSFinanceTransferOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDrayageOrderBatchVerificationDlg>(
        "CRZTMSFinanceDrayageOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDistributionBatchVerificationDlg>(
        "CRZTMSFinanceDistributionBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceDispatchBatchVerificationDlg>(
        "CRZTMSFinanceDispatchBatchVerificationDlg");
    RegisterBatchDialog<CRZFinanceWMSOrderPBatchVeificationDlg>("CRZFinanceWMSOrderPBatchVeificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTOrderBatchVerificationDlg>("CRZTMSFinanceTOrderBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTOrderExpenseBatchVerificationDlg>(
        "CRZTMSFinanceTOrderExpenseBatchVerificationDlg");
    RegisterBatchDialog<CRZTMSFinanceTransportExpenseBatchVerificationDlg>(
        "CRZTMSFinanceTransportExpenseBatchVerificationDlg");
    RegisterBatchDialog<CRZFinanceDispatchExpenseBatchVerificationDlg>(
        "CRZFinanceDispatchExpenseBatchVerificationDlg");
    RegisterBatchDialog<CRZFinanceDrayageV1BatchVerificationDlg>("CRZFinanceDrayageV1BatchVerificationDlg");
}
