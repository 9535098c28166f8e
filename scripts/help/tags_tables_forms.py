"""Tag reference: tables and forms."""

from tag_model import A, Tag

TABLE_DIALOGS = [("tableau.html", "Insérer un tableau"), ("cellule.html", "Propriétés de la cellule ou de la rangée"),
                 ("tableau-extensions.html", "Extensions sur les tableaux")]
TABLE_WRITER = ("Le concepteur de tableaux écrit le tableau entier, rangée par rangée ; placé dans un "
                "tableau existant, il le relit et le remplace d'un coup.")
CELL_ALIGN = A("ALIGN", "left, center, right", "Alignement horizontal du contenu.", "text-align")
CELL_VALIGN = A("VALIGN", "top, middle, bottom, baseline", "Alignement vertical du contenu.", "vertical-align")
BGCOLOR = A("BGCOLOR", "#RRVVBB ou un nom", "Couleur de fond.", "background-color")
FORM_PAGE = "elements-formulaire.html"
INPUT_COMMON = [
    A("NAME", "un nom", "Nom sous lequel la valeur est envoyée."),
    A("VALUE", "un texte", "Valeur envoyée, ou texte affiché selon le type."),
    A("DISABLED", "(sans valeur)", "Contrôle grisé, ni modifiable ni envoyé."),
]


def control(topic, names, title, summary, purpose, attributes, example, page, caption, see, legacy="", obsolete=""):
    return Tag(topic, names, title, summary, purpose, attributes=attributes, example=example,
               legacy=legacy, obsolete=obsolete,
               writer=f"La boîte Eléments du formulaire, page « {caption} », écrit ce contrôle au curseur ; "
                      "un clic droit dans la balise la rouvre remplie.",
               dialogs=[(page, f"Eléments du formulaire : {caption}"), ("formulaire.html", "Feuille de formulaire")],
               see=see)


ENTRIES = [
    Tag(116, ["TABLE"], "TABLE : tableau", "tableau de données en rangées et en cellules",
        """TABLE présente des données en rangées (TR) et en cellules (TD pour les données, TH pour
        les en-têtes), avec au besoin une légende (CAPTION) et des groupes de rangées (THEAD,
        TBODY, TFOOT). Les tableaux ont longtemps servi à la mise en page ; réservez-les
        aujourd'hui aux données et placez les blocs de la page avec la feuille de style.""",
        attributes=[
            A("BORDER", "pixels", "Épaisseur du cadre ; 0 sans cadre."),
            A("CELLPADDING", "pixels", "Marge entre le bord d'une cellule et son contenu.", "padding sur TD et TH"),
            A("CELLSPACING", "pixels", "Espace entre les cellules.", "border-spacing"),
            A("WIDTH", "pixels ou pourcentage", "Largeur du tableau.", "width"),
            A("ALIGN", "left, center, right", "Position du tableau ; le texte l'entoure à gauche ou à droite.", "float ou margin"),
            BGCOLOR,
            A("BACKGROUND", "une image", "Papier peint du tableau.", "background-image"),
            A("FRAME", "void, box, above, below, hsides, vsides, lhs, rhs", "Côtés du cadre extérieur dessinés.", "border"),
            A("RULES", "none, groups, rows, cols, all", "Traits entre les cellules.", "border sur les cellules"),
            A("BORDERCOLOR", "couleur", "Couleur du cadre (Internet Explorer).", "border-color"),
        ],
        example='<table>\n  <caption>Résultats du tournoi</caption>\n  <tr><th>Équipe</th><th>Points</th></tr>\n  <tr><td>Les Aigles</td><td>12</td></tr>\n  <tr><td>Les Lions</td><td>9</td></tr>\n</table>',
        legacy='<TABLE BORDER=1 CELLPADDING=4 WIDTH=80% BGCOLOR="#FFFFE0">',
        writer=TABLE_WRITER + " Le Tableau 3D écrit un texte dans une boîte ombrée faite d'un tableau.",
        dialogs=TABLE_DIALOGS + [("tableau-3d.html", "Tableau 3D")],
        see=[128, 122, 125, 119, 133]),
    Tag(119, ["CAPTION"], "CAPTION : légende du tableau", "titre d'un tableau",
        """CAPTION donne le titre ou la légende d'un tableau. Il se place juste après la balise
        TABLE et s'affiche au-dessus du tableau, ou au-dessous selon la feuille de style. Les
        lecteurs d'écran l'annoncent avant le contenu.""",
        attributes=[A("ALIGN", "top, bottom, left, right", "Position de la légende.", "caption-side"),
                    A("VALIGN", "top, bottom", "Légende au-dessus ou au-dessous (Internet Explorer).", "caption-side")],
        example='<table>\n  <caption>Horaires d\'ouverture</caption>\n  <tr><th>Lundi</th><td>Fermé</td></tr>\n</table>',
        legacy='<CAPTION ALIGN=bottom>Horaires</CAPTION>',
        writer="La boîte Titre du tableau écrit CAPTION avec sa position ; le concepteur de tableaux le garde quand il relit un tableau.",
        dialogs=[("tableau-extensions.html", "Titre du tableau et extensions")], see=[116]),
    Tag(128, ["TR"], "TR : rangée", "une rangée d'un tableau",
        """TR est une rangée d'un tableau : elle contient ses cellules TD et TH, de gauche à droite.
        Ses attributs donnent une valeur commune à toutes les cellules de la rangée.""",
        attributes=[CELL_ALIGN, CELL_VALIGN, BGCOLOR],
        example='<tr>\n  <th>Mardi</th>\n  <td>9 h – 18 h</td>\n</tr>',
        legacy='<TR ALIGN=center VALIGN=top BGCOLOR="#E0E0FF">',
        writer=TABLE_WRITER + " La boîte Propriétés de la rangée règle les attributs d'une rangée.",
        dialogs=TABLE_DIALOGS, see=[116, 122, 125]),
    Tag(122, ["TD"], "TD : cellule de données", "une cellule de données d'un tableau",
        """TD est une cellule de données dans une rangée TR. Une cellule peut s'étendre sur plusieurs
        colonnes (COLSPAN) ou plusieurs rangées (ROWSPAN). Elle peut contenir du texte, des
        images, des listes et même un autre tableau.""",
        attributes=[
            A("COLSPAN", "un nombre", "Nombre de colonnes couvertes."),
            A("ROWSPAN", "un nombre", "Nombre de rangées couvertes."),
            CELL_ALIGN, CELL_VALIGN, BGCOLOR,
            A("WIDTH, HEIGHT", "pixels ou pourcentage", "Taille de la cellule.", "width et height"),
            A("NOWRAP", "(sans valeur)", "Pas de retour à la ligne.", "white-space: nowrap"),
            A("BACKGROUND", "une image", "Papier peint de la cellule.", "background-image"),
            A("HEADERS", "des ID de TH", "En-têtes dont dépend la cellule."),
        ],
        example='<tr>\n  <td colspan="2">Fermé pour travaux</td>\n</tr>',
        legacy='<TD COLSPAN=2 ALIGN=center BGCOLOR=silver NOWRAP>',
        writer=TABLE_WRITER + " La boîte Propriétés de la cellule donne le contenu et les attributs d'une cellule ; fusionner des cellules écrit COLSPAN et ROWSPAN.",
        dialogs=TABLE_DIALOGS, see=[125, 128, 116]),
    Tag(125, ["TH"], "TH : cellule d'en-tête", "une cellule d'en-tête de colonne ou de rangée",
        """TH est une cellule d'en-tête : le titre d'une colonne ou d'une rangée. Elle s'affiche en
        gras et centrée, et les lecteurs d'écran la lisent avec les cellules qu'elle décrit. Elle
        prend les mêmes attributs que TD, avec SCOPE en plus.""",
        attributes=[
            A("SCOPE", "col, row, colgroup, rowgroup", "Cellules que l'en-tête décrit."),
            A("COLSPAN, ROWSPAN", "un nombre", "Colonnes ou rangées couvertes."),
            CELL_ALIGN, CELL_VALIGN, BGCOLOR,
        ],
        example='<tr>\n  <th scope="col">Produit</th>\n  <th scope="col">Prix</th>\n</tr>',
        writer=TABLE_WRITER + " Dans la boîte Propriétés de la cellule, la case d'en-tête fait d'une cellule un TH.",
        dialogs=TABLE_DIALOGS, see=[122, 131]),
    Tag(131, ["THEAD"], "THEAD : en-tête du tableau", "groupe des rangées d'en-tête",
        """THEAD regroupe les rangées d'en-tête d'un tableau. À l'impression d'un long tableau, le
        navigateur peut répéter THEAD en haut de chaque page. Il se place avant TBODY.""",
        attributes=[CELL_ALIGN, CELL_VALIGN],
        example='<table>\n  <thead><tr><th>Mois</th><th>Ventes</th></tr></thead>\n  <tbody><tr><td>Janvier</td><td>120</td></tr></tbody>\n</table>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8) ; le concepteur de tableaux garde ces groupes quand il relit un tableau.",
        dialogs=TABLE_DIALOGS, see=[133, 135, 116]),
    Tag(133, ["TBODY"], "TBODY : corps du tableau", "groupe des rangées de données",
        """TBODY regroupe les rangées de données d'un tableau. Un tableau peut en avoir plusieurs,
        pour séparer des groupes de rangées ; sans TBODY écrit, le navigateur en crée un autour
        des rangées.""",
        attributes=[CELL_ALIGN, CELL_VALIGN],
        example='<table>\n  <tbody>\n    <tr><td>Pommes</td><td>2 €</td></tr>\n    <tr><td>Poires</td><td>3 €</td></tr>\n  </tbody>\n</table>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8).",
        dialogs=TABLE_DIALOGS, see=[131, 135]),
    Tag(135, ["TFOOT"], "TFOOT : pied du tableau", "groupe des rangées de totaux ou de notes",
        """TFOOT regroupe les rangées de pied d'un tableau : totaux, notes. Il s'affiche au bas du
        tableau ; à l'impression, il peut être répété au bas de chaque page.""",
        attributes=[CELL_ALIGN, CELL_VALIGN],
        example='<table>\n  <tbody><tr><td>Lundi</td><td>4</td></tr></tbody>\n  <tfoot><tr><th>Total</th><td>4</td></tr></tfoot>\n</table>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8).",
        dialogs=TABLE_DIALOGS, see=[131, 133]),
    Tag(138, ["COL"], "COL : colonne", "attributs communs à une colonne",
        """COL donne des attributs à une ou plusieurs colonnes d'un tableau, sans balise de fin. En
        HTML5, il ne sert plus qu'à leur donner une classe, une largeur ou une couleur de fond
        par la feuille de style.""",
        attributes=[
            A("SPAN", "un nombre", "Nombre de colonnes concernées."),
            A("WIDTH", "pixels, pourcentage, ou n* (part relative)", "Largeur de la colonne.", "width"),
            CELL_ALIGN, CELL_VALIGN,
        ],
        example='<table>\n  <colgroup><col style="width: 8em"><col span="2" class="chiffres"></colgroup>\n  <tr><th>Ville</th><td>12</td><td>15</td></tr>\n</table>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8).",
        dialogs=TABLE_DIALOGS, see=[140, 116]),
    Tag(140, ["COLGROUP"], "COLGROUP : groupe de colonnes", "groupe de colonnes d'un tableau",
        """COLGROUP regroupe des colonnes d'un tableau, pour leur donner une présentation commune ou
        tracer des traits entre les groupes (RULES=groups de TABLE). Il contient des COL ou
        donne lui-même le nombre de colonnes par SPAN.""",
        attributes=[A("SPAN", "un nombre", "Nombre de colonnes du groupe."), A("WIDTH", "pixels ou pourcentage", "Largeur de chaque colonne.", "width"), CELL_ALIGN],
        example='<table>\n  <colgroup span="1"></colgroup>\n  <colgroup span="3" class="trimestre"></colgroup>\n  <tr><th>Vente</th><td>1</td><td>2</td><td>3</td></tr>\n</table>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8).",
        dialogs=TABLE_DIALOGS, see=[138, 116]),
    Tag(175, ["FORM"], "FORM : formulaire", "formulaire dont les valeurs sont envoyées à un programme",
        """FORM entoure les contrôles d'un formulaire : boîtes texte, cases à cocher, listes,
        boutons. Quand l'utilisateur l'envoie, le navigateur transmet le nom et la valeur de
        chaque contrôle à l'adresse ACTION, par la méthode GET (dans l'adresse) ou POST (dans le
        corps de la requête).""",
        attributes=[
            A("ACTION", "une adresse", "Programme qui reçoit les données ; « mailto: » les envoie par courrier."),
            A("METHOD", "get, post", "Manière d'envoyer les données."),
            A("ENCTYPE", "application/x-www-form-urlencoded, multipart/form-data, text/plain", "Encodage ; multipart/form-data pour envoyer des fichiers."),
            A("TARGET", "_blank, _self, _parent, _top ou un cadre", "Fenêtre qui affiche la réponse."),
            A("NAME", "un nom", "Nom du formulaire pour les scripts (document.forms)."),
            A("onSubmit, onReset", "un appel JavaScript", "Script lancé à l'envoi ou à la remise à zéro ; « return false » annule l'envoi."),
        ],
        example='<form action="/inscription" method="post">\n  <p><label>Nom : <input type="text" name="nom"></label></p>\n  <p><input type="submit" value="Envoyer"></p>\n</form>',
        writer="La boîte Feuille de formulaire écrit FORM autour de la sélection ou au curseur ; les contrôles viennent de la boîte Eléments du formulaire.",
        dialogs=[("formulaire.html", "Feuille de formulaire"), (FORM_PAGE, "Eléments du formulaire")],
        see=[203, 206, 209, 200, 271]),
    control(179, ["CHECKBOX"], "INPUT TYPE=checkbox : case à cocher", "case à cocher, cochée ou non",
            """Une case à cocher permet un ou plusieurs choix indépendants. Sa valeur (VALUE, « on »
            par défaut) n'est envoyée que si elle est cochée. Plusieurs cases peuvent porter le
            même nom : chaque case cochée envoie sa valeur.""",
            INPUT_COMMON + [A("CHECKED", "(sans valeur)", "Case cochée au départ.")],
            '<label><input type="checkbox" name="lettre" value="oui" checked> Recevoir la lettre</label>',
            FORM_PAGE + "#30", "Case à cocher", [194, 175]),
    control(194, ["RADIO"], "INPUT TYPE=radio : case radio", "un choix parmi plusieurs, exclusif",
            """Les cases radio de même nom forment un groupe où un seul choix est possible : cocher
            l'une décoche les autres. Seule la valeur de la case cochée est envoyée.""",
            INPUT_COMMON + [A("CHECKED", "(sans valeur)", "Case choisie au départ.")],
            '<p>Taille :\n  <label><input type="radio" name="taille" value="S"> S</label>\n  <label><input type="radio" name="taille" value="M" checked> M</label>\n</p>',
            FORM_PAGE + "#32", "Case radio", [179, 206]),
    control(182, ["FILE"], "INPUT TYPE=file : fichier attaché", "choix d'un fichier à envoyer",
            """Ce contrôle montre un champ et un bouton qui ouvre le choix d'un fichier sur
            l'ordinateur de l'utilisateur ; le fichier est envoyé avec le formulaire. Le
            formulaire doit alors utiliser METHOD=post et ENCTYPE=multipart/form-data.""",
            INPUT_COMMON[:1] + [A("ACCEPT", "types : image/*, .pdf...", "Types de fichiers proposés."),
                                A("SIZE", "un nombre de caractères", "Largeur du champ.", "width"),
                                A("MULTIPLE", "(sans valeur)", "Plusieurs fichiers (HTML5).")],
            '<form action="/envoi" method="post" enctype="multipart/form-data">\n  <input type="file" name="photo" accept="image/*">\n  <input type="submit" value="Envoyer">\n</form>',
            FORM_PAGE + "#384", "Fichier attaché", [175, 203]),
    control(185, ["HIDDEN"], "INPUT TYPE=hidden : entrée cachée", "valeur envoyée sans être affichée",
            """Une entrée cachée n'apparaît pas dans la page ; son nom et sa valeur sont envoyés avec
            le formulaire. Elle transmet une information fixe au programme : la page d'origine, un
            numéro de commande. L'utilisateur peut la lire dans le source : n'y mettez rien de
            secret.""",
            INPUT_COMMON[:2],
            '<input type="hidden" name="origine" value="catalogue">',
            FORM_PAGE + "#48", "Entrée cachée", [175, 203]),
    Tag(188, ["IMAGE"], "INPUT TYPE=image : image de formulaire", "image qui envoie le formulaire",
        """Une image de formulaire est un bouton d'envoi dessiné par une image. Un clic envoie le
        formulaire avec les coordonnées du point cliqué (NOM.x et NOM.y). Donnez-lui toujours un
        texte ALT, lu à la place de l'image.""",
        attributes=INPUT_COMMON[:1] + [
            A("SRC", "une image", "L'image du bouton."),
            A("ALT", "un texte", "Texte de remplacement."),
            A("WIDTH, HEIGHT", "pixels", "Taille de l'image."),
            A("ALIGN", "top, middle, bottom, left, right", "Position dans le texte.", "vertical-align ou float"),
            A("BORDER", "pixels", "Cadre autour de l'image.", "border"),
        ],
        example='<input type="image" src="envoyer.png" alt="Envoyer" width="80" height="24">',
        writer="La boîte Image de formulaire (palette Formulaires) écrit ce bouton ; elle reprend les champs de la boîte Image.",
        dialogs=[("image.html", "Image de formulaire"), ("formulaire.html", "Feuille de formulaire")],
        see=[200, 159]),
    control(191, ["PASSWORD"], "INPUT TYPE=password : mot de passe", "boîte texte dont la saisie est masquée",
            """Une boîte mot de passe affiche des points ou des étoiles à la place des caractères
            tapés. Le texte est envoyé en clair avec le formulaire : seule une connexion sécurisée
            (https) le protège.""",
            INPUT_COMMON + [A("SIZE", "caractères", "Largeur de la boîte.", "width"),
                            A("MAXLENGTH", "caractères", "Longueur maximale.")],
            '<label>Mot de passe : <input type="password" name="mdp" maxlength="20"></label>',
            FORM_PAGE + "#40", "Boîte mot de passe", [203, 175]),
    control(197, ["RESET"], "INPUT TYPE=reset : bouton recommencer", "bouton qui remet le formulaire à zéro",
            """Le bouton recommencer remet tous les contrôles du formulaire à leur valeur de départ.
            Il est rarement utile et fait perdre la saisie par erreur : ne le placez pas à côté du
            bouton d'envoi sans raison.""",
            INPUT_COMMON[1:],
            '<input type="reset" value="Tout effacer">',
            FORM_PAGE + "#44", "Bouton recommencer", [200, 271]),
    control(200, ["SUBMIT"], "INPUT TYPE=submit : bouton soumettre", "bouton qui envoie le formulaire",
            """Le bouton soumettre envoie le formulaire ; VALUE en donne le texte. S'il a un nom, son
            nom et sa valeur sont envoyés aussi, ce qui permet plusieurs boutons d'envoi aux
            effets différents.""",
            INPUT_COMMON,
            '<input type="submit" name="action" value="Commander">',
            FORM_PAGE + "#46", "Bouton soumettre", [197, 271, 188]),
    control(203, ["TEXT"], "INPUT TYPE=text : boîte texte", "zone de saisie d'une ligne",
            """La boîte texte reçoit une ligne de texte. HTML5 a ajouté des types voisins qui aident
            la saisie sur les téléphones et vérifient la valeur : email, url, tel, number, date,
            search.""",
            INPUT_COMMON + [A("SIZE", "caractères", "Largeur de la boîte.", "width"),
                            A("MAXLENGTH", "caractères", "Longueur maximale."),
                            A("READONLY", "(sans valeur)", "Texte lisible mais non modifiable."),
                            A("PLACEHOLDER", "un texte", "Indication grise affichée tant que la boîte est vide (HTML5).")],
            '<label>Ville : <input type="text" name="ville" size="30" maxlength="60"></label>',
            FORM_PAGE + "#38", "Boîte texte", [191, 209, 272]),
    control(206, ["SELECT"], "SELECT : liste de choix", "liste ou liste déroulante d'options",
            """SELECT présente une liste d'options (OPTION) : une liste déroulante, ou une liste
            ouverte de plusieurs lignes avec SIZE. MULTIPLE permet de choisir plusieurs options.
            OPTGROUP regroupe les options sous un titre.""",
            [A("NAME", "un nom", "Nom sous lequel le choix est envoyé."),
             A("SIZE", "un nombre de lignes", "Lignes visibles ; 1 donne une liste déroulante."),
             A("MULTIPLE", "(sans valeur)", "Plusieurs choix possibles."),
             A("DISABLED", "(sans valeur)", "Liste grisée.")],
            '<select name="pays">\n  <option value="fr" selected>France</option>\n  <option value="be">Belgique</option>\n  <option value="ch">Suisse</option>\n</select>',
            FORM_PAGE + "#36", "Boîte liste déroulante", [209, 194]),
    control(209, ["TEXTAREA"], "TEXTAREA : boîte texte multiligne", "zone de saisie de plusieurs lignes",
            """TEXTAREA reçoit un texte de plusieurs lignes : un message, un commentaire. Le texte
            entre ses balises est sa valeur de départ ; il n'a pas d'attribut VALUE.""",
            [A("NAME", "un nom", "Nom sous lequel le texte est envoyé."),
             A("ROWS, COLS", "nombres", "Lignes et colonnes visibles."),
             A("WRAP", "soft, hard, off (virtual, physical)", "Retour à la ligne du texte saisi."),
             A("READONLY, DISABLED", "(sans valeur)", "Texte non modifiable, ou grisé et non envoyé.")],
            '<label>Message :<br>\n<textarea name="message" rows="6" cols="50"></textarea></label>',
            FORM_PAGE + "#50", "Boîte texte multiligne", [203, 175]),
    Tag(271, ["BUTTON"], "BUTTON : bouton", "bouton dont le contenu peut être du HTML",
        """BUTTON est un bouton dont le contenu est du HTML : texte en gras, image et légende. Son
        type dit ce qu'il fait : envoyer le formulaire (submit, le défaut), le remettre à zéro
        (reset) ou rien du tout (button), pour un script.""",
        attributes=[
            A("TYPE", "submit, reset, button", "Rôle du bouton."),
            A("NAME, VALUE", "un nom, un texte", "Envoyés avec le formulaire quand ce bouton l'envoie."),
            A("DISABLED", "(sans valeur)", "Bouton grisé."),
        ],
        example='<button type="button" onclick="window.print()">Imprimer</button>',
        writer="La boîte Eléments du formulaire, page « Bouton », écrit un bouton INPUT de type button, submit ou reset ; BUTTON lui-même se tape ou s'insère par la fenêtre « Commandes HTML en bref » (F8).",
        dialogs=[(FORM_PAGE + "#42", "Eléments du formulaire : Bouton")],
        see=[200, 197]),
    Tag(272, ["LABEL"], "LABEL : étiquette", "texte qui nomme un contrôle de formulaire",
        """LABEL relie un texte à un contrôle de formulaire : un clic sur le texte active le
        contrôle, et les lecteurs d'écran lisent le texte avec lui. On place le contrôle dans le
        LABEL, ou on nomme son ID par FOR.""",
        attributes=[A("FOR", "l'ID d'un contrôle", "Contrôle nommé par l'étiquette.")],
        example='<input type="checkbox" id="cgv" name="cgv">\n<label for="cgv">J\'accepte les conditions</label>',
        writer="Tapez-le ou insérez-le par la fenêtre « Commandes HTML en bref » (F8), autour du texte d'un contrôle.",
        dialogs=[(FORM_PAGE, "Eléments du formulaire")],
        see=[203, 179, 175]),
]
