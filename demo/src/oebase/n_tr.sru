$PBExportHeader$n_tr.sru
$PBExportComments$Transaction object of the application: connect, disconnect, error check
forward
global type n_tr from transaction
end type
end forward

global type n_tr from transaction
end type
global n_tr n_tr

type prototypes
private function ulong GetTickCount () library "kernel32.dll"
end prototypes

type variables
public privatewrite boolean ib_connected
public integer ii_login_timeout = 30
private ulong iul_connect_tick
end variables

forward prototypes
public function integer of_connect (string as_profile)
public function integer of_disconnect ()
public function boolean of_check (string as_action)
end prototypes

public function integer of_connect (string as_profile);// Read the connection from the INI file and connect
this.DBMS = ProfileString(gs_ini_file, as_profile, "DBMS", "ODBC")
this.Database = ProfileString(gs_ini_file, as_profile, "Database", "orders")
this.LogId = ProfileString(gs_ini_file, as_profile, "LogId", "")
this.DBParm = "ConnectString='DSN=" + ProfileString(gs_ini_file, as_profile, "DSN", "OrderEntry") + "'"
this.AutoCommit = false

connect using this;
if not of_check("connect") then return -1

ib_connected = true
iul_connect_tick = GetTickCount()
return 1
end function

public function integer of_disconnect ();if not ib_connected then return 0
disconnect using this;
ib_connected = false
return 1
end function

public function boolean of_check (string as_action);if this.SQLCode = -1 then
	f_log_error("n_tr." + as_action, this.SQLErrText)
	MessageBox("Database Error", "Could not " + as_action + ":~r~n" + this.SQLErrText, StopSign!)
	return false
end if
return true
end function

on n_tr.create
call super::create
TriggerEvent( this, "constructor" )
end on

on n_tr.destroy
TriggerEvent( this, "destructor" )
call super::destroy
end on

