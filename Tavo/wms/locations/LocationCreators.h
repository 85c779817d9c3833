#pragma once
// The storage-location pages and dialogs registered with the dialog-factory seam.

void RegisterLocationCreators();
