$PBExportHeader$u_sle.sru
$PBExportComments$Single line edit that selects its text on focus and can be required
forward
global type u_sle from singlelineedit
end type
end forward

global type u_sle from singlelineedit
integer width = 686
integer height = 84
integer taborder = 1
integer textsize = -8
integer weight = 400
fontcharset fontcharset = ansi!
fontpitch fontpitch = variable!
fontfamily fontfamily = swiss!
string facename = "MS Sans Serif"
long textcolor = 33554432
borderstyle borderstyle = stylelowered!
event ue_required_missing ( )
end type
global u_sle u_sle

type variables
public boolean ib_required = false
public string is_label
end variables

forward prototypes
public function boolean of_is_filled ()
end prototypes

public function boolean of_is_filled ();if not ib_required then return true
if f_is_empty(this.Text) then
	this.Event ue_required_missing()
	return false
end if
return true
end function

event ue_required_missing;MessageBox("Missing Entry", is_label + " must be filled in.", Exclamation!)
this.SetFocus()
end event

event getfocus;this.SelectText(1, Len(this.Text))
end event

