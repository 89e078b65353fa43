#!/usr/bin/env python3
"""The functions of a WebAssembly module that may be on the stack while an import unwinds it.

Asyncify instruments every function that makes an indirect call, and every call made through
the JavaScript of C++ exceptions (the invoke_* imports), since by itself it cannot tell where
they lead: most of the program. This reads the module's text (wasm-dis, with its names) and
follows those calls by what it can know: an invoke of a constant table slot reaches that
function; any other indirect call reaches the functions of its signature whose slot the program
may hold as a value (a constant in the code or a word in the data, as vtables and function
pointers are), not those in the table only for the invokes. What reaches one of the named
imports is listed, one name a line, for -sASYNCIFY_ONLY.

The module read is the one the list is for, linked alike but keeping its names
(--profiling-funcs): the names are those the optimizer sees when it instruments.

  asyncify_functions.py path/to/wasm-dis module.wasm list.txt import...
"""
import re
import subprocess
import sys
from collections import defaultdict

ESCAPE = re.compile(r'\\([0-9a-fA-F]{2})')
SIGNATURE_PART = re.compile(r'\((param|result)((?: \$\S+)? [a-z0-9]+(?: [a-z0-9]+)*)\)')


def plain_name(text):
    """A name as the module's name section has it ('\\28' is '(')."""
    return ESCAPE.sub(lambda found: chr(int(found.group(1), 16)), text)


def signature(text):
    """(params, results) of a function's or a type's heading."""
    params, results = [], []
    for kind, types in SIGNATURE_PART.findall(text):
        words = types.split()
        if words and words[0].startswith('$'):
            words = words[1:]
        (params if kind == 'param' else results).extend(words)
    return tuple(params), tuple(results)


def string_bytes(text):
    """The bytes of a data segment's string as wasm-dis writes it."""
    out = bytearray()
    at = 0
    while at < len(text):
        if text[at] != '\\':
            out += text[at].encode()
            at += 1
        elif text[at + 1] in 'nt"\'\\':
            out += {'n': b'\n', 't': b'\t'}.get(text[at + 1], text[at + 1].encode())
            at += 2
        else:
            out.append(int(text[at + 1:at + 3], 16))
            at += 3
    return bytes(out)


def read_module(text):
    types, imports, functions, table = {}, {}, {}, []
    values = set()  # numbers the program may hold as a table slot: words of data, constants
    calls = defaultdict(list)  # caller to ('direct', name) / ('slot', n) / ('type', signature)
    current = None
    lines = text.splitlines()
    for number, line in enumerate(lines):
        if line.startswith(' (type '):
            name = line.split()[1]
            types[name] = signature(line[line.index('(func'):])
        elif line.startswith(' (import '):
            found = re.search(r'\(func (\$[^\s)]+)(.*)', line)
            if found:
                imports[found.group(1)] = signature(found.group(2))
        elif line.startswith(' (func '):
            current = line.split()[1]
            functions[current] = signature(line[len(' (func ' + current):].split('(local')[0])
        elif line.startswith(' (elem '):
            current = None
            words = line.split()  # (elem (i32.const offset) $name...)
            offset, names = int(words[2].rstrip(')')), words[3:]
            names[-1] = names[-1].rstrip(')')
            table += [None] * (offset + len(names) - len(table))
            table[offset:offset + len(names)] = names
        elif line.startswith(' (data '):
            current = None
            found = re.match(r' \(data \S+ \(i32\.const (\d+)\) "(.*)"\)$', line)
            address, data = int(found.group(1)), string_bytes(found.group(2))
            for at in range(-address % 4, len(data) - 3, 4):
                values.add(int.from_bytes(data[at:at + 4], 'little'))
        elif line.startswith(' (') and not line.startswith(' (func'):
            current = None
        elif current is not None:
            stripped = line.strip()
            constant = re.match(r'\(i32\.const (\d+)\)', stripped)
            if constant and not re.match(r'\(call \$(legalimport\$)?invoke_', lines[number - 1].strip()):
                values.add(int(constant.group(1)))
            if stripped.startswith('(call_indirect '):
                calls[current].append(('type', types[stripped.split()[2].rstrip(')')]))
            elif stripped.startswith('(call '):
                callee = stripped.split()[1].rstrip(')')
                invoke = re.match(r'\$(legalimport\$)?invoke_', callee)
                if not invoke:
                    calls[current].append(('direct', callee))
                    continue
                slot = re.match(r'\(i32\.const (\d+)\)$', lines[number + 1].strip())
                if slot:
                    calls[current].append(('slot', int(slot.group(1))))
                elif invoke.group(1):
                    calls[current].append(('any', None))  # its 64-bit arguments were split
                else:
                    params, results = imports[callee]
                    calls[current].append(('type', (params[1:], results)))
    return imports, functions, table, calls, values


def reaching(signatures, table, calls, values, roots):
    by_signature = defaultdict(set)
    for slot, name in enumerate(table):
        if name is not None and slot in values:
            by_signature[signatures[name]].add(name)
    callers = defaultdict(set)
    for caller, made in calls.items():
        for kind, target in made:
            if kind == 'direct':
                callees = [target]
            elif kind == 'slot':
                callees = [table[target]] if target < len(table) and table[target] else []
            elif kind == 'type':
                callees = by_signature[target]
            else:
                callees = [name for slot, name in enumerate(table) if name and slot in values]
            for callee in callees:
                callers[callee].add(caller)
    found, waiting = set(), list(roots)
    while waiting:
        for caller in callers[waiting.pop()]:
            if caller not in found:
                found.add(caller)
                waiting.append(caller)
    return sorted(found - set(roots))


def main():
    wasm_dis, module, listing, *imports = sys.argv[1:]
    text = subprocess.run([wasm_dis, module], check=True, capture_output=True, text=True).stdout
    known, functions, table, calls, values = read_module(text)
    roots = ['$' + name for name in imports]
    # A renamed import would leave its callers out and break them at run time: stop here.
    missing = [name for name in imports if '$' + name not in known]
    if missing:
        sys.exit(f'{module} calls no import named {", ".join(missing)}')
    found = reaching({**known, **functions}, table, calls, values, roots)
    # emcc reads a '.' in these names as a space, and the list reaches the optimizer split at
    # commas; '*' matches either, as any text.
    names = [plain_name(name[1:]).replace('.', '*').replace(',', '*') for name in found]
    with open(listing, 'w') as out:
        out.write(''.join(name + '\n' for name in names))


if __name__ == '__main__':
    main()
