/*
 * Joins the framework's export interface to the free writer functions of this folder. One
 * constant, stateless object forwards each virtual call, and InstallExcelWriters hands its address
 * to the framework.
 */
#include "Tavo/excel/ExcelWriters.h"

#include "Tavo/excel/ListExport.h"
#include "Tavo/excel/OdbcExport.h"
#include "Tavo/framework/dialog/ExportWriters.h"

namespace
{

class CExcelWriters final : public CExportWriters
{
  public:
    bool ExportListToCsv(CMyListCtrl* grid, const char* path, const char* sheetName) const override
    {
        // The leading :: reaches the free function; without it the name would find this member
        // first.
        return ::ExportListToCsv(grid, path, sheetName);
    }
    bool ExportListToXls(CMyListCtrl* grid, const char* path, const char* sheetName,
                         std::string& cutNotice) const override
    {
        return ::ExportListToXls(grid, path, sheetName, &cutNotice);
    }
    bool ExportListToXlsOdbc(CMyListCtrl* grid, const char* path, const char* sheetName) const override
    {
        return ::ExportListToXlsOdbc(grid, path, sheetName);
    }
    bool ExportFormToXls(CControlItem* form, CMyListCtrl* grid, const char* path, const char* sheetName,
                         std::string& cutNotice) const override
    {
        return ::ExportFormToXls(form, grid, path, sheetName, &cutNotice);
    }
};

// Static storage keeps the installed pointer valid after InstallExcelWriters returns.
const CExcelWriters theExcelWriters;

} // namespace

void InstallExcelWriters()
{
    InstallExportWriters(&theExcelWriters);
}
