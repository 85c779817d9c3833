#pragma once
// Registers the creators of the waybill side pages' pages and dialogs with the dialog factory.

void RegisterWaybillPageCreators();
