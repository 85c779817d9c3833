// The transport expense list: its def, the transport's own claims in a window of their own, the
// opening look-ups, and the commands held to their buttons' rights.

#include "Tavo/tms/transports/RZTMSTransportExpenseMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "src/params/ParamItem.h"

namespace
{

// Each button as wide as its own caption and at least 40 px; 审核 stands apart from the buttons
// before it.
constexpr ToolButtonDef ClaimTool(int id, const char* caption, const char* right, int gap = 0)
{
    return {.id = id,
            .caption = caption,
            .right = right,
            .gap = gap,
            .sizedBy = caption,
            .padded = true,
            .minWidth = 40};
}

const ToolButtonDef kClaimTools[] = {
    ClaimTool(kCmdInvalidate, "作废", "transport_expense_invalid"),
    ClaimTool(kCmdDelete, "删除", "transport_expense_delete"),
    ClaimTool(kCmdVerify, "审核", "transport_expense_verify", 8),
    ClaimTool(kCmdUnverify, "取消审核", "transport_expense_unverify"),
    ClaimTool(kCmdBatchWriteOff, "批量核销", "transport_expense_verification"),
    ClaimTool(kCmdWriteOff, "核销", "transport_expense_verification"),
};

const char* const kClaimValidity[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

// A transport's claims are all listed, whenever they were made: that view has no dates.
constexpr QueryFieldDef kClaimBar[] = {
    {.name = "fee_type",
     .caption = "费用类型",
     .kind = "combo",
     .lookupKey = "fee_type",
     .lookupShown = "fee_name",
     .ownField = true},
    {.name = "claimant", .kind = "combo", .captionLess = 20, .lookupShown = "name"},
    // A text value, so that 全部 sends no condition where a flag would send "0".
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kClaimValidity, .captionLess = 20},
};

const ApiPathDef kClaimPaths[] = {
    {kPathMainQuery, "/api/queryTransportExpense"},   {kPathInvalidate, "/api/invalidTransportExpense"},
    {kPathDelete, "/api/deleteTransportExpense"},     {kPathVerify, "/api/verifyTransportExpense"},
    {kPathUnverify, "/api/unverifyTransportExpense"},
};

const char* const kClaimEvents[] = {"event_department_changed", "rz_transport_expense"};

// The claims with their date range; ClaimPageOfTransport drops it.
constexpr ListPageDef kClaimPage{
    .table = CRZTMSTransportExpenseMgSubDlg::kTable,
    .mainList = CRZTMSTransportExpenseMgSubDlg::kList,
    .uiTable = CRZTMSTransportExpenseMgSubDlg::kLayout,
    .caption = "报销记录:",
    .profileSection = "/transport_expense_mg",
    .paths = kClaimPaths,
    .events = kClaimEvents,
    .tools = kClaimTools,
    .queryFields = kClaimBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .baseButtonRules = true,
    .dateCaption = "报销日期从:",
    .captionRow = {.listGap = 8, .width = 90, .excelAtListRight = true},
    .toolRow = {.centred = true},
    .paletteGridLines = false,
    .listFlags = kFmtNumeric,
    // The bar's choices: the fee items, the drivers and every employee as a claimant.
    .lookups = {.drivers = true, .feeTypes = true, .claimants = true},
};

constexpr ListPageDef ClaimPageOfTransport(ListPageDef def)
{
    def.dateCaption = nullptr;
    return def;
}

constexpr ListPageDef kTransportClaimPage = ClaimPageOfTransport(kClaimPage);

} // namespace

CRZTMSTransportExpenseMgSubDlg::CRZTMSTransportExpenseMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, kClaimPage)
{
    event_name = "rz_transport_expense";
}

std::unique_ptr<CMyDialog> CRZTMSTransportExpenseMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = MakeWithOpenArgs<CRZTMSTransportExpenseMgSubDlg>(args);
    if (args.HasField("transport_id"))
        page->ScopeToTransport(args.GetField("transport_id"), args.GetField("t_number"));
    return page;
}

void CRZTMSTransportExpenseMgSubDlg::ScopeToTransport(const CString& transportId,
                                                      const CString& transportNumber)
{
    m_transportId = transportId;
    UseDefForm(kTransportClaimPage);
    // A window of its own: the page's template made a pop-up, under the detail dialogs' caption
    // band with its close button.
    RegisterChildPageTemplate();
    m_captionHeight = 30;
    m_captionStyle = 2;
    m_captionButtonFlags = 0x1;
    m_hasFrame = 1;
    // The band pushes the page down: the list ends that much higher, above the page bar.
    m_buttonMargin[2] = m_captionHeight + 4;
    m_captionText = "运输报销记录";
    if (!transportNumber.IsEmpty())
        m_captionText += CString("【") + transportNumber + CString("】");
}

BOOL CRZTMSTransportExpenseMgSubDlg::OnInitDialog()
{
    CRZFinanceVerificationSubDlg::OnInitDialog();
    if (IsTransportScoped()) {
        // The window is known by its caption, as the detail dialogs are.
        SetWindowText(m_captionText);
        CenterWindow();
    }
    return TRUE;
}

void CRZTMSTransportExpenseMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr && !m_queryType.IsEmpty())
        params->SetChildValue("rz_query_type", m_queryType.str());
}

int CRZTMSTransportExpenseMgSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (CRZFinanceVerificationSubDlg::CollectQueryParams(params) == 0)
        return 0;
    if (IsTransportScoped() && params != nullptr)
        params->SetChildValue("transport_id", m_transportId.str());
    return 1;
}

int CRZTMSTransportExpenseMgSubDlg::OnCommandId(int code, int id)
{
    // A command arriving by key or posted message is held to its button's right.
    if (ToolRefused(kClaimTools, id))
        return 1;
    // Verification asks first, naming how many claims it takes.
    if (id == kCmdVerify) {
        VerifyChecked(code, id);
        return 1;
    }
    if (id == kCmdUnverify) {
        UnverifyChecked(code, id);
        return 1;
    }
    return CRZFinanceVerificationSubDlg::OnCommandId(code, id);
}

void CRZTMSTransportExpenseMgSubDlg::AdjustPlacedLayout(const ListLayoutPlan& plan)
{
    (void)AddShowSelectedOnlyCheck(plan.toolsEnd + 16, plan.captionTop + 2);
    MakeItemWindow(FindItem("show_select_only"));
}

template <>
const PageRegistration kPageRegistration<CRZTMSTransportExpenseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 158,
                                       .keys = "transport_expense_mg",
                                       .title = "费用报销",
                                       .className = "CRZTMSTransportExpenseMgSubDlg",
                                       .tile = {.icon = 397, .iconColor = kPaletteSalmonTile}};
    RegisterPage(kRow, &CRZTMSTransportExpenseMgSubDlg::MakeForOpener);
}};
