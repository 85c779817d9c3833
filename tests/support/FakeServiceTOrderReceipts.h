#pragma once
// The T orders' receipts on the record store (FakeServiceTOrderReceipts.cpp).

class FakeRecordStore;

// The sample orders' receipts as the service held them before the day began.
void SeedTOrderReceipts(FakeRecordStore& store);
