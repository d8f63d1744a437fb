$PBExportHeader$w_sales_report.srw
$PBExportComments$Sales by month and state
forward
global type w_sales_report from w_report_base
end type
type ddlb_state from dropdownlistbox within w_sales_report
end type
end forward

global type w_sales_report from w_report_base
string title = "Sales by Month"
ddlb_state ddlb_state
end type
global w_sales_report w_sales_report

type variables
private decimal{2} idc_grand_total
end variables

on w_sales_report.create
int iCurrent
call super::create
this.ddlb_state=create ddlb_state
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.ddlb_state
end on

on w_sales_report.destroy
call super::destroy
destroy(this.ddlb_state)
end on

event open;is_report_name = "Sales by Month"
call super::open
ddlb_state.SelectItem(istr_range.state, 0)
end event

event ue_retrieve;call super::ue_retrieve;long ll_row

il_rows_retrieved = dw_report.Retrieve(istr_range.date_from, istr_range.date_to, istr_range.state)
idc_grand_total = 0
for ll_row = 1 to il_rows_retrieved
	idc_grand_total += dw_report.GetItemDecimal(ll_row, "month_total")
next
of_set_status("Sales in the range: " + f_format_money(idc_grand_total))
return il_rows_retrieved
end event

type dw_report from w_report_base`dw_report within w_sales_report
string dataobject = "d_sales_by_month"
end type

type cb_preview from w_report_base`cb_preview within w_sales_report
end type

type ddlb_state from dropdownlistbox within w_sales_report
integer x = 421
integer y = 16
integer width = 343
integer height = 500
integer taborder = 30
boolean vscrollbar = true
string item[] = {"WA","OR","ID","CA"}
borderstyle borderstyle = stylelowered!
end type

event selectionchanged;istr_range.state = this.Text(index)
Parent.Event ue_set_range(istr_range)
Parent.Event ue_retrieve()
end event

