#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/UITableCache.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

void CTableContainer::LoadCustomCaptions(CControlItem* table)
{
    // Both come from the main dialog; without them there is no saved layout to read.
    if (table == nullptr || m_pSession == nullptr || m_pLayoutCache == nullptr)
        return;
    CAPPParamItem result;
    if (!m_pLayoutCache->GetUITable(m_pSession->GetCompanyIdText(), table->name, "", &result))
        return;
    // Only a layout that is the company's one saved layout of the table counts.
    if (result.children.size() != 1)
        return;
    const std::string layoutId = GetParamValue(result.children.front().get(), "id");
    if (!IsPositiveIntString(layoutId))
        return;
    result.Clear();
    if (!m_pLayoutCache->GetUITableItems(CString(layoutId), &result))
        return;
    for (const auto& row : result.children) {
        CControlItem* column = table->FindItem(CString(GetParamValue(row.get(), "code")));
        if (column == nullptr)
            continue;
        CString caption(GetParamValue(row.get(), "name"));
        Utf8ToGbk(caption);
        column->displayname = caption;
    }
}

void CTableContainer::LoadAllCustomCaptions()
{
    for (CControlItem* table : m_tables)
        LoadCustomCaptions(table);
}
