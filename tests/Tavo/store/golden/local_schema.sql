ACCOUNT_INFO
CREATE TABLE ACCOUNT_INFO(id integer  default 0,company_id integer  default 0,department_id integer  default 0,username,displayname,password,md5_password,company_code,company_name,department_name varchar(32) default '',department_title varchar(64) default '',update_time datetime  default NULL,dirty bool default 0)

CONFIG
CREATE TABLE CONFIG(id integer  default 0,name varchar(128) default '',value varchar(255) default '',dirty bool default 0)

CONFIG_PARAMS
CREATE TABLE CONFIG_PARAMS(id integer  default 0,company_id integer  default 0,department_id integer  default 0,version integer  default 0,type varchar(16) default '',code varchar(128) default '',descr text,content mediumtext,username varchar(16) default '',use_default bool  default 0,value varchar(32) default '',update_time datetime  default NULL,dirty bool default 0)

LOCAL_PRINTER
CREATE TABLE LOCAL_PRINTER(id integer  default 0,company_id integer ,department_id integer ,type varchar(32) default '',print_temp_id integer ,printer varchar(128) default '',dirty bool default 0)

RZ_ACCOUNT_SET
CREATE TABLE RZ_ACCOUNT_SET(id integer  default 0,company_id integer ,department_id integer ,department_name varchar(0) default '',number varchar(16) default '',name varchar(64) default '',is_stoped bool  default 0,init_balance double  default 0,balance double  default 0,start_date date  default NULL,remark varchar(255) default '',op_name varchar(32) default '',created_time datetime  default NULL,dirty bool default 0)

RZ_CONSTANT
CREATE TABLE RZ_CONSTANT(id integer  default 0,type varchar(32) default '',code varchar(64) default '',descr varchar(128) default '',seq integer  default 0,dirty bool default 0)

RZ_DEST_STATION
CREATE TABLE RZ_DEST_STATION(id integer  default 0,company_id integer ,department_id integer ,name varchar(64) default '',phone varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (company_id,department_id,name))

RZ_GOODS_NAME
CREATE TABLE RZ_GOODS_NAME(id integer  default 0,department_id integer ,company_id integer ,name varchar(64) default '',update_time integer  default 0,dirty bool default 0)

RZ_OPTIONS
CREATE TABLE RZ_OPTIONS(id integer  PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0,type varchar(32) default '',code varchar(64) default '',seq integer  default 0,dirty bool default 0)

RZ_ORIGIN_STATION
CREATE TABLE RZ_ORIGIN_STATION(id integer  default 0,company_id integer ,department_id integer ,name varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (company_id,department_id,name))

RZ_PACKAGE_NAME
CREATE TABLE RZ_PACKAGE_NAME(id integer  default 0,department_id integer ,company_id integer ,name varchar(64) default '',update_time integer  default 0,dirty bool default 0)

RZ_PARAMS_SETTING
CREATE TABLE RZ_PARAMS_SETTING(id integer  default 0,company_id integer  default 0,department_id integer  default 0,name varchar(64) default '',value varchar(128) default '',update_time datetime  default NULL,dirty bool default 0)

RZ_PRINT_TEMP
CREATE TABLE RZ_PRINT_TEMP(id integer  default 0,company_id integer ,department_id integer ,type varchar(16) default '',content mediumtext,name varchar(32) default '',is_used bool  default 0,is_deleted bool  default 0,version integer  default 0,seq integer  default 0,dirty bool default 0)

RZ_REGION
CREATE TABLE RZ_REGION(id integer  default 0,pid integer ,name varchar(64) default '',sname varchar(64) default '',psname varchar(64) default '',csname varchar(64) default '',dsname varchar(64) default '',pinyin varchar(128) default '',citycode varchar(32) default '',yzcode varchar(32) default '',mername varchar(128) default '',level integer  default 0,lng double  default 0,lat double  default 0,dirty bool default 0)

RZ_REMARK_HISTORY
CREATE TABLE RZ_REMARK_HISTORY(id integer  default 0,company_id integer ,department_id integer ,remark_type varchar(16) default '',remark varchar(255) default '',version integer  default 0,dirty bool default 0)

RZ_SETUP_PRINTER
CREATE TABLE RZ_SETUP_PRINTER(id integer  default 0,company_id integer ,department_id integer ,type varchar(32) default '',printer_name varchar(128) default '',vertical varchar(16) default '',horizontal varchar(16) default '',update_time datetime  default NULL,print_temp_id integer ,version integer  default 0,dirty bool default 0)

RZ_SHIPPING_ORDER
CREATE TABLE RZ_SHIPPING_ORDER(id integer  PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0,company_id integer ,department_id integer ,number varchar(32) default '',accept_date date  default NULL,uc integer  default 0,update_count integer  default 0,note_count integer  default 0,urgent integer  default 0,need_pickup integer  default 0,damaged_count integer  default 0,shipping_order_state varchar(16) default '',is_reconciled bool  default 0,is_increase_reconciled bool  default 0,is_decrease_reconciled bool  default 0,days_in_wms integer  default 0,origin_station varchar(32) default '',via_station varchar(32) default '',dest_station varchar(32) default '',consignor_name varchar(64) default '',consignee_name varchar(64) default '',goods_name varchar(128) default '',weight_or_volume varchar(0) default '',package_name varchar(64) default '',piece integer  default 0,weight double  default 0,volume double  default 0,business_type varchar(16) default '',settlement_type varchar(16) default '',prepay_payment_type varchar(16) default '',consignor_phone varchar(32) default '',consignor_contact varchar(32) default '',consignor_address varchar(128) default '',consignee_phone varchar(32) default '',consignee_contact varchar(32) default '',consignee_address varchar(128) default '',delivery_type varchar(16) default '',receipt_type varchar(16) default 'receipt',number_of_receipt integer  default 0,receipt_descr varchar(64) default '',need_invoice bool  default 0,salesman varchar(32) default '',is_verified bool  default 0,verifier varchar(16) default '',verified_date date  default NULL,is_rebate_verified bool  default 0,rebate_verifier varchar(16) default '',rebate_verified_date date  default NULL,is_advanced_fee_verified bool  default 0,advanced_fee_verifier varchar(16) default '',advanced_fee_verified_date date  default NULL,op_name varchar(32) default '',op varchar(32) default '',remark varchar(255) default '',contract_number varchar(0) default '',customer_number varchar(0) default '',global_number varchar(16) default '',goods_nature varchar(0) default '',customer_name varchar(64) default '',origin_warehouse varchar(32) default '',dest_warehouse varchar(32) default '',param1 varchar(64) default '',param2 varchar(128) default '',order_numbers varchar(255) default '',unit_of_weight varchar(16) default '',unit_of_volume varchar(16) default '',split_type varchar(16) default '',is_hand_over bool  default 0,is_self_insurance bool  default 0,is_rebate_paid bool  default 0,is_info_paid bool  default 0,damaged_piece integer  default 0,damaged_weight double  default 0,damaged_volume double  default 0,repair_piece integer  default 0,repair_weight double  default 0,repair_volume double  default 0,back_piece integer  default 0,back_weight double  default 0,back_volume double  default 0,claim_piece integer  default 0,claim_weight double  default 0,claim_volume double  default 0,pickup_date date  default NULL,service_date date  default NULL,created_time datetime  default NULL,project_name varchar(128) default '',project_code varchar(32) default '',origin_order_type varchar(16) default '',tax_rate varchar(16) default '',tax_amount float,v_tax_amount float,spec_request varchar(128) default '',piece_and_unit varchar(0) default '',is_invalid bool  default 0,is_deleted bool  default 0,consignor_province varchar(32) default '',consignor_city varchar(32) default '',consignor_county varchar(32) default '',consignee_province varchar(32) default '',consignee_city varchar(32) default '',consignee_county varchar(32) default '',consignor_region varchar(32) default '',consignee_region varchar(32) default '',update_remark varchar(255) default '',actual_weight double  default 0,actual_volume double  default 0,actual_piece double  default 0,version_1 integer  default 0,dirty bool default 0)

RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS(id integer  default 0,consignee_id integer  default 0,consignee_address varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (consignee_id,consignee_address))

RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT(id integer  default 0,consignee_id integer  default 0,consignee_contact varchar(32) default '',consignee_phone varchar(32) default '',consignee_address varchar(64) default '',update_time integer  default 0,dirty bool default 0,unique (consignee_id,consignee_contact))

RZ_SHIPPING_ORDER_CONSIGNEE_NAME
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNEE_NAME(id integer  default 0,company_id integer ,department_id integer ,consignor_id integer ,consignee_name varchar(64) default '',consignee_contact varchar(64) default '',consignee_phone varchar(64) default '',consignee_address varchar(64) default '',update_time integer  default 0,dirty bool default 0,unique (consignor_id,consignee_name))

RZ_SHIPPING_ORDER_CONSIGNEE_PHONE
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNEE_PHONE(id integer  default 0,consignee_id integer  default 0,consignee_phone varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (consignee_id,consignee_phone))

RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS(id integer  default 0,consignor_id integer  default 0,consignor_address varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (consignor_id,consignor_address))

RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id integer  default 0,consignor_id integer  default 0,consignor_contact varchar(32) default '',consignor_phone varchar(32) default '',consignor_address varchar(64) default '',update_time integer  default 0,dirty bool default 0,unique (consignor_id,consignor_contact))

RZ_SHIPPING_ORDER_CONSIGNOR_NAME
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id integer  default 0,company_id integer ,department_id integer ,consignor_name varchar(64) default '',consignor_contact varchar(64) default '',consignor_phone varchar(64) default '',consignor_address varchar(64) default '',update_time integer  default 0,dirty bool default 0,unique (consignor_name))

RZ_SHIPPING_ORDER_CONSIGNOR_PHONE
CREATE TABLE RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id integer  default 0,consignor_id integer  default 0,consignor_phone varchar(32) default '',update_time integer  default 0,dirty bool default 0,unique (consignor_id,consignor_phone))

RZ_SHIPPING_ORDER_FEE
CREATE TABLE RZ_SHIPPING_ORDER_FEE(id integer  PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0,shipping_order_id integer  default 0,price_type varchar(32) default '',price varchar(32) default '',freight float,total_fee float,prepay float,receipt_pay float,monthly float,collect float,owed float,card float,oil_card float,pickup_fee float,delivery_fee float,package_fee float,insurance float,rebate float,info_fee float,collection_fee float,warehouse_in_fee float,storage_fee float,upstairs_fee float,enter_door_fee float,advanced_fee float,loading_fee float,cost_of_goods float,forklift_fee float,customs_fee float,pallet_fee float,road_fee float,other_fee float,increase_fee float,decrease_fee float,damaged_fee float,damaged_amount double  default 0,other_cost float,real_total_fee float,dirty bool default 0,unique (shipping_order_id))

RZ_SHIPPING_ORDER_GOODS_LIST
CREATE TABLE RZ_SHIPPING_ORDER_GOODS_LIST(id integer  PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0,shipping_order_id integer  default 0,goods_name varchar(128) default '',package_name varchar(64) default '',po_number varchar(32) default '',serial varchar(64) default '',specification varchar(32) default '',model varchar(32) default '',weight double  default 0,actual_weight double  default 0,unit_of_weight varchar(16) default '',volume double  default 0,actual_volume double  default 0,unit_of_volume varchar(16) default '',piece double  default 0,actual_piece double  default 0,unit_of_piece varchar(16) default '',length double  default 0,width double  default 0,height double  default 0,volume_k double  default 0,volume_x_k double  default 0,goods_remark varchar(128) default '',package_piece double  default 0,goods_nature varchar(32) default '',material varchar(32) default '',created_time datetime  default NULL,price_type varchar(16) default '',price double  default 0,weight_price double  default 0,volume_price double  default 0,freight float,cost_of_goods float,pickup_fee float,delivery_fee float,insurance float,loading_fee float,package_fee float,upstairs_fee float,warehouse_in_fee float,dirty bool default 0)

RZ_SHIPPING_ORDER_RECEIPT
CREATE TABLE RZ_SHIPPING_ORDER_RECEIPT(id integer  PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0,shipping_order_id integer  default 0,receipt_state varchar(16) default '',is_receipt_verified bool  default 0,receipt_signer varchar(32) default '',number_of_signed integer  default 0,receipt_signed_date date  default NULL,receipt_signer_idnumber varchar(32) default '',is_agent bool  default 0,receipt_signed_remark varchar(255) default '',receipt_signed_op_name varchar(32) default '',receipt_sent_date date  default NULL,number_of_sent integer  default 0,receipt_sent_op_name varchar(32) default '',receipt_sent_remark varchar(0) default '',number_of_recved integer  default 0,receipt_recved_date date  default NULL,receipt_recved_remark varchar(0) default '',receipt_recved_op_name varchar(32) default '',number_of_returned integer  default 0,receipt_returned_date date  default NULL,receipt_returned_op_name varchar(32) default '',receipt_returned_remark varchar(0) default '',receipt_count integer  default 0,dirty bool default 0,unique (shipping_order_id))

RZ_SHIPPING_ORDER_TALLY
CREATE TABLE RZ_SHIPPING_ORDER_TALLY(company_id INTEGER,department_id INTEGER,is_deleted bool,is_invalid bool,shipping_order_state varchar(16),accept_date date,waybills integer not null default 0)

RZ_VIA_STATION
CREATE TABLE RZ_VIA_STATION(id integer  default 0,company_id integer ,department_id integer ,name varchar(64) default '',update_time integer  default 0,dirty bool default 0,unique (company_id,department_id,name))

RZ_WAREHOUSE_NAME
CREATE TABLE RZ_WAREHOUSE_NAME(id integer  default 0,department_id integer ,company_id integer ,name varchar(64) default '',update_time integer  default 0,dirty bool default 0)

TEMP_USER
CREATE TABLE TEMP_USER(username varchar(16) default '',password varchar(32) default '',update_time integer  default 0,dirty bool default 0)

UI_TABLE
CREATE TABLE UI_TABLE(id integer  default 0,company_id integer ,name varchar(32) default '',username varchar(16) default '',code varchar(64) default '',is_deleted bool  default 0,version integer  default 0,created_time datetime  default NULL,dirty bool default 0)

UI_TABLE_ITEM
CREATE TABLE UI_TABLE_ITEM(id integer  default 0,ui_table_id integer ,name varchar(32) default '',parent_code varchar(64) default '',code varchar(64) default '',width integer  default 0,fmt integer  default 0,seq integer  default 0,is_deleted bool  default 0,is_used bool  default 0,created_time datetime  default NULL,dirty bool default 0)

UI_TABLE_USER
CREATE TABLE UI_TABLE_USER(id integer  default 0,company_id integer ,username varchar(16) default '',name varchar(32) default '',ui_table_code varchar(64) default '',code varchar(64) default '',is_deleted bool  default 0,version integer  default 0,created_time datetime  default NULL,dirty bool default 0)

UI_TABLE_USER_ITEM
CREATE TABLE UI_TABLE_USER_ITEM(id integer  default 0,ui_table_user_id integer ,ui_table_user_code varchar(64) default '',parent_code varchar(16) default '',name varchar(32) default '',type varchar(16) default '',code varchar(64) default '',width integer  default 0,is_used bool  default 0,is_deleted bool  default 0,seq integer  default 0,created_time datetime  default NULL,dirty bool default 0)

USER_CONFIG
CREATE TABLE USER_CONFIG(id integer  default 0,username varchar(16) default '',name varchar(64) default '',value varchar(128) default '',dirty bool default 0)

USER_TAB
CREATE TABLE USER_TAB(id integer  default 0,username varchar(16) default '',tab_id integer ,seq integer  default 0,dirty bool default 0)

VEHICLE_TYPE
CREATE TABLE VEHICLE_TYPE(id integer  default 0,name varchar(132) default '',vehicle_type varchar(16) default '',max_weight double  default 0,max_volume double  default 0,spec varchar(64) default '',seq integer  default 0,dirty bool default 0)

