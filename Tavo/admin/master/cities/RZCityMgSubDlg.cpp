/*
 * Runs the city list page from its tables and opens the city editor for a new, a changed or a
 * viewed city. The new button, the modify command and the activation of a row all end in
 * OpenCityDlg, which turns the mode into the editor's flags and hands over the id of the current
 * row. The editor is a local object that lives for one modal run.
 */
#include "Tavo/admin/master/cities/RZCityMgSubDlg.h"

#include "Tavo/admin/master/cities/RZCityDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// The name is the one search field of this page.
const QueryFieldDef kCityBar[] = {
    {.name = "name", .caption = "名称:", .wide = true},
};

// 删除 as soon as the grid exists; the framework's delete decides what goes.
const ToolButtonDef kCityTools[] = {
    {.id = kCmdNew,
     .caption = "新建",
     .right = "city_new",
     .handler = PageCommand(&CRZCityMgSubDlg::NewCity)},
    {.id = kCmdDelete, .caption = "删除", .right = "city_delete", .enable = ToolEnable::WithGrid},
};

// There is no update path here, because changes to a stored city are saved by the editor with its
// own path.
const ApiPathDef kCityPaths[] = {
    {kPathMainQuery, "/api/v1/city/query"},
    {kPathInsert, "/api/v1/city/insert"},
    {kPathDelete, "/api/v1/city/delete"},
};

const char* const kCityEvents[] = {"rz_city"};

// Any city may go, invalidated or not.
const ListPageDef kCityPage{
    .table = "RZ_CITY",
    .mainList = CRZCityMgSubDlg::kList,
    .uiTable = CRZCityMgSubDlg::kUITable,
    .caption = "城市列表：",
    .profileSection = "/pub/city_mg",
    .paths = kCityPaths,
    .events = kCityEvents,
    .tools = kCityTools,
    .queryFields = kCityBar,
    .excel = {.kind = 1},
    .deleteInvalidOnly = false,
};

} // namespace

CRZCityMgSubDlg::CRZCityMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kCityPage)
{
}

int CRZCityMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    // Answered with 1 so that the command stops here and the base class doesn't get to act on it.
    case kCmdCopyNew:
        // No copy-as-new for cities.
        return 1;
    case kCmdModify:
        OpenCityDlg(2);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZCityMgSubDlg::NewCity()
{
    OpenCityDlg(1);
}

void CRZCityMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* sender = FindItemById(listId);
    // The activation must come from an item with a live control, and the page must have its main
    // list; otherwise nothing opens.
    if (sender == nullptr || sender->window == nullptr || GetMainListControl() == nullptr)
        return;
    OpenCityDlg(3);
}

void CRZCityMgSubDlg::OpenCityDlg(int mode)
{
    // Checked for a new city too, so no editor opens before the list has its window.
    CControlItem* list = FindItem(kList);
    if (list == nullptr || list->window == nullptr)
        return;
    CRZCityDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        // Modes other than 1 need a current row. Without one the method returns before the editor
        // is shown.
        const CRZTable* row = GetCurrentRecord(list);
        if (row == nullptr)
            return;
        // Mode 2 sets the modify flag; mode 3 sets neither flag, and the editor then just shows
        // the stored city.
        if (mode == 2)
            editor.m_editModify = 1;
        // Only the id is handed over, and the editor fetches the rest itself, so it doesn't depend
        // on the columns or the age of the row.
        editor.SetRecordId(row->GetValue("id"));
    }
    // A small fixed size, whatever the font setting.
    editor.SetDialogSize(kEditorWidth, kEditorHeight);
    (void)editor.DoModal();
    // Any window still attached after the modal run is destroyed while the editor is a complete
    // object, before it leaves scope.
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CRZCityMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 274,
                                       .keys = "city_mg",
                                       .title = "到站维护",
                                       .className = "CRZCityMgSubDlg",
                                       .tile = {.icon = 352, .iconColor = kPaletteGoldenrodTile}};
    RegisterPage<CRZCityMgSubDlg>(kRow);
}};
