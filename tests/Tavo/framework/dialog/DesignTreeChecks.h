#pragma once
// A default layout handed to the form designer: the tests of each folder's builders check that
// nothing in the tree still points at the dialog it was built on.

#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>

// Every item below the root has its parent link and no dialog or window behind it.
inline void ExpectDesignTreeDetached(const CControlItem& item, const std::string& path)
{
    EXPECT_EQ(item.owner, nullptr) << path;
    EXPECT_EQ(item.window, nullptr) << path;
    for (const CControlItem* child : item.GetChildren()) {
        EXPECT_EQ(child->parent, &item) << path << "/" << child->name.GetString();
        ExpectDesignTreeDetached(*child, path + "/" + child->name.GetString());
    }
}
