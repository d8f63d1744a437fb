$PBExportHeader$w_login.srw
$PBExportComments$Sign-in dialog: user and password against the database
forward
global type w_login from w_response
end type
type st_user from statictext within w_login
end type
type sle_user from u_sle within w_login
end type
type st_password from statictext within w_login
end type
type sle_password from u_sle within w_login
end type
end forward

global type w_login from w_response
integer width = 1600
integer height = 700
string title = "Sign In to Order Entry"
st_user st_user
sle_user sle_user
st_password st_password
sle_password sle_password
end type
global w_login w_login

type variables
private integer ii_attempts
constant integer IC_MAX_ATTEMPTS = 3
end variables

on w_login.create
int iCurrent
call super::create
this.st_user=create st_user
this.sle_user=create sle_user
this.st_password=create st_password
this.sle_password=create sle_password
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.st_user
this.Control[iCurrent+2]=this.sle_user
this.Control[iCurrent+3]=this.st_password
this.Control[iCurrent+4]=this.sle_password
end on

on w_login.destroy
call super::destroy
destroy(this.st_user)
destroy(this.sle_user)
destroy(this.st_password)
destroy(this.sle_password)
end on

event open;call super::open;sle_user.Text = gstr_settings.default_user
if Len(sle_user.Text) > 0 then sle_password.SetFocus()
end event

event ue_validate;// Overrides the ancestor: the sign-in itself is the check
if not sle_user.of_is_filled() then return false
if not sle_password.of_is_filled() then return false

sqlca.LogId = sle_user.Text
sqlca.LogPass = sle_password.Text
if sqlca.of_connect("Database") = 1 then
	gnv_app.of_set_user(sle_user.Text)
	return true
end if

ii_attempts ++
if ii_attempts >= IC_MAX_ATTEMPTS then of_close_with(0)
sle_password.Text = ""
sle_password.SetFocus()
return false
end event

type cb_ok from w_response`cb_ok within w_login
integer x = 837
integer y = 460
string text = "Sign In"
end type

type cb_cancel from w_response`cb_cancel within w_login
integer x = 1193
integer y = 460
end type

type st_user from statictext within w_login
integer x = 64
integer y = 72
integer width = 389
integer height = 72
long backcolor = 79741120
string text = "User:"
alignment alignment = right!
end type

type sle_user from u_sle within w_login
integer x = 480
integer y = 64
integer taborder = 1
end type

event constructor;ib_required = true
is_label = "User"
end event

type st_password from statictext within w_login
integer x = 64
integer y = 196
integer width = 389
integer height = 72
long backcolor = 79741120
string text = "Password:"
alignment alignment = right!
end type

type sle_password from u_sle within w_login
integer x = 480
integer y = 188
integer taborder = 2
boolean password = true
end type

event constructor;ib_required = true
is_label = "Password"
end event

