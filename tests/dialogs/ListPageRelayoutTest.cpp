// Every list page made from its def, as the registry makes it, laid out on a 1366x768 screen's
// page again and again (opening lays it out more than once; a resize, a font change or a
// department switch does it again): each query field keeps the frame, the caption alignment and
// the places the first pass gave it. With TAVO_SHOT_DIR set the pages are kept there as PNG
// files, drawn after opening and once more laid out.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/dialogs/EveryListPageTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The page a full-screen window gets on a 1366x768 screen.
constexpr int kPageWidth = 1340;
constexpr int kPageHeight = 620;

// A query field as a pass of the layout hands it over to be shown.
struct LaidField {
    std::string name;
    CRect caption;
    CRect value;
    bool framed;
    unsigned captionAlign;
};

std::string Describe(const LaidField& field)
{
    std::ostringstream text;
    text << field.name << (field.framed ? " framed" : " unframed") << " caption "
         << ((field.captionAlign & kAlignRight) != 0 ? "right" : "left") << " [" << field.caption.left << ","
         << field.caption.top << "," << field.caption.right << "," << field.caption.bottom << "] value ["
         << field.value.left << "," << field.value.top << "," << field.value.right << ","
         << field.value.bottom << "]";
    return text.str();
}

bool Same(const LaidField& a, const LaidField& b)
{
    return a.name == b.name && a.caption == b.caption && a.value == b.value && a.framed == b.framed &&
           a.captionAlign == b.captionAlign;
}

// The program's item windows, keeping the query bar's fields each time a pass of the layout hands
// the bar over to be shown.
class CPassRecordingWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override
    {
        if (recording && item.name == owner.m_queryContainerName) {
            std::vector<LaidField> pass;
            for (const CControlItem* field : item.GetChildren())
                if (field->type != "button" && field->type != "list")
                    pass.push_back({field->name.str(), field->name_rc, field->value_rc,
                                    (field->fmt & kFmtFramed) != 0, field->namealign & kAlignRight});
            passes.push_back(pass);
        }
        CItemWindowsContext::CreateControls(item, owner, mode);
    }

    bool recording = false;
    std::vector<std::vector<LaidField>> passes;
};

class ListPageRelayoutTest : public EveryListPageTest<CPassRecordingWindows>
{
  protected:
    void SetUp() override
    {
        EveryListPageTest::SetUp();
        host.MoveWindow(0, 0, kPageWidth, kPageHeight);
    }
    void Keep(CMyDialog& page, const std::string& name)
    {
        const char* folder = std::getenv("TAVO_SHOT_DIR");
        if (folder == nullptr)
            return;
        const std::string path = std::string(folder) + "/" + name + ".png";
        EXPECT_TRUE(platform::test::RenderWindow(page.GetSafeHwnd()).SavePng(path.c_str())) << path;
    }
};

TEST_F(ListPageRelayoutTest, EveryDefPageKeepsItsQueryFieldsStyleOnEveryPass)
{
    int pages = 0;
    for (const std::string& name : RegisteredDialogClassNames()) {
        std::unique_ptr<CRZMainClientSubDlg> page = MakeListPageByName(name.c_str(), &host);
        if (page == nullptr || page->Def() == nullptr)
            continue;
        SCOPED_TRACE(name);
        page->m_autoQuery = 0;
        page->SetDialogSize(kPageWidth, kPageHeight);
        windows.passes.clear();
        windows.recording = true;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        platform::test::ProcessEvents();
        Keep(*page, name + "-opened");
        page->RecalcLayout();
        platform::test::ProcessEvents();
        windows.recording = false;
        Keep(*page, name + "-again");
        // A page of its own layout may show no bar of the base's.
        if (windows.passes.size() < 2) {
            page->DestroyWindow();
            continue;
        }
        ++pages;
        // A field a later pass adds (a combo shown once its entries came) is not compared.
        std::map<std::string, LaidField> last;
        for (const LaidField& field : windows.passes.back())
            last.emplace(field.name, field);
        for (const LaidField& field : windows.passes.front()) {
            const auto again = last.find(field.name);
            if (again == last.end()) {
                ADD_FAILURE() << field.name << " gone after pass 1";
                continue;
            }
            EXPECT_TRUE(Same(field, again->second))
                << "pass 1: " << Describe(field) << "\npass " << windows.passes.size() << ": "
                << Describe(again->second);
        }
        page->DestroyWindow();
    }
    // The def pages of every folder are among them.
    EXPECT_GE(pages, 65) << pages;
}

} // namespace
