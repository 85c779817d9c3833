/*
 * Adds to a list query the words its shown columns call for, and sends no rz_query_type at all
 * when there are neither words nor such a column.
 */
#include "Tavo/tms/drayage/DrayageQueryFields.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <string>

void AddDrayageQueryWords(CMyDialog& page, const char* list, const CString& words, CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string sent = words.str();
    const CControlItem* grid = page.FindItem(list);
    // Words "fee" with a collect_freight column give "fee|s_number"; without words, "s_number"
    // alone.
    if (grid != nullptr &&
        (grid->FindItemSz("s_number") != nullptr || grid->FindItemSz("collect_freight") != nullptr ||
         grid->FindItemSz("collection_fee") != nullptr))
        sent += (sent.empty() ? "" : "|") + std::string("s_number");
    if (!sent.empty())
        params->SetChildValue("rz_query_type", sent);
}
