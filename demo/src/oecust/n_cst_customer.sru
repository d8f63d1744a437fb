$PBExportHeader$n_cst_customer.sru
$PBExportComments$Business rules of a customer: credit check, hold and open orders
forward
global type n_cst_customer from nonvisualobject
end type
end forward

global type n_cst_customer from nonvisualobject
end type
global n_cst_customer n_cst_customer

type variables
public privatewrite long il_customer_id
public protectedwrite decimal{2} idc_credit_limit
protected privateread decimal{2} idc_open_amount
integer ii_open_orders
declare c_open_orders cursor for
	select order_id, order_total from orders
	where customer_id = :il_customer_id and status = 'O' using sqlca;
end variables

forward prototypes
public function integer of_load (long al_customer_id)
public function boolean of_credit_ok (decimal adc_amount)
private function integer of_sum_open_orders ()
end prototypes

public function integer of_load (long al_customer_id);select credit_limit into :idc_credit_limit
  from customer
 where customer_id = :al_customer_id
 using sqlca;

if sqlca.SQLCode <> 0 then return -1
il_customer_id = al_customer_id
return of_sum_open_orders()
end function

public function boolean of_credit_ok (decimal adc_amount);// A new order must fit within the credit still open
return idc_open_amount + adc_amount <= idc_credit_limit
end function

private function integer of_sum_open_orders ();long ll_order_id
decimal{2} ldc_total

idc_open_amount = 0
ii_open_orders = 0
open c_open_orders;
do while sqlca.SQLCode = 0
	fetch c_open_orders into :ll_order_id, :ldc_total;
	if sqlca.SQLCode <> 0 then exit
	idc_open_amount += ldc_total
	ii_open_orders ++
loop
close c_open_orders;
return ii_open_orders
end function

on n_cst_customer.create
call super::create
TriggerEvent( this, "constructor" )
end on

on n_cst_customer.destroy
TriggerEvent( this, "destructor" )
call super::destroy
end on

