#pragma once
// Registers the picture dialogs with the dialog seam, under the class names other folders open
// them by.

void RegisterMediaCreators();
