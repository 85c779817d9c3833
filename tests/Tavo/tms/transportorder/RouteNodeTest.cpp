// The route of an LTL transport order: waybills filed by stop and city, counted in the labels,
// cities merged when they move onto a stop that has one of their name, check marks spreading
// up and down, and records found and removed through the root's index.

#include "Tavo/tms/transportorder/RouteNode.h"

#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

CString RouteU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct RouteFixture {
    RouteNode root;
    std::vector<std::unique_ptr<CRZTable>> records;

    CRZTable* Waybill(const char* id)
    {
        records.push_back(std::make_unique<CRZTable>());
        records.back()->SetValue("shipping_order_id", id);
        return records.back().get();
    }
};

TEST(RouteNodeTest, WaybillsAreFiledByStopAndCityWithOneCityPerNameUnderAStop)
{
    RouteFixture f;
    RouteNode* shanghai = f.root.AddStop(RouteNode::kUnloadingPoint, RouteU8(u8"上海"));
    RouteNode* ningbo = f.root.AddStop(RouteNode::kDestStation, RouteU8(u8"宁波"));
    ASSERT_NE(shanghai, nullptr);
    EXPECT_EQ(f.root.AddStop(RouteNode::kCity, "x"), nullptr);
    EXPECT_EQ(shanghai->AddStop(RouteNode::kUnloadingPoint, "x"), nullptr);
    EXPECT_EQ(f.root.AddStop(RouteNode::kUnloadingPoint, RouteU8(u8"上海")), shanghai);
    RouteNode* suzhou = shanghai->AddCity(RouteU8(u8"苏州"));
    EXPECT_EQ(shanghai->AddCity(RouteU8(u8"苏州")), suzhou);
    RouteNode* suzhouAtNingbo = ningbo->AddCity(RouteU8(u8"苏州"));
    EXPECT_NE(suzhouAtNingbo, suzhou);
    EXPECT_EQ(suzhou->AddCity("x"), nullptr);
    CRZTable* first = f.Waybill("1");
    CRZTable* second = f.Waybill("2");
    suzhou->AddWaybill(first);
    suzhouAtNingbo->AddWaybill(second);
    EXPECT_EQ(f.root.CountWaybills(), 2);
    EXPECT_EQ(f.root.FindCity(RouteU8(u8"苏州")), suzhou);
    EXPECT_EQ(f.root.FindCityElsewhere(shanghai, RouteU8(u8"苏州")), suzhouAtNingbo);
    EXPECT_EQ(f.root.CityOf(second), suzhouAtNingbo);
    EXPECT_EQ(shanghai->CityOf(second), nullptr);
    EXPECT_TRUE(f.root.RemoveWaybill(second));
    EXPECT_FALSE(f.root.RemoveWaybill(second));
    EXPECT_FALSE(f.root.HoldsWaybill(second));
    EXPECT_TRUE(f.root.HoldsWaybill(first));
}

TEST(RouteNodeTest, ACityMovedOntoAStopWithThatCityMergesBehindItsWaybills)
{
    RouteFixture f;
    RouteNode* from = f.root.AddStop(RouteNode::kUnloadingPoint, "A");
    RouteNode* to = f.root.AddStop(RouteNode::kUnloadingPoint, "B");
    RouteNode* moving = from->AddCity("C");
    RouteNode* held = to->AddCity("C");
    CRZTable* there = f.Waybill("1");
    CRZTable* moved = f.Waybill("2");
    held->AddWaybill(there);
    moving->AddWaybill(moved);
    RouteNode* now = to->AttachCity(from->DetachChild(moving));
    EXPECT_EQ(now, held);
    EXPECT_EQ(held->Waybills(), (std::vector<CRZTable*>{there, moved}));
    EXPECT_EQ(from->CountChildren(), 0);
    EXPECT_EQ(f.root.CityOf(moved), held);
    // A city of a new name stands under the stop as it is.
    RouteNode* other = from->AddCity("D");
    other->AddWaybill(f.Waybill("3"));
    EXPECT_EQ(to->AttachCity(from->DetachChild(other))->Name(), "D");
    EXPECT_EQ(to->CountChildren(), 2);
    EXPECT_EQ(f.root.CountWaybills(), 3);
}

TEST(RouteNodeTest, ChecksSpreadDownToTheSubtreeAndUpWhileNoSiblingStaysChecked)
{
    RouteFixture f;
    RouteNode* stop = f.root.AddStop(RouteNode::kUnloadingPoint, "A");
    RouteNode* first = stop->AddCity("C1");
    RouteNode* second = stop->AddCity("C2");
    first->SetChecked(0);
    first->PropagateCheckUp(0);
    EXPECT_EQ(stop->Checked(), 1) << "a checked sibling keeps the stop checked";
    second->SetChecked(0);
    second->PropagateCheckUp(0);
    EXPECT_EQ(stop->Checked(), 0);
    // A new city under an unchecked stop starts unchecked.
    EXPECT_EQ(stop->AddCity("C3")->Checked(), 0);
    first->SetChecked(1);
    first->PropagateCheckUp(1);
    EXPECT_EQ(stop->Checked(), 1);
    stop->SetChildrenChecked(0);
    EXPECT_EQ(first->Checked(), 0);
    EXPECT_EQ(second->Checked(), 0);
}

class RouteTreeTest : public TOrderPageTest
{
};

// The labels count the waybills below each node; the root's stops show in the tree with their
// kind's word and the cities under them.
TEST_F(RouteTreeTest, LabelsCountTheWaybillsBelowEachNode)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 300), &host, 4000));
    RouteFixture f;
    f.root.SetTree(&tree);
    RouteNode* station = f.root.AddStop(RouteNode::kDestStation, RouteU8(u8"宁波"));
    RouteNode* point = f.root.AddStop(RouteNode::kUnloadingPoint, RouteU8(u8"上海"));
    const std::vector<int> cities = {1, 2, 4};
    for (size_t c = 0; c < cities.size(); ++c) {
        RouteNode* city = station->AddCity(std::to_string(c).c_str());
        for (int n = 0; n < cities[c]; ++n)
            city->AddWaybill(f.Waybill("w"));
    }
    point->AddCity(RouteU8(u8"苏州"))->AddWaybill(f.Waybill("p"));
    point->AddCity(RouteU8(u8"苏州"))->AddWaybill(f.Waybill("q"));
    f.root.UpdateLabels();
    EXPECT_EQ(std::string(tree.GetItemText(station->Item())), "目的网点(宁波)(7)");
    EXPECT_EQ(std::string(tree.GetItemText(point->Item())), "卸货点(上海)(2)");
    EXPECT_EQ(std::string(tree.GetItemText(point->FindCity(RouteU8(u8"苏州"))->Item())), "苏州(2)");
    EXPECT_EQ(tree.GetCount(), 6u);
    // A detached stop takes its items with it; the node that stood for them is unknown.
    const HTREEITEM gone = point->Item();
    std::unique_ptr<RouteNode> detached = f.root.DetachChild(point);
    EXPECT_EQ(f.root.NodeOfItem(gone), nullptr);
    EXPECT_EQ(tree.GetCount(), 4u);
    f.root.Clear();
    EXPECT_EQ(tree.GetCount(), 0u);
    tree.DestroyWindow();
}

} // namespace
