#pragma once
// What the purchase-order and the sales-order editors share: the editor's set-up from a small
// table of what differs (caption, tables, paths), the new order's defaults, the start of
// OnInitDialog after the form is built, and the seam's creator.

#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

class CControlItem;
class CRZBaseDlg;

struct PssOrderEditorTable {
    const char* caption;
    const char* table;
    const char* goodsList;
    const char* printType;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    const char* deleteLinesPath; // path 9 deletes goods lines, never orders
};
void SetUpPssOrderEditor(CRZBaseDlg& editor, const PssOrderEditorTable& table);

// The current local time as "YYYY-MM-DD hh:mm:ss".
[[nodiscard]] CString PssOrderNowText();

// A new order: made now, moving goods now (timeField), in the current warehouse, state 1, of
// type 1 (typeField), by the logged-in user.
void ApplyPssNewOrderDefaults(CRZBaseDlg& editor, const char* timeField, const char* typeField);

// The stamps of a stored order; run before the form is built.
void PreparePssOrderStamps(CRZBaseDlg& editor);
// After the form and its windows exist: a stored order is fetched whole and its form locked; a
// new one is shown and the vehicles (or drivers) fetched; then the employees for tag.
void StartPssOrderEditor(CRZBaseDlg& editor, const char* employeeTag);

// A hidden id field of the order form; null (and nothing kept) when the form refuses it.
CControlItem* AddPssHiddenField(CControlItem& form, const char* name);

// The seam's creator: new-order mode, or a stored order by its id.
template <class Editor> std::unique_ptr<CMyDialog> MakePssOrderEditor(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<Editor>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (!args.newRecord && args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    if (args.width > 0 && args.height > 0)
        editor->SetDialogSize(args.width, args.height);
    return editor;
}
