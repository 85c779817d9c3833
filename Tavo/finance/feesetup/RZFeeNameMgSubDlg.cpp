// The fee names as their def: query bar by type, group, state and every branch, the list from the
// fee-name layout, the tool buttons by right over the list; the page adds the editor opened for a
// new or the current name, the buttons by the acting rows' states and the delete of disabled names.

#include "Tavo/finance/feesetup/RZFeeNameMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/feesetup/FeeNameRules.h"
#include "Tavo/finance/feesetup/RZFeeNameDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

const char* const kStateOptions[] = {"0", "否", "1", "是", nullptr};

const QueryFieldDef kFeeNameBar[] = {
    {.name = "fee_type", .caption = "类型:", .kind = "combo", .readOnly = true, .framed = true},
    {.name = "fee_group", .caption = "费用分组:", .kind = "combo", .readOnly = true, .framed = true},
    {.name = "is_deactive",
     .caption = "停用:",
     .kind = "combo",
     .options = kStateOptions,
     .narrow = true,
     .readOnly = true,
     .framed = true,
     .optionsWhenNone = true},
};

// 启用 and 删除 while an acting name is disabled, 停用 while one is active.
bool FeeNameDisabledRow(const CRZTable* row)
{
    return row != nullptr && IsFeeNameDisabled(*row);
}

bool FeeNameActiveRow(const CRZTable* row)
{
    return row != nullptr && !IsFeeNameDisabled(*row);
}

const ToolButtonDef kFeeNameTools[] = {
    {.id = kCmdNew,
     .caption = "新建",
     .right = "fee_name_insert",
     .handler = PageCommand(&CRZFeeNameMgSubDlg::NewFeeName),
     .enable = ToolEnable::Always,
     .padded = true},
    {.id = kCmdActivate,
     .caption = "启用",
     .right = "fee_name_active",
     .enable = ToolEnable::WhenActingRule,
     .rule = FeeNameDisabledRow,
     .padded = true},
    {.id = kCmdDeactivate,
     .caption = "停用",
     .right = "fee_name_deactive",
     .enable = ToolEnable::WhenActingRule,
     .rule = FeeNameActiveRow,
     .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "fee_name_delete",
     .enable = ToolEnable::WhenActingRule,
     .rule = FeeNameDisabledRow,
     .padded = true},
};

const ApiPathDef kFeeNamePaths[] = {
    {kPathMainQuery, "/api/queryFeeName"},
    {kPathEnable, "/api/activeFeeName"},
    {kPathDeactivate, "/api/deactiveFeeName"},
    {kPathDelete, "/api/deleteFeeName"},
};

const char* const kFeeNameEvents[] = {"fee_name"};

// Goes with every query of the list, as the service expects.
const FixedQueryDef kFeeNameFixedQuery[] = {{"shipping_order_state", "waiting"}};

const ListPageDef kFeeNamePage{
    .table = "FEE_NAME",
    .mainList = CRZFeeNameMgSubDlg::kList,
    .uiTable = CRZFeeNameMgSubDlg::kLayout,
    .caption = "费用信息表:",
    .stateField = "is_deactive",
    .paths = kFeeNamePaths,
    .events = kFeeNameEvents,
    .tools = kFeeNameTools,
    .queryFields = kFeeNameBar,
    .fixedQuery = kFeeNameFixedQuery,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .rowHeight = 30, .rightCaptions = true, .branchCaptionLess = 20},
    .combos = {.branch = true, .everyBranch = true},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .baseButtonRules = true,
    .captionRow = {.listGap = 26, .height = 24, .width = 100},
    .toolRow = {.drop = -2, .gap = 20},
    .paletteGridLines = false,
};

} // namespace

CRZFeeNameMgSubDlg::CRZFeeNameMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kFeeNamePage)
{
}

void CRZFeeNameMgSubDlg::NewFeeName()
{
    OpenFeeNameEditor(1);
}

void CRZFeeNameMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (HasPermission("fee_name_insert"))
        NewFeeName();
}

void CRZFeeNameMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList)
        OpenFeeNameEditor(3);
}

void CRZFeeNameMgSubDlg::OpenFeeNameEditor(int mode)
{
    CRZFeeNameDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        editor.SetRecordId(row->GetValue("id").str().c_str());
    }
    const CSize size = FitSizeToScreen(400, 400);
    editor.SetDialogSize(size.cx, size.cy);
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}

void CRZFeeNameMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    bool ticked = false;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool current) {
        ticked = !current;
        const CString id = record.GetValue("id");
        if (IsFeeNameDisabled(record) && IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    if (ticked)
        question.Format("    您真的要删除选中的【%d条】的记录吗? ", static_cast<int>(items->children.size()));
    else
        question = "    您真的要删除该条记录吗?";
    question += " 删除后将不能恢复!";
    if (AskYesNo(question) != 1)
        return;
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &request);
}

template <>
const PageRegistration kPageRegistration<CRZFeeNameMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 171,
                                       .keys = "fee_name_mg",
                                       .title = "费用维护",
                                       .width = 100,
                                       .className = "CRZFeeNameMgSubDlg",
                                       .tile = {.icon = 389, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZFeeNameMgSubDlg>(kRow);
}};
