#pragma once
// The tables of the stand-in's record store (FakeRecordStore.h) that more than one route reads.
// A route keeping a record kind of its own declares its table here too, so that every path that
// reads the kind finds the one table.

struct StoreTable;

// The branch's waybills, numbered "HZ" + yymmdd + serial; a saved waybill waits to be accepted.
extern const StoreTable kWaybillRecords;
// Each waybill's receipt, under the waybill's id and number.
extern const StoreTable kReceiptRecords;
