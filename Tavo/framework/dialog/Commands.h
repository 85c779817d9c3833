#pragma once
// The command ids of the pages: the control id of a tool or form button and the WM_COMMAND id it
// sends. A page names the command by what it does; the number is the one the page layouts and
// the layout files of the service carry, so it never changes. Where one caption sits on two ids
// (作废 on a list, on a record list and on an editor) the pages handle them apart, and each id has
// a name of its own.

#include "Tavo/controls/WindowMessages.h"

// ---- the editor's and the list page's own buttons ----
inline constexpr int kCmdNew = 1900;                 // 新建
inline constexpr int kCmdSave = 1901;                // 保存
inline constexpr int kCmdPrint = 1902;               // 打印 on an editor
inline constexpr int kCmdDelete = 1903;              // 删除
inline constexpr int kCmdCloseForm = IDC_FORM_CLOSE; // the form's 关闭
inline constexpr int kCmdCancel = IDC_FORM_CANCEL;   // 取消
inline constexpr int kCmdOk = IDC_FORM_OK;           // 确定
inline constexpr int kCmdExit = IDC_FORM_EXIT;       // 退出, and the close box of a caption
inline constexpr int kCmdTrack = 1910;               // 运输跟踪
inline constexpr int kCmdAdd = 1912;                 // 添加 (a line, a picture, an entry)
inline constexpr int kCmdRefresh = 1913;             // 刷新
inline constexpr int kCmdInvalidateForm = 1937;      // 作废 on an editor
inline constexpr int kCmdModify = 1938;              // 修改
inline constexpr int kCmdView = 1944;                // 查看
inline constexpr int kCmdAddAll = 1946;              // all goods onto the vehicle
inline constexpr int kCmdRemove = 1947;              // 拆下 a line from its load
inline constexpr int kCmdRemoveAll = 1948;           // all goods off the vehicle
inline constexpr int kCmdCustomerPickUp = 1966;      // 客户自提
inline constexpr int kCmdInvalidateEntry = 1977;     // 作废 on a list of claims, differences, invoices
inline constexpr int kCmdQuery = 1978;               // the query bar's 查询
inline constexpr int kCmdClearQuery = 1565;          // the query bar's 清除
inline constexpr int kCmdPrintList = 1998;           // 打印 on a list page

// ---- state actions of a list page ----
inline constexpr int kCmdUploadPictures = 1346; // 上传回单, 上传照片
inline constexpr int kCmdDone = 1357;           // 已对, 完成
inline constexpr int kCmdUndone = 1358;         // 取消已对, 取消完成
inline constexpr int kCmdEnterFees = 1360;      // 费用录入
inline constexpr int kCmdSaveFees = 1361;       // 费用保存
inline constexpr int kCmdAdjustFees = 1374;     // 费用调整
inline constexpr int kCmdSaveAdjustment = 1375; // 保存调整
inline constexpr int kCmdReject = 1384;         // 拒收, 驳回
inline constexpr int kCmdUnreject = 1385;       // 取消拒收
inline constexpr int kCmdCalculateFees = 1389;  // 计算费用
inline constexpr int kCmdDeleteRow = 1449;      // 删除行
inline constexpr int kCmdInvalidate = 1450;     // 作废 on a list page
inline constexpr int kCmdDepart = 1451;         // 发车
inline constexpr int kCmdUndepart = 1452;       // 取消发车
inline constexpr int kCmdClose = 1455;          // 结清, 关闭, 已结 (the close path)
inline constexpr int kCmdWriteOff = 1501;       // 核销
inline constexpr int kCmdSettle = 1502;         // 结清 on a write-off list
inline constexpr int kCmdUnsettle = 1503;       // 取消结清 on a write-off list
inline constexpr int kCmdUnclose = 1506;        // 取消结清, 取消关闭 (the unclose path)
inline constexpr int kCmdBatchWriteOff = 1528;  // 批量核销
inline constexpr int kCmdUnverify = 1544;       // 取消审核
inline constexpr int kCmdBatchCreate = 1545;    // 批创建
inline constexpr int kCmdVerify = 1548;         // 审核
inline constexpr int kCmdCopyNew = 1557;        // 复制新建, 复制添加
inline constexpr int kCmdHandOver = 1667;       // 交账
inline constexpr int kCmdDisable = 1670;        // 停用
inline constexpr int kCmdEnable = 1671;         // 启用
inline constexpr int kCmdConfirmArrival = 1921; // 到货确认
inline constexpr int kCmdCancelArrival = 1922;  // 取消到货

// ---- further buttons several pages share ----
inline constexpr int kCmdPrintGoodsLabels = 1350;  // 打印商品标签
inline constexpr int kCmdPrintPalletLabels = 1352; // 打印托盘标签
inline constexpr int kCmdPrintTrackingCode = 1368; // 打印追踪码
inline constexpr int kCmdPrintDeliveryNote = 1372; // 打印送货单
inline constexpr int kCmdApprove = 1382;           // 批准
inline constexpr int kCmdSubmit = 1395;            // 提交
inline constexpr int kCmdExportWorkbook = 1402;    // 导出EXCEL
inline constexpr int kCmdBuyInsurance = 1417;      // 购买保险
inline constexpr int kCmdAccountSets = 1427;       // 帐套管理
inline constexpr int kCmdShelve = 1432;            // 上架
inline constexpr int kCmdRepair = 1439;            // 修复
inline constexpr int kCmdCancelRepair = 1440;      // 取消修复
inline constexpr int kCmdReturnToFactory = 1441;   // 返厂
inline constexpr int kCmdCancelReturn = 1442;      // 取消返厂
inline constexpr int kCmdClaim = 1443;             // 理赔
inline constexpr int kCmdCancelClaim = 1444;       // 取消理赔
inline constexpr int kCmdAddGoods = 1448;          // 添加商品
inline constexpr int kCmdSaveAndExit = 1466;       // 保存并退出
inline constexpr int kCmdSaveAndPrint = 1470;      // 保存&&打印
inline constexpr int kCmdLoad = 1478;              // 装车
inline constexpr int kCmdReplace = 1480;           // 更换
inline constexpr int kCmdScrap = 1481;             // 报废
inline constexpr int kCmdSellOff = 1484;           // 外销
inline constexpr int kCmdCancelReplace = 1485;     // 取消更换
inline constexpr int kCmdCancelScrap = 1486;       // 取消报废
inline constexpr int kCmdBatchTransfer = 1529;     // 批中转
inline constexpr int kCmdWriteOffDetails = 1533;   // 核销明细
inline constexpr int kCmdCancelPicking = 1538;     // 取消拣货
inline constexpr int kCmdStockIn = 1552;           // 入库
inline constexpr int kCmdStockOut = 1553;          // 出库
inline constexpr int kCmdInternalTransfer = 1564;  // 内部转账
inline constexpr int kCmdShareFees = 1568;         // 费用分摊
inline constexpr int kCmdEditRemarks = 1576;       // 备注维护
inline constexpr int kCmdCancelStockOut = 1586;    // 取消出库
inline constexpr int kCmdCancelStockIn = 1587;     // 取消入库
inline constexpr int kCmdApprovalSettings = 1588;  // 审批设置
inline constexpr int kCmdAddInvoice = 1592;        // 添加发票
inline constexpr int kCmdCancelRunEmpty = 1599;    // 取消放空
inline constexpr int kCmdRunEmpty = 1600;          // 放空: the vehicle went and came back without a load
inline constexpr int kCmdChangeStockInTime = 1609; // 改入库时间
inline constexpr int kCmdRebate = 1622;            // 返款
inline constexpr int kCmdSubmitForApproval = 1630; // 提交审批
inline constexpr int kCmdCancelSubmission = 1631;  // 取消提交, 撤回
inline constexpr int kCmdCancelHandOver = 1650;    // 取消交账
inline constexpr int kCmdSuspend = 1687;           // 中止
inline constexpr int kCmdCancelSuspend = 1688;     // 取消中止
inline constexpr int kCmdScreenshot = 1808;        // 截屏
inline constexpr int kCmdInvoiceRecords = 1809;    // 发票记录
inline constexpr int kCmdSendSms = 1929;           // 短信通知, 发送短信
inline constexpr int kCmdBindDevice = 1931;        // 绑定设备
inline constexpr int kCmdUnbindDevice = 1932;      // 解绑设备
inline constexpr int kCmdPrintWaybill = 1970;      // 打印托运单
inline constexpr int kCmdPickUp = 1989;            // 提货
inline constexpr int kCmdSplitOrder = 1996;        // 拆单

// ---- entries of a list's pop-up menu ----
inline constexpr int kCmdMenuView = 32775;           // 查看
inline constexpr int kCmdMenuInvalidate = 32778;     // 作废
inline constexpr int kCmdMenuSetMark = 32780;        // 设置标记
inline constexpr int kCmdMenuClearMark = 32782;      // 取消标记
inline constexpr int kCmdMenuConfirmArrival = 32795; // 到货确认
inline constexpr int kCmdMenuDelete = 32803;         // 删除
inline constexpr int kCmdMenuReject = 32922;         // 拒绝, 拒收
inline constexpr int kCmdMenuDone = 32927;           // 完成, 已对
inline constexpr int kCmdMenuUndone = 32928;         // 取消完成, 取消已对
inline constexpr int kCmdMenuVerify = 32929;         // 审核
inline constexpr int kCmdMenuUnverify = 32930;       // 取消审核
inline constexpr int kCmdMenuCancelArrival = 33067;  // 取消到货
inline constexpr int kCmdMenuDepart = 33068;         // 发车
inline constexpr int kCmdMenuUndepart = 33069;       // 取消发车
inline constexpr int kCmdMenuEditRemarks = 33084;    // 备注维护
inline constexpr int kCmdMenuClearApiError = 33181;  // 清除接口错误
