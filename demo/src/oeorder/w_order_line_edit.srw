$PBExportHeader$w_order_line_edit.srw
$PBExportComments$Edits the quantity and discount of one order line
forward
global type w_order_line_edit from w_response
end type
type st_product from statictext within w_order_line_edit
end type
type em_quantity from editmask within w_order_line_edit
end type
type em_discount from editmask within w_order_line_edit
end type
end forward

global type w_order_line_edit from w_response
integer width = 1600
integer height = 760
string title = "Order Line"
st_product st_product
em_quantity em_quantity
em_discount em_discount
end type
global w_order_line_edit w_order_line_edit

type variables
private s_order_line istr_line
constant decimal IDC_MAX_DISCOUNT = 25
end variables

on w_order_line_edit.create
int iCurrent
call super::create
this.st_product=create st_product
this.em_quantity=create em_quantity
this.em_discount=create em_discount
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.st_product
this.Control[iCurrent+2]=this.em_quantity
this.Control[iCurrent+3]=this.em_discount
end on

on w_order_line_edit.destroy
call super::destroy
destroy(this.st_product)
destroy(this.em_quantity)
destroy(this.em_discount)
end on

event open;call super::open;istr_line = Message.PowerObjectParm
st_product.Text = istr_line.product_code + "  " + istr_line.description
em_quantity.Text = String(istr_line.quantity)
em_discount.Text = String(istr_line.discount_pct)
end event

event ue_validate;call super::ue_validate;if Dec(em_quantity.Text) <= 0 then
	MessageBox("Order Line", "The quantity must be more than zero.", Exclamation!)
	em_quantity.SetFocus()
	return false
end if
if Dec(em_discount.Text) > IDC_MAX_DISCOUNT then
	MessageBox("Order Line", "The discount may not exceed " + String(IDC_MAX_DISCOUNT) + "%.", Exclamation!)
	em_discount.SetFocus()
	return false
end if
return true
end event

type cb_ok from w_response`cb_ok within w_order_line_edit
integer x = 837
integer y = 536
end type

type cb_cancel from w_response`cb_cancel within w_order_line_edit
integer x = 1193
integer y = 536
end type

type st_product from statictext within w_order_line_edit
integer x = 37
integer y = 40
integer width = 1504
integer height = 72
integer weight = 700
long backcolor = 79741120
string text = "Product"
end type

type em_quantity from editmask within w_order_line_edit
integer x = 37
integer y = 160
integer width = 457
integer height = 84
integer taborder = 1
string mask = "#,##0.00"
maskdatatype maskdatatype = decimalmask!
borderstyle borderstyle = stylelowered!
end type

type em_discount from editmask within w_order_line_edit
integer x = 37
integer y = 280
integer width = 457
integer height = 84
integer taborder = 2
string mask = "#0.00"
maskdatatype maskdatatype = decimalmask!
borderstyle borderstyle = stylelowered!
end type

