#pragma once

// The distribution statement's editor and list, opened by class name.
void RegisterDistributionStatementCreators();
