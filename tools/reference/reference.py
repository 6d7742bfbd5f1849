"""Writes the script reference: what the class descriptions publish, as annotations for the Lua language server.

`gamereference` prints what is published, with the C++ declaration behind each member (its spelling by the compiler,
and the describing call's place). This reads the headers with libclang for the declarations' parameter names and
their `///` lines, and the describing `.cpp` for lambdas and the functions that stand only there.

    gamereference | reference.py --build build/sanitize > docs/reference.lua
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import sys

try:
    from clang import cindex
except ImportError:  # Debian installs the bindings for its own interpreter only
    sys.path.append("/usr/lib/python3/dist-packages")
    from clang import cindex

PREAMBLE = """---@meta
-- What scripts can call, with each member's line from its header under src/.
-- Generated from the class descriptions and the headers by `./dev reference`; do not edit.

---@class Beat
---@field Add fun(self: Beat, fn: function, owner?: any)
---@field Remove fun(self: Beat, fn: function, owner?: any)

---@type Beat
UpdateBeat = nil
---@type Beat
LateUpdateBeat = nil
---@type Beat
FixedUpdateBeat = nil

--- Runs `fn` as a coroutine with the further arguments; its first step runs inside the call.
---@param fn function
---@return thread
function coroutine.start(fn, ...) end
--- The coroutine is not resumed again.
---@param thread thread?
function coroutine.stop(thread) end
--- Inside a coroutine: resumes it after `seconds` of game time, none when left out or below 0; NaN is an error, as for
--- every delay.
---@param seconds number?
function coroutine.wait(seconds) end
--- Inside a coroutine: resumes it after `frames` frames, one when left out or below 1; a number that is no integer
--- is an error.
---@param frames integer?
function coroutine.step(frames) end
--- Inside a coroutine: resumes it at the end of the frame, after drawing.
function coroutine.waitEndOfFrame() end
--- Inside a coroutine: resumes it once `operation` is done.
---@param operation Engine.Operation?
function coroutine.await(operation) end
"""

LUA_KEYWORDS = set(
    "and break do else elseif end false for function goto if in local nil not or repeat return then true until "
    "while".split()
)
CPP_TYPE_WORDS = set("const volatile unsigned signed int long short char bool float double void auto".split())
# Those that are no Lua keywords, which a C++ parameter can take only with an underscore that Lua does not need.
CPP_KEYWORDS = set(
    "alignas alignof asm bool case catch char class const consteval constexpr constinit const_cast continue decltype "
    "default delete double dynamic_cast enum explicit export extern float friend inline int long mutable namespace "
    "new noexcept nullptr operator private protected public register reinterpret_cast requires short signed sizeof "
    "static static_assert static_cast struct switch template this thread_local throw try typedef typeid typename "
    "union unsigned using virtual void volatile".split()
)

# ---------------------------------------------------------------------------------------------------------------------
# C++ names and texts


def strip_templates(name):
    """Removes template arguments: "engine::Ops<engine::Vector2>::Distance" gives "engine::Ops::Distance"."""
    out, depth = [], 0
    for char in name:
        if char == "<":
            depth += 1
        elif char == ">" and depth:
            depth -= 1
        elif depth == 0:
            out.append(char)
    return "".join(out)


def split_top(text, separator=","):
    """Splits at separators outside brackets."""
    parts, depth, start = [], 0, 0
    for index, char in enumerate(text):
        if char in "(<[{":
            depth += 1
        elif char in ")>]}":
            depth -= 1
        elif char == separator and depth == 0:
            parts.append(text[start:index])
            start = index + 1
    parts.append(text[start:])
    return [part.strip() for part in parts if part.strip()]


def closing(text, start):
    """The index of the bracket that closes the one at `start`. Angle brackets do not count: "<" may compare."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    for index in range(start, len(text)):
        char = text[index]
        if char in pairs:
            stack.append(pairs[char])
        elif stack and char == stack[-1]:
            stack.pop()
            if not stack:
                return index
    return len(text)


class Spelling:
    """`Declared::spelling`: what the compiler calls a member, and its type."""

    def __init__(self, text):
        target, _, pointer = text.partition("; Pointer = ")
        self.text = text
        self.lambda_ = target == "<lambda>"
        self.name = strip_templates(target.lstrip("&")) if target and not self.lambda_ else ""
        self.member = "::*)" in pointer  # a member function, whose instance is not among its parameters
        self.arity = self.types = None
        pointer = re.sub(r"(\s*(const|noexcept|&|&&))+$", "", pointer)
        if pointer.endswith(")"):
            self.types = split_top(pointer[opening_of_last_group(pointer) + 1 : -1])
            self.arity = len(self.types)
        # Members named in the template arguments, such as the target of a forwarding helper.
        self.targets = [strip_templates(found) for found in re.findall(r"&?((?:[A-Za-z_]\w*::)+[A-Za-z_]\w*)", target)]
        self.targets = [found for found in self.targets if found != self.name][::-1]


def opening_of_last_group(text):
    """The index of the "(" that opens the parenthesised group at the end of `text`."""
    depth = 0
    for index in range(len(text) - 1, -1, -1):
        depth += {")": 1, "(": -1}.get(text[index], 0)
        if depth == 0:
            return index
    return 0


def same_type(spelled, declared):
    """Whether the compiler's spelling of a parameter's type and libclang's canonical one name the same type, as far
    as it takes to tell overloads apart."""

    def plain(text):
        return re.sub(r"\b(const|volatile|struct|class)\b|__cxx11::|[\s&*]", "", strip_templates(text))

    return plain(spelled) == plain(declared)


def comment_lines(raw):
    """The text of a `///` or `///<` comment, line by line."""
    if not raw:
        return []
    lines = []
    for line in raw.splitlines():
        line = line.strip()
        if not line.startswith("///"):
            return []  # only the manual's own lines
        lines.append(line[4:] if line.startswith("///<") else line[3:])
    return [line.strip() for line in lines]


# A comment for a group of declarations begins with one of these.
GROUP_OPENING = re.compile(r"(These|Those|Both|Either|Each|All|Neither|The same|The two|The three|The four)\b")


def group_comments(text):
    """The declarations that a comment for a group stands over, {(line, column): its lines}. Such a comment begins
    with a word such as "These", "Both" or "Each", and reaches each declaration after it at its indentation, up to a
    blank line, another comment or the end of the class."""
    lines = text.splitlines()
    found, number = {}, 0
    while number < len(lines):
        start = number
        while number < len(lines) and re.match(r"\s*///(?!<)", lines[number]):
            number += 1
        if number == start:
            number += 1
            continue
        doc = comment_lines("\n".join(lines[start:number]))
        if not doc or not GROUP_OPENING.match(doc[0]):
            continue
        column = len(lines[start]) - len(lines[start].lstrip()) + 1
        for later in range(number, len(lines)):
            text = lines[later]
            indent = len(text) - len(text.lstrip()) + 1
            if not text.strip() or text.lstrip().startswith("//") or indent < column:
                break
            if indent == column:
                found[(later + 1, column)] = doc
    return found


def parameter_name(declaration):
    """The name in a C++ parameter declaration, or None when it has none."""
    declaration = re.sub(r"\[\[.*?\]\]", "", declaration)
    declaration = split_top(declaration, "=")[0] if "=" in declaration else declaration
    tokens = re.findall(r"[A-Za-z_]\w*|::|\.\.\.|[^\sA-Za-z_]", declaration)
    if len(tokens) < 2 or not re.match(r"[A-Za-z_]", tokens[-1]) or tokens[-1] in CPP_TYPE_WORDS:
        return None
    if tokens[-2] == "::":
        return None
    return tokens[-1]


# ---------------------------------------------------------------------------------------------------------------------
# The headers


class Index:
    """The declarations of the headers under src/, by qualified name without template arguments."""

    def __init__(self):
        self.functions = {}  # name -> [{"params": [(name, type)], "doc": [...]}]
        self.values = {}  # fields, variables and enumerators: name -> doc
        self.classes = {}  # name -> {"doc", "fields": [...], "bases": [...]}
        self.seen = set()

    def merge(self, other):
        for key, entries in other["functions"].items():
            known = self.functions.setdefault(key, [])
            for entry in entries:
                if entry not in known:
                    known.append(entry)
        for key, doc in other["values"].items():
            if doc or key not in self.values:
                self.values[key] = doc
        for key, entry in other["classes"].items():
            if entry["doc"] or entry["fields"] or key not in self.classes:
                self.classes[key] = entry

    def function(self, name, arity, types=None):
        """The declaration of `name` with that many parameters, of types most like `types` where it is overloaded.
        An override takes what it leaves out, names and lines, from the declaration that it overrides."""
        found = None
        for candidate in self.lineage_names(name):
            entries = [e for e in self.functions.get(candidate, []) if arity is None or len(e["params"]) == arity]
            if types:
                entries.sort(key=lambda entry: -sum(map(same_type, types, [t for _, t in entry["params"]])))
            for entry in entries:
                if found is None:
                    found = {"params": list(entry["params"]), "doc": entry["doc"]}
                    break
                found["params"] = [old if old[0] else new for old, new in zip(found["params"], entry["params"])]
                found["doc"] = found["doc"] or entry["doc"]
        return found

    def value(self, name):
        for candidate in self.lineage_names(name):
            if candidate in self.values:
                return self.values[candidate]
        return None

    def lineage_names(self, name, depth=0):
        yield name
        owner, _, member = name.rpartition("::")
        if depth < 8 and owner in self.classes:
            for base in self.classes[owner]["bases"]:
                yield from self.lineage_names(base + "::" + member, depth + 1)

    def member_doc(self, owner, member):
        """The `///` lines of any member called so in the C++ class `owner` or its bases."""
        name = strip_templates(owner) + "::" + member
        entry = self.function(name, None)
        return entry["doc"] if entry else self.value(name) or []


def qualified(cursor):
    parts = []
    while cursor is not None and cursor.kind != cindex.CursorKind.TRANSLATION_UNIT:
        if cursor.kind == cindex.CursorKind.NAMESPACE and not cursor.spelling:
            parts.append("{anonymous}")
        elif cursor.spelling:
            parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


FUNCTION_KINDS = {"CXX_METHOD", "FUNCTION_DECL", "FUNCTION_TEMPLATE", "CONSTRUCTOR"}
CLASS_KINDS = {"CLASS_DECL", "STRUCT_DECL", "CLASS_TEMPLATE", "CLASS_TEMPLATE_PARTIAL_SPECIALIZATION"}
VALUE_KINDS = {"FIELD_DECL", "VAR_DECL", "ENUM_CONSTANT_DECL"}


def read_headers(job):
    """Parses one translation unit that includes a group of headers, and lists what they declare."""
    source_dir, headers, arguments = job
    text = "".join(f'#include "{header}"\n' for header in headers)
    unit = cindex.Index.create().parse(
        "reference_headers.cpp",
        args=arguments,
        unsaved_files=[("reference_headers.cpp", text)],
        options=cindex.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES | cindex.TranslationUnit.PARSE_INCOMPLETE,
    )
    failed = sorted(
        {
            os.path.relpath(d.location.file.name, source_dir)
            for d in unit.diagnostics
            if d.severity >= cindex.Diagnostic.Error and d.location.file
        }
    )
    found = {"functions": {}, "values": {}, "classes": {}, "failed": failed}
    prefix = os.path.join(source_dir, "src") + os.sep
    skipped = {os.path.join(source_dir, name) for name in failed} if len(headers) > 1 else set()

    groups = {}

    def doc_of(cursor):
        """Its own `///` lines, or those of a comment for the group that it belongs to."""
        own = comment_lines(cursor.raw_comment)
        if own:
            return own
        path = cursor.location.file.name
        if path not in groups:
            with open(path, encoding="utf-8") as file:
                groups[path] = group_comments(file.read())
        start = cursor.extent.start
        return groups[path].get((start.line, start.column), [])

    def visit(cursor):
        for child in cursor.get_children():
            location = child.location.file
            if location is None or not location.name.startswith(prefix) or location.name in skipped:
                continue
            kind = child.kind.name
            if kind in FUNCTION_KINDS:
                params = [
                    (parameter.spelling, parameter.type.get_canonical().spelling)
                    for parameter in child.get_children()
                    if parameter.kind == cindex.CursorKind.PARM_DECL
                ]
                entry = {"params": params, "doc": doc_of(child)}
                known = found["functions"].setdefault(strip_templates(qualified(child)), [])
                same = [old for old in known if [t for _, t in old["params"]] == [t for _, t in params]]
                if not same:
                    known.append(entry)
                elif entry["doc"] and not same[0]["doc"]:
                    same[0]["doc"] = entry["doc"]
            elif kind in VALUE_KINDS:
                key = strip_templates(qualified(child))
                doc = doc_of(child)
                if doc or key not in found["values"]:
                    found["values"][key] = doc
            if kind in CLASS_KINDS and child.is_definition():
                fields = [
                    member.spelling
                    for member in child.get_children()
                    if member.kind == cindex.CursorKind.FIELD_DECL
                    and member.access_specifier == cindex.AccessSpecifier.PUBLIC
                ]
                bases = [
                    qualified(base.type.get_declaration()) or base.type.spelling
                    for base in child.get_children()
                    if base.kind == cindex.CursorKind.CXX_BASE_SPECIFIER
                ]
                found["classes"][strip_templates(qualified(child))] = {
                    "doc": doc_of(child),
                    "fields": fields,
                    "bases": [strip_templates(base) for base in bases],
                }
            if kind in CLASS_KINDS or kind in ("NAMESPACE", "ENUM_DECL", "LINKAGE_SPEC"):
                if kind == "ENUM_DECL":
                    entry = {"doc": doc_of(child), "fields": [], "bases": []}
                    found["classes"].setdefault(strip_templates(qualified(child)), entry)
                visit(child)

    visit(unit.cursor)
    return found


def compile_arguments(build_dir, source_dir):
    """The include paths, definitions and language with which the build compiles src/, from its compile commands."""
    with open(os.path.join(build_dir, "compile_commands.json")) as file:
        commands = json.load(file)
    arguments = ["-x", "c++"]
    prefix = os.path.join(source_dir, "src") + os.sep
    for entry in commands:
        if not entry["file"].startswith(prefix):
            continue
        command, index = shlex.split(entry["command"]), 0
        while index < len(command):
            word = command[index]
            found = None
            if word in ("-I", "-isystem", "-D"):
                found = [word, command[index + 1]]
                index += 1
            elif word.startswith(("-I", "-D", "-std=")):
                found = [word]
            if found and found[-1] not in arguments:
                arguments += found
            index += 1
    return arguments


def read_index(source_dir, build_dir, jobs):
    headers = sorted(
        os.path.relpath(os.path.join(folder, name), os.path.join(source_dir, "src"))
        for folder, _, names in os.walk(os.path.join(source_dir, "src"))
        for name in names
        if name.endswith(".h")
    )
    arguments = compile_arguments(build_dir, source_dir)
    results = [read_headers((source_dir, headers, arguments))]
    # A header that clashes with another, as two templates of one name may, is read again on its own.
    alone = [name[len("src/") :] for name in results[0]["failed"]]
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        results += list(pool.map(read_headers, [(source_dir, [header], arguments) for header in alone]))
    for result in results[1:]:
        if result["failed"]:
            print(f"reference.py: {', '.join(result['failed'])} do not parse; their names are missing", file=sys.stderr)
    index = Index()
    for result in results:
        index.merge(result)
    return index


# ---------------------------------------------------------------------------------------------------------------------
# The describing .cpp files


def misplaced(described, source_dir):
    """The describing calls' files that do not name a file of the source folder. The build records each relative to
    that folder, so that a program built through the shared compiler cache names its own checkout's files."""
    files = {
        member["file"]
        for entry in described["classes"]
        for member in entry["fields"] + [o for method in entry["methods"] for o in method["overloads"]]
    }
    problems = []
    for name in sorted(files):
        if os.path.isabs(name) or os.path.normpath(name).split(os.sep)[0] == os.pardir:
            problems.append(f"{name}: not relative to the source folder")
        elif not os.path.isfile(os.path.join(source_dir, name)):
            problems.append(f"{name}: no such file in {source_dir}")
    return problems


class Sources:
    """The text of the files that hold descriptions, without comments and literals, kept in place. Paths are
    relative to the source folder."""

    def __init__(self, source_dir):
        self.source_dir = source_dir
        self.files = {}

    def read(self, path):
        if path not in self.files:
            with open(os.path.join(self.source_dir, path), encoding="utf-8") as file:
                raw = file.read()
            # Blank out comments and literals, keeping every offset, so that brackets inside them do not count.
            pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
            clean = pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), raw)
            starts = [0] + [m.end() for m in re.finditer("\n", raw)]
            self.files[path] = (raw, clean, starts)
        return self.files[path]


    def doc_above(self, path, line):
        """The `///` lines right above a line, such as a describing call's."""
        raw, _, _ = self.read(path)
        lines = raw.splitlines()
        found = []
        for number in range(line - 2, -1, -1):
            text = lines[number].strip()
            if not text.startswith("///"):
                break
            found.insert(0, text[3:].strip())
        return found

    def lambda_parameters(self, path, line):
        """The parameter declarations of the first lambda among the arguments of the call on that line."""
        _, clean, starts = self.read(path)
        start = clean.find("(", starts[line - 1])
        end = closing(clean, start)
        match = re.compile(r"\[[^\[\]]*\]\s*\(").search(clean, start + 1, end)
        if not match:
            return None
        opening = match.end() - 1
        return split_top(clean[opening + 1 : closing(clean, opening)])

    def function_parameters(self, path, name):
        """The parameter declarations and `///` lines of a function defined in that file."""
        _, clean, starts = self.read(path)
        for match in re.finditer(r"\b" + re.escape(name) + r"\s*\(", clean):
            opening = match.end() - 1
            after = clean[closing(clean, opening) + 1 :].lstrip()
            if not re.match(r"(const\s*)?(noexcept\s*)?(->[^{;]*)?\{", after):
                continue
            line = next(number for number, begin in enumerate(starts, 1) if begin > match.start()) - 1
            return split_top(clean[opening + 1 : closing(clean, opening)]), self.doc_above(path, line)
        return None, []


# ---------------------------------------------------------------------------------------------------------------------
# Joining the two


class Stats:
    def __init__(self):
        self.parameters = self.by_type = 0
        self.members = self.described = 0
        self.unnamed = []


def name_from_type(lua_type, used):
    """A name made of a parameter's type, where the declaration has none: "Engine.Vector3?" gives "vector3"."""
    plain = {"any": "value", "boolean": "flag", "function": "fn", "string": "text"}
    name = re.split(r"[?|\[<)]", lua_type)[0]
    name = re.split(r"[.(]", name)[-1]
    name = plain.get(name, name)
    name = name[0].lower() + name[1:]
    used[name] = used.get(name, 0) + 1
    return name if used[name] == 1 else f"{name}_{used[name]}"


def lua_parameter(name):
    """A C++ parameter's name as Lua writes it: `template_` is `template`, and `end` is `end_`."""
    if name.endswith("_") and name[:-1] in CPP_KEYWORDS:
        name = name[:-1]
    return name + "_" if name in LUA_KEYWORDS or name == "self" else name


class Joiner:
    def __init__(self, index, sources, stats):
        self.index, self.sources, self.stats = index, sources, stats

    def declaration(self, entry, owner_cpp, lua_name, arity):
        """The C++ parameter names (None where there is none) and the `///` lines behind a published member."""
        spelling = Spelling(entry["spelling"])
        names, doc = None, []
        if spelling.lambda_:
            declarations = self.sources.lambda_parameters(entry["file"], entry["line"])
            if declarations is not None:
                names = [parameter_name(d) for d in declarations]
        elif spelling.name.endswith("::Construct") and spelling.name.startswith("meta::Class"):
            names, doc = self.constructor(owner_cpp, arity)
        elif spelling.name:
            names, doc = self.function(spelling, arity, entry["file"])
        doc = doc or self.sources.doc_above(entry["file"], entry["line"]) or self.index.member_doc(owner_cpp, lua_name)
        return names, doc

    def function(self, spelling, arity, file):
        found = self.index.function(spelling.name, arity if spelling.arity is None else spelling.arity, spelling.types)
        if found:
            return [name or None for name, _ in found["params"]], found["doc"]
        value = self.index.value(spelling.name)
        if value is not None:
            return None, value
        for target in spelling.targets:
            names, doc = self.spread(target, spelling.arity)
            if names or doc:
                return names, doc
        if "{anonymous}" in spelling.name:
            declarations, doc = self.sources.function_parameters(file, spelling.name.rpartition("::")[2])
            if declarations is not None:
                return [parameter_name(d) for d in declarations], doc
        return None, []

    def spread(self, target, arity):
        """A helper's names from the member it forwards to: its own parameters, after the instance, or the fields
        of the one record that the helper takes apart."""
        for entry in self.index.functions.get(target, []):
            params = entry["params"]
            if arity is None:
                return None, entry["doc"]
            if len(params) == arity - 1:
                return [None] + [name or None for name, _ in params], entry["doc"]
            if len(params) == 1 and arity > 2:
                record = self.index.classes.get(strip_templates(re.sub(r"\bconst\b|[&*\s]", "", params[0][1])))
                if record and len(record["fields"]) == arity - 1:
                    return [None] + record["fields"], entry["doc"]
        value = self.index.value(target)
        return None, value or []

    def constructor(self, owner_cpp, arity):
        owner = strip_templates(owner_cpp)
        found = self.index.function(owner + "::" + owner.rpartition("::")[2], arity)
        if found:
            return [name or None for name, _ in found["params"]], found["doc"]
        record = self.index.classes.get(owner)
        if record and len(record["fields"]) >= arity:
            return record["fields"][:arity], []  # an aggregate, built from its first fields
        return None, []

    def parameters(self, overload, owner_cpp, lua_name, owner_lua):
        """[(name, type)] without the instance, the results, and the `///` lines."""
        types = overload["parameters"]
        names, doc = self.declaration(overload, owner_cpp, lua_name, len(types))
        spelling = Spelling(overload["spelling"])
        if names is not None and spelling.member:
            names = [None] + names
        if names is None or len(names) != len(types):
            names = [None] * len(types)
        if not overload["static"]:
            names, types = names[1:], types[1:]
        used, result = {}, []
        for name, lua_type in zip(names, types):
            if lua_type == "...":
                result.append(("...", "any"))
                continue
            self.stats.parameters += 1
            if name is None:
                self.stats.by_type += 1
                self.stats.unnamed.append(f"{owner_lua}.{lua_name}")
                name = name_from_type(lua_type, used)
            else:
                name = lua_parameter(name)
            result.append((name, lua_type))
        return result, doc


# ---------------------------------------------------------------------------------------------------------------------
# Writing


def one_line(doc):
    return " ".join(doc)


def explained(doc, name):
    """The sentences of a member's lines that begin with its parameter's name in backticks."""
    sentences = re.split(r"(?<=[.!?])\s+", one_line(doc))
    return " ".join(sentence for sentence in sentences if sentence.startswith(f"`{name}`"))


# A class as a parameter, and components as results, of the `T` that it names.
CLASS_GIVEN = "table|string"
COMPONENTS_OF = {"Engine.Component": "T", "Engine.Component?": "T?", "(Engine.Component?)[]": "T[]"}


def of_class_given(params, results):
    """A function that takes a class and gives components gives components of that class, as a generic `T` tells the
    language server: `go:GetComponent(Engine.Text).text` completes. Otherwise the same parameters and results."""
    classes = [index for index, (_, lua_type) in enumerate(params) if lua_type == CLASS_GIVEN]
    if len(classes) != 1 or not results or not all(result in COMPONENTS_OF for result in results):
        return params, results
    params = list(params)
    params[classes[0]] = (params[classes[0]][0], "T")
    return params, [COMPONENTS_OF[result] for result in results]


class Writer:
    def __init__(self, joiner, stats):
        self.joiner, self.stats = joiner, stats
        self.out = []

    def line(self, text=""):
        self.out.append(text)

    def describe(self, doc):
        self.stats.members += 1
        self.stats.described += bool(doc)

    def write_class(self, entry, index):
        self.line()
        class_doc = index.classes.get(strip_templates(entry["cpp"]), {}).get("doc", [])
        for text in class_doc:
            self.line(f"--- {text}".rstrip())
        base = f" : {entry['base']}" if entry["base"] else ""
        self.line(f"---@class {entry['name']}{base}")
        for field in entry["fields"]:
            _, doc = self.joiner.declaration(field, entry["cpp"], field["name"], None)
            self.describe(doc)
            notes = ", ".join(n for n, on in [("static", field["static"]), ("read-only", field["readOnly"])] if on)
            text = " ".join(part for part in (notes, one_line(doc)) if part)
            self.line(f"---@field {field['name']} {field['type']} {text}".rstrip())
        functions = []
        for method in entry["methods"]:
            for overload in method["overloads"]:
                params, doc = self.joiner.parameters(overload, entry["cpp"], method["name"], entry["name"])
                if method["name"].startswith("__"):
                    self.write_operator(entry, method, overload)
                elif entry["published"]:
                    functions.append((method, overload, params, doc))
                else:
                    self.describe(doc)
                    fun = self.fun_type(entry, overload, params)
                    self.line(f"---@field {method['name']} {fun} {one_line(doc)}".rstrip())
        if entry["published"]:
            self.line(f"{entry['name']} = {{}}")
        for method, overload, params, doc in functions:
            self.write_function(entry, method, overload, params, doc)

    def fun_type(self, entry, overload, params):
        listed = ([] if overload["static"] else [f"self: {entry['name']}"]) + [
            "...: any" if name == "..." else f"{name}: {lua_type}" for name, lua_type in params
        ]
        results = ", ".join(overload["results"])
        return f"fun({', '.join(listed)})" + (f": {results}" if results else "")

    def write_function(self, entry, method, overload, params, doc):
        self.describe(doc)
        self.line()
        for text in doc:
            self.line(f"--- {text}".rstrip())
        params, results = of_class_given(params, overload["results"])
        if results is not overload["results"]:
            self.line("---@generic T")
        for name, lua_type in params:
            note = explained(doc, name) if name != "..." else ""
            self.line(f"---@param {name} {lua_type} {note}".rstrip())
        for result in results:
            self.line(f"---@return {result}")
        separator = "." if overload["static"] else ":"
        names = ", ".join(name for name, _ in params)
        self.line(f"function {entry['name']}{separator}{method['name']}({names}) end")

    def write_operator(self, entry, method, overload):
        known = {"__add", "__div", "__mul", "__sub", "__unm"}
        parameters = overload["parameters"]
        if method["name"] not in known or parameters[0] != entry["name"]:
            return
        operand = f"({parameters[1]})" if len(parameters) > 1 else ""
        self.line(f"---@operator {method['name'][2:]}{operand}: {overload['results'][0]}")

    def write_enum(self, entry, index):
        self.line()
        cpp = strip_templates(entry["cpp"])
        for text in index.classes.get(cpp, {}).get("doc", []):
            self.line(f"--- {text}".rstrip())
        if not entry["published"]:  # a number that scripts get and give, without a table of names
            self.line(f"---@alias {entry['name']} integer")
            return
        self.line(f"---@enum {entry['name']}")
        self.line(f"{entry['name']} = {{")
        for name, number in entry["members"]:
            for text in index.value(f"{cpp}::{name}") or []:
                self.line(f"  --- {text}".rstrip())
            self.line(f"  {name} = {number},")
        self.line("}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder, for its compile commands")
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--source", default=root, help="the project's folder")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--stats", action="store_true", help="report the counts of names and lines on stderr")
    arguments = parser.parse_args()

    described = json.load(sys.stdin)
    problems = misplaced(described, arguments.source)
    if problems:
        print("reference.py: describing calls recorded outside the source folder:", file=sys.stderr)
        shown = problems[:20] + ([f"... and {len(problems) - 20} more"] if len(problems) > 20 else [])
        print("\n".join(shown), file=sys.stderr)
        sys.exit(1)
    index = read_index(arguments.source, arguments.build, arguments.jobs)
    stats = Stats()
    writer = Writer(Joiner(index, Sources(arguments.source), stats), stats)
    writer.out.append(PREAMBLE)
    for space in described["spaces"]:
        writer.line(f"{space} = {{}}")
    for entry in described["classes"]:
        writer.write_class(entry, index)
    for entry in described["enums"]:
        writer.write_enum(entry, index)
    sys.stdout.write("\n".join(writer.out) + "\n")
    if arguments.stats:
        print(
            f"{stats.parameters} parameters, {stats.by_type} named after their type; "
            f"{stats.members} members, {stats.described} with a description",
            file=sys.stderr,
        )
        print("named after their type:", " ".join(sorted(set(stats.unnamed))), file=sys.stderr)


if __name__ == "__main__":
    main()
