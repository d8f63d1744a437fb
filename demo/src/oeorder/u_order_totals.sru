$PBExportHeader$u_order_totals.sru
$PBExportComments$Shows subtotal, discount, tax, freight and total of an order
forward
global type u_order_totals from userobject
end type
type st_subtotal from statictext within u_order_totals
end type
type st_discount from statictext within u_order_totals
end type
type st_tax from statictext within u_order_totals
end type
type st_freight from statictext within u_order_totals
end type
type st_total from statictext within u_order_totals
end type
end forward

global type u_order_totals from userobject
integer width = 1033
integer height = 420
long backcolor = 79741120
long tabtextcolor = 33554432
long picturemaskcolor = 553648127
st_subtotal st_subtotal
st_discount st_discount
st_tax st_tax
st_freight st_freight
st_total st_total
end type
global u_order_totals u_order_totals

type variables
public privatewrite s_order_totals istr_totals
end variables

forward prototypes
public subroutine of_show (s_order_totals astr_totals)
end prototypes

public subroutine of_show (s_order_totals astr_totals);istr_totals = astr_totals
st_subtotal.Text = "Subtotal: " + f_format_money(astr_totals.subtotal)
st_discount.Text = "Discount: " + f_format_money(- astr_totals.discount)
st_tax.Text = "Tax: " + f_format_money(astr_totals.tax)
st_freight.Text = "Freight: " + f_format_money(astr_totals.freight)
st_total.Text = "Total: " + f_format_money(astr_totals.total)
end subroutine

on u_order_totals.create
this.st_subtotal=create st_subtotal
this.st_discount=create st_discount
this.st_tax=create st_tax
this.st_freight=create st_freight
this.st_total=create st_total
this.Control[]={this.st_subtotal,&
this.st_discount,&
this.st_tax,&
this.st_freight,&
this.st_total}
end on

on u_order_totals.destroy
destroy(this.st_subtotal)
destroy(this.st_discount)
destroy(this.st_tax)
destroy(this.st_freight)
destroy(this.st_total)
end on

type st_subtotal from statictext within u_order_totals
integer x = 18
integer y = 16
integer width = 997
integer height = 64
long backcolor = 79741120
string text = "Subtotal:"
alignment alignment = right!
end type

type st_discount from statictext within u_order_totals
integer x = 18
integer y = 92
integer width = 997
integer height = 64
long backcolor = 79741120
string text = "Discount:"
alignment alignment = right!
end type

type st_tax from statictext within u_order_totals
integer x = 18
integer y = 168
integer width = 997
integer height = 64
long backcolor = 79741120
string text = "Tax:"
alignment alignment = right!
end type

type st_freight from statictext within u_order_totals
integer x = 18
integer y = 244
integer width = 997
integer height = 64
long backcolor = 79741120
string text = "Freight:"
alignment alignment = right!
end type

type st_total from statictext within u_order_totals
integer x = 18
integer y = 328
integer width = 997
integer height = 72
integer weight = 700
long backcolor = 79741120
string text = "Total:"
alignment alignment = right!
end type

