#include "Tavo/tms/fees/RZTMSOilPriceMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/fees/RZTMSOilPriceDlg.h"
#include "Tavo/tms/fees/TmsFeeListForm.h"

namespace
{

const ToolButtonDef kOilTools[] = {
    {kCmdNew, "新建", "oil_price_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "oil_price_delete", .enable = ToolEnable::WithRow}};

const ApiPathDef kOilPaths[] = {{kPathMainQuery, "/api/queryOilPrice"},
                                {kPathInsert, "/api/insertOilPrice"},
                                {kPathDelete, "/api/deleteOilPrice"}};

constexpr const char* kOilEvents[] = {"rz_oil_price"};

const ListPageDef kOilPricePage = TmsFeeListForm({.table = CRZTMSOilPriceDlg::kTable,
                                                  .mainList = CRZTMSOilPriceMgSubDlg::kList,
                                                  .uiTable = "ui_table_oil_price",
                                                  .caption = "油价列表：",
                                                  .profileSection = "/pub/oil_price_mg",
                                                  .paths = kOilPaths,
                                                  .events = kOilEvents,
                                                  .tools = kOilTools,
                                                  .excel = {.kind = 1},
                                                  // The branch combo is framed as the dates are.
                                                  .bar = {.framed = true},
                                                  .deleteInvalidOnly = false,
                                                  .dateCaption = "调整日期从:",
                                                  .listFlags = kFmtListNoGridLines});

} // namespace

CRZTMSOilPriceMgSubDlg::CRZTMSOilPriceMgSubDlg(CWnd* parent) : CRZTMSMainClientSubDlg(parent, kOilPricePage)
{
}

int CRZTMSOilPriceMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCopyNew:
        return 1;
    case kCmdModify:
        OpenOilPrice(2);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZTMSOilPriceMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenOilPrice(1);
}

void CRZTMSOilPriceMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenOilPrice(3);
}

void CRZTMSOilPriceMgSubDlg::OpenOilPrice(int mode)
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || list->window == nullptr)
        return;
    const CRZTable* current = GetCurrentRecord(list);
    if (mode != 1 && current == nullptr)
        return;
    CRZTMSOilPriceDlg form(this);
    if (mode == 1)
        form.m_editNew = 1;
    if (mode == 2)
        form.m_editModify = 1;
    if (mode == 2 || mode == 3)
        form.SetRecordId(current->GetValue("id"));
    form.SetDialogSize(400, 350);
    RunModal(form);
}

template <>
const PageRegistration kPageRegistration<CRZTMSOilPriceMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 276,
                                       .keys = "oil_price_mg",
                                       .title = "油价维护",
                                       .className = "CRZTMSOilPriceMgSubDlg",
                                       .tile = {.icon = 465, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZTMSOilPriceMgSubDlg>(kRow);
}};
