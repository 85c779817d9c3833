#pragma once
// The warehouse pages and dialogs registered with the dialog-factory seam.

void RegisterWarehouseCreators();
