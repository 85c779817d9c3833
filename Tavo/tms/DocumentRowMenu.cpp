/*
 * Enables or greys the entries of a row's popup menu from the document's state text. Each known
 * state touches only the entries it has a rule for, and a state not named here leaves the menu as
 * it came. A null menu is ignored.
 */
#include "Tavo/tms/DocumentRowMenu.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "platform/windows/Menu.h"

namespace
{

void SetDocumentMenuEntry(CMenu* menu, UINT id, bool enabled)
{
    CMyDialog::EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

void GreyDocumentMenuByState(CMenu* popup, const CString& state, const char* deleteRight,
                             const char* invalidRight)
{
    if (popup == nullptr)
        return;
    // An invalidated document can still be deleted by a user with the delete right; the other four
    // entries are greyed.
    if (state == "invalid") {
        SetDocumentMenuEntry(popup, kCmdMenuDelete, HasPermission(deleteRight));
        for (UINT id : {32801u, 32793u, 32795u, 32797u})
            SetDocumentMenuEntry(popup, id, false);
    } else if (state == "arrived") {
        for (UINT id : {32801u, 32793u, 32795u, 32803u})
            SetDocumentMenuEntry(popup, id, false);
    } else if (state == "working") {
        SetDocumentMenuEntry(popup, kCmdMenuUndoArrival, false);
        SetDocumentMenuEntry(popup, kCmdMenuDelete, false);
        // Set both ways, so the entry is enabled or greyed whatever it was before.
        SetDocumentMenuEntry(popup, kCmdMenuInvalidateRecord, HasPermission(invalidRight));
    }
}
