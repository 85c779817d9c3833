#include "Tavo/admin/accounts/AccountForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr const char* kAccountFormName = "ACCOUNT";

} // namespace

CControlItem* FindOrMakeAccountForm(CMyDialog& dialog, bool& made)
{
    CControlItem* form = dialog.FindItem(kAccountFormName);
    made = form == nullptr;
    if (made) {
        form = NewFormItem(kAccountFormName, "table");
    }
    return form;
}

CControlItem* PlaceAccountRow(CControlItem& form, const AccountFormColumn& column, int row, const char* name,
                              const char* caption, const char* kind, const char* valueKind, unsigned flags)
{
    CControlItem* item = form.FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        item->type = kind;
        item->db_type = valueKind;
        item->displayname = caption;
        item->fmt |= flags;
        if (!form.AddChild(item)) {
            delete item;
            return nullptr;
        }
    }
    const int y = column.top + row * column.rowHeight;
    const int valueLeft = column.left + column.labelWidth;
    item->name_rc.SetRect(column.left, y, valueLeft, y + column.rowHeight);
    item->value_rc.SetRect(valueLeft, y + 2, valueLeft + column.valueWidth, y + column.rowHeight - 2);
    return item;
}

void AttachAccountForm(CMyDialog& dialog, CControlItem* form, bool made)
{
    if (form == nullptr)
        return;
    if (made)
        dialog.AddItem(form);
    dialog.StyleFormItems(form);
}
