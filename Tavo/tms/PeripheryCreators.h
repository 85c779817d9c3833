#pragma once
// Registers the creators of the transport periphery's pages and dialogs with the dialog factory.

void RegisterPeripheryCreators();
