#!/usr/bin/env python3
"""Writes the copy of a Tahoma face that the programs build in.

The layouts were drawn with a Tahoma whose line is 2049/2048 em above the baseline and
423/2048 em below it, with no gap between lines: a 19 px label is 23 px high and a 24 px
paragraph steps 29 px a line. The fonts-wine faces carry those values in hhea and usWin*,
but flag the OS/2 typographic ones (1566 above, a 59 line gap) as the ones to use, and their
embedded bitmap strikes at 8 to 16 px bring ascents of their own. The copy takes the design's
line throughout and leaves out the strikes, which Qt never draws (it renders the outlines,
antialiased) but whose metrics it would take at those sizes.

The fonts-wine bold face has Tahoma Bold's advances over strokes no thicker than the
regular's. With --semibold the copy is marked as weight 600 instead of bold, so that Qt, asked
for bold text, takes this face for its wide advances and thickens its strokes itself (it does
so for any face lighter than 700), which is what the layouts' bold labels look like.

Only the vertical metrics change, besides the weight mark and the family name: outlines,
hinting, advances, kerning, the copyright and the licence text stay as the fonts-wine
package ships them, under its licence (LGPL 2.1 or later). The family is renamed so that a
Tahoma installed on the machine can never stand in for the built-in one and lay the window out
with other metrics; the new name also keeps clear of the names that the terms of Bitstream
Vera Sans, from which these glyphs derive, reserve for the unmodified fonts.

Usage: patch_font_metrics.py <source.ttf> <family> <output.ttf> [--semibold]
"""

import sys

from fontTools.ttLib import TTFont

ASCENT = 2049
DESCENT = 423
BITMAP_TABLES = ("EBDT", "EBLC", "EBSC", "BDF ")
# Name IDs that carry the family: family, full name, PostScript name, typographic family.
FAMILY_NAME_IDS = (1, 4, 6, 16)
SEMIBOLD_WEIGHT = 600
FS_SELECTION_BOLD = 1 << 5
MAC_STYLE_BOLD = 1 << 0


def rename_family(font, family):
    names = font["name"]
    old_family = names.getDebugName(1)
    style = names.getDebugName(2)
    postscript = family.replace(" ", "") + ("" if style == "Regular" else "-" + style)
    for record in names.names:
        if record.nameID == 6:
            record.string = postscript
        elif record.nameID in FAMILY_NAME_IDS:
            record.string = record.toUnicode().replace(old_family, family, 1)


def mark_semibold(font):
    os2 = font["OS/2"]
    os2.usWeightClass = SEMIBOLD_WEIGHT
    os2.fsSelection &= ~FS_SELECTION_BOLD
    font["head"].macStyle &= ~MAC_STYLE_BOLD


def main(argv):
    semibold = "--semibold" in argv[4:]
    if len(argv) not in (4, 5) or (len(argv) == 5 and not semibold):
        sys.exit(__doc__.rsplit("\n\n", 1)[-1].strip())
    source, family, output = argv[1:4]
    font = TTFont(source)
    for tag in BITMAP_TABLES:
        if tag in font:
            del font[tag]

    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = ASCENT, -DESCENT, 0
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ASCENT, -DESCENT, 0
    os2.usWinAscent, os2.usWinDescent = ASCENT, DESCENT

    if semibold:
        mark_semibold(font)
    rename_family(font, family)
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
