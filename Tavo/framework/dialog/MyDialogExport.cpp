// List export: the current page to .csv or .xls, a form with its list to .xls, server exports
// that run as a long job and arrive as a downloaded file, and the file and folder pickers. A
// written file is opened only when its writer reports it whole.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ExportWriters.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/windows/FileDialog.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr const char* kExportSheetName = "sheet1";
constexpr const char* kXlsSaveFilter = "EXCEL(*.xls)|*.xls|All Files (*.*)|*.*||";
constexpr const char* kCsvFirstFilter = "EXCEL(*.csv)|*.csv|EXCEL(*.xls)|*.xls|All Files (*.*)|*.*||";
constexpr const char* kXlsFirstFilter = "EXCEL(*.xls)|*.xls|EXCEL(*.csv)|*.csv|All Files (*.*)|*.*||";
constexpr const char* kExcelOpenFilter = "EXCEL(*.xls;*.xlsx)|*.xls;*.xlsx|All Files (*.*)|*.*||";
constexpr const char* kExportWriteFailed = "导出文件写入失败，请检查文件位置后重试！";

CMyListCtrl* ExportGridOf(const CControlItem* item)
{
    auto* grid = item ? dynamic_cast<CMyListCtrl*>(item->window) : nullptr;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

CString TitleOf(const CWnd* window)
{
    CString title;
    if (window && window->GetSafeHwnd())
        window->GetWindowText(title);
    return title;
}

// The path of an .xls file the user chose in a save dialog, or empty when cancelled. These exports
// are workbooks whatever name is typed, so a name with another ending (a .csv one) keeps it and
// gets ".xls" after it: the file's name says what it holds.
CString AskExportPath(CWnd* owner, const CString& defaultName)
{
    CFileDialog dialog(FALSE, "xls", defaultName.IsEmpty() ? nullptr : defaultName.GetString(),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kXlsSaveFilter, owner);
    if (dialog.DoModal() != IDOK)
        return {};
    CString path = dialog.GetPathName();
    CString extension = dialog.GetFileExt();
    extension.MakeLower();
    if (extension != "xls")
        path += ".xls";
    return path;
}

// The current page goes to either kind of file: the dialog offers both, the asked-for kind first,
// and the name chosen decides (a name ending in .csv gets CSV, one ending in .xls a sheet; any
// other name the asked-for kind). Empty when cancelled.
CString AskPageExportPath(CWnd* owner, bool& csv, const CString& defaultName)
{
    CFileDialog dialog(FALSE, csv ? "csv" : "xls", defaultName.IsEmpty() ? nullptr : defaultName.GetString(),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, csv ? kCsvFirstFilter : kXlsFirstFilter,
                       owner);
    if (dialog.DoModal() != IDOK)
        return {};
    CString extension = dialog.GetFileExt();
    extension.MakeLower();
    if (extension == "csv")
        csv = true;
    else if (extension == "xls")
        csv = false;
    return dialog.GetPathName();
}

void ReplaceFolderSeparators(CString& name)
{
    std::string text = name.str();
    for (char& c : text) {
        if (c == '/' || c == '\\')
            c = '_';
    }
    name = text.c_str();
}

// "yyyy-mm-01" of a chosen year and month; false unless both are a real month.
bool MonthStartDate(const CString& year, const CString& month, CString& start)
{
    const std::string y = year.str();
    const std::string m = month.str();
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (y.size() != 4 || !digits(y) || m.empty() || m.size() > 2 || !digits(m))
        return false;
    const int monthNumber = std::atoi(m.c_str());
    if (std::atoi(y.c_str()) < 1 || monthNumber < 1 || monthNumber > 12)
        return false;
    char text[16];
    std::snprintf(text, sizeof text, "%s-%02d-01", y.c_str(), monthNumber);
    start = text;
    return true;
}

} // namespace

CString CMyDialog::GetExportFileName() const
{
    CString name;
    for (const char* field : {"customer_name", "carrier_name", "driver_name"}) {
        name = m_record.GetValue(field);
        if (!name.IsEmpty()) {
            name += "-";
            break;
        }
    }
    name += m_record.GetValue("number");
    return CString(platform::Utf8ToGbkString(name.str()).c_str());
}

CString CMyDialog::GetServerExportFileName() const
{
    CString name = GetExportFileName();
    if (name.IsEmpty() && !m_tableName.IsEmpty()) {
        if (const CControlItem* title = FindItemIn(m_tableName, "title"))
            name = title->displayname;
    }
    if (name.IsEmpty())
        name = TitleOf(GetParent() ? GetParent() : this);
    ReplaceFolderSeparators(name);
    return name;
}

bool CMyDialog::OpenExportedFile(const CString& path, bool written, const std::string& cutNotice)
{
    if (!written) {
        theLog.Write(kLogError, "%s,%d\n export not written: %s", "Tavo", __LINE__, path.GetString());
        ShowWarningDlg(kExportWriteFailed, this);
        return false;
    }
    // The file holds less than the grid showed: the user learns which cells before reading it.
    if (!cutNotice.empty())
        ShowWarningDlg(cutNotice.c_str(), this);
    (void)ShellExecute(GetSafeHwnd(), "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    return true;
}

void CMyDialog::ExportCurrentPage()
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (ExportGridOf(list))
        ExportToCsvOrXls(list, 0);
}

void CMyDialog::ExportToCsvOrXls(CControlItem* list, int csv)
{
    CMyListCtrl* grid = ExportGridOf(list);
    if (!grid || grid->GetItemCount() <= 0)
        return;
    CString name = GetExportFileName();
    if (name.IsEmpty())
        name = TitleOf(grid->GetParent());
    bool asCsv = csv != 0;
    const CString path = AskPageExportPath(this, asCsv, name);
    if (path.IsEmpty())
        return;
    (void)DeleteFile(path);
    const CExportWriters& writers = ExportWriters();
    // The department's setting sends a sheet through the spreadsheet ODBC driver, whose writer
    // tells the user itself what went wrong.
    if (!asCsv && theLogisticsDB.GetConfigParam("config", "export_use_sql", CString()) == "1") {
        if (writers.ExportListToXlsOdbc(grid, path, kExportSheetName))
            (void)OpenExportedFile(path, true, std::string());
        return;
    }
    std::string cutNotice;
    const bool written = asCsv ? writers.ExportListToCsv(grid, path, kExportSheetName)
                               : writers.ExportListToXls(grid, path, kExportSheetName, cutNotice);
    (void)OpenExportedFile(path, written, cutNotice);
}

void CMyDialog::ExportFormWithList(CControlItem* form)
{
    if (!form)
        return;
    CControlItem* list = nullptr;
    for (CControlItem* child : form->GetChildren()) {
        if (child->type == ControlKind::List) {
            list = child;
            break;
        }
    }
    CMyListCtrl* grid = ExportGridOf(list);
    if (!grid)
        return;
    const CString path = AskExportPath(this, CString());
    if (path.IsEmpty())
        return;
    std::string cutNotice;
    const bool written = ExportWriters().ExportFormToXls(form, grid, path, kExportSheetName, cutNotice);
    (void)OpenExportedFile(path, written, cutNotice);
}

void CMyDialog::ExportRecordForm()
{
    if (!m_tableName.IsEmpty())
        ExportFormWithList(FindItem(m_tableName));
}

void CMyDialog::ExportFromServer(const char* kind)
{
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list || list->ui_table.IsEmpty() || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    DialogOpenArgs chooser;
    chooser.owner = this;
    chooser.width = 400;
    chooser.height = 300;
    chooser.SetField("code", list->name);
    CRZTable chosen;
    if (OpenDialogModal("CSelectExpTempDlg", chooser, &chosen) != IDOK)
        return;
    const CString templateId = chosen.GetValue("id");
    const CString path = AskExportPath(this, GetServerExportFileName());
    if (path.IsEmpty())
        return;
    m_exportFilePath = path;
    QueryList(1, 0, 0, kind ? kind : "", templateId);
}

void CMyDialog::ExportDetailFromServer()
{
    if (m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CString name(platform::Utf8ToGbkString(m_record.GetValue("number").str()).c_str());
    if (name.IsEmpty())
        name = TitleOf(GetParent() ? GetParent() : this);
    const CString path = AskExportPath(this, name);
    if (path.IsEmpty())
        return;
    m_exportFilePath = path;
    QueryList(1, 0, 0, "detail", nullptr);
}

void CMyDialog::ExportMonthlyDailyStock(const char* /*kind*/)
{
    const CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list || list->ui_table.IsEmpty() || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    DialogOpenArgs picker;
    picker.owner = this;
    picker.width = 400;
    picker.height = 300;
    CRZTable chosen;
    CString start;
    if (OpenDialogModal("CSelectMonthDlg", picker, &chosen) != IDOK ||
        !MonthStartDate(chosen.GetValue("year"), chosen.GetValue("month"), start))
        return;
    const CString path = AskExportPath(this, GetServerExportFileName());
    if (path.IsEmpty())
        return;
    m_exportFilePath = path;
    if (!FindItem(m_mainListName))
        return;

    // The export button is greyed while the job is prepared and enabled again on every way out.
    EnableItemById(kCmdExportWorkbook, FALSE);
    CAPPParamItem params;
    if (SessionIsOffline() || !CollectQueryParams(&params)) {
        EnableItemById(kCmdExportWorkbook, TRUE);
        return;
    }
    AddExportColumns(&params);
    params.SetChildValue("strict", "1");
    params.SetChildValue("rz_op_type", "to_excel");
    params.SetChildValue("export_type", "monthly_day");
    params.SetChildValue("start_date", start.str());
    if (const CString id = m_record.GetValue("id"); !id.IsEmpty())
        params.SetChildValue("id", id.str());
    RunServerExportJob(&params);
}

CString CMyDialog::SelectExcelFile()
{
    CFileDialog dialog(TRUE, "xls", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kExcelOpenFilter, this);
    if (dialog.DoModal() != IDOK)
        return {};
    const CString path = dialog.GetPathName();
    if (FILE* file = _tfopen(path, "rb"))
        std::fclose(file);
    else
        ShowWarningDlg("该文件不存在，请重新选择正确格式的excel文件！", this);
    return path;
}

namespace
{

// Where a list's Excel buttons go: their height and least width, the row they stand on and the x
// the next one ends at, right to left; the items made on the way, for their windows.
struct ExcelButtonRow {
    CControlItem* list = nullptr;
    int width = 70;
    int height = 22;
    int x = 0;
    int y = 0;
    std::vector<CControlItem*> made;
};

// The row's measures: the buttons sized to the longest caption, ending left of the list's
// adjust-ui button (by default), on the row above the list's top edge.
ExcelButtonRow MeasureExcelButtonRow(CMyDialog& dialog, CControlItem* list, int x, int y)
{
    ExcelButtonRow row{.list = list, .made = {}};
    dialog.MeasureButtonText("tool_button", "EXCEL导入", row.width, row.height, nullptr);
    int left = 0;
    int right = 0;
    if (dialog.m_requestedWidth > 0) {
        right = list && list->value_rc.Width() > 0 ? list->value_rc.right : dialog.m_requestedWidth;
    } else if (dialog.GetSafeHwnd()) {
        CRect client;
        dialog.GetClientRect(&client);
        left = client.left;
        right = client.right;
    }
    int adjustWidth = 0;
    if (list) {
        adjustWidth = 70;
        for (const CControlItem* item : dialog.GetItems()) {
            if (item->name == "adjust_ui" && item->table_name == list->name) {
                CSize caption;
                dialog.MeasureText(item->displayname, caption);
                adjustWidth = std::max(70, static_cast<int>(caption.cx) + 8);
                break;
            }
        }
    }
    row.x = x != 0 ? x : right - (2 * adjustWidth + 8) - adjustWidth / 2 - dialog.m_buttonMargin[0] - left;
    row.y = list ? y - row.height - 1 : y;
    // The room kept for the layout tools is a guess from a caption; where the tools already
    // stand on the row and reach further left (a larger font), the row ends before them.
    if (x == 0 && list != nullptr)
        for (const CControlItem* item : dialog.GetItems())
            if (item->name == "adjust_ui" && item->table_name == list->name && item->visible != 0 &&
                item->name_rc.Width() > 0 && item->name_rc.top < row.y + row.height &&
                row.y < item->name_rc.bottom)
                row.x = std::min(row.x, static_cast<int>(item->name_rc.left) - 4);
    return row;
}

// The button of the id, made at the row's place where the dialog has none.
CControlItem* ExcelButton(CMyDialog& dialog, ExcelButtonRow& row, int id, const char* alias,
                          const char* caption)
{
    CControlItem* item = dialog.FindItemById(id);
    if (!item) {
        item = MakeButtonItem("tool_button", caption, id, row.x, row.y, row.width, row.height);
        item->alias = alias;
        item->fmt |= kFmtUnscaled;
        if (row.list)
            item->table_name = row.list->name;
        dialog.AddItem(item, 0);
        row.made.push_back(item);
    }
    return item;
}

// The button left of the last, at least as wide as its measured caption.
void PlaceExcelButton(CMyDialog& dialog, ExcelButtonRow& row, CControlItem* button)
{
    CSize caption;
    dialog.MeasureText(button->displayname, caption);
    const int width = std::max(row.width, static_cast<int>(caption.cx) + 8);
    row.x -= width;
    button->name_rc = CRect(row.x, row.y, row.x + width, row.y + row.height);
    button->value_rc = CRect(0, 0, width, row.height);
    row.x -= 4;
}

} // namespace

void CMyDialog::AddExcelButtons(CControlItem* list, int kind, int y, int x, int exportId, int defaultExportId,
                                int importId, bool createNow)
{
    ExcelButtonRow row = MeasureExcelButtonRow(*this, list, x, y);
    std::pair<int, int>& remembered = m_excelButtonIds[list];
    if (kind == 1 || kind == 3) {
        const int id = remembered.first ? remembered.first : exportId ? exportId : defaultExportId;
        PlaceExcelButton(*this, row, ExcelButton(*this, row, id, "export_excel", "导出EXCEL"));
        if (id == kCmdExportWithChoice && kind == 1) {
            // The "export the list only" box stands left of its button.
            CControlItem* only = FindItem("export_list_only");
            const int boxWidth = 2 * row.width + row.width / 2;
            if (!only) {
                only = AddCheckBox("export_list_only", "只导出表格", row.x - boxWidth, row.y, boxWidth,
                                   row.height);
                only->value = m_tableName.IsEmpty() ? CString() : GetConfigValue(m_tableName);
                row.made.push_back(only);
            }
            only->name_rc = CRect(row.x - boxWidth, row.y, row.x, row.y + row.height);
            row.x -= boxWidth + 8;
        }
        remembered.first = id;
    }
    if (kind == 2 || kind == 3) {
        const int id = remembered.second ? remembered.second : importId;
        PlaceExcelButton(*this, row, ExcelButton(*this, row, id, "import_excel", "EXCEL导入"));
        remembered.second = id;
        PlaceExcelButton(*this, row, ExcelButton(*this, row, kCmdImportTemplates, "import_temp", "模版管理"));
    }
    if (createNow) {
        for (CControlItem* item : row.made)
            CreateItem(item);
    }
    // The box next to its button is as wide as its tick and caption are, no wider: the room kept
    // for it would lie under the buttons left of the row on a narrow form.
    if (CControlItem* only = FindItem("export_list_only")) {
        if (auto* box = dynamic_cast<CMyCheckBox*>(only->window); box != nullptr && box->GetSafeHwnd())
            only->name_rc.left = std::max(only->name_rc.left, only->name_rc.right - box->GetIdealWidth());
    }
}
