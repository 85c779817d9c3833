#pragma once
// The waybills the stand-in kept from the editor's saves (FakeServiceWaybillEditor.cpp).

// Back to the samples, as each fake service starts from them: a waybill saved under one
// service is not what the next one opens.
void ResetEditorWaybills();
