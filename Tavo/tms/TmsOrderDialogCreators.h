#pragma once
// Registers the creators of the transport side pages' pages and dialogs with the dialog factory.

void RegisterTmsOrderDialogCreators();
