#pragma once
// Closing the import dialog after a refused sheet: 开始 has nothing to send, × asks whether to
// stop the import and 是 closes it.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

inline void CloseRefusedImport(Walkthrough& w, HWND dialog)
{
    w.Click("开始", dialog);
    w.Click("×", dialog);
    HWND question = nullptr;
    for (int waited = 0; question == nullptr && waited < Walkthrough::kStepMs; waited += 50) {
        for (const Spot& s : w.Texts())
            if (s.text.find("是否停止导入？") != std::string::npos)
                question = w.Root(s.window);
        if (question == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(question, nullptr) << "no question whether to stop the import";
    w.Click("是", question);
    w.ExpectGone("待导入数据列表:");
}
