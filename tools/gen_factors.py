#!/usr/bin/env python3
"""Writes the scaled-factor tables of the measures whose factors follow from unit values.

A measure's source file holds, for such a measure, its unit table (each row with
`.key = "..."` and `.value = "..."`, the unit's size in the base unit as exact
decimal text), an optional list of exceptions (`{"SourceKey", "TargetKey", factor}`)
and a factor array whose body lies between two marker lines:

    // gen_factors begin units=kLengthUnits digits=15 exceptions=kLengthExceptions
    ...
    // gen_factors end

The body is rewritten with F(S -> T) = 100 x value(S) / value(T), computed exactly
and rounded half-even to the given number of significant digits, one row per
source unit, 0 on the diagonal; an exception's constant replaces the rule's value.
Each constant is written as that rounded decimal, so the compiler's correctly
rounded reading gives the nearest double.

    tools/gen_factors.py measures/length_window.cpp          rewrite in place
    tools/gen_factors.py --check measures/length_window.cpp  exit 1 if out of date
"""

import argparse
import re
import sys
from fractions import Fraction

PER_LINE = 4

BEGIN = re.compile(r'^(?P<indent>[ \t]*)// gen_factors begin (?P<args>.*)$')
END = re.compile(r'^[ \t]*// gen_factors end\s*$')


def array_body(source, name):
    """The text between `name[] = {` and the matching `};`."""
    m = re.search(re.escape(name) + r'\[\]\s*=\s*\{', source)
    if not m:
        sys.exit(f'gen_factors: no array {name}')
    depth = 1
    i = m.end()
    while depth:
        if source[i] == '{':
            depth += 1
        elif source[i] == '}':
            depth -= 1
        elif source[i] == '"':
            i = source.index('"', i + 1)
            while source[i - 1] == '\\':
                i = source.index('"', i + 1)
        i += 1
    return source[m.end():i - 1]


def units_of(source, name):
    body = array_body(source, name)
    keys = re.findall(r'\.key\s*=\s*"([^"]*)"', body)
    values = re.findall(r'\.value\s*=\s*"([^"]*)"', body)
    if len(keys) != len(values):
        sys.exit(f'gen_factors: {name}: {len(keys)} keys but {len(values)} values')
    return keys, [Fraction(v) for v in values]


def exceptions_of(source, name):
    if not name:
        return {}
    body = array_body(source, name)
    found = {}
    for s, t, f in re.findall(r'\{\s*(?:\.source\s*=\s*)?"([^"]*)"\s*,\s*(?:\.target\s*=\s*)?"([^"]*)"\s*,'
                             r'\s*(?:\.factor\s*=\s*)?([-+0-9.eE]+)\s*\}', body):
        found[(s, t)] = f
    return found


def round_sig(x, digits):
    """x rounded half-even to `digits` significant digits: (integer mantissa, exponent), or None for 0."""
    if x == 0:
        return None
    # find e with 10^(digits-1) <= |x| / 10^e < 10^digits
    e = len(str(abs(x.numerator))) - len(str(x.denominator)) - digits
    while abs(x) / Fraction(10) ** e >= 10 ** digits:
        e += 1
    while abs(x) / Fraction(10) ** e < 10 ** (digits - 1):
        e -= 1
    scaled = abs(x) / Fraction(10) ** e
    q, r = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * r
    if twice > scaled.denominator or (twice == scaled.denominator and q % 2 == 1):
        q += 1
    if twice == scaled.denominator:
        print(f'gen_factors: note: exact tie rounding {x}', file=sys.stderr)
    if q == 10 ** digits:
        q //= 10
        e += 1
    return (-q if x < 0 else q), e


def literal(mantissa, exponent):
    """Shortest plain or exponent text of mantissa x 10^exponent."""
    sign = '-' if mantissa < 0 else ''
    digits = str(abs(mantissa)).rstrip('0')
    exponent += len(str(abs(mantissa))) - len(digits)
    # value = digits x 10^exponent; decimal exponent of the leading digit:
    lead = exponent + len(digits) - 1
    if -5 <= lead < 15:
        if exponent >= 0:
            text = digits + '0' * exponent
        elif -exponent < len(digits):
            text = digits[:exponent] + '.' + digits[exponent:]
        else:
            text = '0.' + '0' * (-exponent - len(digits)) + digits
    else:
        text = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + f'e{lead}'
    return sign + text


def table(source, args, indent):
    opts = dict(a.split('=', 1) for a in args.split())
    keys, values = units_of(source, opts['units'])
    digits = int(opts['digits'])
    exceptions = exceptions_of(source, opts.get('exceptions'))
    used = set()
    lines = []
    for i, (ks, vs) in enumerate(zip(keys, values)):
        row = []
        for j, (kt, vt) in enumerate(zip(keys, values)):
            if i == j:
                row.append('0')
            elif (ks, kt) in exceptions:
                row.append(exceptions[(ks, kt)])
                used.add((ks, kt))
            else:
                row.append(literal(*round_sig(100 * vs / vt, digits)))
        lines.append(f'{indent}// from {ks}')
        for k in range(0, len(row), PER_LINE):
            lines.append(indent + ', '.join(row[k:k + PER_LINE]) + ',')
    unused = set(exceptions) - used
    if unused:
        sys.exit(f'gen_factors: exceptions for unknown pairs: {sorted(unused)}')
    return lines


def generate(path):
    source = open(path).read()
    out = []
    lines = source.split('\n')
    i = 0
    while i < len(lines):
        out.append(lines[i])
        m = BEGIN.match(lines[i])
        i += 1
        if not m:
            continue
        while i < len(lines) and not END.match(lines[i]):
            i += 1
        if i == len(lines):
            sys.exit(f'gen_factors: {path}: a begin marker without an end')
        out.extend(table(source, m.group('args'), m.group('indent')))
    return source, '\n'.join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true', help='only check that the tables are up to date')
    parser.add_argument('files', nargs='+')
    args = parser.parse_args()
    stale = False
    for path in args.files:
        old, new = generate(path)
        if old == new:
            continue
        if args.check:
            print(f'{path}: factor tables out of date', file=sys.stderr)
            stale = True
        else:
            open(path, 'w').write(new)
            print(f'{path}: factor tables written')
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main())
