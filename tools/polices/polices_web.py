#!/usr/bin/python3
"""The page's two faces: the carried Liberation Sans TrueType faces cut down to the characters
of every text the core can show and of the page's own texts drawn with them, renamed, as WOFF2.

  tools/polices/polices_web.py TEXTES [--page web/index.html] [--sources assets/fonts/ui]
                               [--sortie assets/fonts/web]

TEXTES is the output of the textes_coeur oracle (tests/web/textes_coeur.cpp: a JSON object a
line, each with its "texte"), or - for standard input. tools/polices/refaire.sh builds the
oracle, runs it and this tool, and rewrites the committed faces.

The same inputs always give the same bytes: the faces keep the carried files' timestamps, and
no table is rebuilt from the clock or from what happens to be installed beside fontTools.

Run with Debian's Python (python3-fonttools, python3-brotli): /usr/bin/python3.
"""

import argparse
import html.parser
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

RACINE = pathlib.Path(__file__).resolve().parents[2]

# The name the faces go by. The licence reserves "Liberation" for the unmodified fonts, and a
# subset is a modified version: every name entry that names the font takes this one instead.
FAMILLE = "Hydrelle Sans"
NOM_POSTSCRIPT = "HydrelleSans"
NOM_RESERVE = "Liberation"

# Carried face -> written face, and the style each says it is.
FACES = [
    ("LiberationSans-Regular.ttf", "HydrelleSans-Regular.woff2", "Regular"),
    ("LiberationSans-Bold.ttf", "HydrelleSans-Bold.woff2", "Bold"),
]

# Name IDs: family, unique ID, full name, version, PostScript name, trademark, typographic
# family, WWS family, variations PostScript prefix.
FAMILLE_ID, UNIQUE_ID, COMPLET_ID, VERSION_ID, POSTSCRIPT_ID, MARQUE_ID = 1, 3, 4, 5, 6, 7
FAMILLE_TYPO_ID, FAMILLE_WWS_ID, PREFIXE_PS_ID = 16, 21, 25


class TextesBoutons(html.parser.HTMLParser):
    """The captions the page's own buttons over the map (those of #panneau, which the style
    sheets draw with these faces) hold before the core gives theirs."""

    def __init__(self):
        super().__init__()
        self.panneau = None  # the tag of #panneau and how deep in it, while inside
        self.bouton = False
        self.vu = False
        self.textes = []

    def handle_starttag(self, tag, attrs):
        if self.panneau:
            if tag == self.panneau[0]:
                self.panneau[1] += 1
            if tag == "button":
                self.bouton = True
                self.textes.append("")
        elif dict(attrs).get("id") == "panneau":
            self.panneau = [tag, 1]
            self.vu = True

    def handle_endtag(self, tag):
        if not self.panneau:
            return
        if tag == "button":
            self.bouton = False
        if tag == self.panneau[0]:
            self.panneau[1] -= 1
            if self.panneau[1] == 0:
                self.panneau = None

    def handle_data(self, data):
        if self.panneau and self.bouton:
            self.textes[-1] += data


def textes_page(chemin):
    lecteur = TextesBoutons()
    lecteur.feed(pathlib.Path(chemin).read_text(encoding="utf-8"))
    if not lecteur.vu:
        raise ValueError(f"{chemin} has no #panneau: which of its texts the faces draw is unknown")
    return [t.strip() for t in lecteur.textes if t.strip()]


def textes_oracle(lignes):
    textes = []
    for n, ligne in enumerate(lignes, 1):
        if not ligne.strip():
            continue
        objet = json.loads(ligne)
        if objet.get("quoi") != "texte" or not isinstance(objet.get("texte"), str):
            raise ValueError(f"line {n} is not a text of the oracle: {ligne.strip()}")
        textes.append(objet["texte"])
    if not textes:
        raise ValueError("the oracle gave no text")
    return textes


def caracteres(textes):
    """Every character the faces must hold. Line ends never reach a label."""
    return sorted({c for t in textes for c in t} - {"\n", "\r"})


def options():
    o = subset.Options()
    o.flavor = "woff2"
    # Every feature and every hinting instruction of the glyphs kept: the text is shaped,
    # kerned and rasterised as with the carried faces, and the labels keep their widths.
    o.layout_features = ["*"]
    o.hinting = True
    o.notdef_outline = True
    o.glyph_names = False
    # FontForge's timestamps, which the subsetter would only warn about and drop.
    o.drop_tables = o.drop_tables + ["FFTM"]
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.name_legacy = True
    o.recalc_bounds = False
    o.recalc_timestamp = False
    o.recalc_average_width = False
    o.canonical_order = True
    # The pure Python table packer, whatever else is installed: the same bytes everywhere.
    o.harfbuzz_repacker = False
    return o


def renommer(police, style):
    """Gives the face its own name in every entry that names it; the copyright, the licence and
    the designers' entries stay as they were."""
    nom = police["name"]
    version = police["name"].getDebugName(VERSION_ID) or ""
    complet = FAMILLE if style == "Regular" else f"{FAMILLE} {style}"
    postscript = NOM_POSTSCRIPT if style == "Regular" else f"{NOM_POSTSCRIPT}-{style}"
    nouveaux = {
        FAMILLE_ID: FAMILLE,
        UNIQUE_ID: f"{FAMILLE} {style}; {version.removeprefix('Version ')}; subset for Hydrelle's page",
        COMPLET_ID: complet,
        VERSION_ID: f"{version}; subset for Hydrelle's page",
        POSTSCRIPT_ID: postscript,
        FAMILLE_TYPO_ID: FAMILLE,
        FAMILLE_WWS_ID: FAMILLE,
        PREFIXE_PS_ID: NOM_POSTSCRIPT,
    }
    # The trademark entry names the mark this face no longer bears.
    nom.names = [n for n in nom.names if n.nameID != MARQUE_ID]
    for n in nom.names:
        if n.nameID in nouveaux:
            n.string = nouveaux[n.nameID]
    restants = [n for n in nom.names if NOM_RESERVE in n.toUnicode()]
    if restants:
        raise ValueError(f"name entries {sorted({n.nameID for n in restants})} still carry {NOM_RESERVE}")


def faire(textes, sources, sortie):
    jeu = caracteres(textes)
    sortie.mkdir(parents=True, exist_ok=True)
    ecrits = []
    for source, cible, style in FACES:
        o = options()
        police = subset.load_font(str(sources / source), o)
        manquants = [c for c in jeu if ord(c) not in police.getBestCmap()]
        if manquants:
            raise ValueError(f"{source} has no glyph for {''.join(manquants)!r}")
        sous = subset.Subsetter(o)
        sous.populate(unicodes=[ord(c) for c in jeu])
        sous.subset(police)
        renommer(police, style)
        subset.save_font(police, str(sortie / cible), o)
        ecrits.append(sortie / cible)
    return jeu, ecrits


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("textes", help="the textes_coeur oracle's output, or - for standard input")
    p.add_argument("--page", type=pathlib.Path, default=RACINE / "web/index.html")
    p.add_argument("--sources", type=pathlib.Path, default=RACINE / "assets/fonts/ui")
    p.add_argument("--sortie", type=pathlib.Path, default=RACINE / "assets/fonts/web")
    a = p.parse_args()
    lignes = sys.stdin.readlines() if a.textes == "-" else pathlib.Path(a.textes).read_text(encoding="utf-8").splitlines()
    textes = textes_oracle(lignes) + textes_page(a.page)
    jeu, ecrits = faire(textes, a.sources, a.sortie)
    print(f"{len(jeu)} characters: {''.join(jeu)!r}")
    for f in ecrits:
        print(f"{f}: {f.stat().st_size} bytes")


if __name__ == "__main__":
    main()
