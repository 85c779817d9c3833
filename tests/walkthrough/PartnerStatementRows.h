#pragma once
// The statement rows of the partner statement lists as a clerk handles them: a row made the
// current one, and the statements a request names.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <string>
#include <vector>

// Makes the statement's row the current one, as a click on its last cell does; it ticks nothing.
inline void ChooseStatement(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// The ids a request's items carry, in their order.
inline std::vector<std::string> IdsSent(const FakeCall& call)
{
    std::vector<std::string> ids;
    const std::string key = R"("id":")";
    for (size_t at = call.json.find(key); at != std::string::npos; at = call.json.find(key, at)) {
        at += key.size();
        ids.push_back(call.json.substr(at, call.json.find('"', at) - at));
    }
    return ids;
}
