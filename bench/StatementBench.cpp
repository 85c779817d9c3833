// A customer statement of waybills at 1,000 and 10,000 lines (each with receipt, monthly and owed
// parts, written-off parts, a rebate, a damage and now and then an increase or decrease line):
// - totals alone with the four toggles on, checked against a big-integer sum of the same texts,
//   with the cents a plain double sum of the same texts misses reported as a counter;
// - built: the waybills handed over by a picker fake to a new statement dialog, then its totals
//   and its save body;
// - loaded: replies of 100 lines into a saved statement dialog, then its totals;
// - the fill of those replies, read from their JSON texts and painted, beside a list page of the
//   framework showing the same rows in the same columns and beside a QTableView over a plain model
//   reading the same texts with QJsonDocument (the statement's columns, a page of rows at a time).
// Cost per line at 1,000 and 10,000 shows whether each stays linear. Run with
// QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "bench/PageFaults.h"
#include "bench/QtListPeer.h"
#include "bench/WaybillTexts.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"
#include "src/json/Json.h"
#include "src/numbers/BigInteger.h"
#include "src/params/ParamItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kChunk = 100;
constexpr UINT kBenchHostTemplate = 7102;

// Server text is UTF-8 whatever the code page of the narrow literals.
const char* U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string Money(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                  std::llabs(cents) % 100);
    return text;
}

using LineFields = std::vector<std::pair<std::string, std::string>>;

struct Sample {
    std::vector<LineFields> lines;
    CBigInteger receivable; // the reference, in cents
    CBigInteger writtenOff;
    double doubleReceivable = 0;
};

// Deterministic amounts with odd cents, so that binary fractions cannot hold them.
Sample MakeStatement(int count)
{
    Sample sample;
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<long long>((seed >> 8) % static_cast<unsigned>(range));
    };
    const auto add = [&sample](long long cents, CBigInteger& sum) { sum.Add(CBigInteger(Money(cents), 2)); };
    static const char* const kConsignors[] = {U8(u8"杭州恒达纺织有限公司"), U8(u8"宁波顺丰五金制品厂"),
                                              U8(u8"绍兴柯桥轻纺城物流部"), U8(u8"义乌小商品城三区"),
                                              U8(u8"金华永康五金城")};
    for (int i = 0; i < count; ++i) {
        LineFields line = {{"id", std::to_string(900000 + i)},
                           {"shipping_order_id", std::to_string(500000 + i)},
                           {"number", "YD2026" + std::to_string(1000000 + i)},
                           {"accept_date", "2026-11-" + std::to_string(10 + i % 20)},
                           {"consignor_name", kConsignors[i % 5]},
                           {"goods_name", i % 3 ? U8(u8"布料") : U8(u8"五金配件")},
                           {"consignor_address", waybill_texts::FieldText("consignor_address", i)},
                           {"consignee_name", waybill_texts::FieldText("consignee_name", i)},
                           {"consignee_address", waybill_texts::FieldText("consignee_address", i)},
                           {"consignee_phone", waybill_texts::FieldText("consignee_phone", i)},
                           {"dest_station", waybill_texts::FieldText("dest_station", i)},
                           {"remark", waybill_texts::FieldText("remark", i)},
                           {"piece", std::to_string(1 + i % 40)},
                           {"weight", std::to_string(5 + i % 900) + ".5"}};
        if (i % 50 == 7) {
            const bool increase = i % 100 == 7;
            const long long fee = 100 + next(90000);
            const long long done = fee / 3;
            line.emplace_back("ssi_type", increase ? "increase" : "decrease");
            line.emplace_back(increase ? "increase_fee" : "decrease_fee", Money(fee));
            line.emplace_back(increase ? "v_increase_fee" : "v_decrease_fee", Money(done));
            add(increase ? fee : -fee, sample.receivable);
            add(increase ? done : -done, sample.writtenOff);
            sample.doubleReceivable += (increase ? 1 : -1) * std::atof(Money(fee).c_str());
        } else {
            const long long receipt = next(300000) + 1;
            const long long monthly = next(500000) + 3;
            const long long owed = next(20000) + 7;
            const long long done = next(100000);
            const long long rebate = next(5000);
            const long long damage = i % 9 == 0 ? next(3000) : 0;
            line.emplace_back("ssi_type", "");
            line.emplace_back("receipt_pay", Money(receipt));
            line.emplace_back("monthly", Money(monthly));
            line.emplace_back("owed", Money(owed));
            line.emplace_back("v_monthly", Money(done));
            line.emplace_back("rebate", Money(rebate));
            line.emplace_back("damaged_fee", Money(damage));
            line.emplace_back("total_fee", Money(receipt + monthly + owed));
            line.emplace_back("settlement_type", "monthly");
            for (const long long part : {receipt, monthly, owed, -rebate, -damage}) {
                add(part, sample.receivable);
                sample.doubleReceivable += std::atof(Money(part).c_str());
            }
            add(done, sample.writtenOff);
        }
        sample.lines.push_back(std::move(line));
    }
    return sample;
}

const Sample& SampleOf(int count)
{
    static const Sample small = MakeStatement(1000);
    static const Sample large = MakeStatement(10000);
    return count <= 1000 ? small : large;
}

std::unique_ptr<CRZTable> RecordOf(const LineFields& fields)
{
    auto record = std::make_unique<CRZTable>();
    for (const auto& [name, value] : fields)
        record->SetValue(name.c_str(), value.c_str());
    return record;
}

// The replies of the lines as the API client hands them to the dialog: chunks of 100 in order.
std::vector<std::unique_ptr<CAPPParamItem>> MakeReplies(const Sample& sample, const char* tag, int querySeq)
{
    std::vector<std::unique_ptr<CAPPParamItem>> replies;
    for (size_t offset = 0; offset < sample.lines.size(); offset += kChunk) {
        const size_t end = std::min(sample.lines.size(), offset + kChunk);
        auto reply = std::make_unique<CAPPParamItem>();
        reply->AddChild("code", "0");
        reply->AddChild("tag", tag);
        reply->AddChild("q_seq", std::to_string(querySeq));
        reply->AddChild("offset", std::to_string(offset));
        reply->AddChild("rows", std::to_string(end - offset));
        CAPPParamItem* items = reply->AddArray("items");
        for (size_t i = offset; i < end; ++i) {
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& [name, value] : sample.lines[i])
                item->AddChild(name, value);
        }
        replies.push_back(std::move(reply));
    }
    return replies;
}

// The sample's texts hold no quote, backslash or control byte; one that did would be escaped.
void AppendQuotable(std::string& text, const std::string& bytes)
{
    for (const char c : bytes) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            text += JsonEscape(&c, 1);
        else
            text += c;
    }
}

// The same replies as the service sends them: JSON texts of 100 lines each, every value a string.
std::vector<std::string> ReplyTexts(const Sample& sample, const char* tag, int querySeq)
{
    std::vector<std::string> texts;
    for (size_t offset = 0; offset < sample.lines.size(); offset += kChunk) {
        const size_t end = std::min(sample.lines.size(), offset + kChunk);
        std::string text = std::string(R"({"code":"0","tag":")") + tag + R"(","q_seq":")" +
                           std::to_string(querySeq) + R"(","offset":")" + std::to_string(offset) +
                           R"(","rows":")" + std::to_string(end - offset) + R"(","items":[)";
        for (size_t i = offset; i < end; ++i) {
            text += i == offset ? "{" : ",{";
            bool first = true;
            for (const auto& [name, value] : sample.lines[i]) {
                text += first ? "\"" : ",\"";
                first = false;
                AppendQuotable(text, name);
                text += "\":\"";
                AppendQuotable(text, value);
                text += "\"";
            }
            text += "}";
        }
        text += "]}";
        texts.push_back(std::move(text));
    }
    return texts;
}

// Each reply text read and handed to the dialog as the API client hands it over (under the
// dialog's tag and query number). The grid paints its first screen when the first reply's update
// ends and keeps it while later replies add rows below it (their totals and bars repainted), as a
// user sees the statement fill: no paint is added after the last reply, as the Qt side paints
// its view once. The trees are kept in kept, so that their teardown is not timed.
void ShowReplyTexts(CMyDialog& dialog, const CString& tag, const std::vector<std::string>& texts,
                    std::vector<std::unique_ptr<CAPPParamItem>>& kept)
{
    for (const std::string& text : texts) {
        auto reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(reply.get(), text.c_str(), static_cast<int>(text.size()));
        reply->SetChildValue("tag", tag.str());
        reply->SetChildValue("q_seq", std::to_string(dialog.m_querySeq));
        dialog.OnQueryReply(reply.get());
        kept.push_back(std::move(reply));
    }
}

bool SameCents(INT64 amount, const CBigInteger& reference)
{
    return std::to_string(amount) == reference.ToString();
}

// ---- the program around the dialogs ----

// The picker of the add-documents seam as a fake: it hands back the waybills it was given.
class CPickerFake : public CSelectOrderDlg
{
  public:
    CPickerFake() : CSelectOrderDlg(CRZFinanceStatementDlg::kTemplate, nullptr) {}
    BOOL OnInitDialog() override { return CMyDialog::OnInitDialog(); }
};

std::vector<std::unique_ptr<CRZTable>> g_handedOver;

void SetUpProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    DialogTemplate host;
    host.id = kBenchHostTemplate;
    host.style = WS_POPUP | WS_VISIBLE;
    host.cx = 1400;
    host.cy = 780;
    RegisterDialogTemplate(host);
    // The program's main window, up before anything is timed as it is before a user opens a
    // statement: the process has loaded its font list and drawn text once, on every side alike.
    // Kept to the end of the process, as windows destroyed after Qt's statics crash.
    auto* mainWindow = new CMyDialog(kBenchHostTemplate, nullptr);
    mainWindow->Create(kBenchHostTemplate);
    RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CPickerFake>();
        ApplyDialogOpenArgs(*picker, args);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
}

std::unique_ptr<CRZFinanceShippingOrderStatementDlg> OpenStatement(bool saved)
{
    auto statement = std::make_unique<CRZFinanceShippingOrderStatementDlg>();
    statement->SetDialogSize(1400, 780);
    statement->m_record.SetValue("department_id", "12");
    if (saved)
        statement->SetRecordId("70001");
    else
        statement->m_editNew = 1;
    statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr);
    if (saved) {
        // The statement's own reply comes first; the dialog then asks for its lines.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("tag", statement->m_tableName.str());
        reply.AddChild("offset", "0");
        reply.AddChild("rows", "1");
        CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
        for (const auto& [field, value] :
             {std::pair{"id", "70001"}, std::pair{"department_id", "12"},
              std::pair{"statement_state", "waiting"}, std::pair{"number", "DZ202611101"}})
            row->AddChild(field, value);
        statement->OnQueryReply(&reply);
    }
    // All four toggles on, so that every kind of amount counts.
    for (const char* toggle : {"add_increase_fee", "sub_decrease_fee", "sub_rebate", "sub_damage"})
        statement->SetItemValue(statement->m_tableName, toggle, "1");
    return statement;
}

CMyListCtrl* LinesGrid(CRZFinanceStatementDlg& statement)
{
    const CControlItem* list = statement.FindItem(statement.m_itemTable);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

void ReportPerLine(benchmark::State& state)
{
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReportHeader(benchmark::State& state, CRZFinanceStatementDlg& statement, const Sample& sample)
{
    const CString receivable = statement.GetItemValue(statement.m_tableName, "receivable");
    if (CBigInteger(receivable.str(), 2).ToString() != sample.receivable.ToString())
        state.SkipWithError("the header receivable differs from the big-integer reference");
    const CMyListCtrl* grid = LinesGrid(statement);
    state.counters["rows"] = grid != nullptr ? grid->GetItemCount() : 0;
}

// ---- benchmarks ----

void BM_StatementTotals(benchmark::State& state)
{
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    std::vector<std::unique_ptr<CRZTable>> lines;
    for (const LineFields& fields : sample.lines)
        lines.push_back(RecordOf(fields));
    const StatementToggles all{true, true, true, true};
    StatementAmounts amounts;
    for (auto _ : state) {
        CStatementTotals totals(2);
        for (const auto& line : lines)
            if (!totals.AddLine(*line))
                state.SkipWithError("a sum passed 64 bits");
        if (!totals.Finish(all, amounts))
            state.SkipWithError("the header passed 64 bits");
        benchmark::DoNotOptimize(amounts);
    }
    if (!SameCents(amounts.receivable, sample.receivable) ||
        !SameCents(amounts.writtenOff, sample.writtenOff))
        state.SkipWithError("the totals differ from the big-integer reference");
    const double doubleCents = std::llround(sample.doubleReceivable * 100.0);
    state.counters["cents_double_misses"] = std::fabs(doubleCents - static_cast<double>(amounts.receivable));
    state.counters["receivable_yuan"] = static_cast<double>(amounts.receivable) / 100.0;
    ReportPerLine(state);
}

// A new statement: the picker fake hands the waybills over, the dialog adds every one as a line
// and totals them, and the save body is made.
void BM_StatementBuilt(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    size_t bodyItems = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement = OpenStatement(false);
        g_handedOver.clear();
        for (const LineFields& fields : sample.lines) {
            std::unique_ptr<CRZTable> record = RecordOf(fields);
            record->SetValue("id", record->GetValue("shipping_order_id"));
            g_handedOver.push_back(std::move(record));
        }
        platform::test::PushModalAction([](HWND box) {
            auto* picker = static_cast<CPickerFake*>(CWnd::FromHandle(box));
            for (auto& record : g_handedOver)
                picker->m_selectedRecords.AddTable(record.release());
            picker->EndDialog(IDOK);
        });
        state.ResumeTiming();

        statement->OnAdd(0, 0);
        CAPPParamItem body;
        if (!statement->BuildLinesSaveRequest(body, "shipping_order_id"))
            state.SkipWithError("no save body");
        const CAPPParamItem* items = body.FindChild("items");
        const CAPPParamItem* item =
            items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        const CAPPParamItem* lines =
            item != nullptr ? item->FindChild(statement->m_itemTable.str()) : nullptr;
        bodyItems = lines != nullptr ? lines->children.size() : 0;

        state.PauseTiming();
        ReportHeader(state, *statement, sample);
        statement->DestroyWindow();
        statement.reset();
        state.ResumeTiming();
    }
    state.counters["save_body_lines"] = static_cast<double>(bodyItems);
    ReportPerLine(state);
}

// A saved statement: its lines arrive in replies of 100 and are then totalled.
void BM_StatementLoaded(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement = OpenStatement(true);
        std::vector<std::unique_ptr<CAPPParamItem>> replies =
            MakeReplies(sample, statement->m_itemTable.GetString(), statement->m_querySeq);
        state.ResumeTiming();

        for (auto& reply : replies)
            statement->OnQueryReply(reply.get());
        statement->ComputeTotals();

        state.PauseTiming();
        ReportHeader(state, *statement, sample);
        statement->DestroyWindow();
        statement.reset();
        state.ResumeTiming();
    }
    ReportPerLine(state);
}

// A list page of the framework with the statement's line columns, as the list pages show rows.
class CSamplePage : public CRZMainClientSubDlg
{
  public:
    CSamplePage(CWnd* parent, std::vector<std::string> columns)
        : CRZMainClientSubDlg(parent), m_columns(std::move(columns))
    {
        m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
        m_mainListName = CRZFinanceShippingOrderStatementDlg::kLines;
        m_apiPaths[0] = "/api/queryRZSOrderStatementItem";
        m_autoQuery = 0;
        m_pagingMode = 0;
        m_pageSize = kChunk;
        list = new CControlItem;
        list->type = "list";
        list->name = CRZFinanceShippingOrderStatementDlg::kLines;
        list->ui_table = CRZFinanceShippingOrderStatementDlg::kLineLayout;
        list->fmt |= 0x100; // its own columns: those of the statement's grid
        list->value_rc = CRect(0, 0, 1400, 700);
        if (const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str())) {
            for (const std::string& name : m_columns) {
                if (name != "seq")
                    (void)AddTableItem(list, table, name.c_str());
            }
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    void OnLayout() override {}

    CControlItem* list;

  private:
    std::vector<std::string> m_columns;
};

std::vector<std::string> StatementColumns()
{
    std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement = OpenStatement(true);
    std::vector<std::string> names;
    if (const CControlItem* list = statement->FindItem(statement->m_itemTable)) {
        for (const CControlItem* column : list->GetChildren())
            names.push_back(column->name.str());
    }
    statement->DestroyWindow();
    return names;
}

// The statement's lines as the Qt side shows them: the grid's columns, 1400 x 700.
std::unique_ptr<qt_list_peer::Side> NewQtStatement(const std::vector<std::string>& columns)
{
    return std::make_unique<qt_list_peer::Side>(columns, std::map<std::string, QColor>{}, 1400, 700);
}

void BM_StatementFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement = OpenStatement(true);
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        state.ResumeTiming();

        const long faultsBefore = page_faults::Minor();
        ShowReplyTexts(*statement, statement->m_itemTable, texts, replies);
        faults += page_faults::Minor() - faultsBefore;

        state.PauseTiming();
        const CMyListCtrl* grid = LinesGrid(*statement);
        state.counters["rows"] = grid != nullptr ? grid->GetItemCount() : 0;
        statement->DestroyWindow();
        statement.reset();
        replies.clear();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    ReportPerLine(state);
}

void BM_SamplePageFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    static const std::vector<std::string> columns = StatementColumns();
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    CMyDialog host(kBenchHostTemplate, nullptr);
    host.Create(kBenchHostTemplate);
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<CSamplePage>(&host, columns);
        page->Create(CRZMainClientSubDlg::kTemplate, &host);
        page->MoveWindow(0, 0, 1400, 780);
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        state.ResumeTiming();

        ShowReplyTexts(*page, page->m_mainListName, texts, replies);

        state.PauseTiming();
        const CMyListCtrl* grid = page->GetMainListControl();
        state.counters["rows"] = grid != nullptr ? grid->GetItemCount() : 0;
        state.counters["columns"] = static_cast<double>(page->list->GetChildCount());
        state.counters["statement_columns"] = static_cast<double>(columns.size());
        page->DestroyWindow();
        page.reset();
        replies.clear();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    host.DestroyWindow();
    ReportPerLine(state);
}

// The Qt peer: a fresh view for every statement, made outside the timed region; the replies'
// texts read with QJsonDocument and added a page at a time, then the first screen rendered.
void BM_QtStatementFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    static const std::vector<std::string> columns = StatementColumns();
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<qt_list_peer::Side> side = NewQtStatement(columns);
        state.ResumeTiming();

        const long faultsBefore = page_faults::Minor();
        for (const std::string& text : texts)
            side->Append(text);
        side->Render();
        faults += page_faults::Minor() - faultsBefore;

        state.PauseTiming();
        state.counters["rows"] = side->Rows();
        side->Clear();
        side.reset();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    ReportPerLine(state);
}

// The statement opened and filled, as a user opens a saved one: the dialog is made, its own reply
// shown, its lines' replies read and filled and the first screen painted inside the timed region;
// the replies' texts were made before.
void BM_StatementOpenAndFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    long faults = 0;
    for (auto _ : state) {
        const long faultsBefore = page_faults::Minor();
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement = OpenStatement(true);
        ShowReplyTexts(*statement, statement->m_itemTable, texts, replies);
        faults += page_faults::Minor() - faultsBefore;

        state.PauseTiming();
        const CMyListCtrl* grid = LinesGrid(*statement);
        state.counters["rows"] = grid != nullptr ? grid->GetItemCount() : 0;
        statement->DestroyWindow();
        statement.reset();
        replies.clear();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    ReportPerLine(state);
}

void BM_SamplePageOpenAndFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    static const std::vector<std::string> columns = StatementColumns();
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    CMyDialog host(kBenchHostTemplate, nullptr);
    host.Create(kBenchHostTemplate);
    for (auto _ : state) {
        std::vector<std::unique_ptr<CAPPParamItem>> replies;
        auto page = std::make_unique<CSamplePage>(&host, columns);
        page->Create(CRZMainClientSubDlg::kTemplate, &host);
        page->MoveWindow(0, 0, 1400, 780);
        ShowReplyTexts(*page, page->m_mainListName, texts, replies);

        state.PauseTiming();
        const CMyListCtrl* grid = page->GetMainListControl();
        state.counters["rows"] = grid != nullptr ? grid->GetItemCount() : 0;
        page->DestroyWindow();
        page.reset();
        replies.clear();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    host.DestroyWindow();
    ReportPerLine(state);
}

// The Qt peer opened inside the timed region: the view is made and shown, then filled as above.
void BM_QtStatementOpenAndFill(benchmark::State& state)
{
    SetUpProgram();
    const Sample& sample = SampleOf(static_cast<int>(state.range(0)));
    static const std::vector<std::string> columns = StatementColumns();
    const std::vector<std::string> texts = ReplyTexts(sample, CRZFinanceShippingOrderStatementDlg::kLines, 0);
    long faults = 0;
    for (auto _ : state) {
        const long faultsBefore = page_faults::Minor();
        std::unique_ptr<qt_list_peer::Side> side = NewQtStatement(columns);
        for (const std::string& text : texts)
            side->Append(text);
        side->Render();
        faults += page_faults::Minor() - faultsBefore;

        state.PauseTiming();
        state.counters["rows"] = side->Rows();
        side->Clear();
        side.reset();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    ReportPerLine(state);
}

} // namespace

BENCHMARK(BM_StatementTotals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatementBuilt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementLoaded)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamplePageFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtStatementFill)->Arg(10000)->Unit(benchmark::kMillisecond);
// The first statement of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_StatementFill)
    ->Name("BM_StatementFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SamplePageFill)
    ->Name("BM_SamplePageFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QtStatementFill)
    ->Name("BM_QtStatementFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_StatementOpenAndFill)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SamplePageOpenAndFill)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtStatementOpenAndFill)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatementOpenAndFill)
    ->Name("BM_StatementOpenAndFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SamplePageOpenAndFill)
    ->Name("BM_SamplePageOpenAndFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QtStatementOpenAndFill)
    ->Name("BM_QtStatementOpenAndFillFirst")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
