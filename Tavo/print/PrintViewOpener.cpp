/*
 * Builds the preview from the open arguments and links it to the opener's items and record before
 * it is shown.
 */
#include "Tavo/print/PrintViewOpener.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/print/PrintViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

std::unique_ptr<CMyDialog> CreatePrintViewDlg(const DialogOpenArgs& args)
{
    auto preview = std::make_unique<CPrintViewDlg>(args.owner);
    // The cast gives null for an owner that is absent or of another class; the preview then has no
    // opener, items or record.
    auto* opener = dynamic_cast<CMyDialog*>(args.owner);
    preview->m_printType = args.GetField("print_type");
    preview->m_templateId = args.GetField("temp_id");
    preview->m_landscapeByDefault = args.GetField("landscape") == "1";
    if (args.width > 0 && args.height > 0)
        preview->SetDialogSize(args.width, args.height);
    if (opener != nullptr) {
        preview->m_opener = opener;
        // The items are borrowed from the opener, which must outlive the preview.
        preview->m_formItem = opener->m_tableName.IsEmpty() ? nullptr : opener->FindItem(opener->m_tableName);
        if (!opener->m_mainListName.IsEmpty())
            preview->m_listItem = opener->FindItem(opener->m_mainListName);
        preview->SetParentRecord(opener->m_record);
    }
    return preview;
}
