#include "Tavo/tms/TmsCreators.h"
#include "Tavo/tms/TmsDefaultLayouts.h"
#include "Tavo/tms/waybillbooking/WaybillBookingCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/TmsOrderDialogCreators.h"
#include "Tavo/tms/WaybillPageCreators.h"
#include "Tavo/tms/WaybillServiceCreators.h"
#include "Tavo/tms/agreement/AgreementCreators.h"
#include "Tavo/tms/batchtransfer/BatchTransferCreators.h"
#include "Tavo/tms/dispatch/DispatchCreators.h"
#include "Tavo/tms/distribution/DistributionCreators.h"
#include "Tavo/tms/drayage/DrayageCreators.h"
#include "Tavo/tms/fees/CarrierContractCreators.h"
#include "Tavo/tms/fees/RZCustomerContractDlg.h"
#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSCarrierContractDlg.h"
#include "Tavo/tms/fees/RZTMSContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSCustomerContractDlg.h"
#include "Tavo/tms/fees/RZTMSOilLinkMgDlg.h"
#include "Tavo/tms/fees/RZTMSOilPriceDlg.h"
#include "Tavo/tms/fees/RZTMSRateDlg.h"
#include "Tavo/tms/fees/RZTMSRateMgDlg.h"
#include "Tavo/tms/fees/SelectTMSRateDlg.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/loading/LoadingCreators.h"
#include "Tavo/tms/loadinglist/LoadingListCreators.h"
#include "Tavo/tms/ltldirect/LtlDirectCreators.h"
#include "Tavo/tms/orders/OrderCreators.h"
#include "Tavo/tms/services/BatchUploadFileDlg.h"
#include "Tavo/tms/services/FleetSelectDlg.h"
#include "Tavo/tms/services/RZTMSCargoTrackingDlg.h"
#include "Tavo/tms/services/RZTMSCustomerPickupDlg.h"
#include "Tavo/tms/services/RZTMSDamagedMgSubDlg.h"
#include "Tavo/tms/services/RZTMSDifferenceInfoDlg.h"
#include "Tavo/tms/services/ReceiptBatchRecvDlg.h"
#include "Tavo/tms/services/ReceiptSignedDlg.h"
#include "Tavo/tms/services/TrackInfoDlg.h"
#include "Tavo/tms/services/TrackTransportDlg.h"
#include "Tavo/tms/services/TransportTrackInfoDlg.h"
#include "Tavo/tms/services/WaybillNoteCreators.h"
#include "Tavo/tms/support/SupportCreators.h"
#include "Tavo/tms/threepl/ThreePLCreators.h"
#include "Tavo/tms/torders/RZTMSTOrderCargoListDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderCastListDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderExpenseDlg.h"
#include "Tavo/tms/transfer/TransferCreators.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "Tavo/tms/transports/TransportCreators.h"
#include "Tavo/tms/vdispatch/VehicleDispatchCreators.h"
#include "Tavo/tms/waybills/RZSplitShippingOrderDlg.h"
#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/tms/waybills/RZTMSSplitShippingOrderDlg.h"
#include "Tavo/tms/waybills/SelectConstantDlg.h"

void RegisterTmsCreators()
{
    RegisterLoadingCreators();
    RegisterDrayageCreators();
    // A receipt step for the receipt list's current row: the step by the opener's mode, a
    // transfer-order list by its options.
    RegisterDialogCreator("CReceiptSignedDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CReceiptSignedDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_step = args.mode;
        dialog->m_transferOrder = (args.options & 1U) != 0 ? 1 : 0;
        return dialog;
    });
    // A receipt step for the ticked rows, the step by the opener's mode.
    RegisterDialogCreator("CReceiptBatchRecvDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto dialog = std::make_unique<CReceiptBatchRecvDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              if (args.mode != 0)
                                  dialog->m_step = args.mode;
                              return dialog;
                          });
    // A tracking record: by the opener's "id", new for its "order_type" and "order_id", or
    // (mode 1) only collected for the opener.
    RegisterDialogCreator("CTrackInfoDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CTrackInfoDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_confirmMode = args.mode == 1;
        return dialog;
    });
    // The cargo tracking window of the tool bar's 查货, modeless.
    RegisterDialogClassWithOpenArgs<CRZTMSCargoTrackingDlg>("CRZTMSCargoTrackingDlg");
    // The tracking view of the opener's "order_type" and "order_id".
    RegisterDialogCreator("CTransportTrackInfoDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto dialog = std::make_unique<CTransportTrackInfoDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              dialog->SetOrder(args.GetField("order_type"), args.GetField("order_id"));
                              return dialog;
                          });
    RegisterDialogClassWithOpenArgs<CTrackTransportDlg>("CTrackTransportDlg");
    // The folder upload: by waybill numbers, or for the one order the opener names.
    RegisterDialogCreator("CBatchUploadFileDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto upload = std::make_unique<CBatchUploadFileDlg>(args.owner);
                              if (args.width > 0)
                                  upload->SetDialogSize(args.width, args.height);
                              upload->m_folder = args.GetField("folder");
                              upload->m_attachmentType = args.GetField("attachment_type");
                              upload->m_uploadUrl = args.GetField("upload_url");
                              upload->m_contentType = args.GetField("file_kind");
                              upload->m_contentSubtype = args.GetField("file_ext");
                              if (args.HasField("order_id")) {
                                  upload->m_splitMode = 0;
                                  upload->SetRecordId(args.GetField("order_id"));
                              }
                              return upload;
                          });
    // The waybill editor: the opener's fields, sizes, new mode and distribution-centre flag
    // (mode 20: a supplementary waybill).
    RegisterDialogCreator(
        "CRZTMSShippingOrderDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            auto editor = std::make_unique<CRZTMSShippingOrderDlg>(args.owner);
            ApplyDialogOpenArgs(*editor, args);
            if (args.mode == 20)
                editor->m_apiPaths[kPathInsert] = "/api/supplementRZSOrder";
            editor->m_localWaybill = (args.options & CRZTMSShippingOrderDlg::kOpenLocalWaybill) != 0;
            return editor;
        });
    RegisterDialogCreator("CSelectConstantDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CSelectConstantDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        picker->label = args.GetField("label");
        return picker;
    });
    RegisterDialogClassWithOpenArgs<CRZTMSSplitShippingOrderDlg>("CRZTMSSplitShippingOrderDlg");
    RegisterDialogClassWithOpenArgs<CFleetSelectDlg>("CFleetSelectDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSRateDlg>("CRZTMSRateDlg");
    // The owner table comes as "table_name", the owner's id and name as record fields.
    RegisterDialogCreator("CRZTMSRateMgDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZTMSRateMgDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        if (args.HasField("table_name"))
            dialog->m_tableName = args.GetField("table_name");
        return dialog;
    });
    RegisterDialogClassWithOpenArgs<CSelectTMSRateDlg>("CSelectTMSRateDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSOilPriceDlg>("CRZTMSOilPriceDlg");
    // The contract comes as the record fields "contract_id" and "type".
    RegisterDialogClassWithOpenArgs<CRZTMSOilLinkMgDlg>("CRZTMSOilLinkMgDlg");
    // The TMS contract pages and dialogs; the item editor takes its kind from "table_name".
    RegisterDialogClassWithOpenArgs<CRZTMSCustomerContractDlg>("CRZTMSCustomerContractDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSCarrierContractDlg>("CRZTMSCarrierContractDlg");
    RegisterDialogCreator("CRZTMSContractItemDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto editor = std::make_unique<CRZTMSContractItemDlg>(args.owner);
                              ApplyDialogOpenArgs(*editor, args);
                              if (args.HasField("table_name"))
                                  editor->m_tableName = args.GetField("table_name");
                              return editor;
                          });
    // The master-data customer contracts.
    RegisterDialogClassWithOpenArgs<CRZCustomerContractDlg>("CRZCustomerContractDlg");
    // The contract comes as the record field "contract_id".
    RegisterDialogClassWithOpenArgs<CRZCustomerContractItemDlg>("CRZCustomerContractItemDlg");
    RegisterDialogCreator("CRZTMSShippingOrderSyncDlg", &CRZTMSShippingOrderSyncDlg::MakeForOpener);
    RegisterDialogClass<CRZTMSOfflineShippingOrderMgSubDlg>("CRZTMSOfflineShippingOrderMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDifferenceInfoDlg>("CRZTMSDifferenceInfoDlg");
    RegisterDialogCreator("CRZTMSCustomerPickupDlg", &CRZTMSCustomerPickupDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZSplitShippingOrderDlg>("CRZSplitShippingOrderDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderDlg>("CRZTMSTOrderDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderExpenseDlg>("CRZTMSTOrderExpenseDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderCastListDlg>("CRZTMSTOrderCastListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderCargoListDlg>("CRZTMSTOrderCargoListDlg");
    RegisterDesignFormBuilder("t_order_ui", &CRZTMSTOrderDlg::BuildDesignForm);
    RegisterWaybillNoteCreators();
    RegisterTransferCreators();
    RegisterBatchTransferCreators();
    RegisterTransportCreators();
    RegisterGoodsPickerCreators();
    RegisterOrderCreators();
    RegisterSupportCreators();
    RegisterDispatchCreators();
    RegisterTransportOrderCreators();
    RegisterVehicleDispatchCreators();
    RegisterDistributionCreators();
    RegisterThreePLCreators();
    RegisterLoadingListCreators();
    RegisterAgreementCreators();
    RegisterCarrierContractCreators();
    RegisterLtlDirectCreators();
    RegisterTmsOrderDialogCreators();
    RegisterTmsDefaultLayouts();
    RegisterWaybillBookingCreators();
    RegisterWaybillPageCreators();
    RegisterWaybillServiceCreators();
}
