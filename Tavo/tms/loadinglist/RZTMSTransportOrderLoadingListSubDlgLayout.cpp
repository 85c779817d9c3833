// The loading list's layout: the branch's template made the form when it can serve, else the
// built-in A4 landscape page; then the names, formats, colours and hidden totals every layout
// gets, and the dialog sized to the page.

#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/loadinglist/RZTMSTransportOrderLoadingListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

constexpr UINT kLoadingListLandscapeFlag = kLayoutLandscape;
// Given to the goods list of a stored template and of the built-in page alike, so both use the
// same column settings key.
constexpr const char* kGoodsUiTable = "uk_table_rz_transport_order_relate_goods";
// The names a template's goods list may carry, in the order they are tried.
constexpr const char* kTemplateListNames[] = {
    "TRANSPORT_ORDER_LOADING_GOODS_LIST", "TRANSPORT_ORDER_RELATE_GOODS", "RZ_TRANSPORT_ORDER_RELATE_GOODS"};

// A value the note carries without showing it.
struct LoadingHiddenItem {
    const char* name;
    const char* dbType;
    const char* caption;
};

// AddHiddenFields walks this table for every layout and adds the entries the page lacks. A name
// listed here is therefore present on the form whichever template was used, unless adding it
// fails.
constexpr LoadingHiddenItem kLoadingHiddenItems[] = {
    {"department_id", "id", ""},
    {"s_total_fee", "money", ""},
    {"total_orders", "int", ""},
    {"total_piece", "int", ""},
    {"total_weight", "float", ""},
    {"total_volume", "float", ""},
    {"s_collect", "money", ""},
    {"s_rebate", "money", ""},
    {"prepay_sum", "money", "表格现付合计"},
    {"collect_freight", "money", "表格到付合计"},
    {"receipt_pay_sum", "money", "表格回付合计"},
    {"monthly_sum", "money", "表格月结合计"},
    {"failed_fee_sum", "money", "表格欠付合计"},
    {"collection_fee_sum", "money", "表格代收款合计"},
    {"rebate_sum", "money", "表格回扣合计"},
    {"weight_sum", "float", "表格重量合计"},
    {"volume_sum", "float", "表格体积合计"},
    {"loading_fee", "money", ""},
    {"forklift_fee", "money", ""},
    {"t_collect_fee", "money", ""},
    {"t_collection", "money", ""},
    {"number_of_receipt_sum", "int", "表格回单份数合计"},
    {"profit", "money", ""},
    {"oil_card_number", "string", ""},
    {"loading_header_name", "string", ""},
    {"is_invalid", "bool", ""},
    {"transport_order_state", "string", ""},
    {"id", "id", ""},
    {"op", "string", ""},
    {"op_name", "", ""},
};

// A cell of the note's second header row, printed; widthDelta widens its value.
struct LoadingHeaderCell {
    const char* name;
    const char* dbType;
    const char* caption;
    // Added to the common value width, in tenths of a millimetre; negative values narrow the cell.
    int widthDelta;
};

// The deltas add up to 36 (20 + 40 - 4 * 6), and they move the right edge of the row and with it
// that of the goods list.
constexpr LoadingHeaderCell kLoadingRowTwo[] = {
    {"vehicle_number", "string", "车号", 20}, {"driver_name", "string", "司机", 0},
    {"driver_phone", "string", "电话", 40},   {"freight", "float", "运费", 0},
    {"prepay", "float", "已付", -6},          {"receipt_pay", "float", "回付", -6},
    {"collect", "float", "到付", -6},         {"oil_card", "float", "油卡", -6},
};

struct LoadingColumn {
    const char* name;
    const char* caption;
    const char* dbType;
    // Share of the inner width in 25ths. The shares below add up to exactly 25, so a new column
    // has to take its units from the others or the columns outgrow the inner width.
    double widthUnits;
    UINT fmt;
    UINT valuealign;
};

constexpr LoadingColumn kLoadingColumns[] = {
    {"seq", "序号", "int", 1, 0x80, 0x40000000},
    {"number", "单号", "string", 2, 0x280, 0x40000000},
    {"goods_name", "货物名称", "string", 2, 0, 0x48000000},
    {"package_name", "包装", "string", 1, 0, 0x48000000},
    {"r_piece", "件数", "int", 1, 0x10, 0x40000000},
    {"r_weight", "重量", "float", 1, 0x10, 0x40000000},
    {"r_volume", "体积", "float", 1, 0x10, 0x40000000},
    {"collect", "到付", "float", 1, 0x10, 0x40000000},
    {"settlement_type", "结算", "string", 1, 2, 0x40000000},
    {"delivery_type", "送货", "string", 1, 2, 0x40000000},
    {"receipt_require", "回单", "string", 1.5, 0x10, 0x48000000},
    {"consignee_address", "收货地址", "string", 4, 0, 0x18000000},
    {"consignee_name", "收货单位", "string", 2, 0, 0x18000000},
    {"consignee_phone", "收货电话", "string", 3, 0, 0x48000000},
    {"remark", "备注", "string", 2.5, 0, 0x18000000},
};

// Creates a field and hands it to the parent in one step. The result can be null, so callers test
// it and go on with the next field.
CControlItem* LoadingField(CControlItem* parent, const char* name, const char* caption, const char* kind,
                           const char* dbType)
{
    return AddedOrDropped(*parent, NewCaptionedItem(name, caption, kind, dbType));
}

void MakeConstantLookup(CControlItem* column, const char* group)
{
    SetConstantLookup(column, group, 2);
}

} // namespace

// Tries the department's template first and falls back to the built-in page; either one then
// passes through CompleteLayout, so later code can rely on the same names and hidden fields.
void CRZTMSTransportOrderLoadingListSubDlg::LoadLayout()
{
    // The id is kept even when the template turns out not to serve and the built-in page is used.
    m_templateId = FirstNoteTemplateId(DialogEnvironment().GetLoginDepartmentId(), kPrintType);
    CControlItem* root = nullptr;
    if (IsPositiveIntString(m_templateId.str())) {
        // The pointer owns the tree until AdoptTemplate has handed it to the dialog. On success it
        // is released to avoid a second delete; on refusal the tree is destroyed here, so
        // AdoptTemplate must not keep any part of it.
        std::unique_ptr<CControlItem> designed(LoadNoteTemplate(m_templateId));
        if (designed && AdoptTemplate(designed.get()))
            root = designed.release();
    }
    if (root == nullptr) {
        BuildDefaultLayout();
        // BuildDefaultLayout names its root kTable, so the second lookup is the one that matches
        // that name.
        root = FindItem("TRANSPORT_ORDER");
        if (root == nullptr)
            root = FindItem(kTable);
    }
    if (root == nullptr)
        return;
    // Has to run before the size is worked out, because it sets m_designRect from the root.
    CompleteLayout(root);

    // The limit of 12000 tenths of a millimetre is 1.2 metres a side.
    const CSize size = ScreenSizeOfNotePage(m_designRect, kMaxPageSide);
    m_requestedWidth = m_initialWidth = size.cx;
    m_requestedHeight = m_initialHeight = size.cy;
}

// Every refusal comes before the dialog is changed: m_mainListName is only replaced once a list
// has been found, and from there the method succeeds. The built-in layout can thus start from the
// original list name.
bool CRZTMSTransportOrderLoadingListSubDlg::AdoptTemplate(CControlItem* root)
{
    // A pre-printed form, an empty tree or a page of no size is no loading list.
    if ((root->fmt & kLayoutOverlay) != 0 || root->GetChildren().empty() || root->value_rc.Width() <= 0 ||
        root->value_rc.Height() <= 0)
        return false;
    // The dialog's own list name wins; the alternatives are tried in order only when it is absent.
    // The name that matches becomes m_mainListName, since GoodsGrid and FillGoodsList find the
    // list by it.
    CControlItem* list = root->FindItemSz(m_mainListName.str().c_str());
    for (const char* name : kTemplateListNames) {
        if (list != nullptr)
            break;
        if ((list = root->FindItemSz(name)) != nullptr)
            m_mainListName = name;
    }
    if (list == nullptr)
        return false;
    AdoptTemplateGoodsList(*list, kGoodsUiTable);
    // A stored page can be as large as the store lets it; the window is sized from a clamped one.
    m_designRect = root->value_rc;
    // The dialog takes the root here, and returning true tells the caller to let go of it.
    AddItem(root);
    return true;
}

void CRZTMSTransportOrderLoadingListSubDlg::CompleteLayout(CControlItem* root)
{
    // LoadParentRecord, FillGoodsList and HideFreightFields find the form through this name,
    // whatever the template called its root.
    root->name = kTable;
    CControlItem* list = root->FindItemSz(m_mainListName.str().c_str());
    // Here the list is renamed to fit m_mainListName, whereas AdoptTemplate changes m_mainListName
    // to fit the list.
    if (list == nullptr && (list = root->FindItemSz("TRANSPORT_GOODS_LIST")) != nullptr)
        list->name = m_mainListName;
    if (list != nullptr) {
        list->fmt |= kFmtReadOnly | kFmtFramed;
        ItemHeaderColor(*list) = kPaletteLoadingListHeader;
        list->bk_color = kPaletteCanvas;
        list->table_name = "RZ_SHIPPING_ORDER";
        if (CControlItem* column = list->FindItemSz("settlement_type"))
            MakeConstantLookup(column, "settlement_type");
        if (CControlItem* column = list->FindItemSz("delivery_type"))
            MakeConstantLookup(column, "delivery_type");
    }
    m_designRect = root->value_rc;
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteTitleText;
    // Two stored names are changed to the ones the rest of the code uses, so a template's
    // licence_plate shows the order's vehicle_number. Flags are added to those a child already
    // has, which keeps its own formatting.
    for (CControlItem* child : root->GetChildren()) {
        if (child->name == "dispach_station_name")
            child->name = "dispatch_station_name";
        else if (child->name == "licence_plate")
            child->name = "vehicle_number";
        child->fmt |= kFmtTransparent | kFmtReadOnly;
        child->bk_color = kPaletteCanvas;
    }
    // Comes after the loop, so the added fields do not get the flags and colour set there.
    AddHiddenFields(root);
}

// Adds what is missing and leaves existing fields in place. On the built-in page, for example,
// op_name is already there from AddLoadingTitle and keeps its caption and default value.
void CRZTMSTransportOrderLoadingListSubDlg::AddHiddenFields(CControlItem* root)
{
    for (const LoadingHiddenItem& field : kLoadingHiddenItems) {
        const std::string name = field.name;
        if (name == "transport_order_state") {
            // A template that has a state field on the page itself gets it renamed instead of a
            // second, hidden field beside it.
            if (CControlItem* state = root->FindItemSz("state"); state != nullptr && state->parent == root) {
                state->name = field.name;
                continue;
            }
        }
        CControlItem* item = root->FindItemSz(field.name);
        // Only a direct child of the page counts; an item of the same name further down, such as a
        // list column, does not stop the hidden field from being added.
        if (item != nullptr && item->parent == root) {
            // An op field found on the page loses its control type, which brings it in line with
            // the fields added below with an empty one.
            if (name == "op") {
                item->db_type = "string";
                item->type = "";
            }
            continue;
        }
        item = LoadingField(root, field.name, field.caption, "", field.dbType);
        if (item == nullptr)
            continue;
        if (name == "loading_header_name")
            item->length = 32;
        else if (name == "is_invalid")
            item->default_value = "0";
    }
}

// The measures of the default loading list: a landscape A4 page in tenths of a millimetre, its
// rows a margin in from the sides.
struct LoadingNoteForm {
    int pageWidth = 2970;
    int height = 2100;
    int margin = 100;

    // 2970 - 2 * 100 = 2770, the width that the header rows and the columns are divided from.
    [[nodiscard]] int Inner() const { return pageWidth - 2 * margin; }
};

// Builds the whole tree before handing it to the dialog with AddItem. The second header row must
// come before the goods list, which takes its right edge from it.
void CRZTMSTransportOrderLoadingListSubDlg::BuildDefaultLayout()
{
    const LoadingNoteForm note;
    auto* root = new CControlItem;
    root->name = kTable;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, note.pageWidth, 0);
    root->value_rc.SetRect(0, 0, note.pageWidth, note.height);
    root->fmt = kLoadingListLandscapeFlag;
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteTitleText;
    root->name_font_size = 9;
    root->value_font_size = 9;
    // The parts stack without gaps: the title from 50 to 190, the header rows from 190 to 260 and
    // from 260 to 330, and the goods list from 330 to 2030, which is 70 short of the page's
    // height.
    AddLoadingTitle(*root, note);
    AddLoadingRowOne(*root, note);
    const int right = AddLoadingRowTwo(*root, note);
    AddLoadingGoodsList(*root, note, right);
    m_designRect = root->value_rc;
    AddItem(root);
}

void CRZTMSTransportOrderLoadingListSubDlg::AddLoadingTitle(CControlItem& root, const LoadingNoteForm& note)
{
    const CSession& session = SessionOrDefaults();
    if (CControlItem* op = LoadingField(&root, "op_name", "制单人姓名", "", "string")) {
        op->default_value = session.employeeName;
        op->length = 32;
    }
    // The session keeps the department's names in UTF-8; captions are the program's own text.
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    if (CControlItem* title = LoadingField(&root, "title", "", "text", "")) {
        const int right = note.pageWidth - note.margin;
        // The caption and the value hold the same words in different encodings: the department is
        // converted to GBK to match the literal here, and the literal to UTF-8 to match the
        // department in the value.
        title->displayname = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "货物清单";
        title->value = department + CString(platform::GbkToUtf8String("货物清单").c_str());
        title->name_rc.SetRect(note.margin, 50, right, 190);
        // The value has no width, so the caption takes the whole line between the margins.
        title->value_rc.SetRect(right, 50, right, 190);
        title->name_font_size = 20;
        title->name_font_weight = 600;
        title->namealign = kAlignMiddle | kAlignCenter;
    }
}

void CRZTMSTransportOrderLoadingListSubDlg::AddLoadingRowOne(CControlItem& root, const LoadingNoteForm& note)
{
    // Five captions of a third and values of two thirds of a fifth of the width.
    const int fifth = note.Inner() / 5;
    // Whole-number division: 2770 / 5 is 554, giving captions of 184 and values of 369. Five cells
    // take 2765, so the row ends at 2865, just inside the margin at 2870. Multiplying by 2 before
    // dividing by 3 matters, as 2 / 3 alone would be 0.
    const int captionWidth = fifth / 3;
    const int valueWidth = fifth * 2 / 3;
    const struct {
        const char* name;
        const char* caption;
    } rowOne[] = {{"number", "单　　号:"},
                  {"dispatch_station_name", "起运地:"},
                  {"dest_station_name", "目的地:"},
                  {"dispatch_time", "发车时间:"},
                  {"expect_arrived_time", "到达时间:"}};
    int x = note.margin;
    for (const auto& field : rowOne) {
        CControlItem* item = LoadingField(&root, field.name, field.caption, "edit", "string");
        if (item == nullptr)
            continue;
        item->fmt = kFmtReadOnly;
        item->valuealign |= kAlignMiddle;
        item->name_rc.SetRect(x, 190, x + captionWidth, 260);
        item->value_rc.SetRect(x + captionWidth, 190, x + captionWidth + valueWidth, 260);
        // Moves on only for a field that was added, so a dropped one leaves no gap.
        x += captionWidth + valueWidth;
    }
}

// Returns where the last added cell ends, or the left margin if none was added.
int CRZTMSTransportOrderLoadingListSubDlg::AddLoadingRowTwo(CControlItem& root, const LoadingNoteForm& note)
{
    // Eighths of the width, two fifths caption and three fifths value, each cell a little wider
    // or narrower.
    const int eighth = note.Inner() / 8;
    // 2770 / 8 is 346, so captions are 138 wide and values 207 before their delta. The vehicle
    // number runs from 100 to 238 and its value, 20 wider, to 465. All eight cells end at 2896,
    // which is past the margin at 2870 but within the page.
    const int captionWidth = eighth * 2 / 5;
    const int valueWidth = eighth * 3 / 5;
    int x = note.margin;
    int right = x;
    for (const LoadingHeaderCell& cell : kLoadingRowTwo) {
        CControlItem* item = LoadingField(&root, cell.name, cell.caption, "edit", cell.dbType);
        if (item == nullptr)
            continue;
        item->fmt = kFmtReadOnly | kFmtFramed;
        // Compared as a string, since comparing the two pointers would not compare the text.
        if (std::string(cell.name) != "vehicle_number")
            item->namealign = kAlignCenter;
        const int width = valueWidth + cell.widthDelta;
        item->name_rc.SetRect(x, 260, x + captionWidth, 330);
        item->value_rc.SetRect(x + captionWidth, 260, x + captionWidth + width, 330);
        x += captionWidth + width;
        right = x;
    }
    return right;
}

void CRZTMSTransportOrderLoadingListSubDlg::AddLoadingGoodsList(CControlItem& root,
                                                                const LoadingNoteForm& note, int right)
{
    // Uses the current list name so that GoodsGrid finds the list afterwards, with kGoodsList
    // standing in for a blank one.
    auto* list = NewListItem(m_mainListName.IsEmpty() ? CString(kGoodsList) : m_mainListName, CString(),
                             CString(), CString());
    list->name_rc.SetRect(note.margin, 330, right, 330);
    list->value_rc.SetRect(note.margin, 330, right, note.height - 70);
    list->fmt = kFmtNumeric | kFmtReadOnly | kFmtFramed | kFmtColumnList | kFmtSequenceName;
    ItemHeaderColor(*list) = kPaletteLoadingListHeader;
    list->bk_color = kPaletteCanvas;
    list->ui_table = kGoodsUiTable;
    // A column's width is so many 25ths of the inner width.
    const double widthUnit = note.Inner() / 25.0;
    for (const LoadingColumn& spec : kLoadingColumns) {
        CControlItem* column = list->AddColumn(spec.name, spec.caption, spec.dbType,
                                               static_cast<int>(widthUnit * spec.widthUnits), 0);
        if (column == nullptr)
            continue;
        column->fmt = spec.fmt;
        column->namealign = kAlignCenter;
        column->valuealign = spec.valuealign;
        const std::string name = spec.name;
        if (name == "number") {
            column->type = "edit";
        } else if (name == "settlement_type") {
            MakeConstantLookup(column, "settlement_type");
            // Set again after the lookup, so the column ends up with this format whatever the
            // lookup did to it.
            column->fmt = 2;
        } else if (name == "delivery_type") {
            // CompleteLayout later gives this column its constant lookup as well.
            column->table_name = "delivery_type";
        }
    }
    // The page owns the list once it is added; if it is refused, the list still belongs to this
    // method and is deleted here.
    if (!root.AddChild(list))
        delete list;
}
