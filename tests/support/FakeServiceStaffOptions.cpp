// The dispatcher's company records departures of transfer orders: its transfer list goes through
// the waiting step (发车 and 取消发车), which the sample administrator's options leave off.

#include "tests/support/FakeServiceStaffOptions.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>

namespace
{

// One option of one account; an account with several options has a row for each.
struct StaffOption {
    const char* user;
    const char* name;
    const char* value;
};

constexpr StaffOption kStaffOptions[] = {
    {"dispatcher", "transfer_has_waiting", "1"},
};

// Overwrites the row of that name if there is one, so an option the sample already lists does not
// appear twice; otherwise adds a row.
void SetOption(CAPPParamItem& rows, const char* name, const char* value)
{
    if (CAPPParamItem* row = rows.FindChildWhereStr("name", name)) {
        row->SetChildValue("value", value);
        return;
    }
    CAPPParamItem* row = rows.AddObject("item");
    row->AddChild("name", name);
    row->AddChild("value", value);
}

} // namespace

std::string WithStaffOptions(const std::string& userName, const std::string& path, const std::string& reply)
{
    // The two queries keep their option rows under different names; null marks a path whose reply
    // is not changed.
    const char* section = path == "/api/queryGlobalParams"    ? "RZ_PARAMS_SETTING"
                          : path == "/api/queryParamsSetting" ? "items"
                                                              : nullptr;
    if (section == nullptr ||
        std::none_of(std::begin(kStaffOptions), std::end(kStaffOptions),
                     [&userName](const StaffOption& option) { return userName == option.user; }))
        return reply;
    CAPPParamItem answer;
    // A reply that does not parse, or has no such section, goes back untouched.
    if (ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size())) == nullptr)
        return reply;
    CAPPParamItem* rows = answer.FindChild(section);
    if (rows == nullptr)
        return reply;
    // Rows apply in table order, so a later one for the same user and name wins.
    for (const StaffOption& option : kStaffOptions)
        if (userName == option.user)
            SetOption(*rows, option.name, option.value);
    return answer.ToJson();
}
