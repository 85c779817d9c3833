#include "Tavo/tms/support/PolicyBillDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/FramedField.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/support/PolicyPremium.h"
#include "platform/system/Shell.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"

#include <cstring>
#include <span>
#include <string>

namespace
{

constexpr const char* kPolicyTrialPath = "/api/testZJXLInsurance";

struct PolicyFixedEntry {
    const char* code;
    const char* text;
};
const PolicyFixedEntry kPolicyPackageTypes[] = {
    {"ST", "散装及托盘装"}, {"XZ", "箱装"}, {"BKZ", "包捆装"},
    {"DZ", "袋装"},         {"TZ", "桶装"}, {"LZ", "裸装 仅货物大类为普货时才可\"裸装\""},
    {"QT", "其他"},
};
const PolicyFixedEntry kPolicyLoadingTypes[] = {{"1", "箱式运输"}, {"2", "非箱式运输"}};

struct PolicyHiddenItem {
    const char* name;
    const char* kind;
};
const PolicyHiddenItem kPolicyHiddenItems[] = {
    {"id", "id"},
    {"company_id", "id"},
    {"department_id", "id"},
    {"policy_bill_state", "string"},
    {"service_type", "string"},
    {"order_number", "string"},
    {"order_id", "id"},
    {"order_type", "string"},
    {"product_code", "string"},
    {"service_company_id", "id"},
    {"service_company_code", "string"},
    {"schemeCode", "string"},
    {"policy_file_url", "string"},
    {"insurance_product_id", "id"},
    {"service_account_id", "id"},
    {"origin_province_code", "string"},
    {"origin_city_code", "string"},
    {"origin_county_code", "string"},
    {"via_province_code", "string"},
    {"via_city_code", "string"},
    {"via_county_code", "string"},
    {"dest_province_code", "string"},
    {"dest_city_code", "string"},
    {"dest_county_code", "string"},
};

// Offers the fixed entries, stored by their codes.
void AddFixedEntries(CControlItem* combo, std::span<const PolicyFixedEntry> entries)
{
    combo->fmt |= kFmtCoded;
    for (const PolicyFixedEntry& entry : entries)
        (void)combo->AddItem(entry.code, entry.text, "", "string", "", 0);
}

bool PolicyIsWebAddress(const CString& address)
{
    return std::strncmp(address, "http://", 7) == 0 || std::strncmp(address, "https://", 8) == 0;
}

CString PolicySessionText(CString CSession::*field)
{
    return theSession != nullptr ? theSession->*field : CString();
}

} // namespace

CPolicyBillDlg::CPolicyBillDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "保单信息";
    m_tableName = kTable;
    m_stateField = "policy_bill_state";
    TakeRecordPaths(
        *this,
        {.query = "/api/queryPolicyBill", .insert = "/api/buyInsurance", .update = "/api/buyInsurance"});
    m_buttonMargin[3] = 50;
    const CString web = DialogEnvironment().GetHostUrl("web");
    if (!web.IsEmpty())
        m_pictureUrl = web + (web.Right(1) == "/" ? "policy_notice.html" : "/policy_notice.html");
}

CPolicyBillDlg::~CPolicyBillDlg() = default;

std::unique_ptr<CMyDialog> CPolicyBillDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CPolicyBillDlg>(args);
    dialog->m_orderType = dialog->m_record.GetValue("order_type");
    if (!args.newRecord)
        dialog->m_record.RemoveValue("order_type");
    return dialog;
}

bool CPolicyBillDlg::IsStoredPolicy() const
{
    return IsPositiveIntString(m_record.GetValue("id").str());
}

CControlItem* CPolicyBillDlg::Field(const char* name) const
{
    return FindItemIn(kTable, name);
}

// The measures the parts of the form share: the dialog's width and the grid of two caption/value
// cells a row that the parties and the goods stand on.
struct CPolicyBillDlg::PolicyForm {
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    FormGrid grid;
};

CControlItem* CPolicyBillDlg::AddPolicyField(const PolicyForm& layout, const char* name, const char* kind,
                                             int x, int y, int captionWidth, int valueWidth, int height)
{
    auto* item = new CControlItem;
    item->name = name;
    (void)ApplyColumnDef(item, layout.table, kind, x, y, captionWidth, valueWidth, height, true);
    return AddedOrDropped(*layout.form, item);
}

CControlItem* CPolicyBillDlg::AddPolicyBar(const PolicyForm& layout, const char* name, const char* caption,
                                           int y, bool first)
{
    CControlItem* item = MakeTitleBar(name, caption, layout.grid.left, y, layout.width - 2 * layout.grid.left,
                                      layout.grid.rowHeight);
    item->type = "bar";
    item->name_font_size = 13;
    item->name_font_weight = 600;
    item->bk_color = kPalettePolicyBar;
    item->value_color = kPaletteGrey16ValueText;
    item->namealign = first ? 0x10000000 : 0x18000000;
    AddItem(item);
    return item;
}

void CPolicyBillDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    PolicyForm layout;
    layout.table = theTableContainer.FindUITable("ui_table_policy_bill");
    layout.width = RequestedWidthOr(*this, 800);
    const int halfWidth = (layout.width - 20) / 2;
    const int valueWidth = halfWidth * 5 / 8;
    layout.grid = {.left = 10,
                   .top = 10,
                   .captionWidth = halfWidth - valueWidth,
                   .valueWidth = valueWidth,
                   .rowHeight = FitTextHeight(26)};

    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->alias = "p";
    form->type = "table";
    form->db_type = "table";
    layout.form = form;
    // The region and policy-file replies keep their rows in these.
    AddHolderItem("zjxl_province");
    AddHolderItem("POLICY_FILE");
    for (const PolicyHiddenItem& hidden : kPolicyHiddenItems) {
        auto* item = new CControlItem;
        item->name = hidden.name;
        item->db_type = hidden.kind;
        if (!form->AddChild(item))
            delete item;
    }
    const auto defaultOf = [&](const char* name, const CString& value) {
        if (CControlItem* item = form->FindItemSz(name))
            item->default_value = item->value = value;
    };
    defaultOf("company_id", DialogEnvironment().GetCompanyId());
    defaultOf("department_id", DialogEnvironment().GetCurrentDepartmentId());
    defaultOf("policy_bill_state", "waiting");
    defaultOf("service_type", "POLICY_ORDER");
    defaultOf("order_type", m_orderType);

    int y = BuildPolicyHeading(layout);
    y = BuildPolicyParties(layout, y);
    y = BuildPolicyGoods(layout, y);
    y = BuildPolicyTransport(layout, y);
    y = BuildPolicyRoute(layout, y);
    BuildPolicyPremium(layout, y);
    BuildPolicyButtons(layout);

    // Joined whole after its fields, so that every field gets its control id.
    AddItem(form);
    for (CControlItem* child : form->GetChildren()) {
        if (child->type.IsEmpty())
            continue;
        FrameField(*child);
        child->value_font_weight = 800;
        child->bk_color = kPaletteWhiteBack;
    }
}

int CPolicyBillDlg::BuildPolicyHeading(const PolicyForm& layout)
{
    const FormGrid& grid = layout.grid;
    const int rowHeight = grid.rowHeight;
    const int right = grid.CellLeft(1);
    const int y = grid.top;
    if (CControlItem* name = AddPolicyField(layout, "name", "combo", grid.left, y, grid.captionWidth,
                                            grid.valueWidth, 2 * rowHeight)) {
        name->value_color = kPaletteRequiredCaption;
        name->table_descr_item_name = "name";
        name->name_font_size = name->value_font_size = 14;
        name->name_font_weight = name->value_font_weight = 800;
        name->fmt |= kFmtReadOnly;
        GetOrAddTableContainer(*name);
    }
    if (CControlItem* number = AddPolicyField(layout, "policy_number", "edit", right, y,
                                              grid.captionWidth / 2, grid.valueWidth, 2 * rowHeight))
        number->fmt |= kFmtReadOnly;
    (void)AddButtonItem("buy_insurance_button", "下载保单", kCmdDownloadPolicy,
                        right + grid.captionWidth / 2 + grid.valueWidth + 4, y + (2 * rowHeight - 24) / 2, 70,
                        24);
    return 2 * rowHeight + 10;
}

int CPolicyBillDlg::BuildPolicyParties(const PolicyForm& layout, int y)
{
    const FormGrid& grid = layout.grid;
    const int rowHeight = grid.rowHeight;
    const int right = grid.CellLeft(1);
    (void)AddPolicyBar(layout, "holder_bar", "投保人信息", y, true);
    y += rowHeight;
    const auto pair = [&](const char* leftName, const char* rightName, UINT rightFmt) {
        CControlItem* first = AddPolicyField(layout, leftName, "edit", grid.left, y, grid.captionWidth,
                                             grid.valueWidth, rowHeight);
        CControlItem* second = AddPolicyField(layout, rightName, "edit", right, y, grid.captionWidth,
                                              grid.valueWidth, rowHeight);
        if (first != nullptr)
            first->fmt |= kFmtReadOnly;
        if (second != nullptr)
            second->fmt |= rightFmt;
        y += rowHeight;
        return first;
    };
    const auto wide = [&](const char* name, const CString& value) {
        if (CControlItem* item = AddPolicyField(layout, name, "edit", grid.left, y, grid.captionWidth,
                                                grid.ValueWidth(2), rowHeight)) {
            item->fmt |= kFmtReadOnly;
            item->default_value = item->value = value;
        }
        y += rowHeight;
    };
    // The login reply's company texts, in the service's UTF-8 as values are held.
    const CString companyName = PolicySessionText(&CSession::companyName);
    const CString companyAddress = PolicySessionText(&CSession::companyAddress);
    if (CControlItem* holder = pair("holder_name", "holder_phone", kFmtReadOnly)) {
        holder->value_color = kPaletteRequiredCaption;
        holder->default_value = holder->value = companyName;
    }
    pair("holder_id", "holder_id_type", kFmtReadOnly | kFmtCoded);
    wide("holder_address", companyAddress);
    (void)AddPolicyBar(layout, "insured_bar", "被保人信息", y, false);
    y += rowHeight;
    if (CControlItem* insured = pair("insured_name", "insured_phone", kFmtReadOnly))
        insured->value_color = kPaletteRequiredCaption;
    if (CControlItem* insuredId = pair("insured_id", "insured_id_type", kFmtReadOnly | kFmtCoded))
        insuredId->default_value = insuredId->value = PolicySessionText(&CSession::companyOrgCode);
    wide("insured_address", companyAddress);
    return y;
}

int CPolicyBillDlg::BuildPolicyGoods(const PolicyForm& layout, int y)
{
    const FormGrid& grid = layout.grid;
    const int rowHeight = grid.rowHeight;
    const int right = grid.CellLeft(1);
    (void)AddPolicyBar(layout, "goods_info", "货物信息", y, false);
    y += rowHeight;
    if (CControlItem* goodsType = AddPolicyField(layout, "goods_type", "combo", grid.left, y,
                                                 grid.captionWidth, grid.valueWidth, rowHeight)) {
        goodsType->value_color = kPaletteRequiredCaption;
        goodsType->table_code_item_name = "schemeCode";
        goodsType->table_descr_item_name = "schemeName";
        goodsType->fmt |= kFmtReadOnly;
        GetOrAddTableContainer(*goodsType);
    }
    if (CControlItem* package = AddPolicyField(layout, "package_type", "combo", right, y, grid.captionWidth,
                                               grid.valueWidth, rowHeight)) {
        package->value_color = kPaletteRequiredCaption;
        package->fmt |= kFmtReadOnly;
        AddFixedEntries(package, kPolicyPackageTypes);
    }
    y += rowHeight;
    if (CControlItem* goodsName = AddPolicyField(layout, "goods_name", "edit", grid.left, y,
                                                 grid.captionWidth, grid.valueWidth, rowHeight)) {
        goodsName->value_color = kPaletteRequiredCaption;
        goodsName->default_value = goodsName->value = Utf8(u8"百货");
    }
    if (CControlItem* descr = AddPolicyField(layout, "goods_descr", "edit", right, y, grid.captionWidth,
                                             grid.valueWidth, rowHeight))
        descr->value_color = kPaletteRequiredCaption;
    y += rowHeight;
    (void)AddPolicyBar(layout, "transport_bar", "运输及费用信息", y, false);
    return y + rowHeight;
}

int CPolicyBillDlg::BuildPolicyTransport(const PolicyForm& layout, int y)
{
    // Three cells a row.
    const int rowHeight = layout.grid.rowHeight;
    const int captionWidth = FitLabelWidth(80);
    const int valueWidth = (layout.width - 20) / 3 - captionWidth;
    const FormGrid grid{.left = layout.grid.left, .captionWidth = captionWidth, .valueWidth = valueWidth};
    const auto place = [&](const char* name, const char* kind, int column) {
        return AddPolicyField(layout, name, kind, grid.CellLeft(column), y, captionWidth, valueWidth,
                              rowHeight);
    };
    (void)place("mark_number", "edit", 0);
    if (CControlItem* date = place("shipment_date", "datetime", 1)) {
        date->value_color = kPaletteRequiredCaption;
        date->default_value = date->value = GetDateTimeAfter(0, 1800).c_str();
    }
    if (CControlItem* mode = place("transport_mode", "combo", 2)) {
        mode->value_color = kPaletteRequiredCaption;
        mode->default_value = mode->value = Utf8(u8"公路运输");
    }
    y += rowHeight;
    if (CControlItem* vehicle = place("vehicle_number", "edit", 0))
        vehicle->value_color = kPaletteRequiredCaption;
    if (CControlItem* trailer = place("trailer_number", "edit", 1))
        trailer->value_color = kPaletteMutedCaption;
    if (CControlItem* loading = place("loading_type", "combo", 2)) {
        loading->value_color = kPaletteRequiredCaption;
        loading->fmt |= kFmtReadOnly;
        AddFixedEntries(loading, kPolicyLoadingTypes);
    }
    return y + rowHeight + rowHeight / 2;
}

int CPolicyBillDlg::BuildPolicyRoute(const PolicyForm& layout, int y)
{
    // Three framed cells a row, indented by a quarter caption.
    const int rowHeight = layout.grid.rowHeight;
    const int routeLeft = layout.grid.captionWidth / 4 + 10;
    const int captionWidth = layout.grid.captionWidth / 2;
    const FormGrid grid{.left = routeLeft,
                        .captionWidth = captionWidth,
                        .valueWidth = (layout.width - 2 * routeLeft) / 3 - captionWidth};
    const auto route = [&](const char* name, int column, bool required, int length) {
        CControlItem* item = AddPolicyField(layout, name, "combo", grid.CellLeft(column), y,
                                            grid.captionWidth, grid.valueWidth, rowHeight);
        if (item == nullptr)
            return;
        item->fmt |= kFmtFramed;
        if (required)
            item->value_color = kPaletteRequiredCaption;
        if (length > 0)
            item->length = length;
    };
    route("origin_province", 0, true, 32);
    route("origin_city", 1, true, 32);
    y += rowHeight;
    route("via_province", 0, false, 32);
    route("via_city", 1, false, 32);
    y += rowHeight;
    route("dest_province", 0, true, 0);
    route("dest_city", 1, true, 0);
    if (CControlItem* mileage = AddPolicyField(layout, "mileage", "edit", grid.CellLeft(2), y,
                                               grid.captionWidth, grid.valueWidth, rowHeight)) {
        mileage->fmt |= kFmtFramed;
        mileage->value_color = kPaletteMarkedCaption;
    }
    return y + rowHeight + rowHeight / 4;
}

void CPolicyBillDlg::BuildPolicyPremium(const PolicyForm& layout, int y)
{
    // Four cells a row, caption and value each an eighth of the width.
    const int rowHeight = layout.grid.rowHeight;
    const int eighth = (layout.width - 20) / 8;
    const FormGrid grid{.left = layout.grid.left, .captionWidth = eighth, .valueWidth = eighth};
    const auto place = [&](const char* name, int column) {
        return AddPolicyField(layout, name, "edit", grid.CellLeft(column), y, eighth, eighth, rowHeight);
    };
    if (CControlItem* amount = place("insured_amount", 0))
        amount->value_color = kPaletteRequiredCaption;
    (void)place("freight", 1);
    if (CControlItem* rate = place("rate", 2))
        rate->fmt |= kFmtReadOnly;
    if (CControlItem* premium = place("premium_amount", 3)) {
        premium->fmt |= kFmtReadOnly;
        premium->name_font_size = 12;
        premium->name_font_weight = 800;
        premium->value_color = kPalettePolicyCaption;
    }
    const int coverageTop = y + rowHeight + 10;
    CControlItem* coverage = AddPolicyBar(layout, "min_coverage", "", coverageTop, true);
    coverage->bk_color = kPaletteDarkCyanBack;
    coverage->value_color = kPaletteWhiteValueText;
    (void)AddButtonItem("small_button", "充值", kCmdOilCardRecharge, layout.width - 130,
                        coverageTop + (rowHeight - 20) / 2, 60, 20);
    (void)AddButtonItem("insurance_help_button", "投保须知", kCmdInsuranceHelp, 10,
                        coverageTop + rowHeight + (2 * rowHeight - 22) / 2, 80, 22);
    CControlItem* help = AddTextItem(140, coverageTop + rowHeight, 300, 2 * rowHeight, "help_1",
                                     "先进行【保费试算】，然后【投保】！");
    if (help != nullptr) {
        help->name_font_size = 12;
        help->name_font_weight = 600;
        help->value_color = kPaletteMutedCaption;
    }
}

void CPolicyBillDlg::BuildPolicyButtons(const PolicyForm& layout)
{
    // 保费试算 beside 投保, so that the policy is priced before it is bought.
    const int width = layout.width;
    const int dialogHeight = RequestedHeightOr(*this, 760);
    const int band = dialogHeight - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3];
    const int buttonTop = band + (m_buttonMargin[3] - 30) / 2;
    (void)AddButtonItem("save_button", "保费试算", kCmdPremiumTrial, (width - 72) / 2 - 100, buttonTop, 88,
                        30);
    (void)AddButtonItem("save_button", "投保", kCmdSave, (width - 72) / 2, buttonTop, 72, 30);
    (void)AddButtonItem("exit_button", "退出", kCmdExit, width - 10 - 90, buttonTop, 72, 30);
}

BOOL CPolicyBillDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CControlItem* form = FindItem(kTable);
    if (form != nullptr)
        item_windows::SetValuesFromRecord(*form, &m_record);
    RecalcLayout();
    UpdateButtons();
    if (IsStoredPolicy()) {
        m_editNew = 0;
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        CAPPParamItem params;
        params.AddChild("department_id", RecordOrSessionDepartment().str());
        params.AddChild("id", m_record.GetValue("id").str());
        SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
    } else {
        m_editNew = 1;
        CAPPParamItem params;
        params.AddChild("department_id", RecordOrSessionDepartment().str());
        params.AddChild("service_type", "POLICY_ORDER|LIABILITY");
        params.AddChild("service_state", "enabled");
        SendQuery("/api/queryServiceAccount", "name", &params, 0, 10, kFlagQuiet);
        QueryProvinces();
    }
    UpdateButtons();
    return TRUE;
}

void CPolicyBillDlg::QueryProvinces()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery("/api/queryZJXLProvince", "zjxl_province", &params, 0, 500, 0);
}

void CPolicyBillDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (IsStoredPolicy()) {
        EnableItemById(kCmdSave, FALSE);
        ShowItemById(kCmdPremiumTrial, FALSE);
        const bool downloadable = !GetItemValue(kTable, "order_number").IsEmpty() &&
                                  !GetItemValue(kTable, "policy_number").IsEmpty();
        EnableItemById(kCmdDownloadPolicy, downloadable ? TRUE : FALSE);
        return;
    }
    // A new policy is bought only on a premium the insurer has priced.
    EnableItemById(kCmdDownloadPolicy, FALSE);
    EnableItemById(kCmdSave, m_trialDone ? TRUE : FALSE);
    EnableItemById(kCmdPremiumTrial, m_trialDone ? FALSE : TRUE);
}

void CPolicyBillDlg::ForgetTrial()
{
    if (!m_trialDone)
        return;
    m_trialDone = 0;
    UpdateButtons();
}

int CPolicyBillDlg::CheckRequiredFields()
{
    if (!m_minPremium.IsEmpty() && Field("premium_amount") != nullptr &&
        IsBelowMinimumPremium(GetItemValue(kTable, "premium_amount").str(), m_minPremium.str())) {
        CString minimum = m_minPremium;
        Utf8ToGbk(minimum);
        ShowWarning("保费不足" + minimum + "元，最低保费为" + minimum + "元");
        return FALSE;
    }
    return CRZBaseDlg::CheckRequiredFields();
}

void CPolicyBillDlg::TestPremium()
{
    if (!CheckRequiredFields())
        return;
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    CAPPParamItem collected;
    form->CollectParams(&collected, TRUE);
    CAPPParamItem* record = collected.FindChild(kTable);
    if (record == nullptr)
        return;
    collected.DetachChild(record);
    record->name = "item";
    CAPPParamItem request;
    request.AddChild("items", "")->AppendChild(record);
    PostSave(kPolicyTrialPath, kTable, &request, kFlagQuiet);
}

int CPolicyBillDlg::OnCommandId(int code, int id)
{
    if (id == kCmdPremiumTrial) {
        TestPremium();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CPolicyBillDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (GetParamValue(reply, "api") != kPolicyTrialPath) {
        CRZBaseDlg::OnSaveItemsReply(reply);
        return;
    }
    CAPPParamItem* items = reply->FindChild("items");
    CAPPParamItem* priced = items != nullptr ? items->FindChild("item") : nullptr;
    if (priced == nullptr)
        return;
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    form->SetValuesFromParams(priced);
    form->ClearModified();
    m_trialDone = 1;
    UpdateButtons();
    ShowBusyText("保费试算成功!", 0);
}

void CPolicyBillDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Stays open after a buy: the policy number and file come back into the form.
    if (code == 0 && tag != nullptr && std::strcmp(tag, kTable) == 0 && api != nullptr &&
        std::strcmp(api, kPolicyTrialPath) == 0) {
        m_editNew = 1;
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, TRUE);
    }
}

void CPolicyBillDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const std::string name = tag;
    if (name == "zjxl_province") {
        FillProvinceCombos();
    } else if (name == "POLICY_FILE") {
        const CAPPParamItem* rows = FindHolderRows("POLICY_FILE");
        if (rows != nullptr && !rows->children.empty()) {
            const CString url = rows->children.front()->GetChildValue("policy_file_url").c_str();
            // Only the service's web pages open; any other text could start a local program.
            if (PolicyIsWebAddress(url))
                (void)ShellExecute(m_hWnd, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
        }
    } else if (name == kTable && m_editNew) {
        if (!GetItemValue(kTable, "product_code").IsEmpty()) {
            CAPPParamItem params;
            params.AddChild("department_id", RecordOrSessionDepartment().str());
            params.AddChild("product_code", GetItemValue(kTable, "product_code").str());
            SendQuery("/api/queryZJXLInsurancePlan", "goods_type", &params, 0, 10, kFlagQuiet);
        }
    } else if (name == "name" && m_editNew) {
        CControlItem* account = Field("name");
        CMyComboBox* box = item_windows::LiveComboOf(account);
        const CRZTableContainer* rows = FindTableContainer("name");
        if (box != nullptr && rows != nullptr && box->GetCount() > 0)
            box->SetCurSel(0, TRUE);
    }
    UpdateButtons();
}
