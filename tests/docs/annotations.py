"""Reads a Lua file's annotations as the Lua language server does, and fails on any that it would not understand.

    annotations.py FILE              every annotation parses, and every type that one names is defined
    annotations.py --marked FILE     the errors are exactly on the lines after "-- broken: ..." lines

Each `---@...` line must parse under the annotation grammar, a description may follow a type, and each type name is
a built-in, a class, enumeration or alias of the file, or a name that `---@generic` gives the function that follows. A
function's `---@param` lines name its parameters.
"""

import re
import sys

BUILTINS = {
    "nil", "any", "boolean", "string", "number", "integer", "function", "table", "thread", "userdata",
    "lightuserdata", "unknown", "void", "self",
}  # fmt: skip
LUA_KEYWORDS = set(
    "and break do else elseif end false for function goto if in local nil not or repeat return then true until "
    "while".split()
)
NAME = r"[A-Za-z_][A-Za-z0-9_]*"
DOTTED = rf"{NAME}(?:\.{NAME})*"


class Broken(Exception):
    pass


class TypeReader:
    """A recursive descent over one type: unions, `?`, `[]`, `fun(...)`, `table<K, V>`, parentheses and names."""

    def __init__(self, text, names):
        self.text, self.at, self.names = text, 0, names

    def space(self):
        while self.at < len(self.text) and self.text[self.at] == " ":
            self.at += 1

    def peek(self, token):
        """Whether `token` comes next, after any spaces; a description may follow a type after a space."""
        return self.text[self.at :].lstrip(" ").startswith(token)

    def take(self, token):
        if not self.peek(token):
            raise Broken(f"expected {token!r} at {self.text[self.at:self.at + 20]!r}")
        self.space()
        self.at += len(token)

    def name(self, pattern=DOTTED):
        self.space()
        match = re.compile(pattern).match(self.text, self.at)
        if not match:
            raise Broken(f"expected a name at {self.text[self.at:self.at + 20]!r}")
        self.at = match.end()
        return match.group(0)

    def union(self):
        self.postfix()
        while self.peek("|"):
            self.take("|")
            self.postfix()

    def postfix(self):
        self.primary()
        while True:
            if self.text.startswith("[]", self.at):
                self.at += 2
            elif self.text.startswith("?", self.at):
                self.at += 1
            else:
                return

    def primary(self):
        self.space()
        if self.text.startswith("(", self.at):
            self.take("(")
            self.union()
            self.take(")")
        elif re.match(r"fun\(", self.text[self.at :]):
            self.function()
        elif re.match(r"table<", self.text[self.at :]):
            self.take("table<")
            self.union()
            self.take(",")
            self.union()
            self.take(">")
        elif self.text.startswith('"', self.at):
            end = self.text.find('"', self.at + 1)
            if end < 0:
                raise Broken("an unclosed text")
            self.at = end + 1
        else:
            name = self.name()
            if name not in BUILTINS and name not in self.names:
                raise Broken(f"the type {name} is not defined")

    def function(self):
        self.take("fun(")
        if not self.peek(")"):
            self.parameter()
            while self.peek(","):
                self.take(",")
                self.parameter()
        self.take(")")
        if self.peek(":"):
            self.take(":")
            self.union()
            while self.peek(","):
                self.take(",")
                self.union()

    def parameter(self):
        if self.peek("..."):
            self.take("...")
        else:
            self.name(NAME)
            if self.text.startswith("?", self.at):
                self.at += 1
        if self.peek(":"):
            self.take(":")
            self.union()

    def type_then_text(self):
        """Reads a type; what follows it after a space is a description."""
        self.union()
        if self.at < len(self.text) and self.text[self.at] != " ":
            raise Broken(f"the type ends in {self.text[self.at:self.at + 20]!r}")


def defined_names(lines):
    names = set()
    for line in lines:
        match = re.match(rf"---@(class|enum|alias)\s+({DOTTED})", line)
        if match:
            names.add(match.group(2))
    return names


class Pending:
    """What the annotations above a function give it: its `---@param` names and its `---@generic` type names."""

    def __init__(self):
        self.params, self.generics = [], set()

    def clear(self):
        self.params.clear()
        self.generics.clear()


def check_line(line, names, pending):
    """Raises `Broken` for an annotation that does not parse. `pending` gathers what the annotations give the next
    function."""
    names = names | pending.generics if pending.generics else names
    if not line.startswith("---@"):
        function = re.match(rf"function ({DOTTED})(?:([.:]){NAME})?\((.*)\) end$", line)
        if function:
            parameters = [p.strip() for p in function.group(3).split(",") if p.strip()]
            for parameter in parameters:
                if parameter != "..." and (not re.fullmatch(NAME, parameter) or parameter in LUA_KEYWORDS):
                    raise Broken(f"the parameter {parameter!r} is no Lua name")
            undeclared = [name for name in pending.params if name not in parameters]
            if undeclared:
                raise Broken(f"---@param {', '.join(undeclared)} names no parameter of the function")
            pending.clear()
        elif line.startswith("function "):
            raise Broken("a function declaration that does not parse")
        return
    tag, _, rest = line[4:].partition(" ")
    reader = TypeReader(rest, names)
    if tag == "meta":
        return
    if tag == "class":
        if not re.fullmatch(rf"{DOTTED}(\s*:\s*{DOTTED}(\s*,\s*{DOTTED})*)?", rest):
            raise Broken("a class is a name and its bases")
        for base in re.findall(DOTTED, rest.partition(":")[2]):
            if base not in names:
                raise Broken(f"the base {base} is not defined")
    elif tag in ("enum", "type"):
        reader.union() if tag == "type" else reader.name()
        if rest[reader.at :].strip():
            raise Broken("text after the type")
    elif tag == "alias":
        reader.name()
        reader.type_then_text()
    elif tag == "field":
        reader.name(NAME + r"\??")
        reader.type_then_text()
    elif tag == "param":
        name = reader.name(r"\.\.\.|" + NAME + r"\??")
        pending.params.append(name.rstrip("?"))
        reader.type_then_text()
    elif tag == "generic":
        # ---@generic T, K : Engine.Object
        for part in rest.split(","):
            generic = re.fullmatch(rf"\s*({NAME})\s*(?::\s*(.+?))?\s*", part)
            if not generic:
                raise Broken("a generic is a name and its bound")
            if generic.group(2):
                TypeReader(generic.group(2), names).type_then_text()
            pending.generics.add(generic.group(1))
    elif tag == "return":
        reader.type_then_text()
    elif tag == "overload":
        reader.function()
    elif tag == "operator":
        reader.name(NAME)
        if reader.peek("("):
            reader.take("(")
            reader.union()
            reader.take(")")
        reader.take(":")
        reader.union()
        if rest[reader.at :].strip():
            raise Broken("text after the type")
    else:
        raise Broken(f"the annotation @{tag} is unknown")


def errors_of(lines):
    names = defined_names(lines)
    pending, errors = Pending(), []
    for number, line in enumerate(lines, 1):
        try:
            check_line(line, names, pending)
        except Broken as error:
            errors.append((number, str(error)))
            pending.clear()
    return errors


def main():
    marked = sys.argv[1] == "--marked"
    with open(sys.argv[-1], encoding="utf-8") as file:
        lines = file.read().splitlines()
    errors = errors_of(lines)
    for number, message in errors:
        print(f"{sys.argv[-1]}:{number}: {message}: {lines[number - 1]}")
    if not marked:
        sys.exit(1 if errors else 0)
    expected = {number + 1 for number, line in enumerate(lines, 1) if line.startswith("-- broken:")}
    found = {number for number, _ in errors}
    for number in sorted(expected - found):
        print(f"{sys.argv[-1]}:{number}: not reported: {lines[number - 1]}")
    sys.exit(1 if expected != found else 0)


if __name__ == "__main__":
    main()
