// The drayage editor: configuration and modes, the form chosen and completed, the goods-line
// and bottom buttons, start-up requests, replies, commands, button states and the caption.

#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/EditorBottomBar.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/drayage/DrayageFreightShare.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>

namespace
{

// A designed note keeps to this many pixels on each side, whatever its template says.
constexpr int kDesignedNoteMaxSide = 4000;

// The per-line state buttons: id, caption, right, the run kinds that show them and the line
// state that enables them.
struct DrayageLineButton {
    int id;
    const char* caption;
    const char* right;
    // True ties the button to the pickup kinds, false to the other side. AddLineButtons counts a
    // transport run as that other side, while OnLayout and UpdateButtons ask for a delivery kind.
    bool pickup;
    const char* state;
};
// The order here is the order from left to right within each kind.
constexpr DrayageLineButton kDrayageLineButtons[] = {
    {kCmdRunEmpty, "放空", "rz_drayage_order_cancel", true, "working"},
    {kCmdCancelRunEmpty, "取消放空", "rz_drayage_order_uncancel", true, "cancelled"},
    {kCmdReject, "拒收", "rz_drayage_order_reject", false, "working"},
    {kCmdUnreject, "取消拒收", "rz_drayage_order_unreject", false, "rejected"},
};

// The _2 kinds count with their plain ones. "transport" is neither pickup nor delivery, so code
// that tests for only one of the two must decide what a transport run gets.
bool DrayageIsPickupKind(const CString& kind)
{
    return kind == "pickup" || kind == "pickup_2";
}

bool DrayageIsDeliveryKind(const CString& kind)
{
    return kind == "delivery" || kind == "delivery_2";
}

CSession* DrayageSession()
{
    return theSession;
}

// The stock query of a new run pre-filled from one waybill, by its kind.
struct DrayageStockQuery {
    const char* kind;
    const char* wms;
    const char* state; // shipping_order_state, null when the kind sends none
    const char* queryType;
};
// QueryStock takes the row whose kind equals the run's transport_type; a kind without a row sends
// no stock query.
constexpr DrayageStockQuery kDrayageStockQueries[] = {
    {"pickup", "pickup", "waiting_pickup", "fee|pickup"},
    {"delivery", "delivery", "waiting", "receipt|delivery|fee"},
    {"transport", "delivery", "waiting", "receipt|delivery|fee"},
    {"pickup_2", "pickup_2", nullptr, "pickup|fee"},
    {"delivery_2", "delivery_2", nullptr, "receipt|delivery|fee"},
};

} // namespace

BEGIN_MESSAGE_MAP(CRZTMSDrayageOrderDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZTMSDrayageOrderDlg::CRZTMSDrayageOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionButtonFlags = 0x1 | 0x2;
    m_showStateStamp = 1;
    m_stateField = "drayage_order_state";
    m_buttonMargin[3] = kBottomBand;
    SetCaptionText("短驳信息");
    m_faceColor = kPaletteGrey233Back;
    m_tableName = kTable;
    m_modifyAwaitsRecord = true;
    // Has to be set before ConfigurePaths, which picks the path prefix by it.
    m_v1 = HasPermission("v1_drayage_mg") ? 1 : 0;
    ConfigurePaths();
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    m_captionStyle = 4;
    PlaceStampsInRow(24, 14);
    // The login department is put in the record at once, because the stock and line queries of a
    // new run read department_id from there.
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

CRZTMSDrayageOrderDlg::~CRZTMSDrayageOrderDlg()
{
    // The grid's rows point at the line records; they go first.
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
}

void CRZTMSDrayageOrderDlg::ConfigurePaths()
{
    // The model is decided once: a right that changes later does not move an open run.
    const char* prefix = m_v1 ? "/api/v1/" : "/api/";
    // With m_v1 set the query goes to /api/v1/queryRZDrayageOrder, otherwise to
    // /api/queryRZDrayageOrder; insert, update and invalidate follow the same prefix.
    TakeRecordPaths(*this, {.query = CString(prefix) + "queryRZDrayageOrder",
                            .insert = CString(prefix) + "insertRZDrayageOrder",
                            .update = CString(prefix) + "updateRZDrayageOrder"});
    m_apiPaths[kPathInvalidate] = CString(prefix) + "invalidRZDrayageOrder";
    // Deletes goods lines, not the run, and has the same path in both models.
    m_apiPaths[kPathDelete] = "/api/deleteRZDrayageOrderRelateGoods";
}

std::unique_ptr<CMyDialog> CRZTMSDrayageOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CRZTMSDrayageOrderDlg>(args);
    return editor;
}

// A round has its kind in t_type and other runs in transport_type. Code that must work for both
// asks here instead of reading transport_type itself.
bool CRZTMSDrayageOrderDlg::IsPickupRun() const
{
    if (m_tableName == kRoundTable)
        return DrayageIsPickupKind(m_record.GetValue("t_type"));
    return DrayageIsPickupKind(m_record.GetValue("transport_type"));
}

// The goods list may stand on its own or inside the form item, so both places are tried. The
// result is null until a list name is set and its item exists; callers have to check it.
CControlItem* CRZTMSDrayageOrderDlg::Goods() const
{
    if (m_mainListName.IsEmpty())
        return nullptr;
    if (CControlItem* list = FindItemIn("", m_mainListName.str().c_str()))
        return list;
    return FindItemIn(m_tableName.str().c_str(), m_mainListName.str().c_str());
}

CMyListCtrl* CRZTMSDrayageOrderDlg::GoodsGrid() const
{
    return ListGridOf(Goods());
}

CControlItem* CRZTMSDrayageOrderDlg::RunField(const char* name) const
{
    return FindItemIn(m_tableName.str().c_str(), name);
}

// ---- the form ----

void CRZTMSDrayageOrderDlg::BuildForm()
{
    // A round has a single form of its own and skips the choice of note below, but it is completed
    // by the same steps.
    if (m_tableName == kRoundTable)
        return CompleteForm(BuildRoundForm());
    CControlItem* form = nullptr;
    const CString kind = m_record.GetValue("transport_type");
    const bool pickup = DrayageIsPickupKind(kind);
    // Also records which kind of note is on the screen: RelayFormForStoredKind compares it with
    // the stored kind, and UpdateCaption names a round by it.
    m_printType = pickup ? "pickup_bill" : "delivery_bill";
    // Cleared first, so that the rectangle of an earlier designed note does not outlive a rebuild;
    // CompleteUserTemplate sets it again from the template.
    m_designRect.SetRectEmpty();
    const COLORREF templateColor = pickup ? kPaletteDrayagePickupNoteBack : kPaletteDrayageDeliveryNoteBack;
    std::unique_ptr<CControlItem> designed(LoadPrintTemplate(pickup ? "pickup_ui" : "delivery_ui"));
    // A designed layout without items is not used; the stored template itself stays.
    if (designed != nullptr && designed->GetChildCount() > 0) {
        m_mainListName = pickup ? kPickupList : kDeliveryList;
        // The unique_ptr gives up the tree here, since CompleteForm hands it on to the dialog's
        // items.
        form = designed.release();
        // The template is outside input: its rectangles are held on the screen before any of
        // them becomes a window (its fonts were held by the template loader).
        (void)ClampScreenForm(form, kDesignedNoteMaxSide);
        CompleteUserTemplate(form, templateColor);
    } else if (pickup) {
        // 0 asks for the screen form; BuildPrintLayout passes 1 for the paper one.
        form = BuildPickupNote(0);
    } else if (DrayageSession() != nullptr && DrayageSession()->drayageType == "dispatch") {
        // Every kind that is not a pickup comes this far, transport runs and an empty
        // transport_type included.
        form = BuildDispatchDeliveryNote(0);
    } else {
        form = BuildDeliveryNote(0);
    }
    CompleteForm(form);
}

// Brings a designed template to the state the rest of the editor relies on: the form's name, the
// lengths and types of its fields, a goods list of type "list", lookup containers and buttons. It
// runs before CompleteForm, which then treats the template like a built-in note.
void CRZTMSDrayageOrderDlg::CompleteUserTemplate(CControlItem* root, COLORREF background)
{
    // The form is looked up by this name throughout, for instance in RunField and OnInitDialog;
    // under the template's own name its fields would not be found.
    root->name = m_tableName;
    root->bk_color = background;
    root->text_color = kPaletteTitleText;
    m_designRect = root->value_rc;
    root->name_font_size = 0;
    root->value_font_size = 0;
    // The schema's length and type win over the template's for fields it knows. A field without a
    // column, or all of them when the table is not registered, keep what the template says.
    if (const UITableDef* table = theTableContainer.FindUITable(kRunUiTable)) {
        for (CControlItem* child : root->GetChildren()) {
            if (const CControlItem* column = table->FindColumn(child->name.str().c_str())) {
                child->length = column->length;
                child->db_type = column->db_type;
            }
        }
    }
    CControlItem* goods = root->FindItemSz(m_mainListName.str().c_str());
    // A template may have no goods list. It is then completed without one, and the layout buttons
    // are left out.
    if (goods != nullptr) {
        goods->ui_table = kGoodsUiTable;
        goods->type = "list";
    }
    // A container is made only for those lookup fields the template really has.
    for (const char* lookup : {"driver_name", "vehicle_number", "vehicle_type", "oil_card_number"}) {
        if (const CControlItem* item = root->FindItemSz(lookup))
            GetOrAddTableContainer(*item);
    }
    if (CControlItem* notice = root->FindItemSz("static_notice"))
        notice->text_color = kPaletteRed254Text;
    for (CControlItem* child : root->GetChildren()) {
        if (child->type == ControlKind::Combo || child->type == ControlKind::DateTime ||
            child->type == ControlKind::Date)
            child->bk_color = background;
    }
    if (goods != nullptr) {
        AddLayoutButtons(goods, true);
        GetOrAddTableContainer(*goods);
        // At the default width of 1200 the layout buttons start at x = 1096.
        PlaceLayoutButtonsAt(RequestedWidthOr(*this, 1200) - 104, 14, true);
    }
    m_backgroundColor = background;
    AddBottomButtons();
}

// The last step of each form, built-in or designed: adds the fields the editor needs, sets the
// starting values and puts the form into the dialog. A null form leaves the dialog unchanged.
void CRZTMSDrayageOrderDlg::CompleteForm(CControlItem* form)
{
    if (form == nullptr)
        return;
    // A template may leave this field out; it is then added without a caption.
    if (form->FindItemSz("transport_type") == nullptr)
        (void)form->AddItem("transport_type", "", "", "string", "", 16);
    CControlItem* dest = form->FindItemSz("is_dest");
    if (dest == nullptr)
        dest = form->AddItem("is_dest", "", "", "bool", "", 1);
    dest->default_value = m_dcMode ? "1" : "0";
    // The value is set along with the default, so the field agrees with m_dcMode even if the
    // template carried a value of its own.
    dest->value = dest->default_value;
    if (CControlItem* shared = form->FindItemSz("shared_type")) {
        // Only a known mode is taken from the setting; anything else starts as "manual".
        shared->default_value = DrayageShareModeOf(GetConfigValue("shared_type"));
    }
    if (CControlItem* settlement = form->FindItemSz("settlement_type")) {
        const CString stored = GetConfigValue("drayage_settle_type");
        // Without a stored setting a new run starts as "prepay".
        settlement->default_value = stored.IsEmpty() ? CString("prepay") : stored;
    }
    if (CControlItem* state = form->FindItemSz("drayage_order_state")) {
        // The same choice as in ApplyNewRunPresets; the two have to stay in step, or the form's
        // default would differ from the state in the record.
        const bool loaded = DrayageSession() != nullptr && DrayageSession()->drayageHasLoaded;
        state->default_value = loaded ? "loaded" : "working";
    }
    // Must precede AddLineButtons, which finds the goods list through the dialog's items.
    AddItem(form);
    for (CControlItem* child : form->GetChildren())
        child->text_color = kPaletteMediumBlueText;
    AddDepartmentItem(form);
    if (form->FindItemSz(m_mainListName.str().c_str()) != nullptr || Goods() != nullptr)
        AddLineButtons();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int y = height - kCaptionBand - 40;
    PlaceEditorBottomBar(*form, width, y);
}

// Places the row of small buttons under the goods list. The state buttons take the first two
// slots, the damage buttons start at the third, and the SMS button follows where AddDamageButtons
// ends.
void CRZTMSDrayageOrderDlg::AddLineButtons()
{
    const CControlItem* goods = Goods();
    if (goods == nullptr)
        return;
    int w = 64;
    int h = 24;
    MeasureButtonText("small_button", "短信通知", w, h, nullptr);
    // Room for five buttons with four gaps of 8: at a width of 64 the row starts 352 px left of
    // the list's right edge and each slot is 72 px further.
    const int x0 = goods->value_rc.right - 5 * w - 32;
    const int y = goods->value_rc.bottom + 2;
    const int step = w + 8;
    // A round keeps its kind in t_type; the buttons then follow it.
    const bool pickup = IsPickupRun();
    int slot = 0;
    for (const DrayageLineButton& button : kDrayageLineButtons) {
        if (button.pickup != pickup)
            continue;
        // A button is left out without the right, and not made a second time if its id is already
        // there.
        if (HasPermission(button.right) && FindItemById(button.id) == nullptr)
            (void)AddButtonItem("small_button", button.caption, button.id, x0 + slot * step, y, w, h);
        // The slot is used up even when the button was not made, so the second button keeps its
        // place when the user lacks the right to the first.
        ++slot;
    }
    // Three widths and two gaps from the right edge is the third slot: at a width of 64 that is
    // 208 px from the edge, or 144 px past x0.
    const int x = AddDamageButtons(goods->value_rc.right - 3 * w - 16, y, w, h);
    if (FindItemById(kCmdSendSms) == nullptr)
        AddButtonItem("small_button", "短信通知", kCmdSendSms, x, y, w, h)->name = "send_sms";
}

// Lays out the bottom row of a designed note. Buttons that exist already are moved to their place
// instead of being added again, so the method can run on a form that has some of them.
void CRZTMSDrayageOrderDlg::AddBottomButtons()
{
    const int height = RequestedHeightOr(*this, 700);
    const int width = RequestedWidthOr(*this, 1200);
    // Centres the 30 px buttons in the bottom band, measured from the requested height less the
    // caption band.
    const int y = (kBottomBand - 30) / 2 + height - kCaptionBand - kBottomBand;
    const int m = kMargin;
    const struct {
        const char* caption;
        int id;
        const char* style;
        // The 24 px buttons have a dy of 3, half of what they lack to 30, which centres them on
        // the taller ones.
        int x, dy, w, h;
        bool colour;
    } buttons[] = {
        {"添加", kCmdAdd, "add_button", m + 18, 0, 72, 30, true},
        {"删除", kCmdDelete, "delete_button", m + 108, 0, 72, 30, true},
        {"修改", kCmdModify, "alter_button", m + 198, 0, 72, 30, true},
        {"保存", kCmdSave, "save_button", m + 288, 0, 72, 30, true},
        {"保存并退出", kCmdSaveAndExit, "save_button", m + 378, 0, 108, 30, false},
        {"作废", kCmdInvalidateForm, "invalid_button", m + 513, 0, 72, 30, true},
        {"打印", kCmdPrint, "print_button", m + 623, 0, 72, 30, true},
        {"了解保险", kCmdInsuranceHelp, "insurance_help_button", m + 733, 3, 72, 24, true},
        {"购买保险", kCmdBuyInsurance, "buy_insurance_button", m + 821, 3, 76, 24, true},
        {"选项设置", kCmdOptions, "options_button", m + 905, 3, 76, 24, false},
        {"退出", kCmdExit, "exit_button", width - m - 90, 0, 76, 30, true},
    };
    for (const auto& button : buttons) {
        CControlItem* item = FindItemById(button.id);
        // An options button that is already there keeps its own position.
        if (item != nullptr && button.id == kCmdOptions)
            continue;
        if (item == nullptr) {
            item = AddButtonItem(button.style, button.caption, button.id, button.x, y + button.dy, button.w,
                                 button.h);
        } else {
            item->name_rc.SetRect(button.x, y + button.dy, button.x + button.w, y + button.dy + button.h);
            item->value_rc = item->name_rc;
        }
        if (item == nullptr)
            continue;
        // `colour` chooses between two treatments: the common face colour, or no face colour and
        // the kFmtUnscaled flag.
        if (button.colour)
            ItemFaceColor(*item) = kPaletteButtonFace;
        else
            item->fmt |= kFmtUnscaled;
    }
}

// Fills the goods list with the columns of its kind, chosen by the list's name and not by the run.
// A list of another name, or a missing schema table, gets no columns.
void CRZTMSDrayageOrderDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kGoodsUiTable);
    if (layout == nullptr)
        return;
    struct Column {
        const char* name;
        // The width as a share: the list's width is divided into equal units and a column takes
        // this many of them.
        int units;
    };
    static constexpr Column kPickupColumns[] = {{"number", 2},
                                                {"consignor_name", 3},
                                                {"consignor_contact", 2},
                                                {"goods_name", 2},
                                                {"r_piece", 1},
                                                {"package_name", 1},
                                                {"r_weight", 1},
                                                {"r_volume", 1},
                                                {"d_freight", 1},
                                                {"d_forklift_fee", 1},
                                                {"d_loading_fee", 1},
                                                {"d_other_fee", 1},
                                                {"d_other_fee_remark", 2},
                                                {"d_remark", 2},
                                                {"c_collect", 1}};
    static constexpr Column kDeliveryColumns[] = {{"number", 2},
                                                  {"consignee_name", 2},
                                                  {"consignee_contact", 2},
                                                  {"goods_name", 2},
                                                  {"r_piece", 1},
                                                  {"package_name", 2},
                                                  {"r_weight", 1},
                                                  {"r_volume", 1},
                                                  {"d_freight", 1},
                                                  {"d_unloading_fee", 1},
                                                  {"d_warehouse_in_fee", 1},
                                                  {"d_warehouse_in_fee_rate", 1},
                                                  {"is_d_warehouse_in_fee", 1},
                                                  {"d_advanced_fee", 1},
                                                  {"d_advanced_fee_rate", 1},
                                                  {"is_d_advanced_fee", 1},
                                                  {"d_other_fee", 1},
                                                  {"d_other_fee_remark", 2},
                                                  {"remark", 2},
                                                  {"c_collect", 1},
                                                  {"c_collection_fee", 1}};
    const bool pickup = list->name == kPickupList;
    if (!pickup && list->name != kDeliveryList)
        return;
    // A delivery list gets slightly narrower units once the dialog has its window, 24 parts
    // instead of 23.
    const double divisor = pickup ? 21.0 : (GetSafeHwnd() != nullptr ? 24.0 : 23.0);
    const double unit = list->value_rc.Width() / divisor;
    const auto add = [&](const Column& column) {
        // Widths are cut to whole pixels: in a pickup list 1000 px wide a unit is 47.6, so a
        // column of 2 units gets 95 and one of 3 gets 142. A name for which no item comes back is
        // passed over.
        if (CControlItem* item = AddTableItem(list, layout, column.name))
            item->name_rc = CRect(0, 0, static_cast<int>(column.units * unit), 0);
    };
    if (pickup)
        std::for_each(std::begin(kPickupColumns), std::end(kPickupColumns), add);
    else
        std::for_each(std::begin(kDeliveryColumns), std::end(kDeliveryColumns), add);
}

// Places the state buttons again at each layout, from the list's current rectangle and the run's
// current kind, because both can change after AddLineButtons ran.
void CRZTMSDrayageOrderDlg::OnLayout()
{
    CRZBaseDlg::OnLayout();
    const CControlItem* goods = Goods();
    if (goods == nullptr || GoodsGrid() == nullptr)
        return;
    int w = 64;
    int h = 24;
    MeasureButtonText("small_button", "短信通知", w, h, nullptr);
    const int y = goods->value_rc.bottom + 2;
    int x = goods->value_rc.right - 5 * w - 32;
    const CString kind = m_record.GetValue("transport_type");
    for (const DrayageLineButton& button : kDrayageLineButtons) {
        // Unlike in AddLineButtons, a missing right leaves no gap here: x moves on only after a
        // shown button.
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        // The buttons of the other kind are made here too, though hidden, so a change of kind
        // needs only a new layout.
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, y, w, h);
        if (item == nullptr)
            continue;
        // Buttons of the other kind of run stay hidden, and the shown ones close up from x0.
        const bool shown = button.pickup ? DrayageIsPickupKind(kind) : DrayageIsDeliveryKind(kind);
        item->name_rc.SetRect(x, y, x + w, y + h);
        item->value_rc = item->name_rc;
        item_windows::Show(*item, shown ? TRUE : FALSE);
        // With a right edge of 1180 and a width of 64 the first shown button is at 828 and the
        // second at 900.
        if (shown)
            x += w + 8;
    }
}

// ---- opening ----

void CRZTMSDrayageOrderDlg::ApplyNewRunPresets()
{
    const bool loaded = DrayageSession() != nullptr && DrayageSession()->drayageHasLoaded;
    m_record.SetValue("drayage_order_state", loaded ? "loaded" : "working");
    m_record.SetValue("dispatch_time", CString(FormatDateTimeOffset(0)));
    m_record.SetValue("is_dest", m_dcMode ? "1" : "0");
}

BOOL CRZTMSDrayageOrderDlg::OnInitDialog()
{
    if (m_editNew)
        ApplyNewRunPresets();
    // The form comes before the base class's start-up and the grid's colours after it:
    // StyleGoodsGrid needs the grid that belongs to the form's list and returns early without one.
    BuildForm();
    m_stampPositions[0] = RequestedWidthOr(*this, 1200) - 280;
    m_stampPositions[1] = 36;
    CRZBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    StyleGoodsGrid();
    CControlItem* form = FindItem(m_tableName);
    // A new run is enabled and filled from the record at once. A stored run is disabled and read
    // from the service, and OnQueryFinished carries on when the answer is there.
    if (m_editNew) {
        if (form != nullptr) {
            item_windows::Enable(*form, TRUE);
            item_windows::SetValuesFromRecord(*form, &m_record);
        }
        SendStartLookups();
        // Set when the run was opened from a waybill; its goods are then fetched from stock as the
        // first lines.
        if (IsPositiveIntString(m_record.GetValue("shipping_order_id").str()))
            QueryStock();
        const bool useLine = DrayageSession() != nullptr && DrayageSession()->useLine;
        // Lines are asked for only in a delivery run of a company that uses them.
        if (useLine && DrayageIsDeliveryKind(m_record.GetValue("transport_type"))) {
            CAPPParamItem params;
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            (void)SendQuery("/api/queryRZLine", "line_name", &params, 0, 100, 1);
        }
    } else {
        m_verifiedStampOn = m_reconciledStampOn = m_closedStampOn = 1;
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        ReloadRecord("goods|s_order|fee");
    }
    // Departments are looked up only when the form has this field and its window was made.
    if (const CControlItem* dest = RunField("dest_station_name"); dest != nullptr && dest->window != nullptr)
        QueryDepartments("dest_station_name", CString());
    RecreateBrushes();
    UpdateButtons();
    UpdateCaption();
    SetLookupPeriod(200);
    CenterWindow();
    ApplySharedType();
    // TRUE leaves it to Windows to give the focus to the first control.
    return TRUE;
}

// Colours the grid to match its note. It is called again after a rebuild, since the new grid
// starts without these settings.
void CRZTMSDrayageOrderDlg::StyleGoodsGrid()
{
    const CControlItem* form = FindItem(m_tableName);
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || form == nullptr || form->FindItemSz(m_mainListName.str().c_str()) == nullptr)
        return;
    grid->m_headerBkColor = kPaletteAntiqueWhiteHeaderBack;
    // Taken from the form, so the grid has the same background as the note around it.
    grid->SetBkColor(static_cast<COLORREF>(form->bk_color));
    grid->SetTotalBkColor(kPaletteDarkSeaGreenTotalBack);
    grid->SetGridColor(kPaletteGrey153GridLine);
    grid->SetSelTextColorNoFocus(kPaletteBlackUnfocusedSelectionText);
    grid->SetSelTextColor(kPaletteSelectionText);
    grid->SetSelBkColorNoFocus(kPaletteGrey206UnfocusedSelectionBack);
    // The first column carries the caption of the total row.
    grid->SetColumnTotal(0, "合计");
    grid->SetHeaderTextColor(kPaletteGrey51HeaderText);
}

// Exchanges the note when the stored run turns out to be of the other kind, and returns true when
// it did, so that the caller stops. Opened by id alone, a run has an empty transport_type and gets
// the delivery note; if the store then says "pickup", the pickup note is built and the run read
// again.
bool CRZTMSDrayageOrderDlg::RelayFormForStoredKind()
{
    // An opener may hand the id alone; the run as stored says which note it is. Laid out once:
    // the second read fills the form of the right kind.
    if (m_editNew || m_tableName == kRoundTable || m_formKindFromStore)
        return false;
    // Both sides are true for a pickup shown on a pickup note and both false for a delivery on a
    // delivery note; only a mismatch goes on.
    if (IsPickupRun() == (m_printType == "pickup_bill"))
        return false;
    // Set before the second read is sent: its answer comes through OnQueryFinished too, and this
    // flag keeps it from starting another rebuild.
    m_formKindFromStore = true;
    // The old note goes first, or its items would stay beside the new ones and be found under the
    // same names.
    RemoveAllItems();
    BuildForm();
    CreateItemWindows();
    StyleGoodsGrid();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, FALSE);
    RecalcLayout();
    RecreateBrushes();
    Invalidate();
    // The new fields are empty and the first answer went to the old form, so the run is read once
    // more.
    ReloadRecord("goods|s_order|fee");
    return true;
}

// Requests the choices of the vehicle, driver and carrier fields. Where the company dispatches by
// driver, the names come from the vehicle drivers instead of the general driver list.
void CRZTMSDrayageOrderDlg::SendStartLookups()
{
    QueryVehicleTypes("vehicle_type", FALSE);
    CSession* session = DrayageSession();
    if (session != nullptr && session->dispatchType == "driver")
        QueryVehicleDrivers("drayage", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "drayage", "", "");
    QueryCarriers("carrier_name");
    // Escorts are looked up only in the dispatch model.
    if (session != nullptr && session->drayageType == "dispatch")
        QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
}

// Asks for the stock of the one waybill a new run was opened from. The query carries the goods
// list's name, by which OnQueryFinished recognises the answer.
void CRZTMSDrayageOrderDlg::QueryStock()
{
    const CString kind = m_record.GetValue("transport_type");
    for (const DrayageStockQuery& query : kDrayageStockQueries) {
        if (kind != query.kind)
            continue;
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("shipping_order_id").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        // The state goes before wms for a pickup and after it for the other kinds; the _2 kinds
        // send none. A pickup thus sends id, department_id, shipping_order_state=waiting_pickup,
        // wms=pickup and rz_query_type=fee|pickup.
        if (query.state != nullptr && std::string(query.wms) == "pickup")
            params.AddChild("shipping_order_state", query.state);
        params.AddChild("wms", query.wms);
        if (query.state != nullptr && std::string(query.wms) != "pickup")
            params.AddChild("shipping_order_state", query.state);
        params.AddChild("rz_query_type", query.queryType);
        // The distribution centre mode has a stock query of its own; the parameters are the same.
        const char* path = m_dcMode ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory";
        (void)SendQuery(path, m_mainListName.str().c_str(), &params, 0, 1, 1);
        return;
    }
}

void CRZTMSDrayageOrderDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    if (name == m_mainListName) {
        // Only a new run is calculated from the lines that arrived; a stored one keeps the totals
        // it was saved with.
        if (m_editNew) {
            RecalcFeeTotals();
            ApplySharedType();
        }
    } else if (name == m_tableName) {
        // After a rebuild another read is under way, and its answer sets the caption and buttons.
        if (RelayFormForStoredKind())
            return;
        UpdateCaption();
        UpdateButtons();
    }
}

void CRZTMSDrayageOrderDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    const bool runSave = tag != nullptr && CString(tag) == m_tableName;
    if (!runSave)
        return;
    // Read and cleared before the result is looked at, so that neither success nor failure leaves
    // the mark for the next save.
    const bool afterLineDelete = m_lineDeleteSave != 0;
    m_lineDeleteSave = 0;
    if (code == 0) {
        UpdateCaption();
        // Posted, not called, so the window closes only after this reply has been dealt with.
        if (m_closeAfterSave)
            PostMessage(WM_CLOSE);
    } else if (afterLineDelete) {
        // The line was already gone from the grid: the run as the service keeps it comes back.
        ReloadRecord("goods|s_order|fee");
    }
}

int CRZTMSDrayageOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdRunEmpty:
        PostLineState("/api/cancelRZDrayageOrderRelateGoods", "working|arrived");
        return 1;
    case kCmdCancelRunEmpty:
        PostLineState("/api/uncancelRZDrayageOrderRelateGoods", "cancelled");
        return 1;
    case kCmdReject:
        PostLineState("/api/rejectRZDrayageOrderRelateGoods", "working|arrived");
        return 1;
    case kCmdUnreject:
        PostLineState("/api/unrejectRZDrayageOrderRelateGoods", "rejected");
        return 1;
    case kCmdSave:
        // Both save commands set the flag before SaveForm, because OnSaveFinished reads it when
        // the reply comes. Plain saving has to reset it after an earlier save-and-exit that
        // failed.
        m_closeAfterSave = 0;
        SaveForm(code, id);
        return 1;
    case kCmdSaveAndExit:
        m_closeAfterSave = 1;
        SaveForm(code, id);
        return 1;
    case kCmdReturnTrip:
        StartReturnTrip();
        return 1;
    case kCmdPrint:
        PrintRun();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Runs the base class's rules first, then sets the line buttons by the selected line and the run's
// kind.
void CRZTMSDrayageOrderDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CMyListCtrl* grid = GoodsGrid();
    // Row id 0 stands for no selection; `line` is then null and all the state buttons go off.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CString kind = m_record.GetValue("transport_type");
    for (const DrayageLineButton& button : kDrayageLineButtons) {
        if (FindItemById(button.id) == nullptr)
            continue;
        const bool kindFits = button.pickup ? DrayageIsPickupKind(kind) : DrayageIsDeliveryKind(kind);
        // The state tested is the line's own, not the run's: in one pickup run a cancelled line
        // enables 取消放空 and a working one 放空.
        const bool on = line != nullptr && kindFits && line->GetValue("drayage_order_state") == button.state;
        EnableItemById(button.id, on ? TRUE : FALSE);
    }
    // The statement number is shown only once the run is reconciled.
    if (CControlItem* statement = RunField("statement_number"))
        item_windows::Show(*statement, m_record.GetValue("is_reconciled") == "1" ? TRUE : FALSE);
}

void CRZTMSDrayageOrderDlg::UpdateCaption()
{
    // A round has no transport_type to go by, so its kind is taken from the note that was built.
    const CString kind = m_tableName == kRoundTable
                             ? CString(m_printType == "pickup_bill" ? "pickup" : "delivery")
                             : m_record.GetValue("transport_type");
    // Whatever is neither pickup nor transport, an empty kind included, is called 送货单.
    const char* word = DrayageIsPickupKind(kind) ? "提货单" : kind == "transport" ? "转库单" : "送货单";
    CString caption;
    if (m_editNew) {
        caption = CString("新建") + word;
    } else {
        caption = CString(word) + "信息";
        // The number is converted from UTF-8 before it joins the GBK caption. A stored pickup
        // numbered 12 reads 提货单信息【12】; without a number the brackets are left out.
        if (const CString number = m_record.GetValue("number"); !number.IsEmpty())
            caption += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    SetCaptionText(caption.str().c_str());
    CRZBaseDlg::UpdateCaption();
}

void CRZTMSDrayageOrderDlg::PrintRun()
{
    // The layout designed for the print type when there is one with items, else the note on its
    // paper (the screen form is in pixels, not in tenths of a millimetre, and has no signatures).
    std::unique_ptr<CControlItem> page(LoadPrintTemplate(m_printType));
    if (page == nullptr || page->GetChildCount() == 0)
        page.reset(BuildPrintLayout(m_printType, 0));
    // The page stays owned here and is freed when the method returns; nothing is printed when
    // neither source gave a page.
    if (page != nullptr)
        (void)PrintForm(m_printType, CString(), page.get(), 1, 0, 0, 0, 0, 0, nullptr, nullptr, CString());
}

CControlItem* CRZTMSDrayageOrderDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    // The page is built on the editor as it stands; the screen's goods-list name comes back.
    const CString listName = m_mainListName;
    const CRect design = m_designRect;
    const COLORREF background = m_backgroundColor;
    // Any print type other than pickup_bill gets the plain delivery note, also where the screen
    // shows the dispatch form.
    CControlItem* page = printType == "pickup_bill" ? BuildPickupNote(1) : BuildDeliveryNote(1);
    // Goods() finds the grid by this name, so a name left over from the paper note could make the
    // open editor lose its lines. The design rectangle and background are put back for the same
    // reason: they describe the screen form.
    m_mainListName = listName;
    m_designRect = design;
    m_backgroundColor = background;
    return page;
}
