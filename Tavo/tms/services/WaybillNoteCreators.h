#pragma once
// Creators of the dialogs that help with a waybill's consignor, notes and numbers: the
// consignor's history and remark, the board notes, the pick of a document by number and the
// customer order numbers.

void RegisterWaybillNoteCreators();
