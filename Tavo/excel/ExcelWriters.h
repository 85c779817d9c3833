#pragma once
// Puts this folder's .csv and .xls writers behind the framework's list export.

void InstallExcelWriters();
