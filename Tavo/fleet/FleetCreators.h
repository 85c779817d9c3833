#pragma once
// Registers the fleet pages and dialogs with the dialog seam, under the class names that the page
// catalogue, the transport list pages and the print designer open them by.

void RegisterFleetCreators();
