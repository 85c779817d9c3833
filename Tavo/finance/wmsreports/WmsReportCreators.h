#pragma once
// The warehouse reports of the 财务报表 tree, made by class name when their node is chosen.
void RegisterWmsReportCreators();
