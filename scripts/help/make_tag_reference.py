#!/usr/bin/env python3
"""Writes the tag reference of the help (data/aide/refer/) from our own tables.

Each entry of the tables in tags_*.py becomes one page, N.html, where N is
the reference topic that F1 opens for the names of the entry (the table of
src/core/app/help_topics.cpp). The script also writes the alphabetical index
(index.html) and the page of the attributes every element accepts
(attributs.html). Run it from anywhere after changing a table:

    scripts/help/make_tag_reference.py
"""

import html
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import tags_blocks  # noqa: E402
import tags_document  # noqa: E402
import tags_objects  # noqa: E402
import tags_tables_forms  # noqa: E402
import tags_text  # noqa: E402
from tag_model import COMMON_ATTRIBUTES  # noqa: E402

OUT = HERE.parent.parent / "data" / "aide" / "refer"

HEAD = """<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<title>{title}</title>
<link rel="stylesheet" type="text/css" href="../qmark/aide.css">
</head>
<body>
<p class="nav"><a href="index.html">Index des balises</a> |
<a href="attributs.html">Attributs communs</a> |
<a href="../index.html">Sommaire de l'aide</a></p>
"""

TAIL = "</body>\n</html>\n"


def esc(text):
    return html.escape(text, quote=False)


def all_entries():
    entries = (tags_text.ENTRIES + tags_blocks.ENTRIES + tags_document.ENTRIES
               + tags_tables_forms.ENTRIES + tags_objects.ENTRIES)
    seen = {}
    for entry in entries:
        if entry.topic in seen:
            raise SystemExit(f"topic {entry.topic} written twice ({entry.title})")
        seen[entry.topic] = entry
    return entries, seen


def code(text):
    # Quotes too: an example's href="..." must not read as a link of the page.
    return esc(text.strip()).replace('"', "&quot;")


def tag_label(name):
    return name if name in ("HREF", "NAME", "DOCTYPE", "COMMENT") else f"<{name}>"


def attribute_rows(entry):
    rows = []
    for attribute in entry.attributes:
        cells = [f"<td><code>{esc(attribute.name)}</code></td>", f"<td>{esc(attribute.values)}</td>"]
        role = esc(attribute.role)
        if attribute.obsolete:
            role += f' <span class="obsolete">Obsolète en HTML5 : {esc(attribute.obsolete)}.</span>'
        cells.append(f"<td>{role}</td>")
        rows.append("<tr>" + "".join(cells) + "</tr>")
    return rows


def page_of(entry, topics):
    names = ", ".join(esc(tag_label(name)) for name in entry.names)
    out = [HEAD.format(title=esc(entry.title))]
    out.append(f"<h1>{esc(entry.title)}</h1>")
    out.append(f'<p class="noms">Noms : {names}</p>')
    if entry.obsolete:
        out.append(f'<p class="obsolete">Obsolète en HTML5 : {esc(entry.obsolete)}.</p>')
    for paragraph in entry.purpose.strip().split("\n\n"):
        out.append(f"<p>{esc(' '.join(paragraph.split()))}</p>")
    out.append('<h2 id="attributs">Attributs</h2>')
    if entry.attributes:
        out.append("<table>")
        out.append("<tr><th>Attribut</th><th>Valeurs</th><th>Rôle</th></tr>")
        out.extend(attribute_rows(entry))
        out.append("</table>")
    else:
        out.append("<p>Cet élément n'a pas d'attribut propre.</p>")
    if entry.common:
        out.append('<p>S\'y ajoutent les <a href="attributs.html">attributs communs</a> '
                   "(ID, CLASS, STYLE, TITLE, LANG, DIR et les événements).</p>")
    out.append('<h2 id="exemple">Exemple</h2>')
    out.append(f"<pre>{code(entry.example)}</pre>")
    if entry.legacy:
        out.append("<p>L'ancienne écriture, à remplacer dans une page nouvelle :</p>")
        out.append(f"<pre>{code(entry.legacy)}</pre>")
    out.append('<h2 id="quillmark">Dans Quillmark</h2>')
    out.append(f"<p>{esc(' '.join(entry.writer.split()))}</p>")
    if entry.dialogs:
        links = [f'<li><a href="../qmark/{page}">{esc(caption)}</a></li>' for page, caption in entry.dialogs]
        out.append("<ul>")
        out.extend(links)
        out.append("</ul>")
    if entry.see:
        related = []
        for topic in entry.see:
            if topic not in topics:
                raise SystemExit(f"{entry.title}: see-also topic {topic} has no page")
            related.append(f'<a href="{topic}.html">{esc(topics[topic].title)}</a>')
        out.append("<p>Voir aussi : " + ", ".join(related) + ".</p>")
    out.append(TAIL)
    return "\n".join(out)


def index_page(entries):
    names = sorted(((name, entry) for entry in entries for name in entry.names), key=lambda p: p[0])
    out = [HEAD.format(title="Index des balises HTML")]
    out.append("<h1>Index des balises HTML</h1>")
    out.append("<p>Chaque nom mène à sa page de référence : le rôle de l'élément, ses attributs "
               "et leurs valeurs, ceux que HTML5 a rendus obsolètes et ce qui les remplace, un "
               "exemple court et les boîtes de Quillmark qui l'écrivent. Dans un document, placez "
               "le curseur sur un nom de balise et appuyez sur F1 : sa page s'ouvre directement. "
               "Les noms qui partagent une page (H1 à H6, S et STRIKE) y mènent tous.</p>")
    letters = sorted({name[0] for name, _ in names})
    out.append("<p>" + " ".join(f'<a href="#lettre-{c}">{c}</a>' for c in letters) + "</p>")
    letter = ""
    for name, entry in names:
        if name[0] != letter:
            if letter:
                out.append("</ul>")
            letter = name[0]
            out.append(f'<h2 id="lettre-{letter}">{letter}</h2>')
            out.append("<ul>")
        out.append(f'<li><a href="{entry.topic}.html">{esc(tag_label(name))}</a> : {esc(entry.summary)}</li>')
    out.append("</ul>")
    out.append(TAIL)
    return "\n".join(out)


def common_page():
    out = [HEAD.format(title="Attributs communs")]
    out.append("<h1>Attributs communs</h1>")
    out.append("<p>Presque tous les éléments du corps de la page acceptent les attributs ci-dessous, "
               "en plus des leurs. Ils ne sont donc pas répétés sur chaque page de la référence. Les "
               "éléments de la tête (TITLE, META, BASE, SCRIPT, STYLE) n'en prennent qu'une partie.</p>")
    out.append("<table>")
    out.append("<tr><th>Attribut</th><th>Valeurs</th><th>Rôle</th></tr>")
    for name, values, role in COMMON_ATTRIBUTES:
        out.append(f"<tr><td><code>{esc(name)}</code></td><td>{esc(values)}</td><td>{esc(role)}</td></tr>")
    out.append("</table>")
    out.append('<h2 id="evenements">Événements</h2>')
    out.append("<p>Les attributs d'événement contiennent un appel JavaScript exécuté quand "
               "l'événement se produit sur l'élément. Le bouton « Script » des boîtes de Quillmark "
               "les écrit pour vous, par la <a href=\"../qmark/91.html\">définition de la fonction "
               "JavaScript</a>. Les plus courants :</p>")
    out.append("<ul>")
    for event, text in (
        ("ONCLICK", "onClick : un clic sur l'élément"),
        ("ONDBLCLICK", "onDblClick : un double clic"),
        ("ONMOUSEOVER", "onMouseOver : la souris arrive sur l'élément"),
        ("ONMOUSEOUT", "onMouseOut : la souris le quitte"),
        ("ONKEYDOWN", "onKeyDown, onKeyPress, onKeyUp : le clavier"),
        ("ONFOCUS", "onFocus et onBlur : l'élément gagne ou perd le focus"),
        ("ONLOAD", "onLoad : la page ou l'image est chargée"),
    ):
        out.append(f'<li><a href="../javascr/index.html#{event}">{esc(text)}</a></li>')
    out.append("</ul>")
    out.append("<h2>Exemple</h2>")
    out.append("<pre>" + code('<p id="intro" class="chapeau" title="Résumé" lang="fr">\n'
                              "  Bienvenue sur notre site.\n</p>") + "</pre>")
    out.append(TAIL)
    return "\n".join(out)


def main():
    entries, topics = all_entries()
    OUT.mkdir(parents=True, exist_ok=True)
    for entry in entries:
        (OUT / f"{entry.topic}.html").write_text(page_of(entry, topics), encoding="utf-8")
    (OUT / "index.html").write_text(index_page(entries), encoding="utf-8")
    (OUT / "attributs.html").write_text(common_page(), encoding="utf-8")
    print(f"{len(entries)} pages, {sum(len(e.names) for e in entries)} names")


if __name__ == "__main__":
    main()
