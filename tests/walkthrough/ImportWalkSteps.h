#pragma once
// Closing the import dialog after a refused sheet: 开始 has nothing to send, × asks whether to
// stop the import and 是 closes it.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>

inline void CloseRefusedImport(Walkthrough& w, HWND dialog)
{
    w.Click("开始", dialog);
    w.Click("×", dialog);
    const Spot question = ExpectTextHolding(w, "是否停止导入？");
    ASSERT_TRUE(question) << "no question whether to stop the import";
    w.Click("是", w.Root(question.window));
    w.ExpectGone("待导入数据列表:");
}
