#pragma once
// The creators of the stock views and pickers, registered with the other warehouse dialogs.

void RegisterStockViewCreators();
