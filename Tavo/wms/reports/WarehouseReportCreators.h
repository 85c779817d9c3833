#pragma once
// The monthly warehouse report pages, made by class name for the host that shows them.
void RegisterWarehouseReportCreators();
