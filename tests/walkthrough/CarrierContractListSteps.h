#pragma once
// A step of the carrier contract list (承运商合同): the list in one state, chosen in its query bar.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <string>

// The state chosen in the query bar, then 查询; waits for the answer.
inline void ListCarrierContractsIn(Walkthrough& w, HWND page, HWND grid, const std::string& state)
{
    ExpectIdle(w, grid);
    w.ChooseFromDropDown(page, "状态:", state);
    w.MarkCalls();
    w.Click("查询", page);
    (void)w.ExpectCall("/api/queryCarrierContract");
    ExpectIdle(w, grid);
}
