#pragma once
// The file writers behind list export. They live in the excel folder, above the framework, and
// the program installs them at start-up. Until then, and in tests that install none, the
// do-nothing default writes no file and says so, and the export commands show their write failure.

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
    // The grid as one .xls sheet; true only when the file was written whole.
    [[nodiscard]] virtual bool ExportListToXls(CMyListCtrl* /*grid*/, const char* /*path*/,
                                               const char* /*sheetName*/) const
    {
        return false;
    }
    // A form with its list as one .xls sheet; true only when the file was written whole.
    [[nodiscard]] virtual bool ExportFormToXls(CControlItem* /*form*/, CMyListCtrl* /*grid*/,
                                               const char* /*path*/, const char* /*sheetName*/) const
    {
        return false;
    }
};

// The installed writers, or the do-nothing default.
[[nodiscard]] const CExportWriters& ExportWriters();
// Installs the writers export uses from now on; null restores the default.
void InstallExportWriters(const CExportWriters* writers);
