$PBExportHeader$w_customer_search.srw
$PBExportComments$Finds a customer by part of the name
forward
global type w_customer_search from w_response
end type
type sle_name from u_sle within w_customer_search
end type
type dw_found from u_dw within w_customer_search
end type
end forward

global type w_customer_search from w_response
integer width = 1815
integer height = 1200
string title = "Find a Customer"
sle_name sle_name
dw_found dw_found
end type
global w_customer_search w_customer_search

type variables
private s_lookup_result istr_result
end variables

on w_customer_search.create
int iCurrent
call super::create
this.sle_name=create sle_name
this.dw_found=create dw_found
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.sle_name
this.Control[iCurrent+2]=this.dw_found
end on

on w_customer_search.destroy
call super::destroy
destroy(this.sle_name)
destroy(this.dw_found)
end on

event open;call super::open;sle_name.Text = Message.StringParm
if Len(sle_name.Text) > 0 then dw_found.Retrieve("%" + sle_name.Text + "%")
end event

event ue_validate;long ll_row

ll_row = dw_found.GetRow()
istr_result.found = (ll_row > 0)
if istr_result.found then
	istr_result.id = dw_found.GetItemNumber(ll_row, "customer_id")
	istr_result.description = dw_found.GetItemString(ll_row, "name")
end if
return true
end event

type cb_ok from w_response`cb_ok within w_customer_search
integer x = 1047
integer y = 980
end type

event cb_ok::clicked;// Hands the structure back instead of a number
if not Parent.Event ue_validate() then return
CloseWithReturn(Parent, istr_result)
end event

type cb_cancel from w_response`cb_cancel within w_customer_search
integer x = 1413
integer y = 980
end type

event cb_cancel::clicked;istr_result.found = false
CloseWithReturn(Parent, istr_result)
end event

type sle_name from u_sle within w_customer_search
integer x = 37
integer y = 32
integer width = 1335
integer taborder = 1
end type

event modified;dw_found.Retrieve("%" + this.Text + "%")
end event

type dw_found from u_dw within w_customer_search
integer x = 37
integer y = 144
integer width = 1710
integer height = 800
integer taborder = 2
string dataobject = "d_customer_search"
end type

event doubleclicked;call super::doubleclicked;if row > 0 then cb_ok.TriggerEvent(Clicked!)
end event

