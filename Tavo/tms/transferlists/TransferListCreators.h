#pragma once
// The transfer order lists, registered with the dialog-factory seam.

void RegisterTransferListCreators();
