$PBExportHeader$n_cst_pricing.sru
$PBExportComments$Prices and quantity discounts, cached for all instances
forward
global type n_cst_pricing from nonvisualobject
end type
end forward

shared variables
boolean sb_loaded
decimal{2} sdc_break_quantity[5]
decimal{2} sdc_break_discount[5]
integer si_breaks
end variables

global type n_cst_pricing from nonvisualobject
end type
global n_cst_pricing n_cst_pricing

type variables
public decimal{2} idc_freight_free_from = 500.00
protected string is_price_list = "STANDARD"
end variables

forward prototypes
public function decimal of_unit_price (long al_product_id)
public function decimal of_discount_pct (decimal adc_quantity)
public function s_order_totals of_totals (s_order_line astr_lines[], string as_state)
private subroutine of_load_breaks ()
end prototypes

public function decimal of_unit_price (long al_product_id);decimal{2} ldc_price

select unit_price into :ldc_price
  from product_price
 where product_id = :al_product_id and price_list = :is_price_list
 using sqlca;

if sqlca.SQLCode <> 0 then return 0
return ldc_price
end function

public function decimal of_discount_pct (decimal adc_quantity);// The largest break the quantity reaches gives the discount
integer li_break
decimal{2} ldc_pct

if not sb_loaded then of_load_breaks()
for li_break = 1 to si_breaks
	if adc_quantity >= sdc_break_quantity[li_break] then ldc_pct = sdc_break_discount[li_break]
next
return ldc_pct
end function

public function s_order_totals of_totals (s_order_line astr_lines[], string as_state);s_order_totals lstr_totals
integer li_line
decimal{2} ldc_line

for li_line = 1 to UpperBound(astr_lines)
	ldc_line = astr_lines[li_line].quantity * astr_lines[li_line].unit_price
	lstr_totals.subtotal += ldc_line
	lstr_totals.discount += Round(ldc_line * astr_lines[li_line].discount_pct / 100, 2)
next

lstr_totals.tax = f_calc_tax(lstr_totals.subtotal - lstr_totals.discount, as_state)
if lstr_totals.subtotal < idc_freight_free_from then lstr_totals.freight = 12.50
lstr_totals.total = lstr_totals.subtotal - lstr_totals.discount + lstr_totals.tax + lstr_totals.freight
return lstr_totals
end function

private subroutine of_load_breaks ();declare c_breaks cursor for
	select min_quantity, discount_pct from quantity_break order by min_quantity using sqlca;

si_breaks = 0
open c_breaks;
do while si_breaks < 5
	fetch c_breaks into :sdc_break_quantity[si_breaks + 1], :sdc_break_discount[si_breaks + 1];
	if sqlca.SQLCode <> 0 then exit
	si_breaks ++
loop
close c_breaks;
sb_loaded = true
end subroutine

on n_cst_pricing.create
call super::create
TriggerEvent( this, "constructor" )
end on

on n_cst_pricing.destroy
TriggerEvent( this, "destructor" )
call super::destroy
end on

