// 单据设计's canvas: an element dragged to a new place is saved there; 添加子项 opens centred on
// the designer and adds what is ticked; a layout goes out to an .xml file and comes back in,
// through file dialogs that speak Chinese and open centred.

#include "tests/walkthrough/DesignerWalkSteps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{

// The left edge of an element's caption box in a saved layout (tenths of a millimetre).
int CaptionLeft(const std::string& xml, const std::string& caption)
{
    // The request's JSON writes each "</" as "<\/".
    const size_t named = xml.find("<displayname>" + caption + "<");
    const size_t box = named == std::string::npos ? named : xml.find("<name_rc>", named);
    const size_t at = box == std::string::npos ? box : xml.find("<left>", box);
    return at == std::string::npos ? -1 : std::atoi(xml.c_str() + at + 6);
}

// The caption as the canvas draws it (the panel shows the selected one's caption too).
Spot OnCanvas(Walkthrough& w, HWND canvas, const std::string& caption)
{
    for (const Spot& s : w.Texts()) {
        if (s.text == caption && s.window == canvas)
            return s;
    }
    return Spot{};
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Shows: 单据设计: an element dragged on the canvas is saved at its new place
TEST(DesignerCanvasWalk, ADraggedElementIsSavedWhereItWasDropped)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);
        const Spot before = w.Expect("运单号:");
        w.Drag(before.Centre(), POINT{before.Centre().x + 60, before.Centre().y + 30});
        // The canvas shows the caption at its new place.
        Spot after;
        (void)w.WaitFor([&] {
            after = OnCanvas(w, before.window, "运单号:");
            return after && after.box.left >= before.box.left + 50;
        });
        EXPECT_NEAR(after.box.left, before.box.left + 60, 4);
        EXPECT_NEAR(after.box.top, before.box.top + 30, 4);
        w.SavePng(page, "designer-dragged");
        w.MarkCalls();
        w.ClickAt(PanelButton(w, "保存").Centre());
        const FakeCall save = w.ExpectCall("/api/saveBillTemp");
        // 60 pixels at 96 dots per inch are about 159 tenths of a millimetre.
        const int left = CaptionLeft(save.json, Utf8("运单号:"));
        EXPECT_NEAR(left, 100 + 159, 6) << save.json.substr(0, 600);
        w.Expect("保存信息成功!");
    });
}

// Shows: 单据设计's 添加子项 opens centred and adds the ticked field to the canvas and the tree
TEST(DesignerCanvasWalk, AddSubitemOpensCentredOnTheDesignerAndAddsWhatIsTicked)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);
        NodeMenu(w, page, "托运单", "添加子项");
        const HWND picker = w.ExpectWindow("添加子项");
        RECT box{};
        RECT owner{};
        w.WaitUntil([&] {
            GetWindowRect(picker, &box);
            GetWindowRect(page, &owner);
            return true;
        });
        EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 4);
        EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 4);
        EXPECT_GT(box.left, 0);
        EXPECT_GT(box.top, 0);
        w.SavePng(picker, "designer-add-subitem");
        // 查找 finds the standard item and brings it into view; its box is ticked.
        w.TypeInto("查找:", "当前时间");
        const Spot node = w.TreeNode(picker, "当前时间");
        ASSERT_TRUE(node);
        w.ClickAt(POINT{node.box.left + 8, (node.box.top + node.box.bottom) / 2});
        w.Click("确定", picker);
        // The canvas and the tree show the added item.
        w.Expect("当前时间");
        const std::vector<std::string> nodes = w.TreeTexts(page);
        EXPECT_NE(std::find(nodes.begin(), nodes.end(), "当前时间"), nodes.end());
        w.SavePng(page, "designer-subitem-added");
    });
}

// Shows: 单据设计's 导出 writes the layout as .xml and 导入 reads an edited copy back
TEST(DesignerCanvasWalk, ALayoutGoesOutToAnXmlFileAndComesBackIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        const HWND page = OpenWaybillDesigner(w);
        NodeMenu(w, page, "托运单", "导出");
        const platform::test::ShownFileDialog saving = w.ExpectFileDialog();
        ExpectChineseFileDialog(saving, "另存为", "保存(S)");
        ExpectCentredOn(w, saving, page);
        const std::string file = w.Folder().File("waybill-layout.xml");
        w.AnswerFileDialog(file);
        ASSERT_TRUE(w.WaitUntil([&] { return FileHasBytes(file); }));
        std::string xml = FileText(file);
        EXPECT_EQ(xml.rfind("<item>", 0), 0u) << xml.substr(0, 80);
        // The layout's texts, in the file as the program writes its texts.
        const bool utf8 = xml.find(Utf8("运单号:")) != std::string::npos;
        const std::string old = utf8 ? Utf8("运单号:") : std::string("运单号:");
        const size_t caption = xml.find(old);
        ASSERT_NE(caption, std::string::npos) << xml.substr(0, 400);

        // The file, edited outside, comes back in: the canvas shows the new caption.
        xml.replace(caption, old.size(), utf8 ? Utf8("票据号:") : std::string("票据号:"));
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << xml;
        }
        NodeMenu(w, page, "托运单", "导入");
        const platform::test::ShownFileDialog opening = w.ExpectFileDialog();
        ExpectChineseFileDialog(opening, "打开", "打开(O)");
        ExpectCentredOn(w, opening, page);
        w.AnswerFileDialog(file);
        w.Expect("票据号:");
        w.ExpectGone("运单号:");
        const std::vector<std::string> nodes = w.TreeTexts(page);
        EXPECT_NE(std::find(nodes.begin(), nodes.end(), "票据号:"), nodes.end());
        w.SavePng(page, "designer-imported");
    });
}

} // namespace
