#pragma once
// The pallet form and the pallet records page, registered with the dialog seam at start-up.

void RegisterPalletCreators();
