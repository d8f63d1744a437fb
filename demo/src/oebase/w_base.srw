$PBExportHeader$w_base.srw
$PBExportComments$Ancestor of every window of Order Entry
forward
global type w_base from window
end type
end forward

shared variables
integer si_open_windows
string ss_last_window
end variables

global type w_base from window
integer width = 2533
integer height = 1408
boolean titlebar = true
string title = "Order Entry"
boolean controlmenu = true
boolean minbox = true
boolean maxbox = true
boolean resizable = true
long backcolor = 79741120
string icon = "AppIcon!"
event ue_preopen ( )
event ue_postopen ( )
event type integer ue_closequery ( )
end type
global w_base w_base

type variables
public:
	string is_window_name
	boolean ib_close_silent = false
protected:
	n_cst_appmanager inv_app
	integer ii_resize_min_width = 800
	integer ii_resize_min_height = 600
private:
	boolean ib_opened
	long il_open_tick
end variables

forward prototypes
public subroutine of_set_status (string as_text)
public subroutine of_set_status (string as_text, integer ai_seconds)
public function boolean of_is_opened ()
protected function integer of_center ()
end prototypes

public subroutine of_set_status (string as_text);// Show a text in the frame's status bar
if IsValid(gw_frame) then
	gw_frame.SetMicroHelp(as_text)
end if
end subroutine

public subroutine of_set_status (string as_text, integer ai_seconds);// Show a text and clear it again after ai_seconds
of_set_status(as_text)
if ai_seconds > 0 then
	Timer(ai_seconds, this)
end if
end subroutine

public function boolean of_is_opened ();return ib_opened
end function

protected function integer of_center ();// Center the window on the screen or within the frame
environment lenv_screen
integer li_width, li_height

if GetEnvironment(lenv_screen) <> 1 then return -1
li_width = PixelsToUnits(lenv_screen.ScreenWidth, XPixelsToUnits!)
li_height = PixelsToUnits(lenv_screen.ScreenHeight, YPixelsToUnits!)
this.Move((li_width - this.Width) / 2, (li_height - this.Height) / 2)
return 1
end function

event ue_preopen;// Work that must be done before the window is shown
inv_app = gnv_app
is_window_name = this.ClassName()
end event

event ue_postopen;// Work that can wait until the window is on the screen
ib_opened = true
of_set_status("Ready")
end event

event type integer ue_closequery ();// 0 lets the window close, 1 keeps it open
return 0
end event

on w_base.create
end on

on w_base.destroy
end on

event open;this.TriggerEvent("ue_preopen")
si_open_windows ++
ss_last_window = this.ClassName()
il_open_tick = GetTickCount()
this.PostEvent("ue_postopen")
end event

event close;si_open_windows --
if IsValid(inv_app) then
	inv_app.of_log("closed " + is_window_name + " after " + &
		String((GetTickCount() - il_open_tick) / 1000) + " s")
end if
end event

event closequery;if ib_close_silent then return 0
return this.Event ue_closequery()
end event

event timer;Timer(0, this)
of_set_status("")
end event

