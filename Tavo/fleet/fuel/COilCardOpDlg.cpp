#include "Tavo/fleet/fuel/COilCardOpDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/fuel/OilCardOperations.h"
#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/numbers/Decimal.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr const char* kCardTable = "RZ_OIL_CARD";
constexpr int kOpCaptionWidth = 100;
constexpr int kOpRowHeight = 30;

struct OpField {
    const char* name;
    const char* kind;
    const char* caption; // null: the UI table's
    const char* dbType;
    int length;
    const char* constantType;
    bool editable;
};

// Where an operation's field stands: its caption's left and top, and its value's width.
struct OpFieldPlace {
    int left;
    int top;
    int valueWidth;
};

// The field defined by the card layout's column of its name, with the field's caption, value
// type, length, constant look-up and read-only mark over the column's; null where the form
// refuses it.
CControlItem* PlaceOpField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                           const OpField& field, const OpFieldPlace& place)
{
    auto* item = new CControlItem;
    item->name = field.name;
    (void)dialog.ApplyColumnDef(item, table, field.kind, place.left, place.top, kOpCaptionWidth,
                                place.valueWidth, kOpRowHeight, true);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.dbType != nullptr)
        item->db_type = field.dbType;
    if (field.length > 0)
        item->length = field.length;
    if (field.constantType != nullptr)
        SetConstantLookup(item, field.constantType, kFmtCoded);
    if (!field.editable)
        item->fmt |= kFmtReadOnly;
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace

COilCardOpDlg::COilCardOpDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "油卡信息";
    m_tableName = kCardTable;
    m_apiPaths[kPathMainQuery] = "/api/queryOilCard";
    m_buttonMargin[0] = 20;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> COilCardOpDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<COilCardOpDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_kind = args.mode;
    return dialog;
}

BOOL COilCardOpDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetTodayDate();
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kCardTable, &params, 0, 1, kFlagQuiet);
    }
    if (m_kind == kOilCardHandOut) {
        CAPPParamItem params;
        params.AddChild("rz_query_type", "driver");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryVehicle", "vehicle_number", &params, 0, 50, kFlagQuiet);
    }
    UpdateButtons();
    return TRUE;
}

void COilCardOpDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    m_operation = FindOilCardOperation(m_kind);
    if (m_operation != nullptr) {
        m_captionText = m_operation->title;
        m_editModify = m_operation->modifyMode ? 1 : 0;
    }
    const bool handOut = m_kind == kOilCardHandOut;
    const bool takeBack = m_kind == kOilCardTakeBack;
    const bool amount = m_kind == kOilCardRecharge || m_kind == kOilCardFuel;
    const int margin = m_buttonMargin[0];
    const int valueWidth = (m_requestedWidth - 50) / 2 - kOpCaptionWidth;
    const int x0 = margin;
    const int x1 = margin + kOpCaptionWidth + valueWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_oil_card");

    auto* form = NewFormItem(kCardTable, "table");
    AddItem(form);
    (void)form->AddHiddenId("id", m_record.GetValue("id"));

    const auto place = [&](const OpField& field, int column, int row) {
        const int y = m_buttonMargin[1] + 15 + row * kOpRowHeight;
        return PlaceOpField(*this, *form, table, field, {column == 0 ? x0 : x1, y, valueWidth});
    };
    (void)place({"number", "edit", nullptr, nullptr, 0, nullptr, false}, 0, 0);
    (void)place({"oil_card_type", "edit", nullptr, nullptr, 0, "oil_card_type", false}, 1, 0);
    (void)place({"master_number", "edit", nullptr, nullptr, 0, nullptr, false}, 0, 1);
    (void)place({"company", "edit", nullptr, nullptr, 0, "oil_company", false}, 1, 1);
    (void)place({"origin", "edit", "油卡来源:", "string", 64, nullptr, false}, 0, 2);
    (void)place({"deposit", "edit", "押金:", "float", 12, nullptr, false}, 1, 2);
    if (takeBack) {
        (void)place({"balance", "edit", "当前余额:", "float", 12, nullptr, false}, 0, 3);
    } else {
        (void)place({"amount", "edit", "初始金额:", "float", 12, nullptr, false}, 0, 3);
        (void)place({"balance", "edit", "卡内余额:", "float", 12, nullptr, false}, 1, 3);
    }
    (void)place({"state", "edit", "状态:", "string", 64, "oil_card_state", false}, 0, 4);
    (void)place({"left_deposit", "edit", "下家押金:", "float", 12, nullptr, handOut}, 1, 4);
    if (CControlItem* plate = place({"vehicle_number", handOut ? "combo" : "edit", "车牌:", "string", 16, nullptr,
                                     handOut},
                                    0, 5);
        plate != nullptr && handOut) {
        plate->table_code_item_name = "id";
        plate->table_descr_item_name = "vehicle_number";
        GetOrAddTableContainer(*plate);
    }
    (void)place({"user", "edit", "领用人:", "string", 64, nullptr, handOut}, 0, 6);
    (void)place({"user_phone", "edit", "领用人电话:", "string", 64, nullptr, handOut}, 1, 6);
    const char* dateCaption = m_operation != nullptr ? m_operation->dateCaption : "日期:";
    if (amount) {
        (void)place({"recharge_amount", "edit", m_kind == kOilCardFuel ? "加油金额:" : "充值金额:", "float", 12,
                     nullptr, true},
                    0, 7);
        (void)place({"op_date", "date", dateCaption, "date", 0, nullptr, true}, 1, 7);
    } else {
        (void)place({"op_date", "date", dateCaption, "date", 0, nullptr, true}, 0, 7);
    }
    (void)place({"op_remark", "edit", "备注:", "string", 255, nullptr, true}, 0, 8);
    if (CControlItem* name = place({"op_name", "edit", "经手人:", "string", 32, nullptr, false}, 1, 8);
        name != nullptr && theSession != nullptr)
        name->value = theSession->employeeName;
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

void COilCardOpDlg::SetTodayDate()
{
    const std::string today = GetDateAfterDays(0);
    SetItemValue(kCardTable, "op_date", today.c_str());
    // A date of the day is the operation's date already: 保存 is offered at once.
    if (CControlItem* date = FindItemIn(kCardTable, "op_date"))
        date->SetModified(TRUE);
}

void COilCardOpDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && std::string_view(tag) == kCardTable)
        SetTodayDate();
    UpdateButtons();
}

void COilCardOpDlg::OnItemChanged(int code, int id)
{
    if (!m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "vehicle_number")
        if (const CRZTable* vehicle = item_windows::GetSelectedRecord(*item)) {
            const CString driver = vehicle->GetValue("driver_name");
            const CString phone = vehicle->GetValue("driver_phone");
            SetItemValue(kCardTable, "user", driver);
            SetItemValue(kCardTable, "user_phone", phone);
        }
    CRZBaseDlg::OnItemChanged(code, id);
}

void COilCardOpDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kCardTable);
    const bool pending = m_pendingChanges > 0 || (form != nullptr && form->modified_count > 0);
    EnableItemById(kCmdSave, pending ? TRUE : FALSE);
    EnableItemById(kCmdExit, TRUE);
}

void COilCardOpDlg::SaveForm(int /*code*/, int /*id*/)
{
    const CString cardId = m_record.GetValue("id");
    if (!IsPositiveIntString(cardId.str()) || m_operation == nullptr)
        return;
    const auto value = [this](const char* name) {
        const CControlItem* item = FindItemIn(kCardTable, std::string_view(name) == "remark" ? "op_remark" : name);
        return item != nullptr ? item->GetValue() : CString();
    };
    if (m_kind == kOilCardRecharge || m_kind == kOilCardFuel) {
        const CString amount = value("recharge_amount");
        // Only a plain number is an amount: "12abc" would reach the service as 12.
        if (!IsPlainAmount(amount) || Decimal(amount.GetString()) == Decimal(0)) {
            ShowWarning(m_kind == kOilCardFuel ? "【加油】金额不能为0，请重新输入后再保存！"
                                               : "【充值】金额不能为0，请重新输入后再保存！");
            return;
        }
    }
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", cardId.str());
    for (std::size_t n = 0; n < m_operation->fieldCount; ++n) {
        const char* name = m_operation->fields[n];
        const CControlItem* field = FindItemIn(kCardTable, std::string_view(name) == "remark" ? "op_remark" : name);
        if (field != nullptr)
            item->AddChild(name, value(name).str());
    }
    // The framework then tells the card list of an update of the card.
    m_apiPaths[kPathUpdate] = m_operation->path;
    EnableItemById(kCmdSave, FALSE);
    if (PostSave(m_operation->path, kCardTable, &params, 0) < 0)
        UpdateButtons();
}

void COilCardOpDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0)
        PostMessage(WM_CLOSE);
    else
        UpdateButtons();
}
