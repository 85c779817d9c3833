#include "Tavo/tms/fees/RZTMSRateDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include <cstdlib>
#include <string>

namespace
{

constexpr int kRateCaptionWidth = 90;
constexpr int kRateRowHeight = 36;
constexpr int kRateFieldHeight = 30;

// Each lookup keeps its rows in a record container of the item's own name.
constexpr const char* kRateLookupItems[] = {"weight_unit", "volume_unit", "vehicle_type", "origin_station",
                                        "dest_station"};

struct RateCell {
    const char* name;
    const char* kind;
    bool colon;
};

} // namespace

CRZTMSRateDlg::CRZTMSRateDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    m_captionText = "费率信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryTMSRate";
    m_apiPaths[kPathInsert] = "/api/insertTMSRate";
    m_apiPaths[kPathUpdate] = "/api/updateTMSRate";
    m_buttonMargin[3] = 50;
}

int CRZTMSRateDlg::CellValueWidth(int width, int margin)
{
    return (width - 2 * margin - 20) / 4 - kRateCaptionWidth;
}

BOOL CRZTMSRateDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void CRZTMSRateDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int cellValue = CellValueWidth(width, margin);
    const int cell = kRateCaptionWidth + cellValue;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        auto* id = new CControlItem;
        id->name = "id";
        id->type = "id";
        id->db_type = "id";
        if (!form->AddChild(id))
            delete id;
        AddItem(form);
    }
    const auto add = [&](const RateCell& rateCell, int x, int y, int valueWidth) -> CControlItem* {
        CControlItem* item = form->FindItemSz(rateCell.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = rateCell.name;
            if (!form->AddChild(item)) {
                delete item;
                return nullptr;
            }
        }
        (void)ApplyColumnDef(item, table, rateCell.kind, x, y, kRateCaptionWidth, valueWidth, kRateFieldHeight, rateCell.colon);
        return item;
    };
    const auto row = [&](int offset, std::initializer_list<RateCell> cells) {
        int x = margin;
        for (const RateCell& rateCell : cells) {
            (void)add(rateCell, x, top + offset, cellValue);
            x += cell;
        }
    };

    (void)add({"rate_id", "edit", true}, margin, top, 2 * cellValue + kRateCaptionWidth);
    row(36, {{"fee_type", "combo", true}, {"price_type", "combo", true}, {"q_type", "combo", true},
             {"price", "edit", true}});
    row(72, {{"weight_unit", "combo", true}, {"volume_unit", "combo", true}, {"vehicle_type", "combo", true},
             {"vk", "edit", true}});
    row(108, {{"origin_station", "combo", true}, {"dest_station", "combo", true},
              {"origin_address", "edit", true}, {"dest_address", "edit", true}});
    for (int k = 1; k <= 4; ++k) {
        const int x = margin + (k - 1) * cell;
        const std::string value = "s_value" + std::to_string(k);
        const std::string price = "s_price" + std::to_string(k);
        (void)add({value.c_str(), "edit", false}, x, top + 144, cellValue);
        (void)add({price.c_str(), "edit", true}, x, top + 180, cellValue);
    }
    for (int k = 1; k <= 8; ++k) {
        const int x = margin + ((k - 1) % 4) * cell;
        const int y = top + (k <= 4 ? 216 : 288);
        const std::string range = "range" + std::to_string(k);
        const std::string price = "price" + std::to_string(k);
        (void)add({range.c_str(), "edit", false}, x, y, cellValue);
        (void)add({price.c_str(), "edit", true}, x, y + 36, cellValue);
    }
    int x = margin + 45;
    for (const char* flag : {"ceil", "floor"}) {
        (void)add({flag, "checkbox", false}, x, top + 360, cellValue / 2);
        x += kRateCaptionWidth + cellValue / 2;
    }
    if (CControlItem* remark = add({"rate_remark", "edit", true}, margin, top + 396, cellValue)) {
        remark->value_rc.SetRect(margin, top + 432, width - margin, top + 540);
        remark->valuealign |= kAlignMultiLine;
    }

    for (const char* name : {"rate_id", "fee_type", "price_type", "q_type"})
        form->FindItemSz(name)->value_color = kPaletteRequiredCaption;
    // The tariff's own code is typed once, when it is made.
    if (!m_editNew)
        form->FindItemSz("rate_id")->fmt |= kFmtReadOnly;
    for (const char* name : {"fee_type", "price_type", "q_type", "weight_unit", "volume_unit"})
        form->FindItemSz(name)->fmt |= kFmtReadOnly;
    for (const char* name : kRateLookupItems)
        GetOrAddTableContainer(*form->FindItemSz(name));
    form->FindItemSz("range1")->fmt2 |= kFmt2ZeroWhenEmpty;

    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZTMSRateDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id)) {
        if (item->name == "q_type")
            RenameBandPrices(item->GetValue());
        else if (item->name == "price_type")
            EnableByPriceType(item->GetValue());
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZTMSRateDlg::RenameBandPrices(const CString& qType)
{
    const int kind = std::atoi(qType.GetString());
    const char* word = kind == 2 ? "区间价" : kind == 3 ? "区间费" : nullptr;
    if (word == nullptr)
        return;
    for (int k = 1; k <= 8; ++k) {
        const std::string name = "price" + std::to_string(k);
        CControlItem* price = FindItemIn(m_tableName, name.c_str());
        if (price == nullptr)
            continue;
        price->displayname.Format("%s%d:", word, k);
        RepaintItem(price);
    }
}

void CRZTMSRateDlg::EnableByPriceType(const CString& priceType)
{
    EnableItem(m_tableName, "vk", priceType == "f_weight" ? TRUE : FALSE);
    EnableItem(m_tableName, "vehicle_type", priceType == "vehicle_type" ? TRUE : FALSE);
}

void CRZTMSRateDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || !m_editNew || tag == nullptr || m_tableName != tag)
        return;
    m_record.SetValue("id", "");
    if (CControlItem* id = FindItemIn(m_tableName, "id"))
        id->SetValue("0");
}
