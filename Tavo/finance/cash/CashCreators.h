#pragma once
// The cash receipt dialogs and page, registered with the dialog factory.

void RegisterCashCreators();
