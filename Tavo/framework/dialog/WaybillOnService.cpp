#include "Tavo/framework/dialog/WaybillOnService.h"

#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cmath>
#include <cstdlib>

namespace
{

// A date or date-time as "YYYY-MM-DD hh:mm:ss": a bare date is its midnight.
std::string FullDateTime(std::string text)
{
    TrimString(text);
    if (text.size() == 10)
        text += " 00:00:00";
    return text.substr(0, 19);
}

// Two fee texts name the same amount to the cent; an empty text is nothing.
bool SameAmount(const std::string& left, const std::string& right)
{
    return std::llround(std::atof(left.c_str()) * 100) == std::llround(std::atof(right.c_str()) * 100);
}

} // namespace

WaybillSent WaybillSent::Of(const CAPPParamItem& row)
{
    return {row.GetChildValue("number"), row.GetChildValue("accept_date"),
            row.GetChildValue("consignor_name"), row.GetChildValue("total_fee")};
}

bool WaybillSent::IsHeldAs(const CAPPParamItem& held) const
{
    return held.GetChildValue("number") == number &&
           FullDateTime(held.GetChildValue("accept_date")) == FullDateTime(acceptDate) &&
           held.GetChildValue("consignor_name") == consignor &&
           SameAmount(held.GetChildValue("total_fee"), fee);
}
