$PBExportHeader$u_cb.sru
$PBExportComments$Command button with the application's font and a busy guard
forward
global type u_cb from commandbutton
end type
end forward

global type u_cb from commandbutton
integer width = 343
integer height = 92
integer taborder = 1
integer textsize = -8
integer weight = 400
fontcharset fontcharset = ansi!
fontpitch fontpitch = variable!
fontfamily fontfamily = swiss!
string facename = "MS Sans Serif"
string text = "none"
end type
global u_cb u_cb

type variables
private boolean ib_in_click
end variables

event clicked;// Ignore a second click while the first one is still running
if ib_in_click then return 1
ib_in_click = true
SetPointer(HourGlass!)
ib_in_click = false
end event

