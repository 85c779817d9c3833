#pragma once
// Registers the creators of the waybill periphery's pages and dialogs with the dialog factory.

void RegisterWaybillPeripheryCreators();
