// The step indicator with the program's own pictures: each step's number stands in white on
// the 24 x 24 picture of its state.

#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/forms/RZStepCtrl.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

#include <cstdlib>
#include <string>

using namespace platform::test;

namespace
{

using StepPicturesTest = ControlsWindowTest;

TEST_F(StepPicturesTest, EachStepShowsItsStatePictureUnderItsNumber)
{
    RegisterProgramResources();
    CRZStepCtrl steps(&host);
    ASSERT_TRUE(steps.Create(130, &host));
    steps.MoveWindow(0, 0, 200, 170);
    steps.ShowWindow(SW_SHOW);
    for (const char* title : {"填写资料", "核对信息", "完成"})
        steps.AddStep(title, CRZStepCtrl::kPending);
    steps.SetCurrentStep(2);
    const Snapshot shot = RenderWindow(steps.m_hWnd);
    ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "step_pictures.png").c_str()));
    if (const char* folder = std::getenv("TAVO_CONTROL_SHOTS")) {
        EXPECT_TRUE(shot.SavePng((std::string(folder) + "/step_pictures.png").c_str()));
    }
    const COLORREF colors[] = {steps.m_stateColors[CRZStepCtrl::kDone],
                               steps.m_stateColors[CRZStepCtrl::kCurrent],
                               steps.m_stateColors[CRZStepCtrl::kPending]};
    for (int step = 0; step < 3; ++step) {
        const int y = steps.m_top + step * steps.m_rowHeight;
        // The picture's colour at the edge of its disc, white number strokes inside it.
        EXPECT_EQ(shot.Pixel(steps.m_left + 3, y + 12), colors[step]) << step;
        int white = 0;
        for (int py = y + 4; py < y + 20; ++py)
            for (int px = steps.m_left + 6; px < steps.m_left + 18; ++px)
                white += shot.Pixel(px, py) == RGB(255, 255, 255) ? 1 : 0;
        EXPECT_GT(white, 3) << step;
    }
    steps.DestroyWindow();
}

} // namespace
