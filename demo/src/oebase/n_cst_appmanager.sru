$PBExportHeader$n_cst_appmanager.sru
$PBExportComments$Application services: user, log file and preferences
forward
global type n_cst_appmanager from nonvisualobject
end type
end forward

global type n_cst_appmanager from nonvisualobject
event ue_open ( )
event ue_close ( )
end type
global n_cst_appmanager n_cst_appmanager

type variables
Public:
	string is_app_title = "Order Entry"
	privatewrite string is_user_id
	privatewrite datetime idt_login
Protected:
	string is_log_file
	integer ii_log_handle = -1
Private:
	boolean ib_log_open
	string is_separator = ", "
end variables

forward prototypes
public subroutine of_log (string as_text)
public function integer of_set_user (string as_user_id)
public function string of_get_preference (string as_key, string as_default)
end prototypes

public subroutine of_log (string as_text);// Append one line to the log file; the file is opened on first use
if not ib_log_open then
	ii_log_handle = FileOpen(is_log_file, LineMode!, Write!, LockWrite!, Append!)
	ib_log_open = (ii_log_handle <> -1)
end if
if ib_log_open then
	FileWrite(ii_log_handle, String(Today(), "yyyy-mm-dd") + is_separator + &
		String(Now(), "hh:mm:ss") + is_separator + is_user_id + is_separator + as_text)
end if
end subroutine

public function integer of_set_user (string as_user_id);if f_is_empty(as_user_id) then return -1
is_user_id = Upper(as_user_id)
idt_login = DateTime(Today(), Now())
of_log("login")
return 1
end function

public function string of_get_preference (string as_key, string as_default);return ProfileString(gs_ini_file, "Preferences", as_key, as_default)
end function

event ue_open;is_log_file = of_get_preference("LogFile", "C:\DEMO\ORDERS.LOG")
end event

event ue_close;of_log("logout")
if ib_log_open then FileClose(ii_log_handle)
ib_log_open = false
end event

on n_cst_appmanager.create
call super::create
TriggerEvent( this, "constructor" )
end on

on n_cst_appmanager.destroy
TriggerEvent( this, "destructor" )
call super::destroy
end on

event constructor;this.Event ue_open()
end event

event destructor;this.Event ue_close()
end event

