#pragma once
// Registers the creators of the order interfaces, the blue pages and the self-pickup dialog
// with the dialog factory.

void RegisterWaybillServiceCreators();
