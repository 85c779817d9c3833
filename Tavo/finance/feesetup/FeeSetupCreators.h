#pragma once

// The fee set-up: 费用维护 (fee names), 费用配置 (fees per order type) and the fee items of an
// expense type.
void RegisterFeeSetupCreators();
