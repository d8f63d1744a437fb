$PBExportHeader$u_address.sru
$PBExportComments$Address block: street, city, state, zip and country
forward
global type u_address from userobject
end type
type st_street from statictext within u_address
end type
type sle_street from u_sle within u_address
end type
type st_city from statictext within u_address
end type
type sle_city from u_sle within u_address
end type
type sle_state from u_sle within u_address
end type
type sle_zip from u_sle within u_address
end type
type ddlb_country from dropdownlistbox within u_address
end type
end forward

global type u_address from userobject
integer width = 1545
integer height = 324
long backcolor = 79741120
long tabtextcolor = 33554432
long picturemaskcolor = 553648127
st_street st_street
sle_street sle_street
st_city st_city
sle_city sle_city
sle_state sle_state
sle_zip sle_zip
ddlb_country ddlb_country
event ue_changed ( )
end type
global u_address u_address

type variables
protected boolean ib_loading
end variables

forward prototypes
public subroutine of_set_address (s_address astr_address)
public function s_address of_get_address ()
public function boolean of_is_complete ()
end prototypes

public subroutine of_set_address (s_address astr_address);ib_loading = true
sle_street.Text = astr_address.street
sle_city.Text = astr_address.city
sle_state.Text = astr_address.state
sle_zip.Text = astr_address.zip
ddlb_country.SelectItem(astr_address.country, 0)
ib_loading = false
end subroutine

public function s_address of_get_address ();s_address lstr_address

lstr_address.street = Trim(sle_street.Text)
lstr_address.city = Trim(sle_city.Text)
lstr_address.state = Upper(Trim(sle_state.Text))
lstr_address.zip = Trim(sle_zip.Text)
lstr_address.country = ddlb_country.Text
return lstr_address
end function

public function boolean of_is_complete ();return sle_street.of_is_filled() and sle_city.of_is_filled() and sle_zip.of_is_filled()
end function

event ue_changed;// Tell the parent window that the address was edited
if not ib_loading then Parent.TriggerEvent("ue_address_changed")
end event

on u_address.create
this.st_street=create st_street
this.sle_street=create sle_street
this.st_city=create st_city
this.sle_city=create sle_city
this.sle_state=create sle_state
this.sle_zip=create sle_zip
this.ddlb_country=create ddlb_country
this.Control[]={this.st_street,&
this.sle_street,&
this.st_city,&
this.sle_city,&
this.sle_state,&
this.sle_zip,&
this.ddlb_country}
end on

on u_address.destroy
destroy(this.st_street)
destroy(this.sle_street)
destroy(this.st_city)
destroy(this.sle_city)
destroy(this.sle_state)
destroy(this.sle_zip)
destroy(this.ddlb_country)
end on

type st_street from statictext within u_address
integer x = 18
integer y = 24
integer width = 251
integer height = 64
long backcolor = 79741120
string text = "Street:"
end type

type sle_street from u_sle within u_address
integer x = 283
integer y = 16
integer width = 1234
integer taborder = 10
end type

event modified;Parent.Event ue_changed()
end event

event constructor;ib_required = true
is_label = "Street"
end event

type st_city from statictext within u_address
integer x = 18
integer y = 128
integer width = 251
integer height = 64
long backcolor = 79741120
string text = "City:"
end type

type sle_city from u_sle within u_address
integer x = 283
integer y = 120
integer width = 640
integer taborder = 20
end type

event modified;Parent.Event ue_changed()
end event

event constructor;ib_required = true
is_label = "City"
end event

type sle_state from u_sle within u_address
integer x = 933
integer y = 120
integer width = 151
integer taborder = 30
textcase textcase = upper!
integer limit = 2
end type

event modified;Parent.Event ue_changed()
end event

type sle_zip from u_sle within u_address
integer x = 1097
integer y = 120
integer width = 421
integer taborder = 40
end type

event modified;Parent.Event ue_changed()
end event

event constructor;ib_required = true
is_label = "Zip code"
end event

type ddlb_country from dropdownlistbox within u_address
integer x = 283
integer y = 224
integer width = 640
integer height = 400
integer taborder = 50
boolean sorted = false
boolean vscrollbar = true
string item[] = {"USA","Canada","Mexico"}
borderstyle borderstyle = stylelowered!
end type

event selectionchanged;Parent.Event ue_changed()
end event

