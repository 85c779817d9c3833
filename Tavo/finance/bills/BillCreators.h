#pragma once
// The customer bill's pages and dialogs, opened by class name through the dialog factory.

void RegisterBillCreators();
