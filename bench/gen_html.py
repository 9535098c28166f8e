#!/usr/bin/env python3
"""Writes a deterministic HTML page of a given size for the benchmarks.

usage: python3 gen_html.py TARGET_BYTES OUT_FILE

The page is Windows-1252 text with CR LF line ends, at least TARGET_BYTES
long: sections are added until the target is reached, then the body and the
document are closed. Nothing is random: section i depends on i alone, so the
same target always gives the same bytes. Each section mixes what real pages
hold: a comment, a style block, a script whose expressions and strings hold
"<" and ">", a table with attributes, paragraphs with inline markup and
entities, a form, and French words with accented letters, the euro sign,
guillemets and the curly apostrophe.
"""
import sys

VOCABULARY = ("le la les un une des donn\u00e9es fen\u00eatre \u00e9diteur r\u00e9sum\u00e9 "
              "fa\u00e7ade ch\u00e2teau \u00e0 o\u00f9 d\u00e9j\u00e0 tr\u00e8s "
              "s\u00e9lection couleur balise commentaire texte page site accueil "
              "l\u2019utilisateur \u00ab\u00a0bonjour\u00a0\u00bb prix 12\u00a0\u20ac "
              "c\u0153ur na\u00efve No\u00ebl gar\u00e7on \u00e9t\u00e9 h\u00f4tel").split()


def phrase(seed, count):
    """`count` words chosen by a linear congruential walk started from `seed`."""
    state = (seed * 2654435761 + 12345) & 0xFFFFFFFF
    chosen = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        chosen.append(VOCABULARY[(state >> 8) % len(VOCABULARY)])
    return " ".join(chosen)


PAGE_START = (
    '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">\n'
    '<html lang="fr">\n<head>\n'
    '<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">\n'
    '<title>Page de test \u2013 \u00e9diteur HTML</title>\n'
    '</head>\n<body bgcolor="#FFFFFF" text="#000000" link="#0000CC">\n')

PAGE_END = "</body>\n</html>\n"


def style_block(i):
    return ('<style type="text/css">\n'
            f'  .cell{i % 7} {{ font-family: Verdana, Arial, sans-serif; font-size: {10 + i % 5}pt; }}\n'
            f'  table.t{i % 3} td {{ border: 1px solid #C0C0C0; padding: 2px 4px; }}\n'
            '  a:hover { color: #FF6600; text-decoration: underline; }\n'
            '</style>\n')


def script_block(i):
    return ('<script type="text/javascript" language="JavaScript">\n'
            f'<!--\nfunction verifie{i}(f) {{\n'
            '  var n = f.elements.length, ok = true;\n'
            '  for (var k = 0; k < n; k++) {\n'
            '    if (f.elements[k].value.length > 40 || f.elements[k].value == "") { ok = false; }\n'
            '  }\n'
            f'  if (!ok) alert("Champ invalide \u00e0 la ligne {i} : <v\u00e9rifiez>");\n'
            '  return ok;\n}\n// -->\n</script>\n')


def table_block(i):
    rows = [f'<table class="t{i % 3}" width="100%" border="1" cellspacing="0" cellpadding="3">\n',
            '  <tr bgcolor="#E0E0FF"><th align="left">Nom</th><th>Quantit\u00e9</th>'
            '<th>Prix&nbsp;&euro;</th><th>Remarque</th></tr>\n']
    for r in range(6):
        k = i * 6 + r
        rows.append(f'  <tr valign="top"><td class="cell{k % 7}"><a href="fiche{k}.htm" '
                    f'title="{phrase(k, 2)}">{phrase(k + 1, 2)}</a></td>'
                    f'<td align="right">{k % 97}</td><td align="right">{(k * 37) % 1000},{k % 100:02d}</td>'
                    f'<td><font color="#{(k * 1234567) % 0xFFFFFF:06X}" size="2">{phrase(k + 2, 5)}</font></td></tr>\n')
    rows.append('</table>\n')
    return "".join(rows)


def paragraphs(i):
    out = []
    for p in range(3):
        k = i * 3 + p
        out.append(f'<p align="justify" class="cell{k % 7}" style="margin-left: {k % 30}px">'
                   f'{phrase(k, 12)} <b>{phrase(k + 7, 2)}</b>, <i>{phrase(k + 9, 3)}</i> &laquo;&nbsp;'
                   f'{phrase(k + 11, 4)}&nbsp;&raquo; &eacute;t&eacute; <br>\n'
                   f'{phrase(k + 13, 10)} <a href="http://www.exemple.fr/page{k}.html#ancre" '
                   f'target="_blank">lien&nbsp;{k}</a>.</p>\n')
        if p == 1:
            out.append(f'<!-- note de l\u2019auteur : {phrase(k, 6)} -->\n')
    return "".join(out)


def form_block(i):
    return (f'<form name="f{i}" action="/cgi-bin/envoi.pl" method="post" onsubmit="return verifie{i}(this)">\n'
            f'  <input type="text" name="nom{i}" size="30" maxlength="40" value="{phrase(i, 1)}">\n'
            f'  <select name="choix{i}"><option value="1" selected>Oui</option><option value="0">Non</option></select>\n'
            '  <input type="submit" value="Envoyer">\n</form>\n'
            f'<img src="images/photo{i % 50}.gif" width="120" height="90" alt="{phrase(i, 3)}" border="0">\n'
            '<hr noshade size="1">\n')


def section(i):
    return "".join([
        f'<!-- ===== Section {i} : g\u00e9n\u00e9r\u00e9e automatiquement ===== -->\n',
        style_block(i),
        script_block(i),
        f'<h2 align="center"><a name="s{i}">Chapitre {i}</a> \u2013 {phrase(i, 4)}</h2>\n',
        table_block(i),
        paragraphs(i),
        form_block(i),
    ])


def encoded(text):
    return text.replace("\n", "\r\n").encode("cp1252")


def page(target):
    pieces = [encoded(PAGE_START)]
    size = len(pieces[0])
    i = 0
    while size < target:
        pieces.append(encoded(section(i)))
        size += len(pieces[-1])
        i += 1
    pieces.append(encoded(PAGE_END))
    return b"".join(pieces), i


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data, sections = page(int(sys.argv[1]))
    with open(sys.argv[2], "wb") as out:
        out.write(data)
    print(f"{sys.argv[2]}: {len(data)} bytes, {sections} sections")


if __name__ == "__main__":
    main()
