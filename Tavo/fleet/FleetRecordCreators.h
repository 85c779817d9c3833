#pragma once
// The fleet's record dialogs for the dialog factory: the operating-expense claim, the
// management-fee editor, the dispatch-order picker, the fee-type chooser, the tyre
// operations and stock items, accidents, violations, driver certification and the gate.

void RegisterFleetRecordCreators();
