// A record's receipt file (picture or PDF) handed to the upload dialog; a receipt that went up
// brings the record back from the service with its new receipt state.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/services/AttachmentFiles.h"

void CMyDialog::UploadRecordFile(const CString& filePath, const CString& fileKind, const CString& recordId)
{
    const CString fileType = AttachmentFileType(filePath);
    if (fileType.IsEmpty()) {
        ShowWarningDlg("选择的文件格式不对!", this);
        return;
    }
    // The login's file host only when it is a plain web address, else the server itself.
    const CString address = GetUploadFileAddress();
    if (address.IsEmpty())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 1; // upload
    args.SetField("id", recordId);
    args.SetField("type", fileKind);
    args.SetField("file_path", filePath);
    args.SetField("upload_url", address);
    // Every file goes up as an image of its type; the service expects exactly that.
    args.SetField("media_type", "image");
    args.SetField("media_subtype", fileType);
    if (OpenDialogModal("CUploadDownLoadPicDlg", args) != IDOK || fileKind != "rz_receipt" ||
        m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("id", recordId.str());
    SendLookupQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, 1);
}
