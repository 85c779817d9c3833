#include "Tavo/tms/loading/ArrivedConfirmDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kArrivalRowHeight = 34;
constexpr int kArrivalCaptionWidth = 80;

struct ArrivalMode {
    int mode;
    const char* numberName;
    const char* numberCaption;
    const char* secondName; // null: none
    const char* secondCaption;
    const char* dateCaption;
};

constexpr ArrivalMode kArrivalModes[] = {
    {1, "number", "合同编号:", nullptr, nullptr, "到货日期:"},
    {2, "number", "中转单号:", "carrier_number", "供应商单号:", "到货日期:"},
    {3, "number", "短驳单号:", nullptr, nullptr, "到货日期:"},
    {4, "number", "合同编号:", nullptr, nullptr, "发车时间:"},
    {10, "number", "派车单号:", "carrier_name", "承运商:", "到货日期:"},
    {11, "number", "派车单号:", nullptr, nullptr, "到货日期:"},
    {12, "t_number", "运输单号", "supplier", "供应商:", "到货日期:"},
};

const ArrivalMode& ArrivalModeOf(int mode)
{
    for (const ArrivalMode& entry : kArrivalModes)
        if (entry.mode == mode)
            return entry;
    return kArrivalModes[0];
}

} // namespace

CArrivedConfirmDlg::CArrivedConfirmDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "RZ_TRANSPORT_ORDER";
    m_mainListName = kPointsList;
    m_captionText = "到货确认";
    m_buttonMargin[0] = 10;
    m_buttonMargin[3] = 50;
}

void CArrivedConfirmDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    const int valueWidth = m_requestedWidth - 4 * margin - kArrivalCaptionWidth;
    const ArrivalMode& mode = ArrivalModeOf(m_mode);
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    form->AddItem("id", "", "", "id", "", 0);
    int y = 20;
    const auto add = [&](const char* name, const char* caption, const char* kind, int length, bool readOnly) {
        CControlItem* item = form->AddItem(name, caption, "", "string", kind, length);
        item->name_rc.SetRect(margin, y, margin + kArrivalCaptionWidth, y + kArrivalRowHeight);
        item->value_rc.SetRect(margin + kArrivalCaptionWidth, y + 4,
                               margin + kArrivalCaptionWidth + valueWidth, y + kArrivalRowHeight - 4);
        if (readOnly)
            item->fmt |= kFmtReadOnly;
        y += kArrivalRowHeight;
        return item;
    };
    if (!m_hideHeader) {
        if (m_mode == 2) {
            (void)add("number", "中转单号:", "edit", 32, true);
            (void)add("carrier_number", "供应商单号:", "edit", 32, true);
        } else {
            (void)add(mode.numberName, mode.numberCaption, "edit", 32, true);
            if ((m_mode == 10 || m_mode == 12) && mode.secondName != nullptr)
                (void)add(mode.secondName, mode.secondCaption, "edit", 16, true);
            (void)add("driver_name", "司　　机:", "edit", 16, true);
            (void)add("vehicle_number", "车牌号码:", "edit", 32, true);
        }
    }
    if (!m_cancel) {
        CControlItem* date = add("arrived_date", mode.dateCaption, "datetime", 20, false);
        date->type = "datetime";
        date->db_type = "datetime";
        date->default_value = GetDateTimeAfter(0, 0).c_str();
        date->value = date->default_value;
    }
    AddItem(form);
    StyleFormItems(form);
    if (m_mode == 1 && !m_through && !m_hideHeader) {
        auto* list = NewListItem(kPointsList, CString(), CString(), "卸货网点");
        list->fmt |= kFmtListCheckBoxes;
        list->name_rc.SetRect(20, y + 4, m_requestedWidth - 20, y + 24);
        list->value_rc.SetRect(20, y + 24, m_requestedWidth - 20, y + 24 + 136);
        const struct {
            const char* name;
            const char* caption;
            int width;
        } columns[] = {{"dest_station_name", "到货网点", valueWidth - 45}, {"count", "票数", 40}};
        for (const auto& column : columns) {
            auto* item = new CControlItem;
            item->name = column.name;
            item->displayname = column.caption;
            item->db_type = "string";
            item->namealign = kAlignTextCenter;
            item->valuealign = kAlignTextCenter;
            item->name_rc.SetRect(0, 0, column.width, 20);
            list->AddChild(item);
        }
        AddItem(list);
        GetOrAddTableContainer(*list);
    }
    AddOkCancelButtons(true);
}

BOOL CArrivedConfirmDlg::OnInitDialog()
{
    if (m_cancel)
        m_captionText = "取消到货确认";
    m_through = m_record.GetValue("type") == "throuth";
    BuildForm();
    if (m_mode == 4)
        m_captionText = "发车信息";
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, &m_record);
    if (CControlItem* date = FindItemIn(m_tableName, "arrived_date"))
        date->ShowValue(GetDateTimeAfter(0, 0).c_str());
    m_transportOrderId = m_record.GetValue("id");
    if (m_mode == 1 && IsPositiveIntString(m_transportOrderId.str())) {
        const CString station = m_record.GetValue("dest_station_id");
        CAPPParamItem params;
        params.AddChild("id", m_transportOrderId.str());
        params.AddChild("department_id", IsPositiveIntString(station.str())
                                             ? station.str()
                                             : m_record.GetValue("department_id").str());
        params.AddChild("transport_order_state", m_cancel ? "arrived" : "working");
        (void)SendQuery("/api/queryRZUnloadingPoint", kPointsList, &params, 0, GetPageSize(), kFlagQuiet);
    }
    UpdateCaption();
    return TRUE;
}

void CArrivedConfirmDlg::OnQueryFinished(int code, const char* tag)
{
    CMyListCtrl* grid = ListGridOf(FindItem(kPointsList));
    if (code != 0 || tag == nullptr || std::string(tag) != kPointsList || grid == nullptr ||
        grid->GetItemCount() == 0)
        return;
    grid->SetCheck(grid->GetRowId(0), 0, 1, 1);
}

void CArrivedConfirmDlg::ConfirmForm(int code, int id)
{
    m_chosenPoints.Clear();
    m_arrivedDate.Empty();
    // The date box holds the value as shown ("%04d-%02d-%02d %02d:%02d:%02d").
    if (const CControlItem* date = FindItemIn(m_tableName, "arrived_date"); date != nullptr) {
        const auto* box = dynamic_cast<const CMyDateTimeCtrl*>(date->window);
        m_arrivedDate = box != nullptr ? box->GetText() : date->value;
    }
    if (m_mode != 4) {
        if (CMyListCtrl* grid = ListGridOf(FindItem(kPointsList))) {
            for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                const CRZTable* record = grid->GetItemData(rowId);
                if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
                    continue;
                m_chosenPoints.AddObject("item")->AddChild("dest_station_name",
                                                           record->GetValue("dest_station_name").str());
            }
        }
    }
    if (m_resultTree != nullptr)
        m_resultTree->AppendCopiesOf(&m_chosenPoints);
    // The opener reads the date from the dialog's record as it closed.
    m_record.SetValue("arrived_date", m_arrivedDate);
    CRZBaseDlg::ConfirmForm(code, id);
}
