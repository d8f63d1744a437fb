$PBExportHeader$u_dw.sru
$PBExportComments$DataWindow control with row selection, database errors and update
forward
global type u_dw from datawindow
end type
end forward

global type u_dw from datawindow
integer width = 1385
integer height = 760
integer taborder = 1
boolean vscrollbar = true
boolean livescroll = true
borderstyle borderstyle = stylelowered!
event ue_rowchanged ( long al_row )
event type long ue_retrieve ( )
end type
global u_dw u_dw

type variables
public boolean ib_select_row = true
public protectedread integer ii_update_count
public protectedread privatewrite string is_last_error
protected n_tr itr_object
constant integer IC_NOT_FOUND = -1
string is_sort_columns[]
end variables

forward prototypes
public function integer of_set_transaction (n_tr atr_object)
public function integer of_update ()
public function long of_find (string as_column, string as_value)
end prototypes

public function integer of_set_transaction (n_tr atr_object);itr_object = atr_object
return this.SetTransObject(atr_object)
end function

public function integer of_update ();// Update and commit, or roll back and report
if this.AcceptText() <> 1 then return -1
if this.Update() = 1 then
	commit using itr_object;
	ii_update_count ++
	return 1
end if
rollback using itr_object;
return -1
end function

public function long of_find (string as_column, string as_value);string ls_expression

ls_expression = as_column + " = '" + as_value + "'"
return this.Find(ls_expression, 1, this.RowCount())
end function

event ue_rowchanged(long al_row);// Descendants follow the current row here
if ib_select_row and al_row > 0 then
	this.SelectRow(0, false)
	this.SelectRow(al_row, true)
end if
end event

event type long ue_retrieve ();return this.Retrieve()
end event

event rowfocuschanged;this.Event ue_rowchanged(currentrow)
end event

event dberror;is_last_error = sqlerrtext
f_log_error(this.ClassName(), sqlerrtext)
MessageBox("Database Error", "The database reported an error:~r~n~r~n" + sqlerrtext, StopSign!)
return 1
end event

event constructor;if IsValid(sqlca) then of_set_transaction(sqlca)
end event

