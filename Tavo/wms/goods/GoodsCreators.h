#pragma once
// The goods and storage-location pages and dialogs registered with the dialog-factory seam.

void RegisterGoodsCreators();
