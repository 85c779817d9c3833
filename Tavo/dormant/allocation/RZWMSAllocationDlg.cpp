#include "Tavo/dormant/allocation/RZWMSAllocationDlg.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kDefaultItemWidth = 120;

struct AllocationBottomButton {
    int id;
    const char* caption;
    const char* style;
    int x; // from the left margin; negative: from the right edge
    int width;
};

const AllocationBottomButton kAllocationBottomButtons[] = {
    {kCmdAdd, "添加", "add_button", 8, 72},
    {kCmdModify, "修改", "alter_button", 89, 72},
    {kCmdSave, "保存", "save_button", 170, 72},
    {kCmdStockOut, "出库", "warehouse_out_button", 291, 72},
    {kCmdPrint, "打印出库单", "print_button", 412, 108},
    {kCmdPrintDeliveryNote, "打印送货单", "print_button", 528, 108},
    {kCmdPrintWaybill, "打印托运单", "print_button", 644, 108},
    {kCmdExit, "退出", "exit_button", -81, 72},
};

} // namespace

CRZWMSAllocationDlg::CRZWMSAllocationDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "调拨单信息";
}

CRZWMSAllocationDlg::~CRZWMSAllocationDlg() = default;

BOOL CRZWMSAllocationDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSAllocationDlg::BuildForm()
{
    // Opened at no asked size, the form takes the dialog's own.
    UseRequestedSizeForLayout();
    const CDialogEnvironment& session = DialogEnvironment();
    const int width = m_requestedWidth;
    const bool dateWithTime = session.IsWmsInOutDateHasTime();
    const int share = (width - 2 * m_buttonMargin[0] - 8) / 5;
    fieldWidth = std::min(kDefaultItemWidth, share - (dateWithTime ? 92 : 80));
    wideFieldWidth = dateWithTime ? fieldWidth + 60 : fieldWidth;
    const int basicTop = m_buttonMargin[1] + 48;
    CControlItem* form = AddRecordForm();
    AddUnitChoices(*form);
    PlaceBasicFields(*form, basicTop);
    const int rowButtonsTop = basicTop + 74;
    AddRowButtons(rowButtonsTop);
    AddGoodsGrid(*form, rowButtonsTop + 26);
    AddBottomBar(*form);
}

CControlItem* CRZWMSAllocationDlg::AddRecordForm()
{
    const CDialogEnvironment& session = DialogEnvironment();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int height = m_requestedHeight;
    const int top = m_buttonMargin[1];
    // 1, 2: the record container, made on every build, and the title.
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    form->alias = "o";
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    UseDocumentFormFonts(*form);
    form->name_rc = CRect(0, 0, width, 0);
    form->value_rc = CRect(0, 0, width, height);
    (void)form->AddItem("id", "", "", "id", "", 0);
    (void)form->AddItem("warehouse_id", "", m_record.GetValue("warehouse_id"), "id", "", 0);
    (void)form->AddItem("customer_id", "", "", "id", "", 0);
    (void)form->AddItem("department_id", "", m_record.GetValue("department_id"), "id", "", 0);
    AddItem(form);
    if (!FindItem("wms_out_order_title")) {
        // The department's title (else the company's name) comes in GBK already.
        const CString caption = session.GetWmsEditorOptions().formTitle + "【调拨单】";
        auto* title = new CControlItem;
        title->name = "wms_out_order_title";
        title->displayname = caption;
        title->type = "title";
        title->db_type = "float";
        title->namealign = kAlignMiddle | kAlignCenter;
        title->fmt |= kFmtTransparent;
        title->length = 12;
        title->name_font_size = 14;
        title->name_font_weight = 800;
        title->name_rc = CRect(margin, top, width - margin, top + 32);
        AddItem(title);
    }
    return form;
}

void CRZWMSAllocationDlg::AddUnitChoices(CControlItem& form)
{
    const CDialogEnvironment& session = DialogEnvironment();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    // 3: the unit choices at the top right.
    const auto unit = [&](const char* name, const char* caption, const char* type, UINT align, int left,
                          const CString& byDefault) {
        CControlItem* item = form.FindItemSz(name);
        if (!item)
            item = form.AddItem(name, caption, "", "string", "combo", 0);
        item->displayname = caption;
        SetConstantLookup(item, type, 0);
        item->default_value = byDefault;
        item->namealign = align;
        item->fmt |= kFmtCoded | kFmtTransparent | kFmtReadOnly | kFmtUnscaled;
        item->value_color = kPaletteBlueValueText;
        item->name_rc = CRect(width - margin - left, 2, width - margin - left + 40, 34);
        item->value_rc = CRect(width - margin - left + 40, 2, width - margin - left + 100, 34);
    };
    const CDialogEnvironment::OrderFormOptions units = session.GetOrderFormOptions();
    unit("unit_of_weight", "重量:", "weight", 0x20000000, 240, units.unitOfWeight);
    unit("unit_of_volume", "体积:", "volume", 0x20100000, 140, units.unitOfVolume);
}

void CRZWMSAllocationDlg::PlaceBasicFields(CControlItem& form, int basicTop)
{
    const CDialogEnvironment& session = DialogEnvironment();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    // 4: the basic fields on two rows.
    CControlItem* basicBand = FindItem("base_info_title");
    if (!basicBand) {
        basicBand = new CControlItem;
        basicBand->name = "base_info_title";
        basicBand->displayname = "基本信息";
        basicBand->type = "title_bar";
        basicBand->fmt |= kFmtTransparent;
        basicBand->namealign = kAlignBottom | kAlignLeft;
        basicBand->bk_color = kPaletteGrey200Back;
        AddItem(basicBand);
    }
    basicBand->name_rc = CRect(margin, basicTop, width - margin, basicTop + 32);
    const UITableDef* ui = theTableContainer.FindUITable("ui_table_wms_order");
    const auto field = [&](const char* name, const char* kind, int x, int y, int valueWidth) {
        CControlItem* item = form.FindItemSz(name);
        if (!item) {
            item = new CControlItem;
            item->name = name;
            item->type = kind;
            if (!ui || !ui->FindColumn(name))
                item->db_type = std::string(kind) == "date" ? "" : "string";
            form.AddChild(item);
        }
        const int next = ApplyColumnDef(item, ui, kind, x, y, 80, valueWidth, 32, true);
        item->namealign = kAlignRight;
        return std::pair{item, next};
    };
    int x = margin + 130;
    for (const auto& [name, kind] : {std::pair{"warehouse_name", "combo"},
                                     std::pair{"warehouse_in_name", "combo"}, std::pair{"number", "edit"}})
        x = field(name, kind, x, basicTop, fieldWidth).second;
    x = margin;
    auto [making, afterMaking] = field("making_time", "date", x, basicTop + 32, wideFieldWidth);
    making->bk_color = kPaletteWhiteBack;
    auto [opTime, afterOpTime] = field("op_time", "edit", afterMaking, basicTop + 32, wideFieldWidth);
    opTime->fmt |= kFmtReadOnly;
    opTime->bk_color = kPaletteWhiteBack;
    auto [remark, afterRemark] = field("remark", "edit", afterOpTime, basicTop + 32, fieldWidth);
    (void)remark;
    auto [opName, afterOpName] = field("op_name", "edit", afterRemark, basicTop + 32, fieldWidth);
    (void)afterOpName;
    opName->fmt |= kFmtReadOnly;
    opName->valuealign = kAlignMiddle | kAlignLeft;
    opName->default_value = session.GetWmsEditorOptions().employeeName;
}

void CRZWMSAllocationDlg::AddRowButtons(int rowButtonsTop)
{
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const CString state = m_record.GetValue(m_stateField);
    // 5, 6: the row buttons, shown unless the order is closed, and the notice line after them.
    int x = margin;
    const bool closed = state == "done" || state == "verified";
    for (const auto& [id, caption] :
         {std::pair{kCmdCopyNew, "复制添加"}, std::pair{kCmdDeleteRow, "删除行"}}) {
        CControlItem* button = FindItemById(id);
        if (!button)
            button = AddButtonItem("delete_button", caption, id, x, rowButtonsTop, 70, 24);
        if (!button)
            continue;
        button->name_rc = CRect(x, rowButtonsTop, x + 70, rowButtonsTop + 24);
        button->value_rc = CRect(0, 0, 70, 24);
        item_windows::Show(*button, closed ? FALSE : TRUE);
        if (!closed)
            x += 74;
    }
    CControlItem* notice = FindItem("notice_info");
    if (!notice) {
        notice = new CControlItem;
        notice->name = "notice_info";
        notice->type = "text";
        notice->namealign = kAlignLeft;
        notice->text_color = kPaletteRedText;
        notice->name_font_size = 14;
        notice->name_font_weight = 600;
        AddItem(notice);
    }
    notice->name_rc = CRect(x, rowButtonsTop, width - margin - 180, rowButtonsTop + 24);
}

void CRZWMSAllocationDlg::AddGoodsGrid(CControlItem& form, int gridTop)
{
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int height = m_requestedHeight;
    const int band = m_buttonMargin[3];
    // 7: the goods grid, named by the dialog's main list name.
    CControlItem* goods = form.FindItem(m_mainListName);
    if (!goods) {
        goods = new CControlItem;
        goods->name = m_mainListName;
        goods->type = "list";
        goods->db_type = "table";
        goods->ui_table = "ui_table_wms_order_goods_list";
        goods->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtListNoSorting;
        goods->grid_color = kPaletteGrey230GridLine;
        form.AddChild(goods);
        (void)GetOrAddTableContainer(*goods);
        SetupEditableColumns(goods);
    }
    goods->value_rc = CRect(margin, gridTop, width - margin, height - band - 200);
    AddLayoutButtons(goods, HasPermission("ui_table_user_mg"));
}

void CRZWMSAllocationDlg::AddBottomBar(CControlItem& form)
{
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int height = m_requestedHeight;
    const int band = m_buttonMargin[3];
    // 8, 9: the fields styled, then the bottom bar (whose first making shows the fields only).
    StyleFormItems(&form);
    const int buttonTop = (band - 30) / 2 + height - band;
    CControlItem* bar = FindItem("bottom_bar");
    if (!bar) {
        bar = new CControlItem;
        bar->name = "bottom_bar";
        bar->type = "bar";
        bar->bk_color = kPaletteGrey219Back;
        AddItem(bar);
        StyleInfoItems(&form);
    }
    bar->name_rc = CRect(0, buttonTop - 8, width, buttonTop + 38);

    // 10: the bottom buttons.
    for (const AllocationBottomButton& button : kAllocationBottomButtons) {
        const int left = button.x >= 0 ? margin + button.x : width - margin + button.x;
        CControlItem* item = FindItemById(button.id);
        if (!item)
            item = AddButtonItem(button.style, button.caption, button.id, left, buttonTop, button.width, 30);
        if (!item)
            continue;
        item->name_rc = CRect(left, buttonTop, left + button.width, buttonTop + 30);
        item->value_rc = CRect(0, 0, button.width, 30);
    }
}
