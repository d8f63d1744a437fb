$PBExportHeader$w_order_sheet.srw
$PBExportComments$Order entry: customer, lines and totals, with a credit check
forward
global type w_order_sheet from w_sheet
end type
type st_customer from statictext within w_order_sheet
end type
type sle_customer from u_sle within w_order_sheet
end type
type cb_find_customer from u_cb within w_order_sheet
end type
type dw_lines from u_dw_lines within w_order_sheet
end type
type uo_totals from u_order_totals within w_order_sheet
end type
type cb_add_line from u_cb within w_order_sheet
end type
type cb_edit_line from u_cb within w_order_sheet
end type
end forward

global type w_order_sheet from w_sheet
integer width = 2880
integer height = 1800
string title = "Order Entry"
st_customer st_customer
sle_customer sle_customer
cb_find_customer cb_find_customer
dw_lines dw_lines
uo_totals uo_totals
cb_add_line cb_add_line
cb_edit_line cb_edit_line
event ue_recalculate ( )
end type
global w_order_sheet w_order_sheet

type variables
protected long il_order_id
protected long il_customer_id
protected n_cst_customer inv_customer
private s_order_totals istr_totals
end variables

forward prototypes
protected function long of_next_order_id ()
protected function integer of_save_header ()
end prototypes

protected function long of_next_order_id ();long ll_id

select max(order_id) into :ll_id from orders using sqlca;
if IsNull(ll_id) then ll_id = 0
return ll_id + 1
end function

protected function integer of_save_header ();datetime ldt_now

ldt_now = DateTime(Today(), Now())
il_order_id = of_next_order_id()
insert into orders (order_id, customer_id, order_date, status, entered_by, order_total)
values (:il_order_id, :il_customer_id, :ldt_now, 'O', :gnv_app.is_user_id, :istr_totals.total)
using sqlca;
if not sqlca.of_check("save the order") then return -1
return 1
end function

event ue_recalculate;s_order_line lstr_lines[]

dw_lines.of_get_lines(lstr_lines)
istr_totals = dw_lines.inv_pricing.of_totals(lstr_lines, gstr_settings.tax_state)
uo_totals.of_show(istr_totals)
of_set_dirty(true)
end event

on w_order_sheet.create
int iCurrent
call super::create
this.st_customer=create st_customer
this.sle_customer=create sle_customer
this.cb_find_customer=create cb_find_customer
this.dw_lines=create dw_lines
this.uo_totals=create uo_totals
this.cb_add_line=create cb_add_line
this.cb_edit_line=create cb_edit_line
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.st_customer
this.Control[iCurrent+2]=this.sle_customer
this.Control[iCurrent+3]=this.cb_find_customer
this.Control[iCurrent+4]=this.dw_lines
this.Control[iCurrent+5]=this.uo_totals
this.Control[iCurrent+6]=this.cb_add_line
this.Control[iCurrent+7]=this.cb_edit_line
end on

on w_order_sheet.destroy
call super::destroy
destroy(this.st_customer)
destroy(this.sle_customer)
destroy(this.cb_find_customer)
destroy(this.dw_lines)
destroy(this.uo_totals)
destroy(this.cb_add_line)
destroy(this.cb_edit_line)
end on

event open;call super::open;is_table_name = "orders"
inv_customer = create n_cst_customer
end event

event close;call super::close;destroy inv_customer
end event

event ue_retrieve;// Replaces the ancestor: a new order starts empty, nothing is retrieved
dw_lines.Reset()
dw_lines.of_add_line()
return 0
end event

event ue_new;call super::ue_new;il_customer_id = 0
sle_customer.Text = ""
this.Event ue_retrieve()
of_set_dirty(false)
end event

event ue_save;// Replaces the ancestor: header, then the lines, in one transaction
if il_customer_id = 0 then
	MessageBox("Order", "Choose the customer first.", Exclamation!)
	return -1
end if
if not inv_customer.of_credit_ok(istr_totals.total) then
	MessageBox("Order", "The order exceeds the customer's credit limit.", StopSign!)
	return -1
end if

if of_save_header() <> 1 then
	rollback using sqlca;
	return -1
end if
if dw_lines.of_update() <> 1 then return -1

gl_orders_today ++
of_set_dirty(false)
of_set_status("Order " + String(il_order_id) + " saved", 5)
this.Event ue_new()
return 1
end event

type st_customer from statictext within w_order_sheet
integer x = 23
integer y = 36
integer width = 311
integer height = 64
long backcolor = 79741120
string text = "Customer:"
end type

type sle_customer from u_sle within w_order_sheet
integer x = 343
integer y = 28
integer width = 1207
integer taborder = 10
boolean displayonly = true
end type

type cb_find_customer from u_cb within w_order_sheet
integer x = 1573
integer y = 24
integer taborder = 20
string text = "&Find..."
end type

event clicked;call super::clicked;s_lookup_result lstr_result

OpenWithParm(w_customer_search, sle_customer.Text)
lstr_result = Message.PowerObjectParm
if not lstr_result.found then return

if inv_customer.of_load(lstr_result.id) < 0 then return
il_customer_id = lstr_result.id
sle_customer.Text = lstr_result.description
dw_lines.SetFocus()
end event

type dw_lines from u_dw_lines within w_order_sheet
integer x = 23
integer y = 140
integer taborder = 30
end type

event doubleclicked;call super::doubleclicked;if row > 0 then cb_edit_line.TriggerEvent(Clicked!)
end event

type uo_totals from u_order_totals within w_order_sheet
event destroy ( )
integer x = 1742
integer y = 1064
integer taborder = 40
end type

on uo_totals.destroy
call u_order_totals::destroy
end on

type cb_add_line from u_cb within w_order_sheet
integer x = 23
integer y = 1064
integer taborder = 50
string text = "&Add Line"
end type

event clicked;call super::clicked;dw_lines.of_add_line()
end event

type cb_edit_line from u_cb within w_order_sheet
integer x = 389
integer y = 1064
integer taborder = 60
string text = "&Edit Line..."
end type

event clicked;call super::clicked;s_order_line lstr_lines[]
long ll_row

ll_row = dw_lines.GetRow()
if ll_row < 1 then return
dw_lines.of_get_lines(lstr_lines)
OpenWithParm(w_order_line_edit, lstr_lines[ll_row])
if Message.DoubleParm = 1 then Parent.Event ue_recalculate()
end event

