/*
 * Builds and runs the form that posts one tyre operation. The opener's command id is put into
 * m_mode before the window exists. OnInitDialog looks it up in the operation table, replaces both
 * save paths and the caption, and only then builds the fields, because BuildForm reads the mode,
 * the record and m_fromUsageList. Afterwards the stored record is reloaded, or, for a stock tyre's
 * first use, its id is dropped instead. ApplyModeInputs and UpdateButtons end the start-up and run
 * again when the TYRE query succeeds.
 */
#include "Tavo/fleet/tyres/FleetTyreDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <string_view>
#include <vector>

namespace
{

constexpr int kTyreLeft = 40;
constexpr int kTyreCaption = 70;
constexpr int kTyreRow = 34;

// One row per mode: the command id, the caption, the path that serves insert and update alike, and
// the text the tyre_state field starts with. Modes may share a state: 拆下, 取消更换 and 取消报废 all carry
// tyre_in.
struct TyreOperation {
    int mode;
    const char* title;
    const char* path;
    const char* state;
};

// 取消外销 (1479) has no operation path of its own, so no page offers it.
const TyreOperation kTyreOperations[] = {
    {kCmdLoad, "装车", "/api/v1/Tyre/put", "tyre_on"},
    {kCmdSellOff, "外销", "/api/v1/Tyre/sale", "tyre_sale"},
    {kCmdRemove, "拆下", "/api/v1/Tyre/remove", "tyre_in"},
    {kCmdReplace, "更换", "/api/v1/Tyre/return", "tyre_change"},
    {kCmdCancelReplace, "取消更换", "/api/v1/Tyre/unreturn", "tyre_in"},
    {kCmdScrap, "报废", "/api/v1/Tyre/scrap", "tyre_scrap"},
    {kCmdCancelScrap, "取消报废", "/api/v1/Tyre/unscrap", "tyre_in"},
};

// Gives null for a mode without a row, such as 0. The callers then keep the usage record's own
// paths and title and leave tyre_state empty.
const TyreOperation* FindTyreOperation(int mode)
{
    for (const TyreOperation& operation : kTyreOperations)
        if (operation.mode == mode)
            return &operation;
    return nullptr;
}

} // namespace

CFleetTyreDlg::CFleetTyreDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "轮胎使用信息", kTable, "/api/v1/TyreList/query", "/api/v1/TyreList/insert",
                           "/api/v1/TyreList/update");
    m_buttonMargin[0] = kTyreLeft;
}

std::unique_ptr<CMyDialog> CFleetTyreDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CFleetTyreDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    dialog->m_mode = args.mode;
    // The stock flag turns into 0 and its absence into 1, so an opener that says nothing is
    // treated as the usage list.
    dialog->m_fromUsageList = (args.options & CRZFleetMainClientSubDlg::kTyreFromStock) != 0 ? 0 : 1;
    if ((args.options & CRZFleetMainClientSubDlg::kTyreEditMode) != 0)
        dialog->m_editModify = 1;
    if (args.HasField("id"))
        dialog->SetRecordId(args.GetField("id"));
    return dialog;
}

BOOL CFleetTyreDlg::OnInitDialog()
{
    if (const TyreOperation* operation = FindTyreOperation(m_mode)) {
        // Both paths are replaced, so whichever of the two a save picks, it reaches the operation.
        m_apiPaths[kPathInsert] = operation->path;
        m_apiPaths[kPathUpdate] = operation->path;
        m_captionText = operation->title;
    }
    BuildForm();
    AddSaveExitButtons(false);
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    CControlItem* form = FindItem(kTable);
    if (m_mode == kCmdLoad || m_mode == kCmdSellOff) {
        // A record that brings a tyre_info_id keeps the values the opener passed and is not
        // reloaded. Without one, for example when a tyre from the usage list is mounted again, the
        // stored record is fetched.
        if (!m_record.GetValue("tyre_info_id").IsEmpty()) {
            // A first use of a stock tyre is a new usage record: it goes out without an id.
            if (CControlItem* id = form != nullptr ? form->FindItemSz("id") : nullptr) {
                (void)form->RemoveChild(id);
                // RemoveChild has taken the item out of the form, so it has to be freed here.
                delete id;
            }
        } else {
            ReloadRecord(CString());
        }
        if (m_mode == kCmdLoad)
            QueryVehicles("vehicle_number", "line", CString(), CString());
    } else {
        ReloadRecord(CString());
    }
    ApplyModeInputs();
    // What the form starts with is no change of the user's.
    ResetItemStates();
    // Has to follow the reset: in the modes that need a change before saving, the button reads the
    // modified flags that were just cleared.
    UpdateButtons();
    return TRUE;
}

// For every mode but 装车 and 外销 the whole form is disabled first, and then mileage (拆下 only) and
// remark are opened again; the other way round they would end up closed. 装车 and 外销 leave the
// fields as BuildForm set them.
void CFleetTyreDlg::ApplyModeInputs()
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    if (m_mode != kCmdLoad && m_mode != kCmdSellOff) {
        item_windows::Enable(*form, FALSE);
        if (m_mode == kCmdRemove)
            EnableRecordItem("mileage", TRUE);
    }
    EnableRecordItem("remark", TRUE);
}

void CFleetTyreDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // The loaded record opens the form as the framework's modify mode does; the mode decides.
    if (code == 0 && tag != nullptr && std::string_view(tag) == kTable) {
        ApplyModeInputs();
        UpdateButtons();
    }
}

void CFleetTyreDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 360;
    // The 80 holds the caption's 70 and a gap of 10. At the default width of 360 the value part
    // gets 360 - 2 * 40 - 80 = 200.
    const int valueWidth = width - 2 * kTyreLeft - 80;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_tyre");
    const CSession& session = SessionOrDefaults();
    const TyreOperation* operation = FindTyreOperation(m_mode);
    const bool fromStock = m_fromUsageList == 0;

    CControlItem* form = NewFleetRecordForm(kTable, "de", m_record.GetValue("id"), session.departmentId);
    (void)form->AddHiddenId("tyre_info_id", m_record.GetValue("tyre_info_id"));

    struct Row {
        const char* name;
        const char* kind;
        bool editable;
        bool required;
    };
    // The tyre number can be typed for a sale and for a first mounting from stock. Mounting from
    // the usage list keeps the number the tyre already has, so there the field is read-only though
    // still marked as required.
    std::vector<Row> rows = {
        {"supplier", "edit", false, false},
        {"number", "edit", false, false},
        {"tyre_number", "edit", m_mode == kCmdSellOff || (m_mode == kCmdLoad && fromStock), true},
        {"product_date", "date", true, false},
        {"on_vehicle_date", "date", true, false},
        {"tread", "edit", true, false},
    };
    // A sale names a buyer where the other modes have mileage and vehicle. The vehicle is required
    // for 装车 only.
    if (m_mode == kCmdSellOff || m_mode == kCmdCancelSellOff) {
        rows.push_back({"buyer", "edit", m_mode == kCmdSellOff, false});
    } else {
        rows.push_back({"mileage", "edit", true, false});
        rows.push_back({"vehicle_number", "combo", true, m_mode == kCmdLoad});
    }
    if (m_mode == kCmdSellOff || m_mode == kCmdLoad)
        rows.push_back({"amount", "edit", true, false});
    rows.push_back({"tyre_state", "edit", false, false});
    rows.push_back({"remark", "edit", true, false});
    rows.push_back({"op_name", "edit", false, false});

    // Rows follow at a distance of 34 from 10 downwards, so the third one starts at 10 + 2 * 34 =
    // 78 and a row left out leaves no hole.
    int y = 10;
    for (const Row& row : rows) {
        const std::string_view name = row.name;
        auto* item = new CControlItem;
        item->name = row.name;
        (void)ApplyColumnDef(item, table, row.kind, kTyreLeft, y, kTyreCaption, valueWidth, kTyreRow - 4,
                             true);
        y += kTyreRow;
        UseFleetFormFaces(*item);
        if (!row.editable)
            item->fmt |= kFmtReadOnly;
        if (row.required) {
            item->valuealign |= kAlignRequired;
            item->value_color = kPaletteRequiredCaption;
        }
        if (name == "supplier" || name == "number")
            item->value = m_record.GetValue(row.name);
        else if (name == "tyre_number")
            item->length = 32;
        else if (name == "mileage")
            item->length = 12;
        else if (name == "on_vehicle_date")
            item->value = GetDateAfterDays(0).c_str();
        else if (name == "tyre_state") {
            item->length = 16;
            // The state comes from the operation table, not from the record: 报废 starts the field
            // with tyre_scrap.
            item->value = operation != nullptr ? operation->state : "";
        } else if (name == "op_name")
            item->value = session.employeeName;
        else if (name == "vehicle_number") {
            item->table_code_item_name = "vehicle_number";
            item->table_descr_item_name = "vehicle_number";
        }
        // Comes after the presets above, so that the default equals the value the field starts
        // with.
        item->default_value = item->value;
        // The form owns the item once it has accepted it; a refused one still belongs to this
        // loop.
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    // The sale form has no vehicle row, so the search can come back empty.
    if (CControlItem* vehicle = form->FindItemSz("vehicle_number"))
        GetOrAddTableContainer(*vehicle);
    StyleFormItems(form);
}

void CFleetTyreDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kTable);
    if (form == nullptr) {
        EnableItemById(kCmdSave, FALSE);
        return;
    }
    // These modes may have nothing to type, so Save follows m_editModify instead of waiting for a
    // change. 更换 and 报废 belong here only when opened from the usage list. 装车, 外销 and 拆下 need at
    // least one modified field.
    const bool byMode = m_mode == kCmdCancelSellOff || m_mode == kCmdCancelReplace ||
                        m_mode == kCmdCancelScrap ||
                        ((m_mode == kCmdReplace || m_mode == kCmdScrap) && m_fromUsageList != 0);
    const bool on = byMode ? m_editModify != 0 : (form->modified_count > 0 || form->modified != 0);
    EnableItemById(kCmdSave, on ? TRUE : FALSE);
}
