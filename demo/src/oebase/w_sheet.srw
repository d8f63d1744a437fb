$PBExportHeader$w_sheet.srw
$PBExportComments$Ancestor of the MDI sheets: retrieve, save and the dirty flag
forward
global type w_sheet from w_base
end type
end forward

global type w_sheet from w_base
integer width = 2857
integer height = 1628
string title = "Sheet"
string menuname = "m_frame"
event type integer ue_retrieve ( )
event type integer ue_save ( )
event ue_new ( )
event ue_delete ( )
event ue_print ( )
end type
global w_sheet w_sheet

type variables
protected boolean ib_dirty
protected string is_table_name
public protectedwrite long il_rows_retrieved
public privatewrite boolean ib_read_only = false
end variables

forward prototypes
public function boolean of_is_dirty ()
protected subroutine of_set_dirty (boolean ab_dirty)
end prototypes

public function boolean of_is_dirty ();return ib_dirty
end function

protected subroutine of_set_dirty (boolean ab_dirty);ib_dirty = ab_dirty
if ab_dirty then
	this.Title = is_window_name + " *"
else
	this.Title = is_window_name
end if
end subroutine

event type integer ue_retrieve ();// Descendants retrieve their data here and return the row count
il_rows_retrieved = 0
return 0
end event

event type integer ue_save ();// Descendants save their data here: 1 on success, -1 on failure
of_set_dirty(false)
return 1
end event

event ue_new;of_set_status("Nothing to add in " + is_window_name, 3)
end event

event ue_delete;of_set_status("Nothing to delete in " + is_window_name, 3)
end event

event ue_print;of_set_status("Nothing to print in " + is_window_name, 3)
end event

on w_sheet.create
call super::create
if this.MenuName = "m_frame" then this.MenuID = create m_frame
end on

on w_sheet.destroy
call super::destroy
if IsValid(MenuID) then destroy(MenuID)
end on

event open;call super::open;// Sheets fetch their data once they are open
this.PostEvent("ue_retrieve")
end event

event ue_closequery;integer li_answer

if not ib_dirty or ib_read_only then return 0

li_answer = MessageBox(this.Title, "Save the changes?", Question!, YesNoCancel!, 1)
choose case li_answer
	case 1
		if this.Event ue_save() = 1 then return 0
		return 1
	case 2
		return 0
	case else
		return 1
end choose
end event

