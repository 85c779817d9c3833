#pragma once
// The sales-order, transport-mode and warehouse pickers, registered with the dialog seam at start-up.

void RegisterChooserCreators();
