#pragma once
// Tool buttons the transport lists' tool rows are made of: one that follows the acting rows'
// state and the 审核 / 取消审核 pair by the rows' verified flag, each sized as the row's others.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"

// Enabled while every acting row is in one of states ("a|b"); room after it as given.
[[nodiscard]] constexpr ToolButtonDef ActingStateTool(int id, const char* caption, const char* right,
                                                      const char* states, int roomAfter = 0)
{
    return {.id = id,
            .caption = caption,
            .right = right,
            .enable = ToolEnable::WhenActingState,
            .value = states,
            .padded = true,
            .roomAfter = roomAfter};
}

// 审核: enabled while the acting rows are not verified.
[[nodiscard]] constexpr ToolButtonDef VerifyTool(const char* right)
{
    return {.id = kCmdVerify,
            .caption = "审核",
            .right = right,
            .enable = ToolEnable::WhenActingFieldNot,
            .field = "is_verified",
            .value = "1",
            .padded = true};
}

// 取消审核: enabled while the acting rows are verified.
[[nodiscard]] constexpr ToolButtonDef UnverifyTool(const char* right)
{
    return {.id = kCmdUnverify,
            .caption = "取消审核",
            .right = right,
            .enable = ToolEnable::WhenActingField,
            .field = "is_verified",
            .value = "1",
            .padded = true};
}
