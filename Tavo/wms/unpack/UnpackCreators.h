#pragma once
// The unpack dialog, registered with the dialog seam at start-up.

void RegisterUnpackCreators();
