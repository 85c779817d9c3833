#pragma once

// The warehouse logistics-fee statement's editor and list, opened by class name.
void RegisterLogisticsStatementCreators();
