/*
 * Writes the page's query words into a request as "rz_query_type" and adds "s_number" when the
 * main grid has at least one waybill column.
 */
#include "Tavo/finance/writeofflists/RZDrayageWriteOffListPage.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// The grid columns that come from the drayage run's waybills.
constexpr const char* kDrayageWaybillColumns[] = {
    "consignor_name",    "consignor_contact", "consignor_phone",   "consignor_address", "consignee_name",
    "consignee_contact", "consignee_phone",   "consignee_address", "goods_name",        "s_number"};

} // namespace

void CRZDrayageWriteOffListPage::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    // A copy is extended, so m_queryType stays unchanged and repeated queries do not pile up
    // words.
    std::string words = m_queryType.str();
    int shown = 0;
    // Without a list name or list item the count stays 0 and no word is added.
    if (const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName)) {
        for (const char* column : kDrayageWaybillColumns)
            shown += list->FindItemSz(column) != nullptr ? 1 : 0;
    }
    if (shown > 0) {
        // The bar only separates words: "out" becomes "out|s_number", while an empty start gives
        // "s_number".
        if (!words.empty())
            words += "|";
        words += "s_number";
    }
    if (!words.empty())
        params->SetChildValue("rz_query_type", words);
}
