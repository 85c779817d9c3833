#pragma once
// Registers the 3PL order pages and dialogs with the dialog factory.

void RegisterThreePLCreators();
