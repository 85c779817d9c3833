#pragma once
// Registers the money pages and dialogs with the dialog seam, under the class names that the
// page catalogue and other folders open them by.

void RegisterFinanceCreators();
