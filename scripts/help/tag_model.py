"""The shape of one page of the tag reference, shared by the tables."""

from dataclasses import dataclass, field


@dataclass
class Attr:
    name: str
    values: str
    role: str
    obsolete: str = ""  # what replaces it in HTML5, empty when it is current


@dataclass
class Tag:
    topic: int           # the reference topic F1 opens: the page is TOPIC.html
    names: list          # the names of the help table that lead here
    title: str
    summary: str         # one line for the index
    purpose: str         # paragraphs separated by a blank line
    attributes: list = field(default_factory=list)
    example: str = ""    # valid HTML5
    legacy: str = ""     # the old form, when the element or its usual attributes are obsolete
    writer: str = ""     # how Quillmark writes it
    dialogs: list = field(default_factory=list)  # (page under aide/qmark, caption)
    see: list = field(default_factory=list)      # related topics
    obsolete: str = ""   # for an obsolete element: what replaces it
    common: bool = True  # accepts the common attributes


def A(name, values, role, obsolete=""):
    return Attr(name, values, role, obsolete)


COMMON_ATTRIBUTES = [
    ("ID", "un nom unique dans la page", "Identifie l'élément : cible d'un lien « #nom », d'une règle de style « #nom » ou d'un script."),
    ("CLASS", "un ou plusieurs noms séparés par des blancs", "Range l'élément dans des classes auxquelles une feuille de style donne une présentation."),
    ("STYLE", "des déclarations CSS", "Présentation propre à cet élément, par exemple « color: navy; margin-left: 2em »."),
    ("TITLE", "un texte", "Info-bulle montrée quand la souris s'arrête sur l'élément."),
    ("LANG", "un code de langue : fr, en, de...", "Langue du contenu, utile à la synthèse vocale et à la césure."),
    ("DIR", "ltr, rtl", "Sens d'écriture : de gauche à droite ou de droite à gauche."),
    ("onClick, onMouseOver...", "un appel JavaScript", "Événements : voir plus bas."),
]
