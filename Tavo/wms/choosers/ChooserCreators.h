#pragma once
// The transport-mode and warehouse pickers, registered with the dialog seam at start-up.

void RegisterChooserCreators();
