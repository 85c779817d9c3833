#pragma once
// Steps the printing walkthroughs share: a waybill's editor and its print dialog, the file
// dialog's words and place, and the text of a printed PDF.

#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The stand-in's texts are UTF-8, the program's GBK.
inline std::string Utf8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The sample waybills' ids, by number.
inline std::string WaybillId(Walkthrough&, const std::string& number)
{
    // HZ26121700NN carries id 610NN in the sample list.
    return "610" + number.substr(number.size() - 2);
}

// The menu tab, then a tile brought into reach with the wheel wherever the menu stands.
inline void OpenTileAnywhere(Walkthrough& w, const std::string& caption)
{
    // A tile that scrolls up only as far as the window's foot is brought clear of it first.
    OpenFarTile(w, caption);
}

// The waybill's editor from the open 运单管理 grid, by a double click on its row; returns the
// editor's window.
inline HWND OpenEditorFromList(Walkthrough& w, HWND grid, const std::string& number)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const size_t row = RowOf(w, grid, number);
    // The number's own cell takes the double click for itself; the date opens the waybill.
    const Spot cell = row < rows.size() ? CellUnder(w, grid, rows[row], "受理日期") : Spot{};
    if (!cell)
        return nullptr;
    w.DoubleClickAt(cell.Centre());
    const HWND editor = w.ExpectWindow("运单信息【" + number + "】");
    w.Expect(number, editor);
    w.SavePng(editor, "waybill-editor");
    return editor;
}

// Logs in, opens 运单管理 and the waybill's editor from it.
inline HWND OpenWaybillEditor(Walkthrough& w, const std::string& number)
{
    return OpenEditorFromList(w, OpenWaybills(w), number);
}

// The editor's 打印: the print dialog 托运单打印.
inline HWND OpenWaybillPrintDialog(Walkthrough& w, const std::string& number)
{
    HWND editor = OpenWaybillEditor(w, number);
    if (editor == nullptr)
        return nullptr;
    w.Expect("打印", editor);
    w.Click("打印", editor);
    return w.ExpectWindow("托运单打印");
}

inline HWND OwnerOf(Walkthrough& w, HWND window)
{
    HWND owner = nullptr;
    w.WaitUntil([&] {
        owner = GetWindow(window, GW_OWNER);
        return true;
    });
    return owner;
}

// The file dialog reads in Chinese: its title, its labels and buttons, none of Qt's English.
inline void ExpectChineseFileDialog(const platform::test::ShownFileDialog& picker, const std::string& title,
                                    const std::string& acceptButton)
{
    EXPECT_EQ(Utf8(picker.title), Utf8(title));
    const auto has = [&](const std::string& text) {
        return std::find(picker.texts.begin(), picker.texts.end(), text) != picker.texts.end();
    };
    for (const std::string& text : {acceptButton, std::string("取消"), std::string("文件名(N):"),
                                    std::string("文件类型:"), std::string("查找范围:")})
        EXPECT_TRUE(has(text)) << Utf8(text) << " not on the file dialog";
    for (const char* english : {"Cancel", "Save", "Open", "Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(has(english)) << english << " on the file dialog";
}

// The picker stands centred on the window (within a window frame), pushed only as far as it must
// go to lie wholly inside the work area.
inline void ExpectCentredOn(Walkthrough& w, const platform::test::ShownFileDialog& picker, HWND window)
{
    RECT owner{};
    RECT work{};
    w.WaitUntil([&] {
        GetWindowRect(window, &owner);
        SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        return true;
    });
    const RECT& box = picker.box;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const long x =
        std::clamp<long>(owner.left + (owner.right - owner.left - width) / 2, work.left, work.right - width);
    const long y =
        std::clamp<long>(owner.top + (owner.bottom - owner.top - height) / 2, work.top, work.bottom - height);
    EXPECT_NEAR(box.left, x, 16) << "owner " << owner.left << "," << owner.top << " " << owner.right << ","
                                 << owner.bottom;
    EXPECT_NEAR(box.top, y, 16) << "owner " << owner.left << "," << owner.top << " " << owner.right << ","
                                << owner.bottom;
    EXPECT_GE(box.left, work.left);
    EXPECT_GE(box.top, work.top);
    EXPECT_LE(box.right, work.right);
    EXPECT_LE(box.bottom, work.bottom);
}

inline bool FileHasBytes(const std::string& path)
{
    struct stat info {
    };
    return stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// The text of a printed PDF, as pdftotext reads it (UTF-8); waits for the file first.
inline std::string PdfText(Walkthrough& w, const std::string& pdf)
{
    if (!w.WaitUntil([&] { return FileHasBytes(pdf); }, 60000)) {
        ADD_FAILURE() << "no PDF at " << pdf;
        return {};
    }
    // The printer writes the file whole when the job ends.
    w.WaitUntil([] { return true; });
    const std::string out = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command;
        return {};
    }
    std::string text;
    if (FILE* file = std::fopen(out.c_str(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// The first spot with the text below `y` (screen), in reading order.
inline Spot FirstBelow(Walkthrough& w, const std::string& text, long y)
{
    for (const Spot& s : w.Texts()) {
        if (s.text == text && s.box.top > y)
            return s;
    }
    ADD_FAILURE() << Utf8(text) << " does not show below " << y;
    return Spot{};
}

// The edit box on the caption's line, right of it.
inline Spot BoxRightOf(Walkthrough& w, HWND top, const Spot& caption)
{
    const long middle = (caption.box.top + caption.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= middle && middle < box.box.bottom && box.box.left >= caption.box.right - 2 &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best)
        ADD_FAILURE() << "no box right of " << Utf8(caption.text);
    return best;
}

// The window right of a caption that holds the point 40 pixels past it (the caption's field).
inline RECT FieldBoxRightOf(Walkthrough& w, HWND top, const Spot& label)
{
    const POINT at{label.box.right + 40, label.Centre().y};
    RECT found{};
    (void)w.WaitUntil([&] {
        std::vector<HWND> stack;
        for (HWND c = GetWindow(top, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            stack.push_back(c);
        while (!stack.empty()) {
            HWND h = stack.back();
            stack.pop_back();
            RECT r{};
            GetWindowRect(h, &r);
            if (!IsWindowVisible(h) || at.x < r.left || at.x >= r.right || at.y < r.top || at.y >= r.bottom)
                continue;
            found = r;
            for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
        }
        return found.right > found.left;
    });
    return found;
}

// Opens the drop-down right of a caption by its arrow and clicks the entry.
inline void ChooseEntryRightOf(Walkthrough& w, HWND dialog, const std::string& caption,
                               const std::string& text)
{
    const Spot label = w.Expect(caption, dialog);
    const RECT box = FieldBoxRightOf(w, dialog, label);
    // Through the harness's step, which chooses in the list itself and opens it again where a
    // window manager closed it under the click that activated the dialog.
    w.ChooseFromDropDownAt(dialog, caption, POINT{box.right - 8, (box.top + box.bottom) / 2}, text);
    w.Expect(text, dialog);
}

// The demo's templates with one more in use: a copy of the template of the id under a new id
// and name, with a text of its layout replaced, so that its print tells it apart.
inline std::shared_ptr<CAPPParamItem> TemplatesWithCopy(const char* sourceId, const char* copyId,
                                                        const std::string& gbkName,
                                                        const std::string& gbkText,
                                                        const std::string& gbkReplacement)
{
    auto served = std::make_shared<CAPPParamItem>();
    const std::string text = FakeService::FixtureText("api_queryBillTemp.json");
    (void)ParseJsonText(served.get(), text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem* items = served->FindChild("items");
    const CAPPParamItem* source = items != nullptr ? items->FindChildWhereStr("id", sourceId) : nullptr;
    if (source == nullptr) {
        ADD_FAILURE() << "the demo has no template " << sourceId;
        return served;
    }
    CAPPParamItem* copy = items->AddObject("item");
    for (const auto& field : source->children)
        copy->AddChild(field->name, field->value);
    copy->SetChildValue("id", copyId);
    copy->SetChildValue("name", Utf8(gbkName));
    std::string content = copy->GetChildValue("content");
    const std::string from = Utf8(gbkText);
    const std::string to = Utf8(gbkReplacement);
    for (size_t at = content.find(from); at != std::string::npos; at = content.find(from, at + to.size()))
        content.replace(at, from.size(), to);
    copy->SetChildValue("content", content);
    return served;
}

inline bool InTemplateBranches(const std::string& branch, const std::string& wanted)
{
    if (wanted.empty())
        return true;
    std::istringstream parts(wanted);
    std::string part;
    while (std::getline(parts, part, '|')) {
        if (part == branch)
            return true;
    }
    return false;
}

// The version list and the records of the templates, as the service answers them.
inline void ServeTemplates(FakeService& service, const std::shared_ptr<CAPPParamItem>& served)
{
    service.ServePath("/api/queryBillTempVersion", [served](const CAPPParamItem& params) {
        static constexpr const char* kListFields[] = {"id",   "company_id", "department_id", "type",
                                                      "name", "version",    "is_used"};
        const std::string type = params.GetChildValue("type");
        const std::string branches = params.GetChildValue("department_id");
        const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        int index = 0;
        for (const auto& row : served->FindChild("items")->children) {
            if ((!type.empty() && row->GetChildValue("type") != type) ||
                !InTemplateBranches(row->GetChildValue("department_id"), branches))
                continue;
            if (index >= offset && (rows <= 0 || index < offset + rows)) {
                CAPPParamItem* item = items->AddObject("item");
                for (const char* name : kListFields)
                    item->AddChild(name, row->GetChildValue(name));
            }
            ++index;
        }
        return reply.ToJson();
    });
    service.ServePath("/api/queryBillTemp", [served](const CAPPParamItem& params) {
        const std::string id = params.GetChildValue("id");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const auto& row : served->FindChild("items")->children) {
            if (!id.empty() && row->GetChildValue("id") != id)
                continue;
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& field : row->children)
                item->AddChild(field->name, field->value);
        }
        return reply.ToJson();
    });
}

// The company's options with several templates per kind allowed.
inline void ServeSeveralTemplatesPerKind(FakeService& service)
{
    service.ServePath("/api/queryGlobalParams", [](const CAPPParamItem& /*params*/) {
        CAPPParamItem reply;
        const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
        (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
        if (CAPPParamItem* options = reply.FindChild("RZ_PARAMS_SETTING")) {
            CAPPParamItem* option = options->AddObject("item");
            option->AddChild("name", "multi_temp");
            option->AddChild("value", "1");
        }
        return reply.ToJson();
    });
}

// Whether the dialog shows the text right of the caption, on its line.
inline bool ShowsRightOf(Walkthrough& w, HWND dialog, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, dialog);
    for (const Spot& s : w.Texts()) {
        if (s.text == text && w.Root(s.window) == dialog && s.box.left > label.box.right - 2 &&
            s.box.top < label.box.bottom && s.box.bottom > label.box.top)
            return true;
    }
    return false;
}

// The check box of the caption in the waybill editor's 保存并打印 row.
inline void TickSaveAndPrint(Walkthrough& w, HWND editor, const std::string& caption)
{
    const Spot title = w.Expect("保存并打印:", editor);
    for (const Spot& s : w.Texts()) {
        if (s.text == caption && w.Root(s.window) == editor && s.box.left > title.box.left &&
            s.box.top < title.box.bottom && s.box.bottom > title.box.top) {
            w.ClickAt(s.Centre());
            EXPECT_TRUE(w.Checked(s)) << Utf8(caption) << " stays unticked";
            return;
        }
    }
    ADD_FAILURE() << "no " << Utf8(caption) << " beside 保存并打印";
}

// 修改, a changed consignee address (the layout prints it), 保存&打印: the service gets the address.
inline void ChangeSaveAndPrint(Walkthrough& w, HWND editor, const std::string& address)
{
    w.Click("修改", editor);
    w.Expect("送货", editor);
    const Spot box = BoxRightOf(w, editor, w.Expect("收货地址:", editor));
    ASSERT_TRUE(box);
    w.TypeIntoBox(box, address);
    w.Key(VK_TAB);
    w.MarkCalls();
    w.Click("保存&&打印", editor);
    const FakeCall saved = w.ExpectCall("/api/updateRZSOrder");
    EXPECT_NE(saved.json.find(Utf8(address)), std::string::npos) << saved.json;
}

// 打印设置's group of the waybill (the first 托运单 group): its caption, printer caption and
// offset captions.
struct WaybillPrinterGroup {
    Spot caption;
    Spot printer;
    Spot horizontal;
    Spot vertical;
};

// The group as it shows on the screen; false while its offset captions lie beyond the screen.
inline bool ReadWaybillPrinterGroup(Walkthrough& w, WaybillPrinterGroup& group)
{
    group = WaybillPrinterGroup{};
    const auto onScreen = [&w](const Spot& s) {
        const POINT centre = s.Centre();
        bool shown = false;
        w.WaitUntil([&] {
            shown = platform::test::TopLevelAt(centre) != nullptr;
            return true;
        });
        return shown;
    };
    const std::vector<Spot> texts = w.Texts();
    for (const Spot& s : texts) {
        if (!group.caption && s.text == "托运单")
            group.caption = s;
    }
    if (!group.caption)
        return false;
    for (const Spot& s : texts) {
        if (s.box.top <= group.caption.box.top)
            continue;
        if (!group.printer && s.text == "打印机:")
            group.printer = s;
        else if (!group.horizontal && s.text == "横向调整(cm):")
            group.horizontal = s;
        else if (!group.vertical && s.text == "竖向调整(cm):")
            group.vertical = s;
    }
    return group.printer && group.horizontal && group.vertical && onScreen(group.vertical);
}

inline WaybillPrinterGroup FindWaybillPrinterGroup(Walkthrough& w, HWND page)
{
    WaybillPrinterGroup group;
    const Spot any = w.Expect("打印机:", page);
    // On a short screen the waybill's group starts near the foot: the wheel, beside the fields,
    // brings its fields up.
    const POINT over{any.box.left - 8, any.box.top + 100};
    for (int notch = 0; notch < 12 && !ReadWaybillPrinterGroup(w, group); ++notch)
        w.Wheel(over, -120);
    if (!group.vertical)
        ADD_FAILURE() << "the waybill's printer group does not show";
    return group;
}

// Binds the waybill print type to "Tavo PDF" with the offsets on 打印设置 (修改, the printer
// from the drop-down, the two offsets, 保存); returns the page.
inline HWND BindWaybillPrinter(Walkthrough& w, const std::string& horizontal, const std::string& vertical)
{
    OpenFarTile(w, "打印设置");
    const Spot first = w.Expect("打印机:");
    HWND page = w.Root(first.window);
    // The form runs below the window's foot: the wheel, turned beside the fields (not over a
    // drop-down, which takes the wheel itself), brings its buttons up.
    const POINT over{first.box.left - 8, first.box.top + 100};
    w.ScrollTo("修改", over, 20);
    w.Click("修改", page);
    // Back up to the waybill's group (below the warehouse groups for an account that keeps them).
    w.ScrollTo("托运单", over, 20);
    WaybillPrinterGroup group = FindWaybillPrinterGroup(w, page);
    // The drop-down's arrow stands just left of the next caption on the line.
    const LONG middle = (group.printer.box.top + group.printer.box.bottom) / 2;
    w.ClickAt(POINT{group.horizontal.box.left - 14, middle});
    // Under a window manager the list's window is mapped a moment after the click: its entries
    // are looked for until they show, in the list's own window (below the box, or above it near
    // the screen's foot).
    Spot entry;
    (void)w.WaitFor([&] {
        for (const Spot& s : w.Texts())
            if (s.text == kPdfPrinterName && w.Root(s.window) != page && !entry)
                entry = s;
        return static_cast<bool>(entry);
    });
    if (!entry) {
        ADD_FAILURE() << "Tavo PDF is not offered";
        return page;
    }
    w.ClickAt(entry.Centre());
    // The offsets are typed once the box shows the printer taken.
    EXPECT_TRUE(w.WaitFor([&] {
        for (const Spot& s : w.Texts())
            if (s.text == kPdfPrinterName && w.Root(s.window) == page &&
                s.box.left >= group.printer.box.left && std::abs(s.Centre().y - middle) <= 6)
                return true;
        return false;
    })) << "the printer box does not show Tavo PDF";
    w.TypeIntoBox(BoxRightOf(w, page, group.horizontal), horizontal);
    w.TypeIntoBox(BoxRightOf(w, page, group.vertical), vertical);
    w.SavePng(page, "print-setup-bound");
    w.MarkCalls();
    w.ScrollTo("保存", over, 20);
    w.SavePng(page, "print-setup-edited");
    EXPECT_TRUE(w.Enabled(w.Expect("保存", page))) << "保存 stays disabled";
    w.Click("保存", page);
    return page;
}

// Waits for a window that shows a text containing `part` (a question box draws its text with
// its leading blanks); returns that window.
inline HWND ExpectTextContaining(Walkthrough& w, const std::string& part)
{
    const Spot shown = ExpectTextHolding(w, part);
    if (!shown)
        ADD_FAILURE() << "nothing shows " << Utf8(part);
    return shown ? w.Root(shown.window) : nullptr;
}
