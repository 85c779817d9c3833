#pragma once
// Registers the goods picker with the dialog factory under its class name, so that every
// loading document opens it through the seam.

void RegisterGoodsPickerCreators();
