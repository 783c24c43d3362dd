"""tools/rc-translate.py on a tiny English script (rc-translate/res/Small.rc)
and its German catalogue: what the check finds and accepts, and the script
that generate writes."""

import contextlib
import importlib.util
import io
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FIXTURE_RES = os.path.join(HERE, "rc-translate", "res")


def load_tool():
    spec = importlib.util.spec_from_file_location("rc_translate", os.path.join(ROOT, "tools", "rc-translate.py"))
    tool = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(tool)
    tool.RES = FIXTURE_RES
    tool.LANG_DIR = os.path.join(FIXTURE_RES, "lang")
    return tool


def run(function, *args):
    """The function's result and what it printed."""
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        result = function(*args)
    return result, out.getvalue()


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.tool = load_tool()
        self.status, self.output = run(self.tool.check, ["Ger"])

    def test_fails_on_the_fixture_catalogue(self):
        self.assertEqual(self.status, 1)
        self.assertIn("3 problems", self.output)

    def test_lists_printf_codes_that_changed_order(self):
        self.assertRegex(self.output, r"IDS_FILES '%d files in %s': format \['%d', '%s'\], translation has \['%s', '%d'\]")

    def test_lists_untranslated_and_english_entries(self):
        self.assertIn("missing IDS_OPEN 'Open'", self.output)
        self.assertIn("left in English IDS_CLOSE 'Close'", self.output)

    def test_accepts_a_keep_entry_and_lists_it(self):
        self.assertIn("Ger: accepted as in English: 'dB'", self.output)
        self.assertNotIn("IDS_UNIT", self.output)

    def test_passes_a_complete_catalogue(self):
        with tempfile.TemporaryDirectory() as lang_dir:
            shutil.copytree(os.path.join(FIXTURE_RES, "lang", "Ger"), os.path.join(lang_dir, "Ger"))
            path = os.path.join(lang_dir, "Ger", "Small.po")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            text = (text.replace('msgstr "%s: %d Dateien"', 'msgstr "%d Dateien in %s"')
                    .replace('msgid "Open"\nmsgstr ""', 'msgid "Open"\nmsgstr "Öffnen"')
                    .replace('msgid "Close"\nmsgstr "Close"', 'msgid "Close"\nmsgstr "Schließen"'))
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            self.tool.LANG_DIR = lang_dir
            status, output = run(self.tool.check, ["Ger"])
        self.assertEqual(status, 0, output)


class GenerateTest(unittest.TestCase):
    def test_writes_translations_and_english_where_missing(self):
        tool = load_tool()
        with tempfile.TemporaryDirectory() as out_dir:
            out_path = os.path.join(out_dir, "LanguageGer.rc")
            run(tool.generate, "Ger", out_path)
            with open(out_path, encoding="cp1252") as f:
                script = f.read()
        self.assertIn("LANGUAGE LANG_GERMAN, SUBLANG_GERMAN", script)
        self.assertIn('CAPTION "Klein"', script)
        # the catalogue gives this text for the dialog IDD_SMALL alone
        self.assertRegex(script, r'LTEXT\s+"Pegel", -1, 7, 7, 50, 8')
        self.assertRegex(script, r'IDS_OPEN\s+"Open"')
        self.assertRegex(script, r'IDS_UNIT\s+"dB"')
        self.assertNotIn("#include \"Small.rc\"", script)


if __name__ == "__main__":
    unittest.main()
