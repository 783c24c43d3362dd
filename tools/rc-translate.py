#!/usr/bin/env python3
"""The program's translated resource scripts.

The English resource scripts in res/ are the one source of the program's
texts and layouts. Each language keeps a catalogue per English script,
res/lang/<Lang>/<Script>.po (UTF-8, gettext form), that gives for every text
of the script its translation. From the English scripts and a language's
catalogues this tool writes the resource script of that language's library,
so layouts, ids and styles never differ between the languages.

  rc-translate.py update <Lang>...          add new English texts to the
                                            catalogues (empty), drop gone ones
  rc-translate.py generate <Lang> <out.rc>  write the language's script
  rc-translate.py check [<Lang>...]         list what a catalogue lacks or
                                            leaves English; fail on any

A text that stays as in English (a symbol, unit, number or proper name) is
marked with the flag "keep" ("#, keep" above its entry); the check lists
those it accepts.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "res")
LANG_DIR = os.path.join(RES, "lang")
TOP_SCRIPT = "Language.rc"
LANGUAGES = {
    "Ger": ("LANG_GERMAN", "SUBLANG_GERMAN"),
    "Fra": ("LANG_FRENCH", "SUBLANG_FRENCH"),
    "Ita": ("LANG_ITALIAN", "SUBLANG_ITALIAN"),
}
CODE_PAGE = "cp1252"

# Statements whose first literal, right after the keyword, is shown to users.
TEXT_KEYWORDS = {
    "POPUP", "MENUITEM", "CAPTION", "LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON",
    "DEFPUSHBUTTON", "GROUPBOX", "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON",
    "AUTORADIOBUTTON", "STATE3", "AUTO3STATE", "PUSHBOX", "CONTROL",
}

# Statements of a resource's head, between its name line and its BEGIN.
HEAD_KEYWORDS = {
    "STYLE", "EXSTYLE", "CAPTION", "FONT", "MENU", "CLASS", "LANGUAGE",
    "CHARACTERISTICS", "VERSION",
}

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<directive>^[ \t]*\#[^\n]*)
  | (?P<string>L?"(?:[^"]|"")*")
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<other>[^\sA-Za-z_"/#]+|/|\#)
  | (?P<space>\s+)
''', re.VERBOSE | re.DOTALL | re.MULTILINE)


class Text:
    """One translatable literal of a script: where it stands and what it says."""

    def __init__(self, script, start, end, text, context):
        self.script = script
        self.start = start
        self.end = end
        self.text = text
        self.context = context


def decode_literal(literal):
    body = literal[literal.index('"') + 1:-1]
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == '"' and body[i + 1:i + 2] == '"':
            out.append('"')
            i += 2
        elif c == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\", '"': '"'}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def encode_literal(text):
    body = (text.replace("\\", "\\\\").replace('"', '""')
            .replace("\n", "\\n").replace("\t", "\\t"))
    return '"' + body + '"'


def shows_words(text):
    return re.search(r"[A-Za-z\u00c0-\u00ff]", text) is not None


def read_script(name):
    with open(os.path.join(RES, name), encoding=CODE_PAGE) as f:
        return f.read()


def included_scripts():
    """The English scripts the language libraries are made of, in order."""
    return re.findall(r'^#include "([^"]+\.rc)"', read_script(TOP_SCRIPT), re.MULTILINE)


def scan_texts(script):
    """The translatable literals of one English script, in order."""
    source = read_script(script)
    texts = []
    depth = 0
    string_table_depth = None
    pending_table = False
    keyword = None
    resource = None
    last_word = None
    line_words = []
    for m in TOKEN.finditer(source):
        kind = m.lastgroup
        value = m.group()
        if kind in ("comment", "directive"):
            continue
        if kind == "space":
            if "\n" in value:
                # a text stands on its statement's line: an accelerator's key
                # on the line after a CONTROL flag is not one
                line_words = []
                keyword = None
            continue
        if value in ("{", "}") or (kind == "word" and value.upper() in ("BEGIN", "END")):
            if value == "{" or value.upper() == "BEGIN":
                depth += 1
                if pending_table:
                    string_table_depth = depth
                    pending_table = False
            else:
                if string_table_depth == depth:
                    string_table_depth = None
                depth -= 1
            keyword = None
            continue
        if kind == "word":
            upper = value.upper()
            if upper == "STRINGTABLE":
                pending_table = True
                resource = None
            elif depth == 0 and not line_words and upper not in HEAD_KEYWORDS:
                resource = value
            keyword = upper if upper in TEXT_KEYWORDS else None
            last_word = value
            line_words.append(value)
            continue
        if kind == "other":
            keyword = None
            continue
        # a string literal
        text = decode_literal(value)
        if string_table_depth is not None:
            context = last_word
        elif keyword is not None:
            context = resource
        else:
            context = None
        keyword = None
        if context is not None and shows_words(text):
            texts.append(Text(script, m.start(), m.end(), text, context))
    return source, texts


# ---- catalogues ---------------------------------------------------------

class Entry:
    def __init__(self, msgid, msgstr="", context=None, flags=None, refs=None):
        self.msgid = msgid
        self.msgstr = msgstr
        self.context = context
        self.flags = flags or []
        self.refs = refs or []


def po_escape(text):
    return (text.replace("\\", "\\\\").replace('"', '\\"')
            .replace("\n", "\\n").replace("\t", "\\t"))


def po_unescape(body):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body)


def catalogue_path(language, script):
    return os.path.join(LANG_DIR, language, os.path.splitext(script)[0] + ".po")


def read_catalogue(path):
    entries = []
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    entry = Entry(None)
    field = None
    for line in lines + [""]:
        if not line.strip():
            if entry.msgid is not None:
                entries.append(entry)
            entry = Entry(None)
            field = None
        elif line.startswith("#,"):
            entry.flags += [f.strip() for f in line[2:].split(",") if f.strip()]
        elif line.startswith("#:"):
            entry.refs += line[2:].split()
        elif line.startswith("#"):
            continue
        else:
            m = re.match(r'(msgctxt|msgid|msgstr)\s+"(.*)"\s*$', line)
            if m:
                field = m.group(1)
                setattr(entry, {"msgctxt": "context"}.get(field, field), po_unescape(m.group(2)))
            else:
                m = re.match(r'\s*"(.*)"\s*$', line)
                if not m or field is None:
                    raise SystemExit("%s: cannot read the line %r" % (path, line))
                attr = {"msgctxt": "context"}.get(field, field)
                setattr(entry, attr, getattr(entry, attr) + po_unescape(m.group(1)))
    return [e for e in entries if e.msgid]


def write_catalogue(path, language, script, entries):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out = ['# %s texts of res/%s.' % (language, script),
           '# Each entry: the English text (msgid) and its translation (msgstr).',
           '# "#, keep" marks a text that stays as in English.', ""]
    for e in entries:
        if e.refs:
            out.append("#: " + " ".join(e.refs))
        if e.flags:
            out.append("#, " + ", ".join(e.flags))
        if e.context is not None:
            out.append('msgctxt "%s"' % po_escape(e.context))
        out.append('msgid "%s"' % po_escape(e.msgid))
        out.append('msgstr "%s"' % po_escape(e.msgstr))
        out.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def translation_of(catalogue, text):
    """The catalogue's text for one literal: an entry for its own resource or
    string id first, then the entry for the text alone. None when missing."""
    for e in catalogue:
        if e.msgid == text.text and e.context == text.context and e.msgstr:
            return e.msgstr
    for e in catalogue:
        if e.msgid == text.text and e.context is None and e.msgstr:
            return e.msgstr
    return None


# ---- commands -----------------------------------------------------------

def update(languages):
    for language in languages:
        for script in included_scripts():
            _, texts = scan_texts(script)
            if not texts:
                continue
            path = catalogue_path(language, script)
            old = read_catalogue(path)
            kept = {(e.context, e.msgid): e for e in old}
            entries = []
            for t in texts:
                key = (t.context, t.text) if (t.context, t.text) in kept else (None, t.text)
                e = kept.get(key)
                if e is None:
                    e = kept[key] = Entry(t.text)
                if e not in entries:
                    e.refs = []
                    entries.append(e)
                if t.context not in e.refs:
                    e.refs.append(t.context)
            write_catalogue(path, language, script, entries)
            print("%s: %d entries" % (os.path.relpath(path, ROOT), len(entries)))


def generate(language, out_path):
    lang, sublang = LANGUAGES[language]
    top = read_script(TOP_SCRIPT)
    parts = ["// Generated by tools/rc-translate.py from res/%s and res/lang/%s: do not edit.\n"
             % (TOP_SCRIPT, language)]

    def expand(m):
        script = m.group(1)
        source, texts = scan_texts(script)
        catalogue = read_catalogue(catalogue_path(language, script))
        pieces = []
        pos = 0
        for t in texts:
            translated = translation_of(catalogue, t)
            pieces.append(source[pos:t.start])
            pieces.append(encode_literal(translated if translated is not None else t.text))
            pos = t.end
        pieces.append(source[pos:])
        return "// ---- %s ----\n%s\n" % (script, "".join(pieces))

    body = re.sub(r'^#include "([^"]+\.rc)"[^\n]*$', expand, top, flags=re.MULTILINE)
    body = re.sub(r"^LANGUAGE .*$", "LANGUAGE %s, %s" % (lang, sublang), body, flags=re.MULTILINE)
    parts.append(body)
    text = "".join(parts)
    try:
        data = text.encode(CODE_PAGE)
    except UnicodeEncodeError as e:
        raise SystemExit("%s: a text is not in Windows-1252: %s" % (language, e))
    old = None
    if os.path.exists(out_path):
        with open(out_path, "rb") as f:
            old = f.read()
    if old != data:
        with open(out_path, "wb") as f:
            f.write(data)


FORMAT = re.compile(r"%(?:\d+|[-+ #0]*\d*(?:\.\d+)?(?:l|h|ll|I64)?[diouxXeEfgGcs%])")


def format_problem(english, translated):
    """Why a translation would break the code that formats it, or None."""
    ours = FORMAT.findall(english)
    theirs = FORMAT.findall(translated)
    positional = [f for f in ours if re.fullmatch(r"%\d+", f)]
    if positional:
        if sorted(ours) != sorted(theirs):
            return "placeholders %s, translation has %s" % (ours, theirs)
    elif ours != theirs:
        return "format %s, translation has %s" % (ours, theirs)
    for sep in ("\n", "\t"):
        if english.count(sep) != translated.count(sep):
            return "%r appears %d times, translation %d" % (sep, english.count(sep), translated.count(sep))
    if len(re.findall(r"&[^&]", english)) != len(re.findall(r"&[^&]", translated)):
        return "the number of access keys (&) differs"
    return None


def check(languages):
    failures = 0
    for language in languages:
        accepted = []
        for script in included_scripts():
            _, texts = scan_texts(script)
            if not texts:
                continue
            path = os.path.relpath(catalogue_path(language, script), ROOT)
            catalogue = read_catalogue(catalogue_path(language, script))
            seen = set()
            for t in texts:
                key = (t.context, t.text)
                translated = translation_of(catalogue, t)
                if translated is None:
                    print("%s: missing %s %r" % (path, t.context, t.text))
                    failures += 1
                    continue
                if key in seen:
                    continue
                seen.add(key)
                entry = next(e for e in catalogue if e.msgid == t.text and e.msgstr == translated)
                if translated == t.text:
                    if "keep" in entry.flags:
                        accepted.append(t.text)
                    else:
                        print("%s: left in English %s %r (mark it \"keep\" if it is a symbol, unit, number or name)"
                              % (path, t.context, t.text))
                        failures += 1
                problem = format_problem(t.text, translated)
                if problem:
                    print("%s: %s %r: %s" % (path, t.context, t.text, problem))
                    failures += 1
                try:
                    translated.encode(CODE_PAGE)
                except UnicodeEncodeError:
                    print("%s: %r is not in Windows-1252" % (path, translated))
                    failures += 1
        print("%s: accepted as in English: %s" % (language, ", ".join(sorted(set(repr(a) for a in accepted)))))
    if failures:
        print("%d problems" % failures)
        return 1
    return 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "update":
        update(argv[1:])
        return 0
    if len(argv) == 3 and argv[0] == "generate":
        generate(argv[1], argv[2])
        return 0
    if argv and argv[0] == "check":
        return check(argv[1:] or sorted(LANGUAGES))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
