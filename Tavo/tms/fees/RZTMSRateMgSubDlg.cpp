/*
 * Describes the tariff list page as data and leaves the running of it to CRZMainClientSubDlg. The
 * button, query field, path and event tables are gathered in one page definition, which
 * TmsFeeListForm completes and the constructor hands to the base class. The overrides add what the
 * data does not say: which editor mode to open and that deletion goes by the disabled state. The
 * registration at the end ties the class to its id, title and tile.
 */
#include "Tavo/tms/fees/RZTMSRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/fees/TmsFeeListForm.h"

namespace
{

// 停用 and 启用 share the right tms_rate_disable, so a user who may disable tariffs may also enable
// them.
const ToolButtonDef kTariffTools[] = {{kCmdNew, "新建", "tms_rate_new"},
                                      {kCmdDelete, "删除", "tms_rate_delete"},
                                      {kCmdDisable, "停用", "tms_rate_disable"},
                                      {kCmdEnable, "启用", "tms_rate_disable"}};

const QueryFieldDef kTariffBar[] = {
    {.name = "rate_id", .caption = "费率ID:", .ownField = true, .length = 16, .onFace = true},
};

const ApiPathDef kTariffPaths[] = {{kPathMainQuery, "/api/queryTMSRate"},
                                   {kPathDelete, "/api/deleteTMSRate"},
                                   {kPathEnableUsed, "/api/enableTMSRate"},
                                   {kPathDisable, "/api/disableTMSRate"}};

constexpr const char* kTariffEvents[] = {"tms_rate"};

// The form function writes its own fields after these are set, so a value given here for one of
// them, such as bar.plain or captionRow.listGap, would be overwritten; bar.captionWidth is not
// among them and stays 80.
const ListPageDef kTariffPage = TmsFeeListForm({.table = "TMS_RATE",
                                                .mainList = CRZTMSRateMgSubDlg::kList,
                                                .uiTable = "ui_table_tms_rate",
                                                .caption = "费率列表:",
                                                .stateField = "is_disabled",
                                                .paths = kTariffPaths,
                                                .events = kTariffEvents,
                                                .tools = kTariffTools,
                                                .queryFields = kTariffBar,
                                                .bar = {.captionWidth = 80},
                                                // Tariffs are disabled, never invalidated: 删除 goes
                                                // by that state instead.
                                                .deleteInvalidOnly = false,
                                                .flatGrid = false,
                                                .dateCaption = "有效期从:"});

} // namespace

CRZTMSRateMgSubDlg::CRZTMSRateMgSubDlg(CWnd* parent) : CRZMainClientSubDlg(parent, kTariffPage)
{
    m_captionText = "费率管理";
}

void CRZTMSRateMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRateDlg(1);
}

// Mode 3 opens the current row's tariff, where OnNew passes 1 for a new one.
void CRZTMSRateMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateDlg(3);
}

void CRZTMSRateMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}

// The row is static, so it outlives the lambda whatever the registration keeps of it.
template <>
const PageRegistration kPageRegistration<CRZTMSRateMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 165,
                                       .keys = "tms_rate_mg",
                                       .title = "费率管理",
                                       .className = "CRZTMSRateMgSubDlg",
                                       .tile = {.icon = 378, .iconColor = kPaletteCornflowerBlueTile}};
    RegisterPage<CRZTMSRateMgSubDlg>(kRow);
}};
