#pragma once
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <memory>
// The form of the small account dialogs: the container "ACCOUNT" and its rows, one caption and
// value pair a row, in a column the dialog centres.

class CControlItem;
class CMyDialog;

struct AccountFormColumn {
    int left;
    int top;
    int rowHeight;
    int labelWidth;
    int valueWidth;
};

// Kinds of value boxes.
inline constexpr unsigned kAccountReadOnly = 0x200;
inline constexpr unsigned kAccountPassword = 0x100;

// The dialog's "ACCOUNT" container, made the first time; it is added to the dialog by
// AttachAccountForm once its rows are in.
CControlItem* FindOrMakeAccountForm(CMyDialog& dialog, bool& made);
// The row of that name, made the first time, placed in the given row of the column.
CControlItem* PlaceAccountRow(CControlItem& form, const AccountFormColumn& column, int row, const char* name,
                              const char* caption, const char* kind, const char* valueKind, unsigned flags);
void AttachAccountForm(CMyDialog& dialog, CControlItem* form, bool made);

// The account dialog of the class made for its opener: the common arguments applied, the account
// the field "username" names, and the opener as the page its save answers, in edit mode.
template <class Dialog> std::unique_ptr<Dialog> MakeAccountDialog(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<Dialog>(args);
    dialog->m_userName = args.GetField("username");
    dialog->m_ownerPage = args.owner;
    dialog->m_editModify = 1;
    return dialog;
}
