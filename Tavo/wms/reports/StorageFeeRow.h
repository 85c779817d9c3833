#pragma once
// The month's total stock and storage fee of one reply row of the storage fee statement: the day
// quantities summed, converted by the rate's charge type (volume, weight or packages) and priced
// by the warehouse price, before the row is shown.

class CAPPParamItem;

// Fills a missing price and charge type from the customer's own, then writes "total_stock" (4
// decimals) and "warehouse_fee" (2 decimals), each added when absent. A row whose numbers do not
// fit shows both empty.
void ApplyStorageFeeRow(CAPPParamItem& row);
