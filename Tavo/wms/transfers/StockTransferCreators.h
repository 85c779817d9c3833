#pragma once
// The ownership transfer form and list with the dialog seam.

void RegisterStockTransferCreators();
