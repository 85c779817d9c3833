// The agreement's layout: the branch's template made the form when it can serve, else the
// built-in A4 landscape page of parties, goods, freight, dates and clauses; then the hidden
// fields the record and the save need, the defaults, the clauses text and the goods list.

#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

constexpr UINT kLandscapeFlag = kLayoutLandscape;
constexpr const char* kAgreementUiTable = "uk_table_rz_transport_order_relate_goods";
constexpr const char* kAgreementFormTable = "ui_table_rz_transport_order";

struct AgreementHidden {
    const char* name;
    const char* dbType;
};

constexpr AgreementHidden kAgreementHidden[] = {
    {"transport_order_state", "string"}, {"oil_card_number", "string"}, {"freight_paid", "float"},
    {"forklift_fee", "float"},           {"loading_fee", "float"},      {"s_total_fee", "float"},
    {"total_orders", "int"},             {"total_piece", "int"},        {"total_weight", "float"},
    {"total_volume", "float"},           {"s_collect", "money"},        {"s_rebate", "float"},
    {"t_collect_fee", "money"},          {"t_collection", "money"},     {"profit", "float"},
    {"dispatch_station_name", "string"}, {"dest_station_name", "string"},
};

CControlItem* AgreementChild(CControlItem* root, const char* name, const char* kind, const char* dbType)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->db_type = dbType;
    if (!root->AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

CControlItem* DirectChild(CControlItem* root, const char* name)
{
    CControlItem* item = root->FindItemSz(name);
    return item != nullptr && item->parent == root ? item : nullptr;
}

CString AgreementGbk(const CString& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8.str()).c_str());
}

CString AgreementUtf8(const char* gbk)
{
    return CString(platform::GbkToUtf8String(gbk).c_str());
}

int AgreementPageSide(int side)
{
    return std::clamp(side, 1, CRZTMSTransportOrderProtocolSubDlg::kMaxPageSide);
}

} // namespace

void CRZTMSTransportOrderProtocolSubDlg::LoadLayout()
{
    const CDialogEnvironment& environment = DialogEnvironment();
    CAPPParamItem templates;
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetCurrentDepartmentId(),
                                             kPrintType, CString(), &templates, FALSE, TRUE);
    m_templateId = templates.children.empty() ? CString()
                                              : CString(templates.children.front()->GetChildValue("id").c_str());
    CControlItem* root = nullptr;
    if (IsPositiveIntString(m_templateId.str())) {
        std::unique_ptr<CControlItem> designed(LoadNoteTemplate(m_templateId));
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

    CClientDC screen(nullptr);
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const int width = static_cast<int>(static_cast<int64_t>(AgreementPageSide(m_designRect.Width())) * dpiX / 254);
    const int height = static_cast<int>(static_cast<int64_t>(AgreementPageSide(m_designRect.Height())) * dpiY / 254);
    m_requestedWidth = m_initialWidth = width;
    m_requestedHeight = m_initialHeight = height;
}

bool CRZTMSTransportOrderProtocolSubDlg::AdoptTemplate(CControlItem* root)
{
    // A pre-printed form, an empty tree or a page of no size is no agreement.
    if ((root->fmt & kLayoutOverlay) != 0 || root->GetChildren().empty() || root->value_rc.Width() <= 0 ||
        root->value_rc.Height() <= 0)
        return false;
    m_designRect = root->value_rc;
    root->name = kTable;
    root->db_type = "table";
    root->type = "note";
    root->bk_color = kPaletteCanvas;
    root->text_color = m_textColor;
    AddItem(root);
    return true;
}

void CRZTMSTransportOrderProtocolSubDlg::CompleteLayout(CControlItem* root)
{
    for (const char* name : {"id", "department_id"})
        if (DirectChild(root, name) == nullptr)
            (void)AgreementChild(root, name, "", "id");
    for (CControlItem* child : root->GetChildren()) {
        child->fmt |= kFmtTransparent;
        child->bk_color = kPaletteCanvas;
        child->text_color = kPaletteValueText;
    }
    for (const AgreementHidden& hidden : kAgreementHidden)
        if (DirectChild(root, hidden.name) == nullptr)
            (void)AgreementChild(root, hidden.name, "", hidden.dbType);
    if (CControlItem* signedDate = DirectChild(root, "signed_date"))
        signedDate->default_value = FormatDateTimeOffset(0).c_str();
    for (const char* name : {"dispatch_time", "expect_arrived_time"})
        if (CControlItem* date = DirectChild(root, name))
            date->default_value = FormatDateOffset(0).c_str();
    if (DirectChild(root, "transprot_printer_two") == nullptr)
        (void)root->AddItem("transprot_printer_two", "", "", "bool", "", 0);
    if (CControlItem* provision = DirectChild(root, "provision")) {
        provision->text_color = kPaletteText;
        const CString clauses = RawClauses();
        if (!clauses.IsEmpty()) {
            if (provision->type == "text")
                provision->displayname = AgreementGbk(clauses);
            else
                provision->default_value = clauses;
        }
    }

    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    for (const char* name : {"TRANSPORT_ORDER_GOODS_LIST", kGoodsList})
        if (list == nullptr)
            list = FindItem(name);
    if (list != nullptr) {
        m_mainListName = list->name;
        ItemHeaderColor(*list) = kPaletteProtocolListHeader;
        list->bk_color = kPaletteCanvas;
        list->ui_table = kAgreementUiTable;
        list->fmt |= kFmtSequenceName;
        if (const UITableDef* layout = theTableContainer.FindUITable(kAgreementUiTable)) {
            for (const CControlItem* column : layout->columns) {
                CControlItem* own = DirectChild(list, column->name.str().c_str());
                if (own == nullptr)
                    continue;
                own->db_type = column->db_type;
                own->table_name = column->table_name;
                own->table_code_item_name = column->table_code_item_name;
                own->table_descr_item_name = column->table_descr_item_name;
                own->table_type_item_name = column->table_type_item_name;
                own->table_type_item_value = column->table_type_item_value;
            }
        }
    } else if ((list = AgreementChild(root, kGoodsList, "list", "table")) != nullptr) {
        list->table_name = kGoodsList;
        list->fmt = kFmtNumeric | kFmtSequenceName;
        ItemHeaderColor(*list) = kPaletteProtocolListHeader;
        list->bk_color = kPaletteCanvas;
        list->ui_table = kAgreementUiTable;
        m_mainListName = kGoodsList;
    }
}

void CRZTMSTransportOrderProtocolSubDlg::BuildDefaultLayout()
{
    const int width = 2970;
    const int height = 2100;
    const int u = (width - 300) / 19;
    const int r = (height - 250) / 21;
    const int left = 150;
    const CSession& session = SessionOrDefaults();
    const CString department = session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    const UITableDef* table = theTableContainer.FindUITable(kAgreementFormTable);

    auto* root = new CControlItem;
    root->name = kTable;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, width, 0);
    root->value_rc.SetRect(0, 0, width, height);
    root->bk_color = kPaletteCanvas;
    root->text_color = m_textColor;
    root->value_font_name = "微软雅黑";
    root->value_font_size = 11;
    root->value_font_weight = 800;
    root->fmt = kLandscapeFlag;
    AddItem(root);

    if (CControlItem* title = AgreementChild(root, "title", "text", "")) {
        title->displayname = AgreementGbk(department) + "货物运输协议";
        title->value = department + AgreementUtf8("货物运输协议");
        title->name_rc.SetRect(left, 100, width - left, 100 + 2 * r);
        title->namealign = kAlignMiddle | kAlignCenter;
        title->name_font_size = 18;
        title->name_font_weight = 600;
    }
    (void)AgreementChild(root, "id", "id", "id");
    for (const char* name : {"forklift_fee", "loading_fee", "s_total_fee", "s_rebate", "profit"})
        (void)AgreementChild(root, name, "", "float");
    for (const char* name : {"dispatch_station_name", "dest_station_name"})
        (void)AgreementChild(root, name, "", "string");

    // One field through the UI table's column, its caption then replaced; the next x.
    const auto field = [&](const char* name, const char* kind, const char* caption, int x, int y, int captionWidth,
                           int valueWidth, CControlItem** placed = nullptr) {
        CControlItem* item = AgreementChild(root, name, kind, "");
        if (item == nullptr)
            return x + captionWidth + valueWidth;
        const int next = ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, r, true);
        item->displayname = caption;
        if (placed != nullptr)
            *placed = item;
        return next;
    };
    const auto label = [&](const char* name, const char* dbType, const char* caption, const char* value, int y,
                           int rows) {
        if (CControlItem* item = AgreementChild(root, name, "text", dbType)) {
            item->displayname = caption;
            // A label shows and prints its value; the caption alone draws nothing.
            item->value = AgreementUtf8(*value != '\0' ? value : caption);
            item->name_rc.SetRect(left, y, left + 3 * u, y + rows * r);
            item->value_rc = item->name_rc;
            item->fmt = kFmtReadOnly;
            item->namealign = kAlignCenter;
        }
    };

    const int headerY = 100 + 2 * r;
    CControlItem* item = nullptr;
    (void)field("signed_date", "date", "日　　期:", left, headerY, u + 30, 3 * u, &item);
    if (item != nullptr)
        item->fmt = kFmtTransparent;
    (void)field("number", "edit", "编　　号:", width - 4 * u - left, headerY, u + 30, 3 * u, &item);
    if (item != nullptr)
        item->fmt = kFmtTransparent | kFmtReadOnly;

    struct PartyRow {
        const char* first;
        const char* firstCaption;
        const char* second;
        const char* secondCaption;
    };
    const auto partyBlock = [&](int top, std::initializer_list<PartyRow> rows) {
        int y = top;
        for (const PartyRow& row : rows) {
            CControlItem* placed = nullptr;
            int x = field(row.first, "edit", row.firstCaption, left + 3 * u, y, 2 * u, 6 * u, &placed);
            if (placed != nullptr)
                placed->namealign = kAlignCenter;
            (void)field(row.second, std::string(row.second) == "vehicle_type" ? "combo" : "edit", row.secondCaption, x,
                        y, 2 * u, 6 * u, &placed);
            if (placed != nullptr) {
                placed->namealign = kAlignCenter;
                if (std::string(row.second) == "vehicle_type")
                    placed->fmt = kFmtReadOnly;
            }
            y += r;
        }
    };
    label("consignor", "string", "托运方", "托运方", 364, 3);
    partyBlock(364, {{"consignor_name", "托运人", "consignor_phone", "联系电话"},
                     {"consignee_name", "收货人", "consignee_phone", "联系电话"},
                     {"consignor_address", "起运地", "consignee_address", "目的地"}});
    if (CControlItem* name = DirectChild(root, "consignor_name"))
        name->value = department;
    if (CControlItem* phone = DirectChild(root, "consignor_phone"))
        phone->value = session.departmentPhone;
    for (const char* name : {"consignor_address", "consignee_address"})
        if (CControlItem* address = DirectChild(root, name))
            address->default_value = GetConfigValue(name);
    label("custom_of_consignor1", "", " 承运方", "承运方", 628, 5);
    partyBlock(628, {{"carrier_name", "承运单位", "carrier_phone", "联系电话"},
                     {"driver_name", "司机姓名", "driver_phone", "联系电话"},
                     {"driver_idnumber", "身份证号", "driver_address", "家庭住址"},
                     {"vehicle_number", "车牌号码", "vehicle_license", "行驶证号"},
                     {"driving_license", "驾驶证号", "vehicle_type", "车　　型"}});

    const CString weightUnit = AgreementGbk(session.unitOfWeight);
    CString volumeUnit;
    if (const CAPPParamItem* volumes = session.FindConstantGroup("volume"); volumes != nullptr &&
                                                                            !volumes->children.empty())
        volumeUnit = AgreementGbk(CString(volumes->children.front()->GetChildValue("descr").c_str()));
    const CString weightCaption = "总重量(" + weightUnit + ")";
    const CString volumeCaption = "总体积(" + volumeUnit + ")";
    const auto centred = [&](CControlItem* placed, UINT namealign, UINT fmt) {
        if (placed == nullptr)
            return;
        placed->namealign = namealign;
        placed->valuealign = kAlignCenter;
        placed->fmt = fmt;
    };
    label("info", "string", "货物信息", "货物信息", 1068, 1);
    int x = field("total_piece", "edit", "总件数", left + 3 * u, 1068, 2 * u, 2 * u, &item);
    centred(item, 0x40000000, 0x200);
    x = field("total_weight", "edit", weightCaption.GetString(), x, 1068, 2 * u, 2 * u, &item);
    centred(item, 0x40000000, 0x200);
    x = field("total_volume", "edit", volumeCaption.GetString(), x, 1068, 2 * u, 2 * u, &item);
    centred(item, 0x40100000, 0x200);
    if (CControlItem* empty = AgreementChild(root, "EMPTY_INFO", "", "")) {
        empty->name_rc.SetRect(x, 1068, x + 2 * u, 1068 + r);
        empty->value_rc.SetRect(x + 2 * u, 1068, x + 4 * u, 1068 + r);
        centred(empty, 0x40000000, 0x1000);
    }
    label("info", "string", "运费信息", "运费信息", 1156, 1);
    x = left + 3 * u;
    for (const auto& [name, caption] : {std::pair{"prepay", "现付"}, std::pair{"collect", "到付"},
                                        std::pair{"receipt_pay", "回付"}, std::pair{"oil_card", "油卡"}}) {
        x = field(name, "edit", caption, x, 1156, 2 * u, 2 * u, &item);
        centred(item, 0x40000000, item != nullptr ? item->fmt : 0);
    }
    x = field("freight", "edit", "运费金额", left, 1244, 2 * u, 2 * u, &item);
    centred(item, 0x40000000, 0x200);
    if (item != nullptr)
        theTableContainer.AddPaymentColumns(item, 1);
    x = field("dispatch_time", "date", "装车时间", x, 1244, 2 * u + u / 2, 5 * u - u / 2, &item);
    if (item != nullptr) {
        item->fmt = kFmtTransparent;
        item->namealign = kAlignCenter;
    }
    (void)field("expect_arrived_time", "date", "预到时间", x, 1244, 2 * u + u / 2, 5 * u + u / 2, &item);
    if (item != nullptr) {
        item->fmt = kFmtTransparent;
        item->namealign = kAlignCenter;
    }
    (void)field("remark", "edit", "备　　注", left, 1332, 3 * u, 16 * u, &item);
    if (item != nullptr)
        item->namealign = kAlignCenter;
    (void)field("provision", "edit", "协议条款", left, 1420, 3 * u, 16 * u, &item);
    if (item != nullptr) {
        item->db_type = "string";
        item->name_rc.bottom = 1420 + 6 * r;
        item->value_rc.bottom = 1420 + 6 * r;
        item->fmt = kFmtReadOnly;
        item->namealign = kAlignCenter;
        item->valuealign = kAlignTop | kAlignMultiLine | kAlignLeft;
        item->value_font_size = 8;
        item->value_font_weight = 400;
    }

    for (CControlItem* child : root->GetChildren()) {
        child->fmt |= kFmtTransparent | kFmtFramed;
        child->bk_color = kPaletteCanvas;
        child->text_color = kPaletteValueText;
    }
    for (const char* name : {"title", "number", "signed_date", "bottom_bar"})
        if (CControlItem* child = DirectChild(root, name))
            child->fmt &= ~kFmtFramed;
    m_designRect = root->value_rc;
}
