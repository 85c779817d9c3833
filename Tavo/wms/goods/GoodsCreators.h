#pragma once
// The goods pages and dialogs registered with the dialog-factory seam.

void RegisterGoodsCreators();
