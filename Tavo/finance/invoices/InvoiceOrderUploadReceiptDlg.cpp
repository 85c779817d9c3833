#include "Tavo/finance/invoices/InvoiceOrderUploadReceiptDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kReceiptRowHeight = 34;

struct ReceiptSummaryRow {
    const char* left;
    const char* right;
};

constexpr ReceiptSummaryRow kReceiptSummary[] = {
    {"tgn", "inv_state"},
    {"number", "batch_number"},
    {"transport_type", "out_type"},
    {"driver_name", "driver_phone"},
    {"vehicle_number", "veh_color"},
    {"veh_type", "veh_size"},
};

struct ReceiptPhotoKind {
    const char* kind;
    const char* caption;
    int buttonId;
};

constexpr ReceiptPhotoKind kReceiptPhotoKinds[] = {
    {"loading", "装货现场照片", 2499},
    {"load_bill", "装货单据照片", 2498},
    {"unloading", "卸货现场照片", 2497},
    {"unload_bill", "卸货单据照片", 2496},
};

bool IsReceiptUploadButton(int id)
{
    for (const ReceiptPhotoKind& kind : kReceiptPhotoKinds)
        if (kind.buttonId == id)
            return true;
    return false;
}

CControlItem* NewReceiptContainer(const char* name)
{
    auto* form = new CControlItem;
    form->name = name;
    form->type = "table";
    form->db_type = "table";
    form->valuealign = kAlignCenter;
    form->SetFontSpec("微软雅黑", 9, 800, FALSE, FALSE);
    return form;
}

} // namespace

CInvoiceOrderUploadReceiptDlg::CInvoiceOrderUploadReceiptDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "开票单据上传";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = kCountPath;
}

BOOL CInvoiceOrderUploadReceiptDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    QueryOrder();
    return TRUE;
}

void CInvoiceOrderUploadReceiptDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kOrderTable) != nullptr)
        return;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int side = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int half = (width - 2 * side - 4) / 2;
    const int captionWidth = FitLabelWidth(90);
    const UITableDef* columns = theTableContainer.FindUITable("ui_table_rz_transport_order");

    CControlItem* summary = NewReceiptContainer(kOrderTable);
    (void)summary->AddItem("id", nullptr, m_record.GetValue("id").GetString(), "id", "id", 0);
    AddDepartmentItem(summary);
    int y = top;
    for (const ReceiptSummaryRow& row : kReceiptSummary) {
        int x = side;
        for (const char* name : {row.left, row.right}) {
            auto* item = new CControlItem;
            item->name = name;
            (void)ApplyColumnDef(item, columns, "edit", x, y, captionWidth, half - captionWidth,
                                 kReceiptRowHeight, true);
            item->type = "edit";
            const std::string_view field = name;
            item->fmt |= field == "transport_type" || field == "out_type" ? 0x202U : kFmtReadOnly;
            if (field == "driver_name")
                item->displayname = "司　　机:";
            if (field == "inv_state")
                item->value_color = kPaletteRequiredCaption;
            if (field == "transport_type")
                item->default_value = m_record.GetValue("transport_type");
            if (!summary->AddChild(item))
                delete item;
            x += half + 4;
        }
        y += kReceiptRowHeight;
    }
    AddItem(summary);
    StyleFormItems(summary);

    CControlItem* counts = NewReceiptContainer(kTable);
    for (const ReceiptPhotoKind& kind : kReceiptPhotoKinds) {
        AddPhotoCountRow(counts, kind.kind, kind.caption, kind.buttonId, y);
        y += kReceiptRowHeight;
    }
    AddItem(counts);
    StyleFormItems(counts);

    AddButtonItem("big_button", "单据上传", kCmdUploadPictures, (width - 90) / 2,
                  height - m_captionHeight - 51, 90, 32);
}

void CInvoiceOrderUploadReceiptDlg::AddPhotoCountRow(CControlItem* form, const char* kind,
                                                     const char* caption, int buttonId, int y)
{
    const int side = m_buttonMargin[0];
    const int captionWidth = FitLabelWidth(FitLabelWidth(90));
    const int valueWidth = m_requestedWidth - 2 * side - captionWidth - 94;
    CControlItem* count =
        form->AddItem((std::string(kind) + "_count").c_str(), caption, nullptr, "int", "edit", 0);
    if (count != nullptr) {
        count->fmt |= kFmtReadOnly | kFmtFramed;
        count->namealign = kAlignRight;
        count->name_rc.SetRect(side, y, side + captionWidth, y + kReceiptRowHeight);
        count->value_rc.SetRect(side + captionWidth, y, side + captionWidth + valueWidth,
                                y + kReceiptRowHeight);
    }
    const int x = side + captionWidth + valueWidth + 4;
    CControlItem* button =
        AddButtonItem("small_button", "上传照片", buttonId, x, y + (kReceiptRowHeight - 22) / 2, 70, 22);
    if (button != nullptr)
        button->name = kind;
}

CString CInvoiceOrderUploadReceiptDlg::OrderId() const
{
    const CString id = m_record.GetValue("id");
    return IsPositiveIntString(id.str()) ? id : CString();
}

void CInvoiceOrderUploadReceiptDlg::QueryOrder()
{
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    SendQuery("/api/queryRZTransportOrder", kOrderTable, &params, 0, 1, 1);
}

void CInvoiceOrderUploadReceiptDlg::QueryCounts()
{
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("rz_query_type", "count");
    SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 50, 1);
}

void CInvoiceOrderUploadReceiptDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && std::string_view(tag) == kOrderTable)
        QueryCounts();
}

void CInvoiceOrderUploadReceiptDlg::OnQueryData(CAPPParamItem* reply)
{
    const bool counts = reply != nullptr && GetParamValue(reply, "tag") == kTable;
    const CAPPParamItem* items = counts ? reply->FindChild("items") : nullptr;
    const CAPPParamItem* row =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    std::vector<std::pair<std::string, std::string>> fields;
    if (row != nullptr)
        for (const auto& field : row->children)
            fields.emplace_back(field->name, field->value);
    const CString opened = m_record.GetValue("id");
    CRZBaseDlg::OnQueryData(reply);
    if (row == nullptr)
        return;
    // The counts' row is the record from now on; without an id of its own it stays the
    // opener's order, so uploads and the report never go out for no order.
    m_record.ClearValues();
    for (const auto& [name, value] : fields)
        m_record.SetValue(name.c_str(), CString(value.c_str()));
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        m_record.SetValue("id", opened);
}

int CInvoiceOrderUploadReceiptDlg::OnCommandId(int code, int id)
{
    if (id == kCmdUploadPictures) {
        ReportUpload();
        return 1;
    }
    if (IsReceiptUploadButton(id)) {
        const CControlItem* button = FindItemById(id);
        if (button == nullptr || OrderId().IsEmpty())
            return 1;
        m_attachmentType = button->name;
        UploadPhotos(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CInvoiceOrderUploadReceiptDlg::ReportUpload()
{
    const CString order = OrderId();
    if (order.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", order.str());
    PostSave(kReportPath, kTable, &params, 0);
}
