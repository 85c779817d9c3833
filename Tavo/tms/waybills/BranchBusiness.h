#pragma once
// What the branch's business type ("L_DIRECT", "V_DIRECT", ...) decides for the waybill and
// departure lists.

// The branch dispatches its waybills directly ("L_DIRECT" or "V_DIRECT"), not as less than
// truckload: the lists offer 派车 in place of 零担 and 直送.
[[nodiscard]] bool BranchDispatchesDirectly();
