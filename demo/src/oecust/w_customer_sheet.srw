$PBExportHeader$w_customer_sheet.srw
$PBExportComments$Customer list and detail with the billing address
forward
global type w_customer_sheet from w_sheet
end type
type dw_list from u_dw within w_customer_sheet
end type
type dw_detail from u_dw within w_customer_sheet
end type
type uo_address from u_address within w_customer_sheet
end type
type cb_search from u_cb within w_customer_sheet
end type
type cb_history from u_cb within w_customer_sheet
end type
end forward

global type w_customer_sheet from w_sheet
integer width = 3200
integer height = 1900
string title = "Customers"
string menuname = "m_customer"
dw_list dw_list
dw_detail dw_detail
uo_address uo_address
cb_search cb_search
cb_history cb_history
event ue_address_changed ( )
end type
global w_customer_sheet w_customer_sheet

type variables
protected n_cst_customer inv_customer
private long il_current_id
end variables

forward prototypes
protected function s_customer of_get_customer ()
protected subroutine of_show_customer (long al_row)
end prototypes

protected function s_customer of_get_customer ();s_customer lstr_customer
long ll_row

ll_row = dw_detail.GetRow()
if ll_row < 1 then return lstr_customer

lstr_customer.customer_id = dw_detail.GetItemNumber(ll_row, "customer_id")
lstr_customer.name = dw_detail.GetItemString(ll_row, "name")
lstr_customer.phone = dw_detail.GetItemString(ll_row, "phone")
lstr_customer.email = dw_detail.GetItemString(ll_row, "email")
lstr_customer.credit_limit = dw_detail.GetItemDecimal(ll_row, "credit_limit")
lstr_customer.on_hold = (dw_detail.GetItemString(ll_row, "on_hold") = "Y")
lstr_customer.billing_address = uo_address.of_get_address()
return lstr_customer
end function

protected subroutine of_show_customer (long al_row);s_address lstr_address

il_current_id = dw_list.GetItemNumber(al_row, "customer_id")
dw_detail.Retrieve(il_current_id)
if dw_detail.RowCount() > 0 then
	lstr_address.street = dw_detail.GetItemString(1, "street")
	lstr_address.city = dw_detail.GetItemString(1, "city")
	lstr_address.state = dw_detail.GetItemString(1, "state")
	lstr_address.zip = dw_detail.GetItemString(1, "zip")
	lstr_address.country = dw_detail.GetItemString(1, "country")
	uo_address.of_set_address(lstr_address)
end if
inv_customer.of_load(il_current_id)
end subroutine

event ue_address_changed;of_set_dirty(true)
end event

on w_customer_sheet.create
int iCurrent
call super::create
if this.MenuName = "m_customer" then this.MenuID = create m_customer
this.dw_list=create dw_list
this.dw_detail=create dw_detail
this.uo_address=create uo_address
this.cb_search=create cb_search
this.cb_history=create cb_history
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.dw_list
this.Control[iCurrent+2]=this.dw_detail
this.Control[iCurrent+3]=this.uo_address
this.Control[iCurrent+4]=this.cb_search
this.Control[iCurrent+5]=this.cb_history
end on

on w_customer_sheet.destroy
call super::destroy
if IsValid(MenuID) then destroy(MenuID)
destroy(this.dw_list)
destroy(this.dw_detail)
destroy(this.uo_address)
destroy(this.cb_search)
destroy(this.cb_history)
end on

event open;call super::open;is_table_name = "customer"
inv_customer = create n_cst_customer
end event

event close;call super::close;destroy inv_customer
end event

event ue_retrieve;call super::ue_retrieve;il_rows_retrieved = dw_list.Retrieve()
if il_rows_retrieved > 0 then dw_list.SetRow(1)
return il_rows_retrieved
end event

event ue_save;// Replaces the ancestor: the address is written into the detail row first
s_customer lstr_customer
string ls_phone

if not uo_address.of_is_complete() then return -1
lstr_customer = of_get_customer()
ls_phone = lstr_customer.phone
if not f_validate_phone(ls_phone) then
	MessageBox("Customer", "The telephone number is not valid.", Exclamation!)
	dw_detail.SetColumn("phone")
	return -1
end if
dw_detail.SetItem(1, "phone", ls_phone)
dw_detail.SetItem(1, "street", lstr_customer.billing_address.street)
dw_detail.SetItem(1, "city", lstr_customer.billing_address.city)
dw_detail.SetItem(1, "state", lstr_customer.billing_address.state)
dw_detail.SetItem(1, "zip", lstr_customer.billing_address.zip)
dw_detail.SetItem(1, "country", lstr_customer.billing_address.country)

if dw_detail.of_update() <> 1 then return -1
of_set_dirty(false)
gl_customers_today ++
dw_list.Retrieve()
return 1
end event

event ue_new;// Replaces the ancestor: start an empty customer with the default credit
long ll_row

dw_detail.Reset()
ll_row = dw_detail.InsertRow(0)
dw_detail.SetItem(ll_row, "credit_limit", gstr_settings.credit_limit_default)
dw_detail.SetItem(ll_row, "on_hold", "N")
dw_detail.SetFocus()
of_set_dirty(true)
end event

type dw_list from u_dw within w_customer_sheet
integer x = 23
integer y = 20
integer width = 1326
integer height = 1640
integer taborder = 10
string dataobject = "d_customer_list"
end type

event ue_rowchanged;call super::ue_rowchanged;if al_row > 0 then of_show_customer(al_row)
end event

type dw_detail from u_dw within w_customer_sheet
integer x = 1371
integer y = 20
integer width = 1765
integer height = 880
integer taborder = 20
string dataobject = "d_customer_detail"
boolean vscrollbar = false
end type

event itemchanged;call super::itemchanged;of_set_dirty(true)
end event

type uo_address from u_address within w_customer_sheet
event destroy ( )
integer x = 1371
integer y = 920
integer taborder = 30
end type

on uo_address.destroy
call u_address::destroy
end on

type cb_search from u_cb within w_customer_sheet
integer x = 1371
integer y = 1280
integer width = 402
integer taborder = 40
string text = "&Search..."
end type

event clicked;call super::clicked;s_lookup_result lstr_result
long ll_row

OpenWithParm(w_customer_search, dw_list.GetItemString(dw_list.GetRow(), "name"))
lstr_result = Message.PowerObjectParm
if not lstr_result.found then return
ll_row = dw_list.of_find("customer_id", String(lstr_result.id))
if ll_row > 0 then dw_list.ScrollToRow(ll_row)
end event

type cb_history from u_cb within w_customer_sheet
integer x = 1797
integer y = 1280
integer width = 402
integer taborder = 50
string text = "&History..."
end type

event clicked;call super::clicked;if il_current_id > 0 then OpenWithParm(w_customer_history, il_current_id)
end event

