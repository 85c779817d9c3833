#pragma once
// A stored purchase or sales order's note printed through its editor's button: the preview of
// the built-in layout with its title, its picture, then a PDF where the user says; the PDF's text.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include <string>

inline std::string PrintPssNote(Walkthrough& w, HWND editor, const std::string& button,
                                const std::string& title, const std::string& png)
{
    w.Click(button, editor);
    const HWND preview = w.ExpectWindow("打印预览");
    if (preview == nullptr)
        return {};
    w.Expect(title, preview);
    w.SavePng(preview, png);
    w.Click("打印", preview);
    (void)w.ExpectFileDialog();
    const std::string pdf = w.Folder().File(png + ".pdf");
    w.AnswerFileDialog(pdf);
    const std::string text = PdfText(w, pdf);
    w.Click("×", preview);
    w.ExpectGone("打印预览");
    return text;
}
