#!/usr/bin/env python3
"""The catalogue check's accelerator rules, on small hand-made catalogues."""
import os
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
import check_catalogues  # noqa: E402

NEXT, CANCEL, CHANGE = ("W", "&Next"), ("W", "&Cancel"), ("P", "&Change")


def catalogue(**texts):
    keys = {"next": NEXT, "cancel": CANCEL, "change": CHANGE}
    found = {}
    for name, text in texts.items():
        found[keys[name]] = ET.Element("translation")
        found[keys[name]].text = text
    return found


class AcceleratorClashes(unittest.TestCase):
    def test_clashes(self):
        one_screen = [[NEXT, CANCEL, CHANGE]]
        cases = [
            ("shared letter", one_screen, catalogue(next="&Avanti", cancel="&Annulla", change="&Cambia"), 1),
            ("upper and lower case", one_screen, catalogue(next="&Weiter", cancel="&weg", change="Ä&ndern"), 1),
            ("dotted capital I", one_screen, catalogue(next="&İleri", cancel="&İptal", change="&Değiştir"), 1),
            ("shared in the source too", one_screen,
             catalogue(next="次へ(&N)", cancel="キャンセル(&C)", change="変更(&C)"), 0),
            ("on two screens", [[NEXT, CHANGE], [CANCEL]], catalogue(next="&Avanti", cancel="&Annulla",
                                                                     change="&Cambia"), 0),
            ("mended", one_screen, catalogue(next="&Avanti", cancel="Ann&ulla", change="&Cambia"), 0),
        ]
        for name, layout, translations, count in cases:
            with self.subTest(name):
                self.assertEqual(len(check_catalogues.clashes(layout, translations)), count)

    def test_screens_name_real_texts_and_cover_each_accelerator(self):
        expected = {NEXT: None, CANCEL: None, ("P", "Folder"): None}
        problems = check_catalogues.screen_problems([[NEXT, ("W", "&Finish")]], expected)
        self.assertEqual(len(problems), 2)
        self.assertIn("&Finish", problems[0])
        self.assertIn("on no screen: '&Cancel'", problems[1])


if __name__ == "__main__":
    unittest.main()
