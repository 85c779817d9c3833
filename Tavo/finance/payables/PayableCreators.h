#pragma once

// 应付管理 and the payable editor, registered under the names their openers use.
void RegisterPayableCreators();
