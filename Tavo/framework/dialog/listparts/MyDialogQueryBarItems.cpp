// Accessors and builders the list pages use on their query bars: an item's value and enabling by
// container, placeholder items, the copy of a UI-table column into an item, and the reply of a
// history lookup.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <cstdlib>

CString CMyDialog::GetItemValue(const char* containerName, const char* itemName) const
{
    const CControlItem* item = FindItemIn(containerName, itemName);
    return item != nullptr ? item->GetValue() : CString();
}

void CMyDialog::EnableItem(const char* containerName, const char* itemName, BOOL enable)
{
    if (CControlItem* item = FindItemIn(containerName, itemName))
        item_windows::Enable(*item, enable);
}

void CMyDialog::AddHolderItem(const char* itemName)
{
    if (itemName == nullptr || *itemName == '\0' || FindItem(itemName) != nullptr)
        return;
    auto* holder = new CControlItem;
    holder->name = itemName;
    holder->type = "holder";
    AddItem(holder);
    GetOrAddTableContainer(*holder);
}

int CMyDialog::ApplyColumnDef(CControlItem* item, const UITableDef* table, const char* kind, int x, int y,
                              int captionWidth, int valueWidth, int height, bool colon)
{
    if (item == nullptr)
        return x;
    const CString controlKind = kind != nullptr ? kind : "";
    const CControlItem* column = table != nullptr ? table->FindColumn(item->name.str()) : nullptr;
    if (column != nullptr) {
        // The item may be the column itself: then only the caption form and the flags change.
        if (column != item) {
            item->db_type = column->db_type;
            item->displayname = column->displayname;
            item->TakeLookupOf(*column);
            for (const CControlItem* option : column->GetChildren())
                item->AddItem(option->name, option->displayname, option->value, nullptr, nullptr, 0);
        }
        item->namealign = column->namealign;
        item->fmt = column->fmt;
        item->fmt2 = column->fmt2;
        if (colon) {
            item->displayname += ":";
            item->fmt |= kFmtCaptionColon;
        }
    } else if (item->db_type.IsEmpty()) {
        if (controlKind == "checkbox")
            item->db_type = "bool";
        else if (controlKind == "combo" || controlKind == "edit")
            item->db_type = "string";
    }
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    item->type = controlKind;
    if (controlKind == "checkbox")
        item->fmt |= kFmtTransparent;
    return x + captionWidth + valueWidth;
}

void CMyDialog::OnHistoryReply(CAPPParamItem* reply)
{
    if (reply == nullptr)
        return;
    const std::string code = GetParamValue(reply, "code");
    if (!ReplySucceeded(reply)) {
        // The code is data from the reply: joined to the text, never used as a format.
        CString message("请求历史记录返回错误，错误号为");
        message += CString(code);
        message += "!";
        ShowWarningDlg(message, this);
        return;
    }
    CAPPParamItem* items = reply->FindChild("items");
    const CString tag(GetParamValue(reply, "tag"));
    // An earlier list's answer, come after a newer one went out for the same box, would put the
    // old entries back over the new ones.
    if (const auto latest = m_latestQueryOf.find(tag.str());
        latest != m_latestQueryOf.end() && std::atoi(GetParamValue(reply, "q_seq").c_str()) != latest->second)
        return;
    CControlItem* target = FindItem(tag);
    if (target == nullptr && !m_tableName.IsEmpty())
        target = FindItemIn(m_tableName, tag);
    if (target != nullptr && items != nullptr)
        FillItemFromLookup(items, target, std::atoi(GetParamValue(reply, "mflag").c_str()));
}
