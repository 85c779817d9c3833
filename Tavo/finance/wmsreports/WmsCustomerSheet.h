#pragma once
// What the warehouse's customer reports share: a tinted sheet whose query bar takes 客户, 网点 and
// 结算方式 after a 受理日期 period, captioned from the waybill table.

#include "Tavo/finance/reports/ReportPageSetup.h"

// The page of the table, grid, grid layout and path on that sheet; its titles, print type and
// name lookup are its own to set.
[[nodiscard]] ReportPageSetup WmsCustomerSheet(const char* table, const char* list, const char* layout,
                                               const char* path);
