$PBExportHeader$w_product_sheet.srw
$PBExportComments$Products and their prices in the standard price list
forward
global type w_product_sheet from w_sheet
end type
type dw_products from u_dw within w_product_sheet
end type
end forward

global type w_product_sheet from w_sheet
integer width = 2633
integer height = 1560
string title = "Products"
dw_products dw_products
end type
global w_product_sheet w_product_sheet

on w_product_sheet.create
int iCurrent
call super::create
this.dw_products=create dw_products
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.dw_products
end on

on w_product_sheet.destroy
call super::destroy
destroy(this.dw_products)
end on

event open;call super::open;is_table_name = "product"
end event

event ue_retrieve;call super::ue_retrieve;il_rows_retrieved = dw_products.Retrieve()
return il_rows_retrieved
end event

event ue_save;call super::ue_save;return dw_products.of_update()
end event

event ue_new;// Replaces the ancestor: a new product row at the end
long ll_row

ll_row = dw_products.InsertRow(0)
dw_products.ScrollToRow(ll_row)
dw_products.SetColumn("product_code")
dw_products.SetFocus()
end event

event ue_delete;long ll_row

ll_row = dw_products.GetRow()
if ll_row < 1 then return
if MessageBox("Products", "Delete product " + dw_products.GetItemString(ll_row, "product_code") + "?", &
	Question!, YesNo!, 2) = 1 then
	dw_products.DeleteRow(ll_row)
	of_set_dirty(true)
end if
end event

type dw_products from u_dw within w_product_sheet
integer x = 23
integer y = 20
integer width = 2551
integer height = 1380
integer taborder = 10
string dataobject = "d_product_list"
end type

event itemchanged;call super::itemchanged;of_set_dirty(true)
end event

