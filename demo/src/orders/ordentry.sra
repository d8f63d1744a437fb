$PBExportHeader$ordentry.sra
$PBExportComments$Order Entry: customers, products, orders and sales reports
forward
global type ordentry from application
end type
global n_tr sqlca
global dynamicdescriptionarea sqlda
global dynamicstagingarea sqlsa
global error error
global message message
end forward

global variables
// Services and the frame
n_cst_appmanager gnv_app
w_frame gw_frame

// Settings read at start-up
string gs_ini_file
s_app_settings gstr_settings
constant string GS_VERSION = "1.4.2"
constant integer GI_MAX_SHEETS = 8

// Counters shown in the frame's status bar
long gl_orders_today, gl_customers_today
end variables

global type ordentry from application
string appname = "ordentry"
string displayname = "Order Entry"
string toolbarframetitle = "Order Entry"
string toolbarsheettitle = "Order Entry"
end type
global ordentry ordentry

type prototypes
function ulong GetTickCount () library "kernel32.dll"
function boolean GetUserNameA (ref string lpBuffer, ref ulong nSize) library "advapi32.dll"
subroutine Sleep (ulong dwMilliseconds) library "kernel32.dll"
function long ShellExecuteA (ulong hwnd, string lpOperation, string lpFile, &
	string lpParameters, string lpDirectory, integer nShowCmd) library "shell32.dll"
end prototypes

type variables
private boolean ib_started
end variables

forward prototypes
public function string of_windows_user ()
end prototypes

public function string of_windows_user ();// The name the user signed on to Windows with
string ls_name
ulong lul_size = 64

ls_name = Space(lul_size)
if GetUserNameA(ls_name, lul_size) then return Trim(ls_name)
return ""
end function

on ordentry.create
appname="ordentry"
message=create message
sqlca=create n_tr
sqlda=create dynamicdescriptionarea
sqlsa=create dynamicstagingarea
error=create error
end on

on ordentry.destroy
destroy(sqlca)
destroy(sqlda)
destroy(sqlsa)
destroy(error)
destroy(message)
end on

event open;// Read the settings, sign the user in and open the frame
gs_ini_file = ProfileString("win.ini", "OrderEntry", "IniFile", "C:\DEMO\ORDERS.INI")
gstr_settings.company_name = ProfileString(gs_ini_file, "Company", "Name", "Northwind Supplies")
gstr_settings.currency_symbol = ProfileString(gs_ini_file, "Company", "Currency", "$")
gstr_settings.tax_state = ProfileString(gs_ini_file, "Company", "State", "WA")
gstr_settings.default_user = of_windows_user()

gnv_app = create n_cst_appmanager

Open(w_login)
if Message.DoubleParm <> 1 then
	destroy gnv_app
	HALT CLOSE
end if

ib_started = true
Open(gw_frame)
end event

event close;if ib_started then sqlca.of_disconnect()
if IsValid(gnv_app) then destroy gnv_app
end event

event systemerror;// Report the error and leave cleanly
string ls_text

ls_text = "Error " + String(error.Number) + " in " + error.WindowMenu + "." + &
	error.Object + "." + error.ObjectEvent + " line " + String(error.Line) + ":~r~n" + error.Text
f_log_error("systemerror", ls_text)
MessageBox("Order Entry", ls_text, StopSign!)
HALT CLOSE
end event

