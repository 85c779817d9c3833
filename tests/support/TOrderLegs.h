#pragma once
// The legs a T order travels on (trunk, pickup, delivery): the order field that keeps each leg's
// state and the state it takes while a run — a transport or an order task — carries it.

#include <string>

namespace torder_legs
{

struct Leg {
    const char* kind;    // the run's "t_t"
    const char* field;   // the T order's state of the leg
    const char* loaded;  // the order's state while its run is loaded
    const char* working; // ... on its way
    const char* arrived; // ... arrived
};

inline constexpr Leg kLegs[] = {
    {"m", "m_state", "ld", "ow", "av"},
    {"p", "p_state", "pk", "pk", "pd"},
    {"d", "d_state", "doing", "doing", "dd"},
};

inline const Leg* LegOf(const std::string& kind)
{
    for (const Leg& leg : kLegs)
        if (kind == leg.kind)
            return &leg;
    return nullptr;
}

// The T order's state of the leg while its run is in that state; a run cancelled, refused or
// taken off leaves the order waiting.
inline const char* LegStateFor(const Leg& leg, const std::string& runState)
{
    if (runState == "loaded")
        return leg.loaded;
    if (runState == "working")
        return leg.working;
    if (runState == "arrived")
        return leg.arrived;
    return "wt";
}

} // namespace torder_legs
