#pragma once
// What the main dialog keeps for the incremental fetch of the consignor and consignee address
// book: per list, the newest local change when its pass started and the rows asked per page.

#include "platform/base/CString.h"

enum class AddressBookList { ConsignorNames, ConsignorContacts, ConsigneeNames, ConsigneeContacts };
inline constexpr int kAddressBookListCount = 4;
inline constexpr int kAddressBookPageRows = 500;

struct AddressBookListState {
    CString watermark; // empty: the table held no row, the whole list is asked for
    int pageSize = kAddressBookPageRows;
};

// One pass of a side (names, contacts, deleted names, deleted contacts); defined with the sync.
struct AddressBookPass;
