#pragma once
// Registers the dispatch editors with the dialog factory, so that list pages open them through
// the seam.

void RegisterDispatchCreators();
