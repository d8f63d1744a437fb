$PBExportHeader$u_dw_lines.sru
$PBExportComments$DataWindow of order lines: prices, discounts and totals
forward
global type u_dw_lines from u_dw
end type
end forward

global type u_dw_lines from u_dw
integer width = 2743
integer height = 900
string dataobject = "d_order_lines"
event ue_totals_changed ( )
end type
global u_dw_lines u_dw_lines

type variables
public n_cst_pricing inv_pricing
end variables

forward prototypes
public function integer of_get_lines (ref s_order_line astr_lines[])
public function long of_add_line ()
end prototypes

public function integer of_get_lines (ref s_order_line astr_lines[]);long ll_row
s_order_line lstr_empty[]

astr_lines = lstr_empty
for ll_row = 1 to this.RowCount()
	astr_lines[ll_row].product_id = this.GetItemNumber(ll_row, "product_id")
	astr_lines[ll_row].product_code = this.GetItemString(ll_row, "product_code")
	astr_lines[ll_row].description = this.GetItemString(ll_row, "description")
	astr_lines[ll_row].quantity = this.GetItemDecimal(ll_row, "quantity")
	astr_lines[ll_row].unit_price = this.GetItemDecimal(ll_row, "unit_price")
	astr_lines[ll_row].discount_pct = this.GetItemDecimal(ll_row, "discount_pct")
next
return UpperBound(astr_lines)
end function

public function long of_add_line ();long ll_row

ll_row = this.InsertRow(0)
this.SetItem(ll_row, "quantity", 1)
this.ScrollToRow(ll_row)
this.SetColumn("product_code")
return ll_row
end function

event ue_totals_changed;// The window that holds the lines shows the totals
Parent.TriggerEvent("ue_recalculate")
end event

event constructor;call super::constructor;inv_pricing = create n_cst_pricing
end event

event destructor;destroy inv_pricing
end event

event itemchanged;call super::itemchanged;long ll_product_id

choose case dwo.name
	case "product_id"
		ll_product_id = Long(data)
		this.SetItem(row, "unit_price", inv_pricing.of_unit_price(ll_product_id))
	case "quantity"
		this.SetItem(row, "discount_pct", inv_pricing.of_discount_pct(Dec(data)))
end choose
this.PostEvent("ue_totals_changed")
end event

event dberror;// Replaces the ancestor's message: a line that breaks a rule names its product
string ls_code

ls_code = this.GetItemString(row, "product_code")
f_log_error("order line " + ls_code, sqlerrtext)
MessageBox("Order Line", "Line " + String(row) + " (" + ls_code + ") could not be saved:~r~n" + sqlerrtext, StopSign!)
return 1
end event

