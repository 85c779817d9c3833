#pragma once
// The report pages and the two report trees, registered with the dialog seam by class name.

void RegisterReportCreators();
