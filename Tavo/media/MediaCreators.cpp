#include "Tavo/media/MediaCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/media/UploadDownLoadPicDlg.h"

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

} // namespace

void RegisterMediaCreators()
{
    RegisterDialogCreator("CUploadDownLoadPicDlg", CreateUploadDownLoadPicDlg);
}
