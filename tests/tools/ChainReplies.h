#pragma once
// What the stand-in's chain tests read of a reply: a UTF-8 literal as the wire carries it, and
// the values of one field over the reply's items, in order.

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace chain_replies
{

inline std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

inline std::vector<std::string> Listed(const CAPPParamItem& reply, const char* field)
{
    std::vector<std::string> values;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

} // namespace chain_replies
