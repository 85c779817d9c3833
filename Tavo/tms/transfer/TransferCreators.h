#pragma once
// The transfer and dispatch editors, registered with the dialog-factory seam.

void RegisterTransferCreators();
