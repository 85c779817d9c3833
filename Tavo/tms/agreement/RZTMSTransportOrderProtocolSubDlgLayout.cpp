// The agreement's layout: the branch's template made the form when it can serve, else the
// built-in A4 landscape page of parties, goods, freight, dates and clauses; then the hidden
// fields the record and the save need, the defaults, the clauses text and the goods list.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/NoteTemplatePage.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>
#include <utility>

namespace
{

constexpr UINT kLandscapeFlag = kLayoutLandscape;
// The goods list takes its columns from the first definition, the fields of the built-in page from
// the second.
constexpr const char* kAgreementUiTable = "uk_table_rz_transport_order_relate_goods";
constexpr const char* kAgreementFormTable = "ui_table_rz_transport_order";

struct AgreementHidden {
    const char* name;
    const char* dbType;
};

// CompleteLayout adds one of these only if the root has no direct child of that name, so a
// total_piece already placed on the page keeps its visible field.
constexpr AgreementHidden kAgreementHidden[] = {
    {"transport_order_state", "string"},
    {"oil_card_number", "string"},
    {"freight_paid", "float"},
    {"forklift_fee", "float"},
    {"loading_fee", "float"},
    {"s_total_fee", "float"},
    {"total_orders", "int"},
    {"total_piece", "int"},
    {"total_weight", "float"},
    {"total_volume", "float"},
    {"s_collect", "money"},
    {"s_rebate", "float"},
    {"t_collect_fee", "money"},
    {"t_collection", "money"},
    {"profit", "float"},
    {"dispatch_station_name", "string"},
    {"dest_station_name", "string"},
};

// Makes an item without a caption and hands it to the root. The result can be null, so callers
// that go on to use the item test it first.
CControlItem* AgreementChild(CControlItem* root, const char* name, const char* kind, const char* dbType)
{
    return AddedOrDropped(*root, NewCaptionedItem(name, "", kind, dbType));
}

// A hit counts only when the root is its immediate parent; an item of the same name nested deeper,
// for example inside a list, gives null.
CControlItem* DirectChild(CControlItem* root, const char* name)
{
    CControlItem* item = root->FindItemSz(name);
    return item != nullptr && item->parent == root ? item : nullptr;
}

// Captions in displayname are GBK and item values are UTF-8. This helper and the next convert
// between the two, and mixing them up garbles Chinese text.
CString AgreementGbk(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}

CString AgreementUtf8(const char* gbk)
{
    return CString(platform::GbkToUtf8String(gbk).c_str());
}

// A total's caption and value centred, with the marks given.
void CentreAgreementField(CControlItem* placed, UINT namealign, UINT fmt)
{
    if (placed == nullptr)
        return;
    placed->namealign = namealign;
    placed->valuealign = kAlignCenter;
    placed->fmt = fmt;
}

} // namespace

// Tries the branch's template first and falls back to the built-in page when there is no usable
// id, the load gives nothing or AdoptTemplate refuses. Both routes then share CompleteLayout and
// the sizing, which needs m_designRect set by whichever route ran.
void CRZTMSTransportOrderProtocolSubDlg::LoadLayout()
{
    m_templateId = FirstNoteTemplateId(DialogEnvironment().GetCurrentDepartmentId(), kPrintType);
    CControlItem* root = nullptr;
    if (IsPositiveIntString(m_templateId.str())) {
        std::unique_ptr<CControlItem> designed(LoadNoteTemplate(m_templateId));
        // Ownership passes to the dialog only on adoption; a refused tree is freed by the
        // unique_ptr.
        if (designed && AdoptTemplate(designed.get()))
            root = designed.release();
    }
    if (root == nullptr) {
        BuildDefaultLayout();
        root = FindItem(kTable);
    }
    if (root == nullptr)
        return;
    CompleteLayout(root);

    const CSize size = ScreenSizeOfNotePage(m_designRect, kMaxPageSide);
    m_requestedWidth = m_initialWidth = size.cx;
    m_requestedHeight = m_initialHeight = size.cy;
}

// The refusal tests come before the first change, so a refused tree is not in the dialog and the
// caller may free it. After true the dialog holds the tree and the caller must let go.
bool CRZTMSTransportOrderProtocolSubDlg::AdoptTemplate(CControlItem* root)
{
    // A pre-printed form, an empty tree or a page of no size is no agreement.
    if ((root->fmt & kLayoutOverlay) != 0 || root->GetChildren().empty() || root->value_rc.Width() <= 0 ||
        root->value_rc.Height() <= 0)
        return false;
    m_designRect = root->value_rc;
    // The template's own name is replaced because the rest of the dialog finds the form and its
    // fields through kTable.
    root->name = kTable;
    root->db_type = "table";
    root->type = "note";
    root->bk_color = kPaletteCanvas;
    root->text_color = m_textColor;
    AddItem(root);
    return true;
}

// Serves both a template and the built-in page, so it adds only what is missing. The order
// matters: identifiers, then styling, then hidden fields, then defaults and the list.
void CRZTMSTransportOrderProtocolSubDlg::CompleteLayout(CControlItem* root)
{
    for (const char* name : {"id", "department_id"})
        if (DirectChild(root, name) == nullptr)
            (void)AgreementChild(root, name, "", "id");
    // Runs before the hidden fields below are added, so those keep the flags and colours they were
    // created with. Flags are added with OR, which keeps what the template or page has set.
    for (CControlItem* child : root->GetChildren()) {
        child->fmt |= kFmtTransparent;
        child->bk_color = kPaletteCanvas;
        child->text_color = kPaletteValueText;
    }
    for (const AgreementHidden& hidden : kAgreementHidden)
        if (DirectChild(root, hidden.name) == nullptr)
            (void)AgreementChild(root, hidden.name, "", hidden.dbType);
    // The signing date defaults to date and time, the two dates below to the date alone, each with
    // an offset of zero.
    if (CControlItem* signedDate = DirectChild(root, "signed_date"))
        signedDate->default_value = FormatDateTimeOffset(0).c_str();
    for (const char* name : {"dispatch_time", "expect_arrived_time"})
        if (CControlItem* date = DirectChild(root, name))
            date->default_value = FormatDateOffset(0).c_str();
    if (DirectChild(root, "transprot_printer_two") == nullptr)
        (void)root->AddItem("transprot_printer_two", "", "", "bool", "", 0);
    // The raw text goes in here with its markers; ComposeClauses sets the filled text once a
    // record is loaded. A text item takes it as its GBK caption, other kinds as a UTF-8 default
    // value. An empty branch text leaves the item's own.
    if (CControlItem* provision = DirectChild(root, "provision")) {
        provision->text_color = kPaletteText;
        const CString clauses = RawClauses();
        if (!clauses.IsEmpty()) {
            if (provision->type == ControlKind::Text)
                provision->displayname = AgreementGbk(clauses);
            else
                provision->default_value = clauses;
        }
    }

    // The first hit wins: the list already named as main, then the two known names in turn.
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    for (const char* name : {"TRANSPORT_ORDER_GOODS_LIST", kGoodsList})
        if (list == nullptr)
            list = FindItem(name);
    if (list != nullptr) {
        // The template's list may have another name than kGoodsList, so the main list name follows
        // the item found.
        m_mainListName = list->name;
        ItemHeaderColor(*list) = kPaletteProtocolListHeader;
        list->bk_color = kPaletteCanvas;
        AdoptTemplateGoodsList(*list, kAgreementUiTable);
    } else if ((list = AgreementChild(root, kGoodsList, "list", "table")) != nullptr) {
        list->table_name = kGoodsList;
        list->fmt = kFmtNumeric | kFmtSequenceName;
        ItemHeaderColor(*list) = kPaletteProtocolListHeader;
        list->bk_color = kPaletteCanvas;
        list->ui_table = kAgreementUiTable;
        m_mainListName = kGoodsList;
    }
}

// The built-in page's measures: an A4 landscape page in tenths of a millimetre, cut into 19
// units across and 21 rows down inside its margins.
struct CRZTMSTransportOrderProtocolSubDlg::AgreementPage {
    // Borrowed: the tree belongs to the dialog once BuildDefaultLayout has added it.
    CControlItem* root = nullptr;
    const UITableDef* table = nullptr;
    int width = 2970;
    int height = 2100;
    int left = 150;
    // The unit and row height stay zero until BuildDefaultLayout works them out; a band added
    // before that would have no size.
    int unit = 0;
    int rowHeight = 0;
    CString department;
};

// Puts the caption at x and the value right after it, one row high, and returns where the next
// field starts.
int CRZTMSTransportOrderProtocolSubDlg::PlaceAgreementField(const AgreementPage& page, const char* name,
                                                            const char* kind, const char* caption, int x,
                                                            int y, int captionWidth, int valueWidth,
                                                            CControlItem** placed)
{
    CControlItem* item = AgreementChild(page.root, name, kind, "");
    // Even when the item could not be made its width is skipped, so the fields after it keep their
    // places.
    if (item == nullptr)
        return x + captionWidth + valueWidth;
    const int next =
        ApplyColumnDef(item, page.table, kind, x, y, captionWidth, valueWidth, page.rowHeight, true);
    item->displayname = caption;
    if (placed != nullptr)
        *placed = item;
    return next;
}

// The value must not be null, since its first character is read; an empty one makes the caption
// serve as the value too.
void CRZTMSTransportOrderProtocolSubDlg::AddAgreementLabel(const AgreementPage& page, const char* name,
                                                           const char* dbType, const char* caption,
                                                           const char* value, int y, int rows)
{
    if (CControlItem* item = AgreementChild(page.root, name, "text", dbType)) {
        item->displayname = caption;
        // A label shows and prints its value; the caption alone draws nothing.
        item->value = AgreementUtf8(*value != '\0' ? value : caption);
        // Three units wide and as high as the block beside it: at 364 with 3 rows of 88 it runs
        // down to 628, and across from 150 to 570. Caption and value share the rectangle.
        item->name_rc.SetRect(page.left, y, page.left + 3 * page.unit, y + rows * page.rowHeight);
        item->value_rc = item->name_rc;
        item->fmt = kFmtReadOnly;
        item->namealign = kAlignCenter;
    }
}

// Lays the rows downwards, beside a label that AddAgreementLabel draws separately. The label's 3
// units and two fields of 2 + 6 make up the 19 units: with a unit of 140 the fields span 570 to
// 1690 and 1690 to 2810.
void CRZTMSTransportOrderProtocolSubDlg::AddPartyBlock(const AgreementPage& page, int top,
                                                       std::initializer_list<AgreementPartyRow> rows)
{
    const int unit = page.unit;
    int y = top;
    for (const AgreementPartyRow& row : rows) {
        CControlItem* placed = nullptr;
        const int x = PlaceAgreementField(page, row.first, "edit", row.firstCaption, page.left + 3 * unit, y,
                                          2 * unit, 6 * unit, &placed);
        if (placed != nullptr)
            placed->namealign = kAlignCenter;
        // Compared as std::string because comparing two char pointers would compare addresses, not
        // text.
        const bool vehicleType = std::string(row.second) == "vehicle_type";
        (void)PlaceAgreementField(page, row.second, vehicleType ? "combo" : "edit", row.secondCaption, x, y,
                                  2 * unit, 6 * unit, &placed);
        if (placed != nullptr) {
            placed->namealign = kAlignCenter;
            // Replaces the flags the column gave; the closing loop of BuildDefaultLayout adds the
            // transparent and framed flags again.
            if (vehicleType)
                placed->fmt = kFmtReadOnly;
        }
        y += page.rowHeight;
    }
}

// Attaches the root first, lets the four bands add their children, then styles them together. It
// reads session data only through SessionOrDefaults, and BuildAgreementDesignForm uses it on a
// dialog that has no window.
void CRZTMSTransportOrderProtocolSubDlg::BuildDefaultLayout()
{
    const CSession& session = SessionOrDefaults();
    AgreementPage page;
    // Integer division: (2970 - 300) / 19 gives 140 and (2100 - 250) / 21 gives 88. The bands'
    // fixed tops are built on the 88, so a change of margin, height or row count means moving them
    // as well.
    page.unit = (page.width - 2 * page.left) / 19;
    page.rowHeight = (page.height - 250) / 21;
    page.department = session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    page.table = theTableContainer.FindUITable(kAgreementFormTable);

    auto* root = new CControlItem;
    root->name = kTable;
    root->type = "note";
    root->db_type = "table";
    // The root's caption rectangle has no height; the value rectangle is the whole page, and it is
    // the one LoadLayout sizes the window from.
    root->name_rc.SetRect(0, 0, page.width, 0);
    root->value_rc.SetRect(0, 0, page.width, page.height);
    root->bk_color = kPaletteCanvas;
    root->text_color = m_textColor;
    root->value_font_name = "微软雅黑";
    root->value_font_size = 11;
    root->value_font_weight = 800;
    root->fmt = kLandscapeFlag;
    // The dialog takes the new item over here, before the bands hang their children on it.
    AddItem(root);
    page.root = root;

    AddAgreementHeading(page);
    AddAgreementParties(page);
    AddAgreementGoods(page);
    AddAgreementTerms(page);

    // Must come after the bands, as several of them assign fmt outright and would wipe these
    // flags.
    for (CControlItem* child : root->GetChildren()) {
        child->fmt |= kFmtTransparent | kFmtFramed;
        child->bk_color = kPaletteCanvas;
        child->text_color = kPaletteValueText;
    }
    // The heading stands free of the table, so its frame is taken off again. A name that is not on
    // the page is skipped.
    for (const char* name : {"title", "number", "signed_date", "bottom_bar"})
        if (CControlItem* child = DirectChild(root, name))
            child->fmt &= ~kFmtFramed;
    m_designRect = root->value_rc;
}

void CRZTMSTransportOrderProtocolSubDlg::AddAgreementHeading(const AgreementPage& page)
{
    CControlItem* root = page.root;
    const int unit = page.unit;
    constexpr int titleTop = 100;
    if (CControlItem* title = AgreementChild(root, "title", "text", "")) {
        // Both texts read the same but differ in encoding: the caption is joined in GBK, the value
        // in UTF-8.
        title->displayname = AgreementGbk(page.department) + "货物运输协议";
        title->value = page.department + AgreementUtf8("货物运输协议");
        title->name_rc.SetRect(page.left, titleTop, page.width - page.left, titleTop + 2 * page.rowHeight);
        title->namealign = kAlignMiddle | kAlignCenter;
        title->name_font_size = 18;
        title->name_font_weight = 600;
    }
    (void)AgreementChild(root, "id", "id", "id");
    // These carry data without a place on the page. As they exist from here on, CompleteLayout
    // does not add them a second time.
    for (const char* name : {"forklift_fee", "loading_fee", "s_total_fee", "s_rebate", "profit"})
        (void)AgreementChild(root, name, "", "float");
    for (const char* name : {"dispatch_station_name", "dest_station_name"})
        (void)AgreementChild(root, name, "", "string");

    // Gives 100 + 2 * 88 = 276; this row ends at 364, where the parties begin.
    const int headerY = titleTop + 2 * page.rowHeight;
    CControlItem* item = nullptr;
    (void)PlaceAgreementField(page, "signed_date", "date", "日　　期:", page.left, headerY, unit + 30,
                              3 * unit, &item);
    if (item != nullptr)
        item->fmt = kFmtTransparent;
    (void)PlaceAgreementField(page, "number", "edit", "编　　号:", page.width - 4 * unit - page.left, headerY,
                              unit + 30, 3 * unit, &item);
    if (item != nullptr)
        item->fmt = kFmtTransparent | kFmtReadOnly;
}

void CRZTMSTransportOrderProtocolSubDlg::AddAgreementParties(const AgreementPage& page)
{
    CControlItem* root = page.root;
    // Three rows from 364 end at 364 + 3 * 88 = 628, the top of the carrier's block; its five rows
    // end at 1068, the top of the goods row. Adding a row to either block means raising its
    // label's row count and moving what follows.
    AddAgreementLabel(page, "consignor", "string", "托运方", "托运方", 364, 3);
    AddPartyBlock(page, 364,
                  {{"consignor_name", "托运人", "consignor_phone", "联系电话"},
                   {"consignee_name", "收货人", "consignee_phone", "联系电话"},
                   {"consignor_address", "起运地", "consignee_address", "目的地"}});
    // Presets from the session, so the page shows a sender before a record is loaded;
    // LoadParentRecord sets the same two fields again.
    if (CControlItem* name = DirectChild(root, "consignor_name"))
        name->value = page.department;
    if (CControlItem* phone = DirectChild(root, "consignor_phone"))
        phone->value = SessionOrDefaults().departmentPhone;
    // Offers the addresses that SaveForm stored last, as defaults rather than values.
    for (const char* name : {"consignor_address", "consignee_address"})
        if (CControlItem* address = DirectChild(root, name))
            address->default_value = GetConfigValue(name);
    AddAgreementLabel(page, "custom_of_consignor1", "", " 承运方", "承运方", 628, 5);
    AddPartyBlock(page, 628,
                  {{"carrier_name", "承运单位", "carrier_phone", "联系电话"},
                   {"driver_name", "司机姓名", "driver_phone", "联系电话"},
                   {"driver_idnumber", "身份证号", "driver_address", "家庭住址"},
                   {"vehicle_number", "车牌号码", "vehicle_license", "行驶证号"},
                   {"driving_license", "驾驶证号", "vehicle_type", "车　　型"}});
}

void CRZTMSTransportOrderProtocolSubDlg::AddAgreementGoods(const AgreementPage& page)
{
    const CSession& session = SessionOrDefaults();
    const int unit = page.unit;
    const CString weightUnit = AgreementGbk(session.unitOfWeight);
    // Stays empty when the session has no volume group or the group has no entries; the caption
    // then shows empty brackets. Otherwise the first entry's description is the unit.
    CString volumeUnit;
    if (const CAPPParamItem* volumes = session.FindConstantGroup("volume");
        volumes != nullptr && !volumes->children.empty())
        volumeUnit = AgreementGbk(CString(volumes->children.front()->GetChildValue("descr").c_str()));
    const CString weightCaption = "总重量(" + weightUnit + ")";
    const CString volumeCaption = "总体积(" + volumeUnit + ")";
    // One row of 88 apart: 1068 + 88 = 1156, and the terms follow at 1244.
    constexpr int goodsTop = 1068;
    constexpr int freightTop = 1156;
    CControlItem* item = nullptr;
    AddAgreementLabel(page, "info", "string", "货物信息", "货物信息", goodsTop, 1);
    int x = PlaceAgreementField(page, "total_piece", "edit", "总件数", page.left + 3 * unit, goodsTop,
                                2 * unit, 2 * unit, &item);
    CentreAgreementField(item, 0x40000000, 0x200);
    x = PlaceAgreementField(page, "total_weight", "edit", weightCaption.GetString(), x, goodsTop, 2 * unit,
                            2 * unit, &item);
    CentreAgreementField(item, 0x40000000, 0x200);
    x = PlaceAgreementField(page, "total_volume", "edit", volumeCaption.GetString(), x, goodsTop, 2 * unit,
                            2 * unit, &item);
    CentreAgreementField(item, 0x40100000, 0x200);
    // Fills the rest of the row. Three totals of 4 units end at 570 + 3 * 560 = 2250, and these 4
    // units bring the row to 2810, flush with the blocks above.
    if (CControlItem* empty = AgreementChild(page.root, "EMPTY_INFO", "", "")) {
        empty->name_rc.SetRect(x, goodsTop, x + 2 * unit, goodsTop + page.rowHeight);
        empty->value_rc.SetRect(x + 2 * unit, goodsTop, x + 4 * unit, goodsTop + page.rowHeight);
        CentreAgreementField(empty, 0x40000000, 0x1000);
    }
    AddAgreementLabel(page, "info", "string", "运费信息", "运费信息", freightTop, 1);
    x = page.left + 3 * unit;
    // Four payment kinds of 4 units each, starting at 570, 1130, 1690 and 2250, fill the row
    // beside the label.
    for (const auto& [name, caption] : {std::pair{"prepay", "现付"}, std::pair{"collect", "到付"},
                                        std::pair{"receipt_pay", "回付"}, std::pair{"oil_card", "油卡"}}) {
        x = PlaceAgreementField(page, name, "edit", caption, x, freightTop, 2 * unit, 2 * unit, &item);
        // Hands the item's own flags back in, so unlike the totals above these fields keep what
        // their column set. The null test guards the read, as the arguments are evaluated before
        // the helper can check.
        CentreAgreementField(item, 0x40000000, item != nullptr ? item->fmt : 0);
    }
}

void CRZTMSTransportOrderProtocolSubDlg::AddAgreementTerms(const AgreementPage& page)
{
    const int unit = page.unit;
    const int left = page.left;
    // Continues in steps of 88: 1156 + 88 = 1244, then 1332 and 1420. This row has no label, so
    // its fields start at the left margin.
    constexpr int datesTop = 1244;
    constexpr int remarkTop = 1332;
    constexpr int provisionTop = 1420;
    CControlItem* item = nullptr;
    int x =
        PlaceAgreementField(page, "freight", "edit", "运费金额", left, datesTop, 2 * unit, 2 * unit, &item);
    CentreAgreementField(item, 0x40000000, 0x200);
    if (item != nullptr)
        theTableContainer.AddPaymentColumns(item, 1);
    // The halves cancel out. With a unit of 140 this field takes 350 + 630 = 980 and the next 350
    // + 770 = 1120; with the 560 of the freight that makes 2660, the full 19 units.
    x = PlaceAgreementField(page, "dispatch_time", "date", "装车时间", x, datesTop, 2 * unit + unit / 2,
                            5 * unit - unit / 2, &item);
    if (item != nullptr) {
        item->fmt = kFmtTransparent;
        item->namealign = kAlignCenter;
    }
    (void)PlaceAgreementField(page, "expect_arrived_time", "date", "预到时间", x, datesTop,
                              2 * unit + unit / 2, 5 * unit + unit / 2, &item);
    if (item != nullptr) {
        item->fmt = kFmtTransparent;
        item->namealign = kAlignCenter;
    }
    (void)PlaceAgreementField(page, "remark", "edit", "备　　注", left, remarkTop, 3 * unit, 16 * unit,
                              &item);
    if (item != nullptr)
        item->namealign = kAlignCenter;
    (void)PlaceAgreementField(page, "provision", "edit", "协议条款", left, provisionTop, 3 * unit, 16 * unit,
                              &item);
    if (item != nullptr) {
        item->db_type = "string";
        // The field was placed one row high, so both bottoms are pulled down to cover six rows:
        // 1420 + 6 * 88 = 1948, inside the page height of 2100.
        item->name_rc.bottom = provisionTop + 6 * page.rowHeight;
        item->value_rc.bottom = provisionTop + 6 * page.rowHeight;
        // The clauses are composed text, not input, so the item is read-only. It wraps from the
        // top left in a smaller, lighter font than the root's 11 point to fit long text.
        item->fmt = kFmtReadOnly;
        item->namealign = kAlignCenter;
        item->valuealign = kAlignTop | kAlignMultiLine | kAlignLeft;
        item->value_font_size = 8;
        item->value_font_weight = 400;
    }
}
