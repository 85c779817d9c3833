// The two rate forms' shared parts: the form container, field placement from the rate's
// columns, the goods-number menu and picker, range-price captions and charging-method lists.

#include "Tavo/wms/fees/rates/WmsRateFormDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/Menu.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Gives the rate forms one container of fields and the behaviour they share. RateForm has to run
// first, because Field finds its items in the container named by m_tableName and the placing
// methods work on the container they are handed. MarkRateFields and AddGoodsButton come after the
// rows, since they work on fields that already exist and pass over missing ones. Later the goods
// button opens a menu whose commands return through OnCommandId and fill or clear the number
// field. RenameRangePrices and ListChargeMethods adjust dependent fields when a form calls them.
void RegisterRateGoodsMenu()
{
    // The initialiser of a local static runs once, so the menu is registered with the first form
    // and not again for later ones.
    static const bool registered = [] {
        MenuResourceItem popup{MF_POPUP,
                               0,
                               "ADD_GOODS",
                               {{MF_STRING, kCmdMenuPickGoods, "选择货品", {}},
                                {MF_STRING, kCmdMenuClearGoods, "清除内容", {}}}};
        RegisterMenuResource(CWmsRateFormDlg::kGoodsMenu, {popup});
        return true;
    }();
    (void)registered;
}

} // namespace

CWmsRateFormDlg::CWmsRateFormDlg(CWnd* pParentWnd, const char* title) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    RegisterRateGoodsMenu();
    m_captionText = title;
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSRate";
    m_apiPaths[kPathInsert] = "/api/insertWMSRate";
    m_apiPaths[kPathUpdate] = "/api/updateWMSRate";
    m_buttonMargin[3] = 50;
}

int CWmsRateFormDlg::CellValueWidth(int width, int margin)
{
    // A quarter of the width left after both margins and a reserve of 50, less the caption. At
    // width 1000 with a margin of 10 this is (1000 - 20 - 50) / 4 = 232, rounded down, minus
    // kCaptionWidth.
    return (width - 2 * margin - 50) / 4 - kCaptionWidth;
}

CControlItem* CWmsRateFormDlg::Field(const char* name) const
{
    return FindItemIn(m_tableName.str().c_str(), name);
}

CControlItem* CWmsRateFormDlg::RateForm(std::initializer_list<const char*> hidden)
{
    // A second call returns the existing container unchanged, so its hidden names are not added.
    if (CControlItem* form = FindItem(m_tableName))
        return form;
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    for (const char* name : hidden) {
        auto* item = new CControlItem;
        item->name = name;
        item->type = "id";
        // Only the rate's own id gets the id type; other hidden names, customer_id among them, are
        // stored as strings.
        item->db_type = std::string(name) == "id" ? "id" : "string";
        item->value = m_record.GetValue(name);
        // A child the container refuses still belongs to this method and has to be deleted here.
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    return form;
}

FormGrid CWmsRateFormDlg::RateGrid(int valueWidth) const
{
    return {.left = m_buttonMargin[0],
            .top = m_buttonMargin[1],
            .captionWidth = kCaptionWidth,
            .valueWidth = valueWidth,
            .rowHeight = kRowHeight,
            .fieldHeight = kFieldHeight};
}

CControlItem* CWmsRateFormDlg::PlaceField(CControlItem* form, const char* name, const char* kind, bool colon,
                                          int x, int y, int valueWidth)
{
    // A field that already exists is placed again instead of being added twice. Null comes back
    // only when the container refuses a new field.
    CControlItem* item = form->FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        if (!form->AddChild(item)) {
            delete item;
            return nullptr;
        }
    }
    (void)ApplyColumnDef(item, theTableContainer.FindUITable(kUITable), kind, x, y, kCaptionWidth, valueWidth,
                         kFieldHeight, colon);
    return item;
}

void CWmsRateFormDlg::PlaceRow(CControlItem* form, int row, std::span<const FormField> fields, int valueWidth)
{
    (void)PlaceFormFields(*this, *form, theTableContainer.FindUITable(kUITable), RateGrid(valueWidth), fields,
                          row);
}

void CWmsRateFormDlg::PlaceTicks(CControlItem* form, int offset, std::initializer_list<const char*> ticks,
                                 int w)
{
    const int x = m_buttonMargin[0] + 22;
    // The offset is a distance from the top margin, not a row. The boxes all start at this one
    // point, and LayCheckBoxRow then sets them out along the row.
    const int y = m_buttonMargin[1] + offset;
    std::vector<CControlItem*> boxes;
    for (const char* name : ticks)
        boxes.push_back(PlaceField(form, name, "checkbox", false, x, y, w));
    (void)LayCheckBoxRow(*this, boxes,
                         {.left = x,
                          .top = y,
                          .right = RequestedWidthOr(*this, 1000) - m_buttonMargin[0],
                          .height = kFieldHeight,
                          .column = 90});
}

// Uses eight rows from firstRow on: one pair for s_value and s_price, two pairs for the ranges and
// their prices, then two rows of single fields. Whatever follows has to start at firstRow + 8.
void CWmsRateFormDlg::PlacePriceRows(CControlItem* form, int firstRow, int valueWidth)
{
    const FormGrid grid = RateGrid(valueWidth);
    const int top = grid.RowTop(firstRow);
    for (int k = 1; k <= 4; ++k) {
        const int x = grid.CellLeft(k - 1);
        (void)PlaceField(form, ("s_value" + std::to_string(k)).c_str(), "edit", false, x, top, valueWidth);
        (void)PlaceField(form, ("s_price" + std::to_string(k)).c_str(), "edit", true, x, top + kRowHeight,
                         valueWidth);
    }
    for (int k = 1; k <= 8; ++k) {
        // k = 1 to 4 fill columns 0 to 3 of rows firstRow + 2 and + 3. k = 5 starts again in
        // column 0, as (5 - 1) % 4 = 0, in rows firstRow + 4 and + 5.
        const int x = grid.CellLeft((k - 1) % 4);
        const int y = grid.RowTop(firstRow + (k <= 4 ? 2 : 4));
        (void)PlaceField(form, ("range" + std::to_string(k)).c_str(), "edit", false, x, y, valueWidth);
        (void)PlaceField(form, ("price" + std::to_string(k)).c_str(), "edit", true, x, y + kRowHeight,
                         valueWidth);
    }
    if (CControlItem* first = form->FindItemSz("range1"))
        first->fmt2 |= kFmt2ZeroWhenEmpty;
    PlaceRow(form, firstRow + 6,
             {{.name = "box_type"}, {.name = "v"}, {.name = "mon_days"}, {.name = "free_days"}}, valueWidth);
    PlaceRow(form, firstRow + 7,
             {{.name = "vk"}, {.name = "r_type", .kind = "combo"}, {.name = "area"}, {.name = "location"}},
             valueWidth);
}

void CWmsRateFormDlg::MarkRateFields(CControlItem* form, const RateFieldMarks& marks)
{
    // Names without a field in the form are skipped, so a mark list may name more than the layout
    // holds.
    const auto each = [form](std::initializer_list<const char*> names, const auto& mark) {
        for (const char* name : names) {
            if (CControlItem* field = form->FindItemSz(name))
                mark(*field);
        }
    };
    each(marks.readOnly, [](CControlItem& field) { field.fmt |= kFmtReadOnly; });
    each(marks.required, [](CControlItem& field) { field.value_color = kPaletteRequiredCaption; });
    // Sets the same flag as readOnly, so a change to what that flag does affects both lists.
    each(marks.pickOnly, [](CControlItem& field) { field.fmt |= kFmtReadOnly; });
    each(marks.emptyFirst, [](CControlItem& field) { field.fmt |= kFmtComboEmptyEntry; });
    each(marks.lookups, [this](CControlItem& field) { (void)GetOrAddTableContainer(field); });
    // The calling form picks the level's constant list through levelType; the older form passes
    // "wt".
    if (CControlItem* level = form->FindItemSz("t")) {
        SetConstantLookup(level, marks.levelType, 0);
        level->value = m_record.GetValue("t");
    }
}

void CWmsRateFormDlg::AddGoodsButton(CControlItem* form)
{
    CControlItem* number = form->FindItemSz("number");
    // Without a number field there is nothing to sit beside, and an existing button must not get a
    // twin with the same id.
    if (number == nullptr || FindItemById(kCmdAdd) != nullptr)
        return;
    (void)AddButtonItem("small_button", "...", kCmdAdd, number->value_rc.right + 2, number->value_rc.top + 7,
                        40, 22);
}

void CWmsRateFormDlg::OnAdd(int /*code*/, int /*id*/)
{
    CControlItem* button = FindItemById(kCmdAdd);
    // The menu is positioned from the button's window, so without one it cannot be placed.
    if (!button || !button->window)
        return;
    CRect box;
    // GetWindowRect gives screen coordinates; the menu opens one pixel below the button's lower
    // left corner.
    button->window->GetWindowRect(&box);
    ShowMenuAt(box.left, box.bottom + 1, kGoodsMenu);
}

int CWmsRateFormDlg::OnCommandId(int code, int id)
{
    switch (id) {
    // In these forms kCmdAdd is the goods button, so it is handled here and not passed to the base
    // class.
    case kCmdAdd:
        OnAdd(code, id);
        return 1;
    case kCmdMenuPickGoods:
        PickGoodsNumber();
        return 1;
    case kCmdMenuClearGoods:
        if (CControlItem* number = Field("number"))
            number->SetValue("");
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CWmsRateFormDlg::PickGoodsNumber()
{
    DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
    args.SetField("customer_id", m_record.GetValue("customer_id"));
    args.SetField("customer_name", m_record.GetValue("customer_name"));
    CRZTable picked;
    // A picker closed without a choice keeps the number that was there.
    if (OpenDialogModal("CWarehouseSelectItemDlg", args, &picked) != IDOK)
        return;
    // Only the number of the picked item is used.
    if (CControlItem* number = Field("number"))
        number->SetValue(picked.GetValue("number"));
}

void CWmsRateFormDlg::RenameRangePrices(const CString& qType, bool alsoFiveAndSix)
{
    // Empty or non-numeric text gives 0, which matches no kind, and the method returns with the
    // captions as they were. "5" yields 区间价1: to 区间价8: when alsoFiveAndSix is set and changes
    // nothing otherwise; "6" does the same with 区间费.
    const int kind = std::atoi(qType.GetString());
    const bool prices = kind == 2 || (alsoFiveAndSix && kind == 5);
    const bool fees = kind == 3 || (alsoFiveAndSix && kind == 6);
    if (!prices && !fees)
        return;
    const char* word = prices ? "区间价" : "区间费";
    for (int k = 1; k <= 8; ++k) {
        CControlItem* price = Field(("price" + std::to_string(k)).c_str());
        if (!price)
            continue;
        price->displayname.Format("%s%d:", word, k);
        RepaintItem(price);
    }
}

// Points c_type and r_type at the lists that fit the fee kind. Pass clear as true when the kind
// has changed, since the old codes belong to the other list, and false when the values already in
// the fields are to stay.
void CWmsRateFormDlg::ListChargeMethods(bool storage, bool clear)
{
    if (CControlItem* method = Field("c_type")) {
        if (clear)
            method->SetValue("");
        // The lookup has to be set before the combo is filled, because the fill works from it.
        method->table_name = "RZ_CONSTANT";
        method->table_type_item_value = storage ? "warehouse_charge_type" : "wms_charge_type";
        item_windows::FillComboFromLookup(*method);
    }
    if (CControlItem* detail = Field("r_type")) {
        if (clear)
            detail->SetValue("");
        if (storage) {
            detail->table_name = "RZ_CONSTANT";
            detail->table_type_item_value = "r_type";
            item_windows::FillComboFromLookup(*detail);
        } else {
            // Only storage rates have a detail list. The lookup fields are left as they are and
            // get set again on the next switch to storage.
            item_windows::ClearCombo(*detail);
        }
    }
}
