#pragma once
// The waybill summary (运单汇总) as the service assembles it from the record store
// (FakeServiceWaybillSummaryRows.cpp): each stored waybill with the legs that carried it.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to /api/querySOrderSummary: the branch's waybills meeting the bar's conditions, paged
// as asked, each with its truck ("t_"), transfer ("ts_"), drayage ("d_") and distribution ("r_")
// legs and its gross profit; a waybill no leg carried shows its own fields alone.
[[nodiscard]] std::string WaybillSummaryRows(FakeRecordStore& store, const CAPPParamItem& params);
