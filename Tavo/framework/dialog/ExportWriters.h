#pragma once
// The file writers behind list export. They live in the excel folder, above the framework, and
// the program installs them at start-up. Until then, and in tests that install none, the
// do-nothing default writes no file and says so, and the export commands show their write failure.

#include <string>

class CControlItem;
class CMyListCtrl;

class CExportWriters
{
  public:
    virtual ~CExportWriters() = default;

    // The grid as CSV; true only when the file was written whole.
    [[nodiscard]] virtual bool ExportListToCsv(CMyListCtrl* /*grid*/, const char* /*path*/,
                                               const char* /*sheetName*/) const
    {
        return false;
    }
    // The grid as one .xls sheet; true only when the file was written. A cell holds at most
    // 32,767 characters: longer texts are cut and cutNotice names their cells (code page 936),
    // else it is left empty.
    [[nodiscard]] virtual bool ExportListToXls(CMyListCtrl* /*grid*/, const char* /*path*/,
                                               const char* /*sheetName*/, std::string& /*cutNotice*/) const
    {
        return false;
    }
    // The grid as one .xls sheet through the spreadsheet ODBC driver; true only when the file was
    // written whole. The writer tells the user itself why not.
    [[nodiscard]] virtual bool ExportListToXlsOdbc(CMyListCtrl* /*grid*/, const char* /*path*/,
                                                   const char* /*sheetName*/) const
    {
        return false;
    }
    // A form with its list as one .xls sheet; true only when the file was written. Cut texts as
    // above.
    [[nodiscard]] virtual bool ExportFormToXls(CControlItem* /*form*/, CMyListCtrl* /*grid*/,
                                               const char* /*path*/, const char* /*sheetName*/,
                                               std::string& /*cutNotice*/) const
    {
        return false;
    }
};

// The installed writers, or the do-nothing default.
[[nodiscard]] const CExportWriters& ExportWriters();
// Installs the writers export uses from now on; null restores the default.
void InstallExportWriters(const CExportWriters* writers);
