#include "Tavo/media/MediaCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/media/RZHighSpeedScannerDlg.h"
#include "Tavo/media/SetReceiptSourceDlg.h"
#include "Tavo/media/UploadDownLoadPicDlg.h"
#include "Tavo/media/sms/SendSMSDlg.h"

#include <memory>

namespace
{

// Mode 1 uploads: the fields name the order ("id"), the attachment kind ("type") and one file
// ("file_path", "upload_url", "media_type", "media_subtype").
std::unique_ptr<CMyDialog> CreateUploadDownLoadPicDlg(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CUploadDownLoadPicDlg>(args.owner);
    dialog->m_orderId = args.GetField("id");
    dialog->m_type = args.GetField("type");
    if (args.HasField("file_path")) {
        dialog->m_uploads.push_back({args.GetField("file_path"), args.GetField("upload_url"),
                                     args.GetField("media_type"), args.GetField("media_subtype")});
    }
    return dialog;
}

// The camera window: the page's row as its waybill; "attachment_type" is the page's, not a
// field of the row.
std::unique_ptr<CMyDialog> CreateRZHighSpeedScannerDlg(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZHighSpeedScannerDlg>(args.owner);
    DialogOpenArgs rowArgs = args;
    std::erase_if(rowArgs.fields, [](const auto& field) { return field.first == "attachment_type"; });
    ApplyDialogOpenArgs(*dialog, rowArgs);
    if (args.HasField("attachment_type"))
        dialog->m_attachmentType = args.GetField("attachment_type");
    return dialog;
}

// The receipt-source dialog is a plain template dialog; the seam runs it from here.
class CReceiptSourceSeamDlg : public CMyDialog
{
  public:
    explicit CReceiptSourceSeamDlg(CWnd* owner) : CMyDialog(CSetReceiptSourceDlg::IDD, owner), m_owner(owner)
    {
    }
    INT_PTR DoModal() override
    {
        CSetReceiptSourceDlg dialog(m_owner);
        return dialog.DoModal();
    }

  private:
    CWnd* m_owner;
};

// The SMS dialog in the mode asked; "table_name" names the opener's table, whose name the form
// then carries.
std::unique_ptr<CMyDialog> CreateSendSMSDlg(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CSendSMSDlg>(args.owner);
    dialog->m_customerMode = args.mode == CSendSMSDlg::kCustomerMode;
    dialog->m_templateMode = args.mode == CSendSMSDlg::kTemplateMode;
    if (const CString table = args.GetField("table_name"); !table.IsEmpty())
        dialog->m_tableName = table;
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    return dialog;
}

} // namespace

void RegisterMediaCreators()
{
    RegisterDialogCreator("CUploadDownLoadPicDlg", CreateUploadDownLoadPicDlg);
    RegisterDialogCreator("CRZHighSpeedScannerDlg", CreateRZHighSpeedScannerDlg);
    RegisterDialogCreator("CSetReceiptSourceDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              return std::make_unique<CReceiptSourceSeamDlg>(args.owner);
                          });
    RegisterDialogCreator("CSendSMSDlg", CreateSendSMSDlg);
}
