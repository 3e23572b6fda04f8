#!/usr/bin/env python3
"""Groups a target's C++ units into unity batches that cannot change meaning.

A unity batch compiles several .cpp files as one unit, one after another, so
what one file declares at namespace scope is seen by the files after it. A
helper in one file's anonymous namespace could then take a call meant for
another file's helper of the same name without an error. Two files share a
batch only when neither file's namespace-scope names (internal or not, with
the names and macros of the project headers only it includes) occur
as a word anywhere in the other file or in the project headers only the other
one includes, and both make the same file-level using-directives. Files the
scan cannot read safely stay units of their own.

    ferrow_unity.py MANIFEST OUTPUT BATCH ROOT

MANIFEST has a line "<target>\t<file>" for each unit; OUTPUT gets a line
"<target>\t<batch>\t<file>" for each unit that joins a batch, and a line
"read\t\t<file>" for each file the batches depend on.
"""

import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = set("""
alignas alignof asm auto bool break case catch char char16_t char32_t class
const constexpr const_cast continue decltype default delete do double
dynamic_cast else enum explicit export extern false final float for friend goto
if inline int long mutable namespace new noexcept nullptr operator override
private protected public register reinterpret_cast return short signed sizeof
static static_assert static_cast struct switch template this thread_local throw
true try typedef typeid typename union unsigned using virtual void volatile
wchar_t while
""".split())
# Macros that define one external entity: a second definition fails the link.
EXTERNAL_MACROS = {"Q_LOGGING_CATEGORY", "Q_DECLARE_LOGGING_CATEGORY"}


class Unsafe(Exception):
    """The file is compiled on its own."""


def quoted_end(text, i, across):
    """Index past the literal whose quote is at i; a line end in it is unsafe."""
    quote, n, j = text[i], len(text), i + 1
    while j < n and text[j] != quote:
        if text[j] == "\\":
            j += 1
        elif text[j] == "\n":
            raise Unsafe(across)
        j += 1
    return j + 1


def strip(text):
    """Source without comments and literals; preprocessor lines apart.

    Returns (code, directives): string and character literals become the
    token "" and numbers 0, so braces and words inside them are not read.
    """
    out = []
    directives = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            j = i
            body = []
            while j < n:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                seg = text[j:k]
                if seg.endswith("\\"):
                    body.append(seg[:-1])
                    j = k + 1
                    continue
                body.append(seg)
                j = k
                break
            directive = " ".join(body)
            directive = re.sub(r"/\*.*?\*/", " ", directive)
            directive = re.sub(r"//.*", "", directive)
            directives.append((len(out), directive.strip()))
            out.append(" ")
            i = j
            continue
        line_start = False
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
        elif text.startswith("/*", i):
            k = text.find("*/", i + 2)
            if k < 0:
                raise Unsafe("open comment")
            out.append(" ")
            i = k + 2
        elif c == '"' or (c == "R" and text.startswith('R"', i)):
            raw = c == "R" or (i > 0 and text[i - 1] == "R")
            if c == "R":
                i += 1
            if raw:
                m = re.match(r'"([^()\\\s]{0,16})\(', text[i:])
                if not m:
                    raise Unsafe("raw string")
                end = text.find(")" + m.group(1) + '"', i)
                if end < 0:
                    raise Unsafe("raw string")
                i = end + len(m.group(1)) + 2
            else:
                i = quoted_end(text, i, "string across lines")
            out.append(' "" ')
        elif c == "'":
            i = quoted_end(text, i, "character across lines")
            out.append(" 0 ")
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = re.match(r"\.?\d(?:[eEpP][+-]|[\w.']|)*", text[i:])
            i += len(m.group(0))
            out.append(" 0 ")
        elif c.isalpha() or c == "_":
            m = IDENT.match(text, i)
            word = m.group(0)
            # Prefixed literals: u8"", L'', uR"()" ...
            if word in ("u8", "u", "U", "L", "u8R", "uR", "UR", "LR") and m.end() < n \
                    and text[m.end()] in "\"'":
                i = m.end() - (1 if word.endswith("R") else 0)
                if word.endswith("R"):
                    out.append(" ")
                continue
            out.append(word)
            i = m.end()
        else:
            out.append(c)
            i += 1
    return "".join(out), directives


TOKEN = re.compile(r'""|::|->|[A-Za-z_]\w*|\d+|\S')


def tokenize(code):
    return TOKEN.findall(code)


def skip_balanced(toks, i, open_, close):
    """Index after the bracket that closes the one at toks[i]."""
    depth = 0
    n = len(toks)
    while i < n:
        t = toks[i]
        if t == open_:
            depth += 1
        elif t == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise Unsafe("unbalanced " + open_)


def is_macro(word):
    return re.fullmatch(r"[A-Z][A-Z0-9_]*", word) is not None and len(word) > 1


def strip_template(stmt):
    """The statement without its leading template heads and attributes."""
    changed = True
    while changed and stmt:
        changed = False
        if stmt[0] == "template" and len(stmt) > 1 and stmt[1] == "<":
            depth = 0
            for k in range(1, len(stmt)):
                if stmt[k] == "<":
                    depth += 1
                elif stmt[k] == ">":
                    depth -= 1
                    if depth == 0:
                        stmt = stmt[k + 1:]
                        changed = True
                        break
            else:
                raise Unsafe("template head")
        elif stmt[:2] == ["[", "["]:
            k = skip_balanced(stmt, 0, "[", "]")
            stmt = stmt[k:]
            changed = True
    return stmt


def declared_names(stmt, body, operators_ok=False):
    """Names a namespace-scope statement declares (over-reading is harmless)."""
    names = set()
    stmt = strip_template(stmt)
    if not stmt:
        return names
    head = [t for t in stmt if t not in ("static", "inline", "constexpr", "extern",
                                         "const", "volatile", "thread_local", "\"\"")]
    if head[:1] == ["static_assert"]:
        return names
    if head[:1] == ["typedef"]:
        # The declared name is the last word, or the one after "(*".
        for k in range(len(head) - 1):
            if head[k] == "(" and head[k + 1] in ("*", "&") and k + 2 < len(head) \
                    and IDENT.fullmatch(head[k + 2]):
                names.add(head[k + 2])
        words = [t for t in head if IDENT.fullmatch(t) and t not in KEYWORDS]
        if words:
            names.add(words[-1])
        return names
    if head and head[0] in ("class", "struct", "union", "enum"):
        k = 1
        if head[0] == "enum" and len(head) > 1 and head[1] in ("class", "struct"):
            k = 2
            scoped = True
        else:
            scoped = False
        while k < len(head) and (head[k] in ("alignas",) or is_macro(head[k])):
            k += 1
        name = head[k] if k < len(head) and IDENT.fullmatch(head[k]) else None
        if name and k + 1 < len(head) and head[k + 1] == "::":
            # A nested class defined outside its class.
            name = None
        if body is None and "{}" not in head:
            # A forward declaration: declares nothing new to look up.
            if len([t for t in head if t not in ("class", "struct", "union", "enum")]) <= 1:
                return names
        if name and name not in KEYWORDS:
            names.add(name)
        if head[0] == "enum" and not scoped and body:
            expect = True
            depth = 0
            for t in body:
                if t in "([{":
                    depth += 1
                elif t in ")]}":
                    depth -= 1
                elif depth == 0 and t == ",":
                    expect = True
                    continue
                if expect and depth == 0 and IDENT.fullmatch(t):
                    names.add(t)
                    expect = False
        # Declarators after the body: struct { ... } a, b;
        if "{}" in head:
            tail = head[head.index("{}") + 1:]
            for k, t in enumerate(tail):
                if IDENT.fullmatch(t) and t not in KEYWORDS and (k + 1 == len(tail) or tail[k + 1] in ",=[{("):
                    names.add(t)
        return names
    if head[:1] == ["using"]:
        if len(head) > 2 and head[2] == "=":
            names.add(head[1])
        return names
    if "operator" in head:
        k = head.index("operator")
        if operators_ok or (k > 0 and head[k - 1] == "::"):
            return names
        raise Unsafe("operator at namespace scope")
    # A function or variable: the word before the first bracket, "=" or the
    # end of each declarator.
    depth = 0
    angle = 0
    seen_assign = False
    candidate = True
    prev = None
    for k, t in enumerate(head + [";"]):
        if t in "([{":
            if depth == 0 and angle == 0 and candidate and prev and IDENT.fullmatch(prev) \
                    and prev not in KEYWORDS and not (k >= 2 and head[k - 2] in ("::", "~")):
                names.add(prev)
            if depth == 0 and angle == 0:
                candidate = False
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif t == "{}":
            if depth == 0 and angle == 0 and candidate and prev and IDENT.fullmatch(prev) \
                    and prev not in KEYWORDS and not (k >= 2 and head[k - 2] in ("::", "~")):
                names.add(prev)
            candidate = False
        elif depth == 0 and angle == 0 and t == ":":
            # A constructor's initialisers or a bit-field's width follow.
            break
        elif depth == 0 and not seen_assign and t == "<":
            angle += 1
        elif depth == 0 and not seen_assign and t == ">" and angle > 0:
            angle -= 1
        elif depth == 0 and angle == 0 and t in ("=", ";", ","):
            if candidate and prev and IDENT.fullmatch(prev) and prev not in KEYWORDS \
                    and not (k >= 2 and head[k - 2] in ("::", "~")):
                names.add(prev)
            if t == "=":
                seen_assign = True
                candidate = False
            else:
                candidate = True
                seen_assign = False
        prev = t
    return names


def scan(path, unit=True):
    """(declared names, internal names, macros, using-directives, macro calls,
    words, local includes) of a unit, or of a header (unit False)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    code, directives = strip(text)
    toks = tokenize(code)
    words = {t for t in toks if IDENT.fullmatch(t)}
    macros = set()
    includes = []
    seen_include = False
    for _, d in directives:
        m = re.match(r"#\s*(\w+)\s*(.*)", d)
        if not m:
            continue
        kind, rest = m.groups()
        if kind == "include":
            seen_include = True
            q = re.match(r'"([^"]+)"', rest)
            if q:
                includes.append(q.group(1))
            elif not rest.startswith("<"):
                raise Unsafe("computed include")
        elif kind == "define":
            name = IDENT.match(rest)
            if not name:
                raise Unsafe("define")
            if unit and not seen_include:
                # Meant for the headers after it, which a batch may have read.
                raise Unsafe("define before an include")
            macros.add(name.group(0))
            words.update(IDENT.findall(rest))
        elif kind == "undef":
            if unit and rest.strip() not in macros:
                # Takes a header's macro away from the files after it.
                raise Unsafe("undef")
            words.update(IDENT.findall(rest))
        elif kind == "pragma":
            if unit and not re.match(r"(once|GCC diagnostic (push|pop|ignored|warning))\b", rest):
                raise Unsafe("pragma")
        elif kind in ("if", "ifdef", "ifndef", "elif"):
            words.update(IDENT.findall(rest))
        elif kind == "line" and unit:
            raise Unsafe("line")
    declared = set()
    internal = set()
    usings = set()
    # Scopes: the names of the namespaces around, "anon" for an anonymous one.
    scopes = [""]
    stmt = []
    stmt_body = None
    i, n = 0, len(toks)
    while i < n:
        t = toks[i]
        if t == "{":
            lead = [x for x in stmt if not is_macro(x) and x != "inline"]
            if lead[:1] == ["namespace"]:
                named = [x for x in lead[1:] if x != "::"]
                scopes.append("::".join(named) if named else "anon")
                stmt = []
                i += 1
                continue
            if lead == ["extern", '""']:
                scopes.append(scopes[-1])
                stmt = []
                i += 1
                continue
            j = skip_balanced(toks, i, "{", "}")
            body = toks[i + 1:j - 1]
            head = strip_template([x for x in stmt])
            plain = [x for x in head if x not in ("static", "inline", "constexpr", "extern")]
            is_type = plain[:1] and plain[0] in ("class", "struct", "union", "enum")
            depth = 0
            has_paren = False
            has_assign = False
            in_operator = False
            for x in head:
                if x == "operator":
                    in_operator = True
                elif x == "(":
                    if depth == 0:
                        if in_operator:
                            in_operator = False
                            # operator() names its parameters next.
                        has_paren = True
                    depth += 1
                elif x == ")":
                    depth -= 1
                elif x == "=" and depth == 0 and not in_operator:
                    has_assign = True
            if not is_type and has_paren and not has_assign:
                names = declared_names(stmt, body, not unit and scopes[-1] != "anon" and "static" not in stmt)
                record(names, stmt, scopes, declared, internal, usings)
                stmt = []
                stmt_body = None
            else:
                stmt.append("{}")
                if stmt_body is None:
                    # Kept for an enum's enumerators.
                    stmt_body = body
                i = j
                continue
            i = j
            continue
        if t == "}":
            if len(scopes) == 1 or stmt:
                raise Unsafe("unbalanced scope: " + " ".join(stmt[:40]))
            scopes.pop()
            i += 1
            continue
        if t == ";":
            names = declared_names(stmt, stmt_body, not unit and scopes[-1] != "anon" and "static" not in stmt)
            record(names, stmt, scopes, declared, internal, usings)
            stmt = []
            stmt_body = None
            i += 1
            continue
        if not stmt and is_macro(t) and i + 1 < n and toks[i + 1] == "(":
            # A macro call at namespace scope, with or without a semicolon.
            j = skip_balanced(toks, i + 1, "(", ")")
            if t not in EXTERNAL_MACROS:
                args = [x for x in toks[i + 2:j - 1] if IDENT.fullmatch(x) and not is_macro(x)]
                for a in args:
                    if a[0].islower() or a.startswith("_"):
                        declared.add(a)
                        internal.add(a)
                usings.add("call " + " ".join(toks[i:j]))
            i = j
            if i < n and toks[i] == ";":
                i += 1
            continue
        if t == "(":
            # Braces inside brackets are values (a default argument's {}).
            j = skip_balanced(toks, i, "(", ")")
            stmt.extend(toks[i:j])
            i = j
            continue
        stmt.append(t)
        i += 1
    if len(scopes) != 1 or stmt:
        raise Unsafe("unbalanced scope at the end: %d %s" % (len(scopes), " ".join(stmt[:12])))
    # Macro calls are kept apart from using-directives.
    calls = {u for u in usings if u.startswith("call ")}
    usings -= calls
    return declared, internal, macros, usings, calls, words, includes


def record(names, stmt, scopes, declared, internal, usings):
    flat = strip_template(stmt)
    if flat[:2] == ["using", "namespace"] or (flat[:1] == ["using"] and "=" not in flat):
        usings.add(" ".join(flat) + " in " + "/".join(scopes))
        return
    if flat[:1] == ["namespace"] and "=" in flat:
        names = {flat[1]}
    declared.update(names)
    if scopes[-1] == "anon" or "static" in flat[:flat.index("(") if "(" in flat else len(flat)]:
        internal.update(names)


class Tree:
    """The project's headers, found by file name."""

    def __init__(self, root):
        self.by_name = {}
        for top in ("app", "framework", "libs", "launcher", "resources", "tests"):
            for d, _, files in os.walk(os.path.join(root, top)):
                for f in files:
                    if f.endswith((".h", ".hpp", ".inc", ".ipp", ".cpp", ".moc")):
                        self.by_name.setdefault(f, []).append(os.path.join(d, f))
        self.cache = {}

    def header(self, path):
        if path not in self.cache:
            try:
                self.cache[path] = scan(path, unit=False)
            except Unsafe:
                self.cache[path] = None
        return self.cache[path]

    def closure(self, includes, from_dir):
        """Project headers a file reads, directly or through others."""
        found = set()
        todo = [(inc, from_dir) for inc in includes]
        while todo:
            inc, here = todo.pop()
            if inc.endswith(".moc"):
                continue
            if not inc.endswith((".h", ".hpp")):
                raise Unsafe("includes " + inc)
            local = os.path.normpath(os.path.join(here, inc))
            paths = [local] if os.path.exists(local) else self.by_name.get(os.path.basename(inc), [])
            for p in paths:
                if p in found:
                    continue
                found.add(p)
                info = self.header(p)
                if info is None:
                    raise Unsafe("unreadable header " + p)
                todo.extend((i, os.path.dirname(p)) for i in info[6])
        return found


def group(tree, files, batch):
    """Batches (lists of files) of at least two files each."""
    units = []
    for f in files:
        try:
            declared, internal, macros, usings, calls, words, includes = scan(f)
            headers = tree.closure(includes, os.path.dirname(f))
        except Unsafe:
            continue
        units.append({"file": f, "names": declared | macros, "usings": usings,
                      "calls": calls, "words": words, "headers": headers})

    def header_names(paths):
        # Every name of a header only one file reads: the other file must not
        # use it, or it would compile in the batch and fail on its own.
        names = set()
        for p in paths:
            info = tree.header(p)
            names |= info[0] | info[2]
        return names

    def header_words(paths):
        words = set()
        for p in paths:
            words |= tree.header(p)[5]
        return words

    def clash(a, b):
        if a["usings"] != b["usings"] or a["calls"] & b["calls"]:
            return True
        only_a = a["headers"] - b["headers"]
        only_b = b["headers"] - a["headers"]
        names_a = a["names"] | header_names(only_a)
        names_b = b["names"] | header_names(only_b)
        if names_a & b["words"] or names_b & a["words"]:
            return True
        return bool(names_a & header_words(only_b)) or bool(names_b & header_words(only_a))

    batches = []
    for u in units:
        for b in batches:
            if len(b) < batch and not any(clash(u, v) for v in b):
                b.append(u)
                break
        else:
            batches.append([u])
    return [[u["file"] for u in b] for b in batches if len(b) > 1]


def main():
    manifest, out, batch, root = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    targets = {}
    with open(manifest) as f:
        for line in f:
            target, path = line.rstrip("\n").split("\t")
            targets.setdefault(target, []).append(path)
    tree = Tree(root)
    lines = []
    for target, files in targets.items():
        for k, b in enumerate(group(tree, files, batch)):
            lines.extend("%s\t%d\t%s" % (target, k, f) for f in b)
    # The files read: a change to any of them may change the batches.
    read = set(tree.cache)
    for files in targets.values():
        read.update(files)
    lines.extend("read\t\t%s" % p for p in sorted(read))
    with open(out + ".tmp", "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
