$PBExportHeader$w_report_base.srw
$PBExportComments$Ancestor of the report sheets: range, retrieve, preview and print
forward
global type w_report_base from w_sheet
end type
type dw_report from u_dw within w_report_base
end type
type cb_preview from u_cb within w_report_base
end type
end forward

global type w_report_base from w_sheet
integer width = 3000
integer height = 1900
string title = "Report"
dw_report dw_report
cb_preview cb_preview
event ue_set_range ( s_report_range astr_range )
end type
global w_report_base w_report_base

type variables
protected s_report_range istr_range
protected string is_report_name = "Report"
public boolean ib_preview = true
end variables

forward prototypes
public function integer of_print (boolean ab_prompt)
end prototypes

public function integer of_print (boolean ab_prompt);if dw_report.RowCount() = 0 then
	MessageBox(is_report_name, "There is nothing to print.", Information!)
	return 0
end if
return dw_report.Print(ab_prompt)
end function

event ue_set_range(s_report_range astr_range);istr_range = astr_range
dw_report.Modify("t_title.Text='" + f_report_title(is_report_name, istr_range) + "'")
end event

on w_report_base.create
int iCurrent
call super::create
this.dw_report=create dw_report
this.cb_preview=create cb_preview
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.dw_report
this.Control[iCurrent+2]=this.cb_preview
end on

on w_report_base.destroy
call super::destroy
destroy(this.dw_report)
destroy(this.cb_preview)
end on

event open;call super::open;// Reports are never edited
dw_report.Object.DataWindow.ReadOnly = "Yes"
istr_range.date_from = RelativeDate(Today(), -30)
istr_range.date_to = Today()
istr_range.state = gstr_settings.tax_state
this.Event ue_set_range(istr_range)
end event

event ue_print;// Replaces the ancestor's "nothing to print"
of_print(true)
end event

event ue_save;// Replaces the ancestor: a report saves its rows as a file
return dw_report.SaveAs("", Excel!, true)
end event

type dw_report from u_dw within w_report_base
integer x = 23
integer y = 120
integer width = 2926
integer height = 1600
integer taborder = 10
end type

event constructor;call super::constructor;ib_select_row = false
end event

type cb_preview from u_cb within w_report_base
integer x = 23
integer y = 16
integer taborder = 20
string text = "Pre&view"
end type

event clicked;call super::clicked;ib_preview = not ib_preview
if ib_preview then
	dw_report.Object.DataWindow.Print.Preview = "Yes"
else
	dw_report.Object.DataWindow.Print.Preview = "No"
end if
end event

