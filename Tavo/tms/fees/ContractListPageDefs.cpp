#include "Tavo/tms/fees/ContractListPageDefs.h"

#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <cctype>
#include <deque>
#include <string>
#include <vector>

namespace
{

struct ContractTool {
    int id;
    const char* caption;
    // The right is the kind's prefix and this ("tms_customer_contract" + "_new").
    const char* rightSuffix;
    int gap = 0;
    bool rightAsValue = false;
    // Enabled while an acting contract is in one of these states ("invalid": invalidated); null:
    // by the base.
    const char* actingStates = nullptr;
};

// 提交 stands apart from the buttons before it.
constexpr ContractTool kContractHeaderTools[] = {
    {kCmdNew, "新建", "_new"},
    {kCmdInvalidate, "作废", "_invalid", 0, false, "draft|disabled"},
    {kCmdReinstate, "恢复", "_invalid", 0, false, "invalid"},
    {kCmdDelete, "删除", "_delete", 0, true, "invalid"},
    {kCmdSubmit, "提交", "_submit", 8, false, "draft"},
    {kCmdApprove, "批准", "_approve", 0, false, "waiting"},
    {kCmdReject, "驳回", "_reject", 0, true, "waiting"},
    {kCmdPending, "待审", "_pend", 0, true, "valid"},
    {kCmdDisable, "停用", "_disable", 0, true, "valid"},
    {kCmdEnable, "启用", "_enable", 0, true, "disabled"},
};

// The lists enable 启用 for disabled contracts; it takes those.
constexpr ContractStateAction kContractStateActions[] = {
    {kCmdSubmit, "draft", "submit"}, {kCmdApprove, "waiting", "approve"}, {kCmdReject, "waiting", "reject"},
    {kCmdPending, "valid", "pend"},  {kCmdDisable, "valid", "disable"},   {kCmdEnable, "disabled", "enable"},
};

// Quantities are edited by those who may change the carrier's contracts, each button 10 after
// the last.
constexpr ToolButtonDef kContractQuantityTools[] = {
    {.id = kCmdEnterFees, .caption = "修改数量", .right = "tms_carrier_contract_update", .gap = 10},
    {.id = kCmdSaveFees, .caption = "保存数量", .right = "tms_carrier_contract_update"},
};

// Kinds without a restore path show no 恢复, and refuse it.
bool ContractToolNeverShown()
{
    return false;
}

// Every field's caption right-aligned, on the palette's face.
constexpr QueryFieldDef kContractBarField{
    .name = nullptr, .kind = "combo", .rightCaption = true, .onFace = true};

constexpr QueryFieldDef ContractProjectField(const char* name, bool own)
{
    QueryFieldDef field = kContractBarField;
    field.name = name;
    field.lookupTable = true;
    field.flags = kFmtFramed | kFmtReadOnly | kFmtComboEmptyEntry;
    // The customer lists and the item lists make the project combo themselves.
    if (own) {
        field.lookupShown = "project_name";
        field.caption = "项目:";
        field.halfCaption = true;
        field.ownField = true;
        field.length = 16;
    }
    return field;
}

QueryFieldDef ContractPartyField(const char* name, bool wide)
{
    QueryFieldDef field = kContractBarField;
    field.name = name;
    field.wide = wide;
    field.flags = kFmtFramed;
    field.flags2 = kFmt2LookupCombo;
    return field;
}

constexpr QueryFieldDef ContractStateField(bool inForce)
{
    QueryFieldDef field = kContractBarField;
    field.name = "contract_state";
    field.flags = kFmtFramed | kFmtReadOnly | kFmtComboSelectFirst;
    // The master-data lists open on the contracts in force.
    if (inForce) {
        field.halfValue = true;
        field.defaultValue = "valid";
    }
    return field;
}

class ContractPageDefs
{
  public:
    explicit ContractPageDefs(const TmsContractKind& kind) : m_kind(kind)
    {
        const bool tmsCustomer = &kind == &TmsCustomerContractKind();
        const bool masterData = kind.partyCodeField != nullptr;
        for (const bool items : {false, true}) {
            std::vector<QueryFieldDef>& fields = m_fields[items];
            const bool ownProject = tmsCustomer || masterData || items;
            fields.push_back(ContractProjectField("project_name", ownProject));
            if (!ownProject)
                fields.push_back(ContractProjectField("project_type", false));
            fields.push_back(ContractPartyField(kind.partyField, true));
            if (masterData)
                fields.push_back(ContractPartyField(kind.partyCodeField, false));
            fields.push_back(ContractStateField(masterData));
        }
        for (const ContractTool& tool : kContractHeaderTools) {
            ToolButtonDef button{.id = tool.id,
                                 .caption = tool.caption,
                                 .right = Keep(std::string(kind.rightPrefix) + tool.rightSuffix),
                                 .gap = tool.gap};
            button.rightAsValue = tool.rightAsValue;
            if (tool.actingStates != nullptr) {
                button.enable = ToolEnable::WhenActingState;
                button.value = tool.actingStates;
            }
            if (tool.id == kCmdReinstate && kind.restorePath == nullptr)
                button.shownWhen = ContractToolNeverShown;
            m_headerTools.push_back(button);
        }
        m_headerPaths = {{kPathMainQuery, kind.queryPath},
                         {kPathInvalidate, kind.invalidPath},
                         {kPathDelete, kind.deletePath},
                         {kPathImport, kind.itemInsertPath}};
        if (kind.restorePath != nullptr) {
            m_headerPaths.push_back({kPathRestore, kind.restorePath});
            m_headerPaths.push_back({kPathEnableUsed, Keep(ActionPath("enable"))});
            m_headerPaths.push_back({kPathDisable, Keep(ActionPath("disable"))});
        }
        m_itemPaths = {{kPathMainQuery, kind.itemQueryPath}};
        const bool tmsCarrier = &kind == &TmsCarrierContractKind();
        if (tmsCarrier)
            m_itemPaths.push_back({kPathUpdate, kind.itemUpdatePath});
        std::string event = kind.table;
        for (char& c : event)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        m_events[0] = Keep(event);

        m_header = Form(tmsCustomer);
        m_header.table = kind.table;
        m_header.mainList = kind.pageList;
        m_header.uiTable = kind.uiTable;
        m_header.caption = kind.pageCaption;
        m_header.profileSection = kind.pagePath;
        m_header.paths = m_headerPaths;
        m_header.events = m_events;
        m_header.tools = m_headerTools;
        m_header.queryFields = m_fields[false];
        m_header.excel.importKind = kind.importKind;
        m_header.excel.importUITable = kind.itemUITable;
        m_header.toolRow.gap = 10;
        m_header.toolRow.spacing = 4;

        m_items = Form(tmsCustomer);
        m_items.table = kind.itemTable;
        m_items.mainList = kind.itemPageList;
        m_items.uiTable = kind.itemUITable;
        m_items.caption = kind.itemPageCaption;
        m_items.profileSection = kind.itemPagePath;
        m_items.paths = m_itemPaths;
        m_items.queryFields = m_fields[true];
        m_items.excel.kind = 1;
        // The query bar is the headers' own, on the item lists too.
        m_items.queryUITable = kind.uiTable;
        // The carrier's item list takes typed quantities only after 修改数量.
        if (tmsCarrier) {
            m_items.tools = kContractQuantityTools;
            m_items.toolRow.showSelectedCheck = true;
            m_items.toolRow.checkAfterCaption = true;
            m_items.toolRow.spacing = 10;
            m_items.readOnlyList = true;
        }
    }
    ContractPageDefs(const ContractPageDefs&) = delete;
    ContractPageDefs& operator=(const ContractPageDefs&) = delete;

    [[nodiscard]] const ListPageDef& Of(bool items) const { return items ? m_items : m_header; }
    [[nodiscard]] bool IsOf(const TmsContractKind& kind) const { return &kind == &m_kind; }

  private:
    // What the contract lists share: the query bar as its columns make it with the branch combo
    // on the TMS customers' lists, the list 8 px under it without a caption, its buttons 4 px
    // above it, the Excel buttons beside them, the grid lines the grid's own.
    static ListPageDef Form(bool departmentCombo)
    {
        ListPageDef def{};
        def.stateField = "contract_state";
        def.combos.branch = departmentCombo;
        def.bar.branchCaptionLess = 20;
        def.captionRow.listGap = 8;
        def.toolRow.gap = 0;
        def.paletteGridLines = false;
        def.listFlags = kFmtListFilterRow | kFmtFramed;
        def.captionRow.excelOnRow = true;
        def.captionRow.captionless = true;
        def.bar.plain = true;
        def.toolRow.aboveList = 4;
        return def;
    }
    std::string ActionPath(const char* verb) const
    {
        return std::string(m_kind.actionPrefix) + verb + m_kind.actionNoun;
    }
    // The texts made here live as long as the defs that point at them.
    const char* Keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }

    const TmsContractKind& m_kind;
    std::deque<std::string> m_texts;
    std::vector<QueryFieldDef> m_fields[2];
    std::vector<ToolButtonDef> m_headerTools;
    std::vector<ApiPathDef> m_headerPaths;
    std::vector<ApiPathDef> m_itemPaths;
    const char* m_events[1] = {};
    ListPageDef m_header{};
    ListPageDef m_items{};
};

} // namespace

const ListPageDef& ContractListPageDef(const TmsContractKind& kind, bool items)
{
    static const ContractPageDefs tmsCustomer(TmsCustomerContractKind());
    static const ContractPageDefs tmsCarrier(TmsCarrierContractKind());
    static const ContractPageDefs customer(CustomerContractKind());
    static const ContractPageDefs carrier(CarrierContractKind());
    for (const ContractPageDefs* defs : {&tmsCustomer, &tmsCarrier, &customer})
        if (defs->IsOf(kind))
            return defs->Of(items);
    return carrier.Of(items);
}

const ContractStateAction* FindContractStateAction(int command)
{
    for (const ContractStateAction& action : kContractStateActions)
        if (action.command == command)
            return &action;
    return nullptr;
}
