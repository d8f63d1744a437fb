$PBExportHeader$w_customer_report.srw
$PBExportComments$Customers with their open amount and credit limit
forward
global type w_customer_report from w_report_base
end type
type cbx_on_hold from checkbox within w_customer_report
end type
end forward

global type w_customer_report from w_report_base
string title = "Customer Credit"
cbx_on_hold cbx_on_hold
end type
global w_customer_report w_customer_report

on w_customer_report.create
int iCurrent
call super::create
this.cbx_on_hold=create cbx_on_hold
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.cbx_on_hold
end on

on w_customer_report.destroy
call super::destroy
destroy(this.cbx_on_hold)
end on

event open;is_report_name = "Customer Credit"
call super::open
end event

event ue_retrieve;call super::ue_retrieve;string ls_on_hold

if istr_range.include_on_hold then
	ls_on_hold = "Y"
else
	ls_on_hold = "N"
end if
il_rows_retrieved = dw_report.Retrieve(ls_on_hold)
return il_rows_retrieved
end event

type dw_report from w_report_base`dw_report within w_customer_report
string dataobject = "d_customer_credit"
end type

event dw_report::doubleclicked;call super::doubleclicked;// Opens the order history of the customer in the row
if row > 0 then OpenWithParm(w_customer_history, this.GetItemNumber(row, "customer_id"))
end event

type cb_preview from w_report_base`cb_preview within w_customer_report
end type

type cbx_on_hold from checkbox within w_customer_report
integer x = 421
integer y = 24
integer width = 640
integer height = 72
integer taborder = 30
long backcolor = 79741120
string text = "Include customers on hold"
end type

event clicked;istr_range.include_on_hold = this.Checked
Parent.Event ue_retrieve()
end event

