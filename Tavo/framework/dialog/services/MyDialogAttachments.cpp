// Pictures and PDF files uploaded as attachments of the record at hand, and the printing of the
// current record, as the form buttons and the row menus ask for them. The transfer dialog opens
// through the dialog factory.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/services/AttachmentFiles.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/FileDialog.h"
#include "src/text/StrUtil.h"

#include <vector>

namespace
{

// Room for several picked names, as the open dialog hands them back.
constexpr DWORD kPickedNamesSize = 4000;
constexpr DWORD kAttachmentPickFlags = OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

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
        const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
        recordId = row != nullptr ? row->GetValue("id") : CString();
        if (!IsPositiveIntString(recordId.str()))
            return;
    }
    std::vector<char> names(kPickedNamesSize, '\0');
    CFileDialog picker(TRUE, "txt", nullptr, kAttachmentPickFlags, AttachmentFileFilter(kind), this);
    picker.m_ofn.lpstrFile = names.data();
    picker.m_ofn.nMaxFile = kPickedNamesSize;
    if (picker.DoModal() != IDOK)
        return;
    const CString uploadUrl = GetUploadFileAddress();
    if (uploadUrl.IsEmpty())
        return;
    for (POSITION position = picker.GetStartPosition(); position != nullptr;) {
        const CString path = picker.GetNextPathName(position);
        const CString type = AttachmentFileType(path);
        if (type.IsEmpty())
            continue;
        // One file per run of the upload dialog: it sends its queue and closes.
        DialogOpenArgs args;
        args.owner = this;
        args.mode = 1; // upload
        args.SetField("id", recordId);
        args.SetField("type", kind);
        args.SetField("file_path", path);
        args.SetField("upload_url", uploadUrl);
        args.SetField("media_type", "image");
        args.SetField("media_subtype", type);
        (void)OpenDialogModal("CUploadDownLoadPicDlg", args);
    }
}

void CMyDialog::PrintCurrentRecord(int /*code*/, int /*id*/)
{
    // The record prints with the dialog's own form under its print type.
    (void)PrintBill(m_printType, CString(), 1, CString());
}
