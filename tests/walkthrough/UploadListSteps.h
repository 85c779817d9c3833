#pragma once
// Steps the walks of the offline upload list (离线运单同步) share: the login that brings it up.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <vector>

// The login as a person does it, without waiting for the home page: the upload list comes first.
inline void LogInToTheUploadList(Walkthrough& w)
{
    const std::vector<Spot> boxes = w.ExpectEditBoxes(nullptr, 2);
    ASSERT_GE(boxes.size(), 2U) << "no login window";
    w.TypeIntoBox(boxes[0], "demo");
    w.TypeIntoBox(boxes[1], "demo123");
    w.Key(VK_RETURN);
}
