$PBExportHeader$w_about.srw
$PBExportComments$About box with version and user
forward
global type w_about from w_response
end type
type st_title from statictext within w_about
end type
type st_version from statictext within w_about
end type
type st_user from statictext within w_about
end type
end forward

global type w_about from w_response
integer width = 1600
integer height = 760
string title = "About Order Entry"
st_title st_title
st_version st_version
st_user st_user
end type
global w_about w_about

on w_about.create
int iCurrent
call super::create
this.st_title=create st_title
this.st_version=create st_version
this.st_user=create st_user
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.st_title
this.Control[iCurrent+2]=this.st_version
this.Control[iCurrent+3]=this.st_user
end on

on w_about.destroy
call super::destroy
destroy(this.st_title)
destroy(this.st_version)
destroy(this.st_user)
end on

event open;call super::open;st_title.Text = gnv_app.is_app_title
st_version.Text = "Version " + GS_VERSION
st_user.Text = "Signed in as " + gnv_app.is_user_id
end event

type cb_ok from w_response`cb_ok within w_about
integer x = 622
integer y = 536
end type

type cb_cancel from w_response`cb_cancel within w_about
boolean visible = false
integer x = 1170
integer y = 536
end type

type st_title from statictext within w_about
integer x = 50
integer y = 48
integer width = 1481
integer height = 96
integer textsize = -12
integer weight = 700
string facename = "Arial"
long backcolor = 79741120
string text = "Order Entry"
alignment alignment = center!
end type

type st_version from statictext within w_about
integer x = 50
integer y = 200
integer width = 1481
integer height = 72
long backcolor = 79741120
string text = "Version"
alignment alignment = center!
end type

type st_user from statictext within w_about
integer x = 50
integer y = 300
integer width = 1481
integer height = 72
long backcolor = 79741120
string text = "User"
alignment alignment = center!
end type

