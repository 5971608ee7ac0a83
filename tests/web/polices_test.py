#!/usr/bin/python3
"""The page's faces (assets/fonts/web), made by tools/polices/polices_web.py from the carried
Liberation Sans faces and the texts of the textes_coeur oracle.

  polices_test.py [Identiques|Couverture|Noms|Mesures]   (all of them without an argument)

Reads HYDRELLE_NODE (node), HYDRELLE_TEXTES (the oracle, textes_coeur.js) and HYDRELLE_SOURCES
(the repository). Run with Debian's Python, which has fontTools and brotli.
"""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

SOURCES = pathlib.Path(os.environ.get("HYDRELLE_SOURCES", pathlib.Path(__file__).resolve().parents[2]))
OUTIL = SOURCES / "tools/polices/polices_web.py"
PAGE = SOURCES / "web/index.html"
CARRIEES = SOURCES / "assets/fonts/ui"
COMMITEES = SOURCES / "assets/fonts/web"
# Committed face -> the carried face it is made from.
FACES = {
    "HydrelleSans-Regular.woff2": "LiberationSans-Regular.ttf",
    "HydrelleSans-Bold.woff2": "LiberationSans-Bold.ttf",
}
FAMILLE = "Hydrelle Sans"
REFAIRE = "remake them with tools/polices/refaire.sh and commit them"

sys.path.insert(0, str(OUTIL.parent))
import polices_web  # noqa: E402


def sortie_oracle():
    """The oracle's lines, run afresh: a missing oracle or node fails the test."""
    node = os.environ.get("HYDRELLE_NODE", "node")
    oracle = os.environ.get("HYDRELLE_TEXTES")
    if not oracle or not pathlib.Path(oracle).is_file():
        raise AssertionError(f"no textes_coeur oracle at {oracle!r} (HYDRELLE_TEXTES)")
    r = subprocess.run([node, "--no-experimental-fetch", oracle], capture_output=True, text=True, check=True)
    return r.stdout


_textes = None


def textes():
    """Every text the core can show, and the page's own button captions."""
    global _textes
    if _textes is None:
        _textes = polices_web.textes_oracle(sortie_oracle().splitlines()) + polices_web.textes_page(PAGE)
    return _textes


def face(nom):
    chemin = COMMITEES / nom
    if not chemin.is_file():
        raise AssertionError(f"{chemin} is missing")
    return TTFont(chemin)


class Identiques(unittest.TestCase):
    """The committed faces are the very bytes the tool makes from the carried faces and the
    core's texts today: a text of the core that brings a new character, or one no text uses any
    longer, leaves them stale."""

    def test_le_outil_refait_les_memes_octets(self):
        with tempfile.TemporaryDirectory() as d:
            textes_oracle = pathlib.Path(d, "textes.jsonl")
            textes_oracle.write_text(sortie_oracle(), encoding="utf-8")
            sortie = pathlib.Path(d, "faces")
            subprocess.run([sys.executable, OUTIL, textes_oracle, "--page", PAGE, "--sources", CARRIEES,
                            "--sortie", sortie], check=True, capture_output=True)
            faits = sorted(p.name for p in sortie.iterdir())
            self.assertEqual(faits, sorted(FACES))
            for nom in faits:
                with self.subTest(face=nom):
                    commitee = COMMITEES / nom
                    self.assertTrue(commitee.is_file(), f"{commitee} is missing; {REFAIRE}")
                    self.assertTrue((sortie / nom).read_bytes() == commitee.read_bytes(),
                                    f"{commitee} is not what the tool makes now; {REFAIRE}")


class Couverture(unittest.TestCase):
    """Each face holds every character of every text the core can show: a character missing
    would be drawn from another font, wider or narrower than the label measured for it."""

    def test_chaque_caractere_de_chaque_texte(self):
        self.assertGreater(len(textes()), 37, "fewer texts than rivers: the oracle read nothing")
        for nom in FACES:
            with self.subTest(face=nom):
                cmap = face(nom).getBestCmap()
                manquants = {}
                for t in textes():
                    for c in t:
                        if ord(c) not in cmap:
                            manquants.setdefault(c, t)
                self.assertEqual(manquants, {},
                                 f"{nom} lacks characters (each with a text that shows it); {REFAIRE}")


class Noms(unittest.TestCase):
    """The faces bear a name of their own, as the fonts' licence requires of a modified version,
    keep the copyright and the licence, and are the family the page loads and styles."""

    def test_nom_propre_copyright_et_licence_gardes(self):
        for nom, source in FACES.items():
            with self.subTest(face=nom):
                f, s = face(nom)["name"], TTFont(CARRIEES / source)["name"]
                self.assertEqual({n.toUnicode() for n in f.names if n.nameID in (1, 16)}, {FAMILLE}, "family")
                self.assertEqual([(n.nameID, n.toUnicode()) for n in f.names if "Liberation" in n.toUnicode()], [])
                for i in (0, 13, 14):
                    self.assertEqual(sorted(n.toUnicode() for n in f.names if n.nameID == i),
                                     sorted(n.toUnicode() for n in s.names if n.nameID == i), f"name ID {i}")

    def test_la_page_charge_et_nomme_cette_famille(self):
        script = (SOURCES / "web/js/polices.js").read_text(encoding="utf-8")
        m = re.search(r"export const Famille = '([^']+)';", script)
        self.assertIsNotNone(m, "polices.js has no Famille")
        self.assertEqual(m.group(1), FAMILLE)
        for fichier in FACES:
            self.assertIn(f"'fonts/{fichier}'", script)
            self.assertIn(f"'fonts/{fichier}'", PAGE.read_text(encoding="utf-8"))
        # The style sheets name no family of the page's but this one, and name it somewhere.
        familles = set()
        for feuille in sorted((SOURCES / "web").glob("*.css")):
            texte = feuille.read_text(encoding="utf-8")
            familles |= {f for f in re.findall(r'font(?:-family)?:[^;]*?"([^"]+)"', texte) if f.startswith("Hydrelle")}
        self.assertEqual(familles, {FAMILLE})


def crenage(police, caracteres):
    """The kerning between every two of `caracteres`, as the face's 'kern' feature gives it: the
    pair's horizontal adjustment summed over the feature's pair lookups, the first subtable of a
    lookup that holds the pair applying."""
    gpos = police["GPOS"].table
    cmap = police.getBestCmap()
    lookups = sorted({i for f in gpos.FeatureList.FeatureRecord if f.FeatureTag == "kern"
                      for i in f.Feature.LookupListIndex})
    sous_tables = []
    for i in lookups:
        lookup = gpos.LookupList.Lookup[i]
        tables = [t.ExtSubTable if lookup.LookupType == 9 else t for t in lookup.SubTable]
        sous_tables.append([t for t in tables if t.LookupType == 2])

    def ajustement(premier, second):
        total = 0
        for tables in sous_tables:
            for t in tables:
                if premier not in t.Coverage.glyphs:
                    continue
                if t.Format == 1:
                    paires = t.PairSet[t.Coverage.glyphs.index(premier)].PairValueRecord
                    v = next((r.Value1 for r in paires if r.SecondGlyph == second), None)
                    if v is None:
                        continue
                else:
                    v = t.Class1Record[t.ClassDef1.classDefs.get(premier, 0)] \
                         .Class2Record[t.ClassDef2.classDefs.get(second, 0)].Value1
                total += getattr(v, "XAdvance", 0) or 0
                break
        return total

    return {(a, b): ajustement(cmap[ord(a)], cmap[ord(b)]) for a in caracteres for b in caracteres}


class Mesures(unittest.TestCase):
    """Each glyph kept is the carried one: the same advance, kerning, outline and hinting, in a
    face of the same vertical metrics and grid-fitting ranges. The page measures its labels with these
    faces, so the same glyphs are what keeps every label as wide as it was and drawn the same."""

    def test_glyphes_et_metriques_inchanges(self):
        for nom, source in FACES.items():
            with self.subTest(face=nom):
                f, s = face(nom), TTFont(CARRIEES / source)
                self.assertEqual(f["head"].unitsPerEm, s["head"].unitsPerEm)
                for table, champs in (("hhea", ("ascent", "descent", "lineGap")),
                                      ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap",
                                                "usWinAscent", "usWinDescent", "fsSelection"))):
                    for c in champs:
                        self.assertEqual(getattr(f[table], c), getattr(s[table], c), f"{table}.{c}")
                self.assertEqual(f["gasp"].gaspRange, s["gasp"].gaspRange)
                for t in ("fpgm", "prep", "cvt "):
                    self.assertIn(t, f, f"{t}: the hinting's own table is gone")
                    self.assertEqual(f[t].compile(f), s[t].compile(s), t)
                fc, sc = f.getBestCmap(), s.getBestCmap()
                jeu = [chr(c) for c in sorted(fc)]
                attendu = crenage(s, jeu)
                self.assertTrue(any(attendu.values()), "no pair of these characters is kerned: the check is void")
                self.assertEqual({p: v for p, v in crenage(f, jeu).items() if v != attendu[p]}, {}, "kerning")
                fg, sg = f["glyf"], s["glyf"]
                for code, g in sorted(fc.items()):
                    h = sc[code]
                    self.assertEqual(f["hmtx"][g], s["hmtx"][h], f"advance of {chr(code)!r}")
                    a, b = fg[g], sg[h]
                    a.expand(fg)
                    b.expand(sg)
                    self.assertEqual(a.getCoordinates(fg)[0], b.getCoordinates(sg)[0], f"outline of {chr(code)!r}")
                    self.assertEqual(a.program.getBytecode() if hasattr(a, "program") else b"",
                                     b.program.getBytecode() if hasattr(b, "program") else b"",
                                     f"hinting of {chr(code)!r}")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]], verbosity=2)
