// Pictures and PDF files uploaded as attachments of the record at hand, and the printing of the
// current record, as the form buttons and the row menus ask for them.

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/DialogFactory.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/framework/MyDialogShared.h"
#include "platform/FileDialog.h"
#include "src/StrUtil.h"

#include <cctype>
#include <string>

namespace
{

constexpr const char* kWarrantyFilter =
    "pdf(*.pdf)|*.pdf|jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|All Files (*.*)|*.*||";
constexpr const char* kPictureFilter =
    "jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|pdf(*.pdf)|*.pdf|All Files (*.*)|*.*||";

bool EndsWithNoCase(const std::string& text, const char* suffix)
{
    const std::string tail = suffix;
    if (text.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[text.size() - tail.size() + i]);
        if (std::tolower(c) != tail[i])
            return false;
    }
    return true;
}

// The upload's file type by the file's ending; empty for a file that is not uploaded.
const char* UploadTypeOf(const std::string& path)
{
    if (EndsWithNoCase(path, ".jpg") || EndsWithNoCase(path, ".jpeg"))
        return "jpg";
    if (EndsWithNoCase(path, ".png"))
        return "png";
    if (EndsWithNoCase(path, ".pdf"))
        return "pdf";
    return "";
}

} // namespace

void CMyDialog::UploadPhotos(int /*code*/, int /*id*/)
{
    if (!m_attachmentType.IsEmpty())
        PickAttachmentFile(m_attachmentType);
}

void CMyDialog::PickAttachmentFile(const CString& kind)
{
    CString recordId = m_record.GetValue("id");
    if (!IsPositiveIntString(recordId.str())) {
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        const CRZTable* row = list ? GetCurrentRecord(list) : nullptr;
        recordId = row ? row->GetValue("id") : CString();
        if (!IsPositiveIntString(recordId.str()))
            return;
    }
    CFileDialog picker(TRUE, "txt", nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kind == "warranty" ? kWarrantyFilter : kPictureFilter, this);
    if (picker.DoModal() != IDOK)
        return;
    // Only the file host the login named receives files; without one nothing is sent.
    const CString host = DialogEnvironment().GetHostUrl("file");
    if (host.IsEmpty())
        return;
    const CString uploadUrl = host + "/api/uploadfile";
    POSITION position = picker.GetStartPosition();
    while (position) {
        const CString path = picker.GetNextPathName(position);
        const char* type = UploadTypeOf(path.str());
        if (*type == '\0')
            continue;
        // One file per run of the upload dialog: it sends its queue and closes.
        DialogOpenArgs args;
        args.owner = this;
        args.SetField("record_id", recordId);
        args.SetField("upload", "1");
        args.SetField("attachment_type", kind);
        args.SetField("file", path);
        args.SetField("upload_url", uploadUrl);
        args.SetField("file_kind", "image");
        args.SetField("file_type", type);
        (void)OpenDialogModal("CUploadDownLoadPicDlg", args);
    }
}

void CMyDialog::PrintCurrentRecord(int /*code*/, int /*id*/)
{
    // The record prints with the dialog's own form under its print type.
    (void)PrintBill(m_printType, CString(), 1, CString());
}
