$PBExportHeader$w_customer_history.srw
$PBExportComments$Orders of one customer with their totals
forward
global type w_customer_history from w_response
end type
type dw_orders from u_dw within w_customer_history
end type
type st_total from statictext within w_customer_history
end type
end forward

global type w_customer_history from w_response
integer width = 2400
integer height = 1300
string title = "Order History"
dw_orders dw_orders
st_total st_total
end type
global w_customer_history w_customer_history

on w_customer_history.create
int iCurrent
call super::create
this.dw_orders=create dw_orders
this.st_total=create st_total
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.dw_orders
this.Control[iCurrent+2]=this.st_total
end on

on w_customer_history.destroy
call super::destroy
destroy(this.dw_orders)
destroy(this.st_total)
end on

event open;call super::open;long ll_customer_id, ll_row
decimal{2} ldc_total

ll_customer_id = Message.DoubleParm
dw_orders.Retrieve(ll_customer_id)
for ll_row = 1 to dw_orders.RowCount()
	ldc_total += dw_orders.GetItemDecimal(ll_row, "order_total")
next
st_total.Text = "Total of " + String(dw_orders.RowCount()) + " orders: " + f_format_money(ldc_total)
cb_cancel.Visible = false
end event

type cb_ok from w_response`cb_ok within w_customer_history
integer x = 1979
integer y = 1080
string text = "Close"
end type

type cb_cancel from w_response`cb_cancel within w_customer_history
integer x = 1600
integer y = 1080
end type

type dw_orders from u_dw within w_customer_history
integer x = 37
integer y = 32
integer width = 2309
integer height = 980
integer taborder = 1
string dataobject = "d_customer_orders"
end type

type st_total from statictext within w_customer_history
integer x = 37
integer y = 1088
integer width = 1500
integer height = 72
long backcolor = 79741120
string text = "Total:"
end type

