#pragma once
// Registers the creators of the master-data and administration pages and dialogs with the
// dialog-factory seam.

void RegisterAdminCreators();
