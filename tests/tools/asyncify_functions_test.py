#!/usr/bin/env python3
"""The Asyncify list of the page's modules (tools/asyncify_functions.py): a function left off it
breaks the page at run time, so every way a wait can be reached is checked here, on a small
module as binaryen's wasm-dis prints it."""
import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', 'tools', 'asyncify_functions.py')
spec = importlib.util.spec_from_file_location('asyncify_functions', SCRIPT)
asyncify = importlib.util.module_from_spec(spec)
spec.loader.exec_module(asyncify)

# Slot 1 is held in data (as a vtable holds it), slot 2 in code (a function's address taken),
# slot 3 only in the table, for the exceptions' invokes.
MODULE = r'''(module
 (type $v (func))
 (type $vi (func (param i32)))
 (type $i32_i32_=>_none (func (param i32 i32)))
 (import "env" "wait" (func $wait))
 (import "env" "invoke_vi" (func $invoke_vi (param i32 i32)))
 (import "env" "legalimport$invoke_viij" (func $legalimport$invoke_viij (param i32 i32 i32 i32)))
 (memory $0 1)
 (data $.rodata (i32.const 16) "\01\00\00\00")
 (table $0 5 funcref)
 (elem (i32.const 1) $in_vtable $address_taken $only_invoked $never_waits)
 (func $in_vtable (param $0 i32)
  (call $wait)
 )
 (func $address_taken (param $0 i32)
  (call $wait)
 )
 (func $only_invoked (param $0 i32)
  (call $wait)
 )
 (func $never_waits (param $0 i32)
  (nop)
 )
 (func $takes_address
  (drop
   (i32.const 2)
  )
 )
 (func $virtual_caller (param $0 i32)
  (call_indirect (type $vi)
   (local.get $0)
   (i32.const 0)
  )
 )
 (func $invokes_a_slot
  (call $invoke_vi
   (i32.const 3)
   (i32.const 0)
  )
 )
 (func $invokes_a_pointer (param $0 i32)
  (call $invoke_vi
   (local.get $0)
   (i32.const 0)
  )
 )
 (func $invokes_split_arguments (param $0 i32)
  (call $legalimport$invoke_viij
   (local.get $0)
   (i32.const 0)
   (i32.const 0)
   (i32.const 0)
  )
 )
 (func $direct_caller
  (call $in_vtable
   (i32.const 0)
  )
 )
 (func $main
  (call $direct_caller)
 )
 (func $bystander
  (call $never_waits
   (i32.const 0)
  )
 )
)
'''


def listed(text, roots=('$wait',)):
    imports, functions, table, calls, values = asyncify.read_module(text)
    return set(asyncify.reaching({**imports, **functions}, table, calls, values, list(roots)))


class AsyncifyListTest(unittest.TestCase):
    def test_every_way_to_a_wait_is_listed(self):
        found = listed(MODULE)
        for name, how in [
            ('$in_vtable', 'calls the import'),
            ('$direct_caller', 'a direct call'),
            ('$main', 'a direct call of a caller'),
            ('$virtual_caller', 'an indirect call of a signature whose held slots wait'),
            ('$invokes_a_slot', 'an invoke of a constant slot'),
            ('$invokes_a_pointer', 'an invoke of a slot held as a value'),
            ('$invokes_split_arguments', 'an invoke whose arguments were split'),
        ]:
            self.assertIn(name, found, how)

    def test_what_cannot_reach_a_wait_is_left_out(self):
        found = listed(MODULE)
        for name in ['$never_waits', '$bystander', '$takes_address', '$wait']:
            self.assertNotIn(name, found)

    def test_an_indirect_call_reaches_the_slots_held_in_data_or_code(self):
        # Slot 4 does not wait; slot 3, held only for the invokes, is no target of an indirect
        # call.
        for data_word, code_constant, reached in [
            ('01', '2', True), ('01', '4', True), ('04', '2', True), ('04', '4', False),
        ]:
            text = MODULE.replace(r'"\01\00\00\00"', rf'"\{data_word}\00\00\00"')
            text = text.replace('(i32.const 2)', f'(i32.const {code_constant})')
            found = listed(text)
            with self.subTest(data_word=data_word, code_constant=code_constant):
                self.assertEqual('$virtual_caller' in found, reached)
                self.assertIn('$invokes_a_slot', found)


if __name__ == '__main__':
    unittest.main()
