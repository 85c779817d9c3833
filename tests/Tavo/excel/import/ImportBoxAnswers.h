#pragma once
// The import dialog's boxes answered as a user answers them: a warning with its button, the
// question whether to send the rows in doubt as the test says; their texts are kept (UTF-8).

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <string>
#include <vector>

struct ImportBoxAnswers {
    // The next `count` boxes are answered (any earlier script is dropped).
    void Answer(bool sendAgain, int count = 8)
    {
        platform::test::ClearModalScript();
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this, sendAgain](HWND box) {
                CWnd* window = CWnd::FromHandle(box);
                if (auto* question = dynamic_cast<CQueryDlg*>(window)) {
                    texts.push_back(platform::GbkToUtf8String(question->m_text.str()));
                    question->EndDialog(sendAgain ? IDOK : IDCANCEL);
                } else if (auto* warning = dynamic_cast<CWarningDlg*>(window)) {
                    texts.push_back(platform::GbkToUtf8String(warning->m_text.str()));
                    warning->EndDialog(IDOK);
                } else {
                    static_cast<CDialog*>(window)->EndDialog(IDCANCEL);
                }
            });
    }
    // A box said the words (GBK).
    bool Said(const char* gbk) const
    {
        const std::string words = platform::GbkToUtf8String(gbk);
        for (const std::string& text : texts)
            if (text.find(words) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> texts;
};
