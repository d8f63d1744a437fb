$PBExportHeader$w_response.srw
$PBExportComments$Ancestor of the dialog boxes, with OK and Cancel buttons
forward
global type w_response from w_base
end type
type cb_ok from u_cb within w_response
end type
type cb_cancel from u_cb within w_response
end type
end forward

global type w_response from w_base
integer width = 1815
integer height = 900
boolean minbox = false
boolean maxbox = false
boolean resizable = false
windowtype windowtype = response!
cb_ok cb_ok
cb_cancel cb_cancel
event type boolean ue_validate ( )
end type
global w_response w_response

type variables
protected any ia_result
end variables

forward prototypes
public subroutine of_close_with (any aa_result)
end prototypes

public subroutine of_close_with (any aa_result);ia_result = aa_result
CloseWithReturn(this, aa_result)
end subroutine

event type boolean ue_validate ();return true
end event

on w_response.create
int iCurrent
call super::create
this.cb_ok=create cb_ok
this.cb_cancel=create cb_cancel
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.cb_ok
this.Control[iCurrent+2]=this.cb_cancel
end on

on w_response.destroy
call super::destroy
destroy(this.cb_ok)
destroy(this.cb_cancel)
end on

event open;call super::open;of_center()
end event

type cb_ok from u_cb within w_response
integer x = 1047
integer y = 676
integer taborder = 10
string text = "OK"
boolean default = true
end type

event clicked;call super::clicked;if not Parent.Event ue_validate() then return
Parent.of_close_with(1)
end event

type cb_cancel from u_cb within w_response
integer x = 1413
integer y = 676
integer taborder = 20
string text = "Cancel"
boolean cancel = true
end type

event clicked;call super::clicked;Parent.of_close_with(0)
end event

