// The e-commerce order form: the header fields from the order's UI table, the goods lines, and
// the button row by the user's rights.

#include "Tavo/wms/eorders/RZWMSEOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <vector>

namespace
{

constexpr const char* kEOrderUITable = "ui_table_wms_e_order";
// Pixels in the dialog's client area. Row n starts at kEOrderTop + (n - 1) * kEOrderRow, and a box
// of 26 in a row of 32 leaves 6 free before the next.
constexpr int kEOrderLeft = 50;
constexpr int kEOrderTop = 40;
constexpr int kEOrderRow = 32;
constexpr int kEOrderBox = 26;
constexpr int kEOrderCaption = 80;

// Four cells a row on rows 1 to 8, placed one after the other along each row (FormField::at
// names the row); the address and the remarks take two cells, the
// remarks with a narrower caption; the last row's counts are narrow.
constexpr int kEOrderRemarkCaption = 70;
constexpr int kEOrderNarrowValue = 80;
// The order of the entries is the order on screen, left to right. Entries of one row must stand
// together: PlaceEOrderFields goes back to the left edge at each change of row, so a stray entry
// would land on top of the first field of its row.
constexpr FormField kEOrderFields[] = {
    {.name = "po_time", .kind = "date", .at = {.row = 1}},
    {.name = "wave_number", .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "p_number", .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "number", .at = {.row = 1}},
    {.name = "seller", .at = {.row = 2}},
    {.name = "seller_code", .at = {.row = 2}},
    {.name = "seller_phone", .at = {.row = 2}},
    {.name = "front_number", .at = {.row = 2}},
    {.name = "consignee_name", .at = {.row = 3}},
    {.name = "consignee_phone", .at = {.row = 3}},
    {.name = "consignee_province", .at = {.row = 3}},
    {.name = "consignee_city", .at = {.row = 3}},
    {.name = "consignee_county", .at = {.row = 4}},
    {.name = "consignee_address", .span = 2, .at = {.row = 4}},
    {.name = "express", .kind = "combo", .at = {.row = 4}},
    {.name = "total_fee", .at = {.row = 5}},
    {.name = "is_collection", .kind = "checkbox", .at = {.row = 5}},
    {.name = "freight", .at = {.row = 5}},
    {.name = "is_collect", .kind = "checkbox", .at = {.row = 5}},
    {.name = "buyer_remark", .span = 2, .at = {.row = 6}, .captionWidth = kEOrderRemarkCaption},
    {.name = "seller_remark", .span = 2, .at = {.row = 6}, .captionWidth = kEOrderRemarkCaption},
    {.name = "remark", .span = 2, .at = {.row = 7}, .captionWidth = kEOrderRemarkCaption},
    {.name = "order_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 8}},
    {.name = "wos", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 8}},
    {.name = "sm_state",
     .kind = "combo",
     .fmt = kFmtReadOnly,
     .at = {.row = 8},
     .valueWidth = kEOrderNarrowValue},
    {.name = "orders", .fmt = kFmtReadOnly, .at = {.row = 8}, .valueWidth = kEOrderNarrowValue},
    {.name = "sku_number", .fmt = kFmtReadOnly, .at = {.row = 8}, .valueWidth = kEOrderNarrowValue},
};

// Builds an item that carries a value without a place on the form. It is made with new and meant
// to be handed straight to a parent's AddChild; value and default start out equal.
CControlItem* EOrderHidden(const char* name, const CString& value)
{
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = "id";
    item->value = value;
    item->default_value = value;
    return item;
}

// The fields along their rows, each after the one before it: a field as wide as its cells less
// its own caption, or its own width.
void PlaceEOrderFields(CMyDialog& dialog, CControlItem& form, int valueWidth)
{
    const FormGrid grid{.captionWidth = kEOrderCaption, .valueWidth = valueWidth};
    FormCursor cursor{.dialog = &dialog,
                      .form = &form,
                      .layout = theTableContainer.FindUITable(kEOrderUITable),
                      .left = kEOrderLeft,
                      .rowHeight = kEOrderBox,
                      .captionWidth = kEOrderCaption,
                      .valueWidth = valueWidth};
    // No field names row 0, so the first field triggers the branch below and sets the cursor's
    // start.
    int row = 0;
    for (const FormField& field : kEOrderFields) {
        if (field.at.row != row) {
            row = field.at.row;
            cursor.x = kEOrderLeft;
            // Row 1 starts at 40 and row 8 at 40 + 7 * 32 = 264, so the last boxes end at 290,
            // above the goods caption at 304. Another row needs the goods list moved down.
            cursor.y = kEOrderTop + (row - 1) * kEOrderRow;
        }
        const int caption = field.captionWidth > 0 ? field.captionWidth : kEOrderCaption;
        // A fixed width wins. Otherwise the value takes what the caption leaves of its cells, so
        // the remarks, with a caption of 70 instead of 80, gain 10 for the text and still end on
        // the cell border.
        const int value = field.valueWidth > 0 ? field.valueWidth : field.span * grid.CellWidth() - caption;
        CControlItem* item = cursor.Field(field.name, nullptr, field.kind, caption, value, field.fmt);
        // The type from the UI table wins; only a field left without one gets a fallback, which is
        // string for dates and combos too.
        if (item != nullptr && item->db_type.IsEmpty())
            item->db_type = std::string(field.kind) == "checkbox" ? "bool" : "string";
    }
}

} // namespace

// Only settings are made here; the items wait for BuildForm, because the requested size and the
// new-record flag are set after construction.
CRZWMSEOrderDlg::CRZWMSEOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "订单信息", kTable, kGoodsList, "/api/queryWMSEOrder");
    m_stateField = "wos";
    m_apiPaths[kPathInsert] = "/api/insertWMSEOrder";
    m_apiPaths[kPathUpdate] = "/api/updateWMSEOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidWMSEOrder";
    // The same two bands are subtracted in BuildForm and BuildButtons, so a change of one constant
    // moves the list's bottom edge and the button row together.
    m_captionHeight = kCaptionBand;
    m_buttonMargin[3] = kButtonBand;
}

CRZWMSEOrderDlg::~CRZWMSEOrderDlg() = default;

std::unique_ptr<CMyDialog> CRZWMSEOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto form = MakeWithOpenArgs<CRZWMSEOrderDlg>(args);
    // Has to be set before the dialog initialises, since OnInitDialog decides by it whether the
    // fields take input.
    if (args.newRecord)
        form->m_editNew = 1;
    if (args.HasField("id"))
        form->SetRecordId(args.GetField("id").str().c_str());
    // A size counts only when both sides are given; otherwise the layout falls back to 1200 by
    // 780.
    if (args.width > 0 && args.height > 0)
        form->SetDialogSize(args.width, args.height);
    return form;
}

void CRZWMSEOrderDlg::BuildForm()
{
    // The form item is named after the table, so finding it means the form is built. A second call
    // would add every field and button again.
    if (FindItem(m_tableName) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [dialogWidth, height] = RequestedSizeOr(*this, 1200, 780);
    // The 100 is the left margin of 50 on both sides. At a width of 1200 this gives 1100 / 4 - 80
    // = 195 for each value.
    const int valueWidth = (dialogWidth - 100) / 4 - kEOrderCaption;

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "note";
    form->db_type = "table";
    form->name_font_name = "微软雅黑";
    (void)form->AddChild(EOrderHidden("id", CString()));
    // A new order belongs to the department the user works in.
    CString department = m_record.GetValue("department_id");
    // A department already in the record is kept; the user's own only fills the gap.
    if (department.IsEmpty())
        department = DialogEnvironment().GetCurrentDepartmentId();
    (void)form->AddChild(EOrderHidden("department_id", department));

    PlaceEOrderFields(*this, *form, valueWidth);

    auto* goods = NewListItem(kGoodsList, kGoodsList, "ui_table_wms_e_order_goods_list", "商品列表");
    goods->namealign = kAlignLeft;
    goods->grid_color = kPaletteGridLine;
    goods->name_rc.SetRect(kEOrderLeft, 304, 250, 328);
    // At 1200 by 780 the grid runs from 50 to 1150 across and from 328 to 780 - 32 - 48 - 16 = 684
    // down, which leaves 16 above the button band.
    goods->value_rc.SetRect(kEOrderLeft, 328, dialogWidth - kEOrderLeft,
                            height - kCaptionBand - kButtonBand - 16);
    // A refused child still belongs to this method. After the delete the pointer is dead, which is
    // why the list is looked up again by name below.
    if (!form->AddChild(goods))
        delete goods;
    StyleFormItems(form);
    AddItem(form);
    AdoptChildren(form);
    if (CControlItem* list = form->FindItemSz(kGoodsList)) {
        // Inside the form, so that a save carries its lines; its columns are built here.
        InitItemWindow(list);
        GetOrAddTableContainer(*list);
    }
    BuildButtons();
}

void CRZWMSEOrderDlg::BuildButtons()
{
    const auto [dialogWidth, height] = RequestedSizeOr(*this, 1200, 780);
    // Centres buttons 30 high in the button band: at a height of 780 the top is 780 - 32 - 48 + 9
    // = 709.
    const int top = height - kCaptionBand - kButtonBand + (kButtonBand - 30) / 2;
    const auto button = [&](const char* name, const char* caption, int id, int left, int width) {
        (void)AddButtonItem(name, caption, id, left, top, width, 30);
    };
    const bool canNew = HasPermission("rz_order_new");
    const bool canUpdate = HasPermission("rz_order_update");
    // The left edge of the next button. Each group moves it on only when its right is held, so
    // missing buttons leave no gap: with all rights Modify stands at 229, Save at 310 and
    // Invalidate at 472; with the invalidate right alone that button stands at 59.
    int x = kEOrderLeft + 9;
    if (canNew) {
        button("new_button", "新建", kCmdNew, kEOrderLeft + 9, 72);
        button("new_copy_button", "复制新建", kCmdCopyNew, kEOrderLeft + 90, 80);
        x = kEOrderLeft + 179;
    }
    if (canUpdate) {
        button("alter_button", "修改", kCmdModify, x, 72);
        x += 81;
    }
    // Either right leads to something to save, so one right is enough for the pair.
    if (canNew || canUpdate) {
        button("save_button", "保存", kCmdSave, x, 72);
        button("cancel_button", "取消", kCmdCancel, x + 81, 72);
        x += 162;
    }
    if (HasPermission("rz_order_invalid")) {
        button("invalid_button", "作废", kCmdInvalidateForm, x, 72);
        x += 81;
    }
    if (HasPermission("rz_order_translate"))
        button("direct_button", "转运单", kCmdTransfer, x, 72);
    // Measured from the right edge and shown without a right, so it keeps its place whatever
    // buttons stand on the left.
    button("exit_button", "退出", kCmdExit, dialogWidth - kEOrderLeft - 90, 72);
}

void CRZWMSEOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    // The copies must be made before the base class handles the reply, and shown after it, once
    // the header fields have been dealt with.
    const RecordLists lists = TakeRecordLists(reply);
    CRZBaseDlg::OnQueryData(reply);
    ShowRecordLists(lists);
}

void CRZWMSEOrderDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    const RecordLists lists = TakeRecordLists(reply);
    CRZBaseDlg::OnSaveItemsReply(reply);
    ShowRecordLists(lists);
}

// Looks through the fields of each record under "items" for names that match a list item of the
// form. The result owns the copies, while the item pointers still belong to the form.
CRZWMSEOrderDlg::RecordLists CRZWMSEOrderDlg::TakeRecordLists(CAPPParamItem* reply) const
{
    RecordLists lists;
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    CControlItem* form = FindItem(m_tableName);
    // A reply tagged for another table, or one that comes before the form exists, gives an empty
    // result, and ShowRecordLists then does nothing.
    if (items == nullptr || form == nullptr || GetParamValue(reply, "tag") != kTable)
        return lists;
    for (const auto& row : items->children) {
        for (const auto& field : row->children) {
            CControlItem* target = form->FindItemSz(field->name.c_str());
            if (target == nullptr || target->type != ControlKind::List)
                continue;
            auto copy = std::make_unique<CAPPParamItem>();
            copy->CopyFrom(field.get());
            lists.emplace_back(target, std::move(copy));
        }
    }
    return lists;
}

void CRZWMSEOrderDlg::ShowRecordLists(const RecordLists& lists)
{
    for (const auto& [target, rows] : lists)
        FillItemFromReply(rows.get(), target, 0, 0);
}

// Clears the type of the goods columns only; a null list or one with another name is left as it
// is.
void CRZWMSEOrderDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column != nullptr)
            column->type = "";
    }
}

BOOL CRZWMSEOrderDlg::OnInitDialog()
{
    // The items must exist before the base class initialises the dialog.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Its own taskbar entry: the form stands beside the main window, not inside it.
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    CControlItem* form = FindItem(m_tableName);
    // An existing order opens with its fields disabled; a new one is open for input at once.
    if (!m_editNew && form != nullptr)
        item_windows::Enable(*form, FALSE);
    // Without a saved id there is nothing to ask the service for, so a new order skips the query.
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord("goods");
    UpdateButtons();
    return TRUE;
}
