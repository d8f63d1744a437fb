$PBExportHeader$w_frame.srw
$PBExportComments$MDI frame of Order Entry
forward
global type w_frame from w_base
end type
type mdi_1 from mdiclient within w_frame
end type
end forward

global type w_frame from w_base
integer width = 3634
integer height = 2296
string title = "Order Entry"
string menuname = "m_frame"
windowtype windowtype = mdihelp!
windowstate windowstate = maximized!
long backcolor = 276856960
string icon = "Database!"
mdi_1 mdi_1
end type
global w_frame w_frame

type variables
protected:
	integer ii_status_seconds = 5
public:
	string is_company
end variables

forward prototypes
public function integer of_close_all_sheets ()
end prototypes

public function integer of_close_all_sheets ();// Close every sheet; stop at the first one that refuses
window lw_sheet

lw_sheet = this.GetFirstSheet()
do while IsValid(lw_sheet)
	if Close(lw_sheet) <> 1 then return -1
	lw_sheet = this.GetFirstSheet()
loop
return 1
end function

on w_frame.create
int iCurrent
call super::create
if this.MenuName = "m_frame" then this.MenuID = create m_frame
this.mdi_1=create mdi_1
iCurrent=UpperBound(this.Control)
this.Control[iCurrent+1]=this.mdi_1
end on

on w_frame.destroy
call super::destroy
if IsValid(MenuID) then destroy(MenuID)
destroy(this.mdi_1)
end on

event open;call super::open;is_company = gstr_settings.company_name
this.Title = is_company + " - Order Entry " + GS_VERSION
end event

event ue_postopen;call super::ue_postopen;of_set_status("Signed in as " + gnv_app.is_user_id, ii_status_seconds)
f_open_sheet("w_order_sheet")
end event

event ue_closequery;// Replaces the ancestor's answer: the sheets decide
if of_close_all_sheets() = 1 then return 0
return 1
end event

type mdi_1 from mdiclient within w_frame
long BackColor=276856960
end type

