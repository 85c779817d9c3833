#pragma once
// Answers the next question or warning box of a test and keeps the text it showed (code page 936).

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "platform/testing/TestSeams.h"

#include <memory>
#include <string>

// The question's Yes is 1 (IDOK), its No 2.
inline std::shared_ptr<std::string> AnswerFleetBox(int answer)
{
    auto shown = std::make_shared<std::string>();
    platform::test::PushModalAction([shown, answer](HWND box) {
        CWnd* window = CWnd::FromHandle(box);
        if (auto* question = dynamic_cast<CQueryDlg*>(window))
            *shown = question->m_text.str();
        else if (auto* warning = dynamic_cast<CWarningDlg*>(window))
            *shown = warning->m_text.str();
        static_cast<CDialog*>(window)->EndDialog(answer);
    });
    return shown;
}
