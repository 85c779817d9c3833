#pragma once
// Registers the purchase-sales-stock pages and editors with the dialog factory.

void RegisterPssCreators();
