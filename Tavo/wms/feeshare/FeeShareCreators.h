#pragma once
// Registers the fee share type dialog with the dialog factory, so that the transport and
// dispatch editors open it through the seam.

void RegisterFeeShareCreators();
