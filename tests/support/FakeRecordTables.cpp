// The shared tables of the record store, named as the program's table dictionary names them.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeRecordStore.h"

const StoreTable kWaybillRecords = {"rz_shipping_order", "运单", "api_queryRZSOrder_origin.json", "number", "HZ",
                                    "shipping_order_state", "waiting_accept", {"consignor_name"}, 90001};

const StoreTable kReceiptRecords = {"rz_shipping_order_receipt", "回单", "api_queryRZSOrderReceipt.json", nullptr, "",
                                    "receipt_state", "waiting", {"id", "number"}, 0};
