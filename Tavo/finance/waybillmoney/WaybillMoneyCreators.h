#pragma once
// The waybill money hand-over's dialogs with the dialog-factory seam.

void RegisterWaybillMoneyCreators();
