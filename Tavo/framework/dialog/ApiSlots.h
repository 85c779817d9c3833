#pragma once
// The slots of a dialog's API path table (CMyDialog::m_apiPaths). A dialog fills the slots of
// the operations it offers in its constructor; an empty slot disables the operation that reads it.

enum ApiSlot : int {
    kPathMainQuery = 0,   // the main list query, paging, re-query of one record
    kPathExport = 1,      // the server export query (the main query when empty)
    kPathInsert = 2,      // saving a new record
    kPathImport = 3,      // the workbook import
    kPathUpdate = 4,      // saving an existing record
    kPathInvalidate = 5,  // invalidating the current or the checked rows
    kPathRestore = 6,     // restoring invalidated rows
    kPathEnable = 7,      // enabling deactivated rows
    kPathDeactivate = 8,  // deactivating rows
    kPathDelete = 9,      // deleting a record
    kPathVerify = 10,     // verifying the checked rows
    kPathUnverify = 11,   // taking a verification back
    kPathDone = 12,       // marking rows done (in, out, sorted, moved)
    kPathUndone = 13,     // taking a done mark back
    kPathFreeze = 14,     // freezing the checked rows
    kPathUnfreeze = 15,   // unfreezing them
    kPathSubmit = 16,     // submitting for approval
    kPathUnsubmit = 17,   // taking a submission back
    kPathApprove = 18,    // approving
    kPathRetract = 19,    // retracting an approval
    kPathReject = 20,     // rejecting
    kPathClose = 21,      // closing (settling) rows
    kPathUnclose = 22,    // reopening closed rows
    kPathBind = 23,       // binding a partner
    kPathUnbind = 24,     // unbinding it
    kPathEnableUsed = 25, // enabling rows kept by their "is_used" field
    kPathDisable = 26,    // disabling them
    kPathCustomerLookup = 27,
    kPathCarrierLookup = 28,
    kPathSupplierLookup = 29,
    kPathDriverLookup = 30,
    kPathVehicleLookup = 31,
    kPathClaimantLookup = 32,
    kPathHistoryQuery = 33,  // the remembered values of an address book
    kPathHistoryDelete = 34, // forgetting a remembered value
    kApiSlotCount = 35
};
