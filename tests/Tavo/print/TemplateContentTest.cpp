// Template content is the program's GBK XML: it must come back byte for byte from the local
// store, from the parameter tree's JSON text and from a write, parse and read of the layout,
// quotes and Chinese captions included.

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// GBK at run time: narrow literals are compiled to the program's code page.
constexpr const char* kContent =
    "<item><type>table</type><displayname>托运单 \"甲\" '乙' &amp; 丙</displayname>"
    "<name>RZ_SHIPPING_ORDER</name></item>";

TEST(TemplateContentTest, GbkContentComesBackByteForByteFromTheStore)
{
    TempDir temp;
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
    ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
    CAPPParamItem item;
    item.AddChild("id", "77");
    item.AddChild("company_id", "1001");
    item.AddChild("department_id", "12");
    item.AddChild("type", "s_order_temp");
    item.AddChild("name", "standard");
    item.AddChild("version", "3");
    item.AddChild("is_used", "1");
    item.AddChild("content", kContent);
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    EXPECT_EQ(theLogisticsDB.GetPrintTemplateContent("77").str(), std::string(kContent));
    theLogisticsDB.Close();
}

TEST(TemplateContentTest, GbkContentSurvivesTheJsonText)
{
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("content", kContent);
    const std::string json = request.ToJson();
    CAPPParamItem back;
    ASSERT_TRUE(ParseJsonText(&back, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = back.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->children.empty());
    EXPECT_EQ(items->children.front()->GetChildValue("content"), std::string(kContent));
}

} // namespace

namespace
{

std::unique_ptr<CControlItem> ReadLayout(const CString& xml)
{
    CXMLDocument document;
    if (document.Parse(xml.GetString(), xml.GetLength()) < 1 || !document.root)
        return nullptr;
    CAPPParamItem tree;
    XmlToParamItem(document.root.get(), &tree);
    auto layout = std::make_unique<CControlItem>();
    return layout->ReadXml(&tree) ? std::move(layout) : nullptr;
}

// A saved layout reads back to the same layout: writing, parsing and reading again change no
// byte, Chinese captions, quotes and ampersands included.
TEST(TemplateContentTest, ALayoutWrittenAndReadBackWritesTheSameText)
{
    CControlItem root;
    root.name = "RZ_SHIPPING_ORDER";
    root.type = "table";
    root.value_rc = CRect(0, 0, 2410, 1400);
    root.fmt = 0x1800000;
    auto* caption = new CControlItem;
    caption->name = "title";
    caption->type = "text";
    caption->displayname = "托运单 \"甲\" 'B' & <丙>";
    caption->name_rc = CRect(100, 20, 900, 120);
    root.AddChild(caption);
    auto* consignee = new CControlItem;
    consignee->name = "consignee";
    consignee->type = "edit";
    consignee->displayname = "收货人";
    consignee->name_rc = CRect(50, 150, 250, 230);
    consignee->value_rc = CRect(250, 150, 650, 230);
    root.AddChild(consignee);

    const CString first = root.WriteXml();
    std::unique_ptr<CControlItem> read = ReadLayout(first);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->WriteXml().str(), first.str());
    ASSERT_NE(read->FindItemSz("title"), nullptr);
    EXPECT_EQ(read->FindItemSz("title")->displayname.str(), caption->displayname.str());
}

} // namespace
