"""Tag reference: blocks of text, rules, layout extensions and lists."""

from tag_model import A, Tag

ALIGN_BLOCK = A("ALIGN", "left, center, right, justify", "Alignement du texte dans le bloc.", "la propriété CSS text-align")
BROWSE = "la fenêtre « Commandes HTML en bref » (F8)"
LIST_DIALOG = [("listes.html", "Listes")]
LIST_WRITER = ("La boîte Listes écrit la liste entière, ses éléments compris ; avec des lignes "
               "sélectionnées, la commande en fait aussitôt une liste, une ligne par élément. Un "
               "clic droit dans une liste la rouvre dans la boîte (« Reprise de la balise »).")

ENTRIES = [
    Tag(64, ["H1", "H2", "H3", "H4", "H5", "H6"], "H1 à H6 : titres", "titres de section, du niveau 1 au niveau 6",
        """Les éléments H1 à H6 sont les titres des sections de la page, du plus important (H1) au
        moins important (H6). Ils donnent la structure du document : les moteurs de recherche et
        les lecteurs d'écran s'en servent pour en faire le plan. Une page a en général un seul H1,
        son titre principal, puis des H2 pour ses parties et des H3 pour leurs subdivisions.

        Ne sautez pas de niveau pour obtenir une taille de caractères : la taille se règle dans
        la feuille de style, le niveau dit la place du titre dans le plan.""",
        attributes=[ALIGN_BLOCK],
        example='<h1>Le jardin potager</h1>\n<h2>Les semis</h2>\n<p>Semez les radis dès mars.</p>\n<h3>En pleine terre</h3>\n<p>Attendez que le sol soit réchauffé.</p>',
        legacy='<H2 ALIGN=center>Les semis</H2>',
        writer="Le menu Communs, sous-menu « Style de titre », écrit H1 à H6 autour de la sélection (Ctrl+Maj+1 à Ctrl+Maj+6) ; le bouton « Style de titre » de la palette offre les six niveaux.",
        dialogs=[("351.html", "Feuilles de style : la présentation des titres")],
        see=[167, 54]),
    Tag(167, ["P"], "P : paragraphe", "paragraphe de texte",
        """P délimite un paragraphe. Le navigateur laisse un espace avant et après, et fait revenir
        le texte à la ligne selon la largeur de la fenêtre : les fins de ligne du source ne
        comptent pas. La balise de fin est facultative, mais l'écrire évite les surprises avec les
        feuilles de style.""",
        attributes=[ALIGN_BLOCK],
        example='<p>Le club se réunit le mardi soir.</p>\n<p style="text-align: right">Le bureau</p>',
        legacy='<P ALIGN=right>Le bureau</P>',
        writer="Le menu Communs, sous-menu « Paragraphe » : « Aligner à gauche » (Ctrl+P) écrit <P> autour de la sélection, les autres entrées <P ALIGN=left>, <P ALIGN=center>, <P ALIGN=right> ou un paragraphe justifié par un style.",
        see=[151, 54, 64]),
    Tag(54, ["DIV"], "DIV : division", "bloc sans sens propre, pour la mise en page",
        """DIV regroupe des blocs (titres, paragraphes, tableaux) pour leur donner une présentation
        commune ou pour les désigner dans un script. Il ne dit rien du sens de son contenu ; en
        HTML5, préférez quand ils conviennent les éléments qui en disent plus : HEADER, NAV,
        MAIN, SECTION, ARTICLE, ASIDE, FOOTER.""",
        attributes=[ALIGN_BLOCK],
        example='<div class="encadre">\n  <h2>À savoir</h2>\n  <p>Le musée est fermé le lundi.</p>\n</div>',
        legacy='<DIV ALIGN=center>...</DIV>',
        writer="Les commandes d'alignement du menu Communs écrivent <DIV ALIGN=left> et <DIV ALIGN=right> autour de la sélection ; l'éditeur de feuilles de style donne ses classes.",
        dialogs=[("351.html", "Feuilles de style")],
        see=[31, 154]),
    Tag(154, ["CENTER"], "CENTER : centrer", "contenu centré",
        """CENTER centrait son contenu, texte, images et tableaux. Il équivalait à DIV ALIGN=center.
        HTML5 l'a retiré : le centrage est affaire de feuille de style, avec « text-align:
        center » pour le texte et « margin: 0 auto » pour un bloc de largeur donnée.""",
        example='<p style="text-align: center">Bonne année à tous !</p>',
        legacy='<CENTER>Bonne année à tous !</CENTER>',
        writer="Le menu Communs, « Centré » (Ctrl+E), et le bouton Centré de la palette écrivent <CENTER> et </CENTER> autour de la sélection.",
        obsolete="la propriété CSS text-align: center",
        see=[54, 167]),
    Tag(45, ["BLOCKQUOTE"], "BLOCKQUOTE : citation longue", "citation longue, en retrait",
        """BLOCKQUOTE contient une citation d'un ou de plusieurs paragraphes, tirée d'une autre
        source. Les navigateurs l'affichent en retrait des deux côtés. Ne l'utilisez pas pour
        obtenir un simple retrait : c'est le rôle de la marge dans la feuille de style.""",
        attributes=[A("CITE", "une adresse", "Adresse de la source de la citation.")],
        example='<blockquote cite="http://exemple.org/discours.html">\n  <p>Le courage, c\'est de chercher la vérité et de la dire.</p>\n</blockquote>\n<p>— <cite>Discours à la jeunesse</cite></p>',
        writer="Le menu Communs, « Bloc de citations », et le bouton de la palette écrivent <BLOCKQUOTE> et </BLOCKQUOTE> autour de la sélection.",
        see=[48, 167]),
    Tag(33, ["ADDRESS"], "ADDRESS : coordonnées", "coordonnées de l'auteur de la page",
        """ADDRESS donne les coordonnées de l'auteur ou du responsable de la page ou de l'article :
        nom, adresse électronique, adresse postale. Il s'affiche en italique, en général au bas de
        la page. Ce n'est pas l'élément des adresses postales en général, seulement celles du
        contact.""",
        example='<address>\n  Écrire à <a href="mailto:webmestre@exemple.org">Claire Martin</a><br>\n  3, rue des Lilas, 44000 Nantes\n</address>',
        writer="Tapez-le ou insérez-le par " + BROWSE + " ; le lien électronique vient de la boîte Lien externe.",
        dialogs=[("lien-externe.html", "Lien externe (adresse électronique)")],
        see=[143, 167]),
    Tag(80, ["PRE"], "PRE : texte préformaté", "texte dont les blancs et les fins de ligne comptent",
        """PRE affiche le texte tel qu'il est écrit dans le source : les blancs et les fins de ligne
        sont gardés, et la police est à chasse fixe. Il sert pour le code, les tableaux de
        caractères, la poésie à la mise en page libre. Les balises restent actives à l'intérieur :
        écrivez &amp;lt; pour un « < ».""",
        attributes=[A("WIDTH", "un nombre de caractères : 40, 80, 132", "Largeur de ligne attendue.", "la propriété CSS width")],
        example='<pre>\nNom       Points\nAline       12\nBruno        9\n</pre>',
        legacy='<PRE WIDTH=132>...</PRE>',
        writer="Le menu Communs, sous-menu « Préformaté », écrit <PRE> (80 colonnes, par défaut), <PRE WIDTH=40> ou <PRE WIDTH=132> autour de la sélection.",
        see=[72, 113, 77, 51]),
    Tag(72, ["LISTING"], "LISTING : listage de programme", "ancien texte préformaté pour du code",
        """LISTING montrait un listage de programme en police à chasse fixe, en gardant les fins de
        ligne, sans interpréter les balises. Il est abandonné depuis HTML 3.2 ; les navigateurs le
        traitent aujourd'hui comme PRE. Utilisez PRE avec CODE, et écrivez les « < » en
        &amp;lt;.""",
        example='<pre><code>for (i = 0; i &lt; 10; i++) {\n  total += i;\n}</code></pre>',
        legacy='<LISTING>for (i = 0; i < 10; i++)</LISTING>',
        writer="Tapez-le ou insérez-le par " + BROWSE + ". Pour une page nouvelle, utilisez le sous-menu « Préformaté ».",
        obsolete="PRE et CODE", see=[80, 113]),
    Tag(113, ["XMP"], "XMP : exemple", "ancien texte d'exemple, balises non interprétées",
        """XMP montrait un exemple de texte ou de code tel quel : les balises à l'intérieur
        n'étaient pas interprétées. Il est abandonné depuis HTML 3.2. Utilisez PRE, en remplaçant
        les « < » par &amp;lt; et les « & » par &amp;amp;, ou CODE dans PRE.""",
        example='<pre>&lt;b&gt;gras&lt;/b&gt; donne un texte en gras.</pre>',
        legacy='<XMP><B>gras</B> donne un texte en gras.</XMP>',
        writer="Tapez-le ou insérez-le par " + BROWSE + ". La conversion des caractères (Ctrl+M) écrit les entités d'un texte sélectionné.",
        obsolete="PRE, avec les caractères spéciaux écrits en entités", see=[80, 72, 77]),
    Tag(77, ["PLAINTEXT"], "PLAINTEXT : fin du HTML", "tout le reste de la page en texte brut",
        """PLAINTEXT faisait afficher tout le reste du fichier comme du texte brut : après lui, plus
        aucune balise n'était reconnue, pas même la sienne de fin. Il est abandonné depuis
        longtemps. Pour montrer un fichier texte, faites un lien vers lui ; pour montrer du code
        dans la page, utilisez PRE avec les caractères spéciaux en entités.""",
        example='<p>Voir <a href="lisezmoi.txt">le fichier lisezmoi.txt</a>.</p>',
        legacy='<PLAINTEXT>',
        writer="Tapez-le ou insérez-le par " + BROWSE + ".",
        obsolete="PRE, ou un lien vers le fichier texte", common=False, see=[80, 113]),
    Tag(157, ["HR"], "HR : ligne horizontale", "séparation thématique, dessinée comme une ligne",
        """HR trace une ligne horizontale. En HTML5 elle marque un changement de thème entre deux
        paragraphes, comme une scène nouvelle dans un récit. Elle n'a pas de balise de fin. Son
        aspect (épaisseur, longueur, couleur) se règle dans la feuille de style.""",
        attributes=[
            A("ALIGN", "left, center, right", "Position d'une ligne plus courte que la page.", "margin-left et margin-right"),
            A("SIZE", "une épaisseur en pixels", "Épaisseur du trait.", "height ou border-width"),
            A("WIDTH", "pixels ou pourcentage", "Longueur de la ligne.", "width"),
            A("NOSHADE", "(sans valeur)", "Trait plein au lieu du trait en relief.", "border-style et background-color"),
            A("COLOR", "#RRVVBB ou un nom", "Couleur du trait (Internet Explorer).", "border-color ou background-color"),
        ],
        example='<p>Fin du premier chapitre.</p>\n<hr style="width: 50%; height: 2px">\n<p>Le lendemain matin...</p>',
        legacy='<HR WIDTH=50% SIZE=2 NOSHADE>',
        writer="La boîte Ligne horizontale écrit HR avec sa largeur, son alignement, son épaisseur, son ombrage et sa couleur ; un clic droit dans une balise HR la rouvre.",
        dialogs=[("ligne-horizontale.html", "Ligne horizontale")],
        see=[9, 151]),
    Tag(7, ["MULTICOL"], "MULTICOL : colonnes", "texte en plusieurs colonnes (Netscape)",
        """MULTICOL répartissait son contenu en plusieurs colonnes, comme un journal, dans Netscape
        Navigator 3 et 4. Les autres navigateurs l'ignoraient. Les feuilles de style font
        aujourd'hui la même chose pour tous les navigateurs, avec « column-count » et
        « column-gap ».""",
        attributes=[
            A("COLS", "un nombre", "Nombre de colonnes.", "column-count"),
            A("GUTTER", "pixels", "Espace entre les colonnes.", "column-gap"),
            A("WIDTH", "pixels ou pourcentage", "Largeur de chaque colonne.", "column-width"),
        ],
        example='<div style="column-count: 2; column-gap: 2em">\n  <p>Un long texte réparti sur deux colonnes...</p>\n</div>',
        legacy='<MULTICOL COLS=2 GUTTER=20>...</MULTICOL>',
        writer="Tapez-le ou insérez-le par " + BROWSE + " ; pour les colonnes en CSS, l'éditeur de feuilles de style.",
        dialogs=[("351.html", "Feuilles de style")],
        obsolete="les propriétés CSS column-count, column-gap et column-width", see=[54, 9]),
    Tag(9, ["SPACER"], "SPACER : espace vide", "bloc d'espace vide (Netscape)",
        """SPACER plaçait un espace vide horizontal, vertical ou rectangulaire dans la page, dans
        Netscape Navigator 3 et 4 seulement. Il servait à régler la mise en page avant les
        feuilles de style. Donnez plutôt des marges (margin) ou des retraits (padding) aux
        éléments voisins.""",
        attributes=[
            A("TYPE", "horizontal, vertical, block", "Forme de l'espace.", "margin ou padding"),
            A("SIZE", "pixels", "Longueur d'un espace horizontal ou vertical.", "margin"),
            A("WIDTH, HEIGHT", "pixels", "Taille d'un bloc.", "width et height d'un élément vide"),
            A("ALIGN", "left, right, top...", "Position d'un bloc dans le texte.", "float"),
        ],
        example='<p style="margin-top: 40px">Ce paragraphe commence 40 pixels plus bas.</p>',
        legacy='<SPACER TYPE=vertical SIZE=40>',
        writer="La boîte Espacement (palette Extensions, « Espacement (Netscape) ») écrit SPACER au curseur.",
        dialogs=[("espacement.html", "Espacement")],
        obsolete="les marges et retraits CSS", common=False, see=[157, 7]),
    Tag(261, ["LAYER"], "LAYER : calque", "calque positionné (Netscape 4)",
        """LAYER créait dans Netscape Navigator 4 un calque : un bloc placé à une position donnée,
        qui pouvait en recouvrir d'autres, être déplacé ou caché par JavaScript (l'objet
        document.layers). ILAYER en était la forme placée dans le flux du texte. Aucun autre
        navigateur ne l'a suivi ; un DIV positionné par la feuille de style fait la même chose.""",
        attributes=[
            A("ID, NAME", "un nom", "Nom du calque pour les scripts.", "ID"),
            A("LEFT, TOP", "pixels", "Position du calque.", "left et top avec position: absolute"),
            A("WIDTH, HEIGHT", "pixels", "Taille du calque.", "width et height"),
            A("Z-INDEX", "un nombre", "Ordre d'empilement.", "z-index"),
            A("VISIBILITY", "show, hide, inherit", "Calque visible ou caché.", "visibility"),
            A("BGCOLOR, BACKGROUND", "couleur, image", "Fond du calque.", "background"),
            A("SRC", "une adresse", "Page chargée dans le calque.", "IFRAME"),
        ],
        example='<div id="note" style="position: absolute; left: 40px; top: 120px; z-index: 2">\n  <p>Note flottante</p>\n</div>',
        legacy='<LAYER ID="note" LEFT=40 TOP=120 Z-INDEX=2>Note flottante</LAYER>',
        writer="Tapez-le ou insérez-le par " + BROWSE + ". Les propriétés de position se règlent dans l'éditeur de feuilles de style.",
        dialogs=[("351.html", "Feuilles de style")],
        obsolete="DIV positionné par CSS", see=[54, 262]),
    Tag(233, ["UL"], "UL : liste à puces", "liste dont l'ordre ne compte pas",
        """UL est une liste dont l'ordre des éléments n'a pas d'importance : chaque élément LI est
        précédé d'une puce. Les listes s'imbriquent : un LI peut contenir une autre liste. Les
        menus de navigation sont souvent des UL mis en forme par la feuille de style.""",
        attributes=[
            A("TYPE", "disc, circle, square", "Forme de la puce.", "list-style-type"),
            A("COMPACT", "(sans valeur)", "Liste plus serrée.", "margin et line-height"),
        ],
        example='<ul>\n  <li>Pain</li>\n  <li>Fromage</li>\n  <li>Fruits</li>\n</ul>',
        legacy='<UL TYPE=square COMPACT>...</UL>',
        writer=LIST_WRITER + " Page « Avec puces ».", dialogs=LIST_DIALOG, see=[230, 224, 218]),
    Tag(230, ["OL"], "OL : liste numérotée", "liste dont l'ordre compte",
        """OL est une liste dont l'ordre des éléments compte : étapes d'une recette, classement.
        Chaque élément LI est numéroté, en chiffres, en lettres ou en chiffres romains. La
        numérotation peut commencer à un autre nombre que 1 ou aller à rebours.""",
        attributes=[
            A("TYPE", "1, a, A, i, I", "Style de numérotation : 1 2 3, a b c, A B C, i ii iii, I II III."),
            A("START", "un nombre entier", "Numéro du premier élément."),
            A("REVERSED", "(sans valeur)", "Numérotation décroissante (HTML5)."),
            A("COMPACT", "(sans valeur)", "Liste plus serrée.", "margin et line-height"),
        ],
        example='<ol start="3" type="a">\n  <li>Battre les œufs</li>\n  <li>Ajouter la farine</li>\n</ol>',
        writer=LIST_WRITER + " Page « Numéros », avec le champ « À partir de ».", dialogs=LIST_DIALOG,
        see=[233, 224]),
    Tag(224, ["LI"], "LI : élément de liste", "un élément d'une liste UL, OL, MENU ou DIR",
        """LI est un élément d'une liste à puces (UL), numérotée (OL) ou de menus (MENU). Sa balise
        de fin est facultative. Il peut contenir du texte, des liens, des paragraphes et même
        une autre liste.""",
        attributes=[
            A("VALUE", "un nombre", "Dans une OL, le numéro de cet élément ; les suivants continuent à partir de lui."),
            A("TYPE", "disc, circle, square, 1, a, A, i, I", "Puce ou numérotation de cet élément seul.", "list-style-type"),
        ],
        example='<ol>\n  <li>Premier</li>\n  <li value="10">Dixième</li>\n  <li>Onzième</li>\n</ol>',
        writer=LIST_WRITER, dialogs=LIST_DIALOG, see=[233, 230, 227]),
    Tag(218, ["DL"], "DL : liste de définitions", "liste de termes et de leurs descriptions",
        """DL est une liste de termes (DT) suivis chacun de leur description (DD) : un glossaire,
        une fiche technique, des questions et leurs réponses. Un terme peut avoir plusieurs
        descriptions et plusieurs termes peuvent partager une description.""",
        attributes=[A("COMPACT", "(sans valeur)", "Liste plus serrée.", "margin et line-height")],
        example='<dl>\n  <dt>HTML</dt>\n  <dd>Le langage des pages web.</dd>\n  <dt>CSS</dt>\n  <dd>Le langage de leur présentation.</dd>\n</dl>',
        writer=LIST_WRITER + " Page « Hiérarchisation » : la grille a deux colonnes, le terme et sa définition.",
        dialogs=LIST_DIALOG, see=[221, 212, 56]),
    Tag(221, ["DT"], "DT : terme", "terme d'une liste de définitions",
        """DT est un terme d'une liste de définitions DL ; sa description suit dans un ou plusieurs
        DD. La balise de fin est facultative. DT ne contient que du texte et des éléments de
        texte, pas de titres ni de paragraphes.""",
        example='<dl>\n  <dt>Navigateur</dt>\n  <dd>Le programme qui affiche les pages web.</dd>\n</dl>',
        writer=LIST_WRITER, dialogs=LIST_DIALOG, see=[218, 212]),
    Tag(212, ["DD"], "DD : description", "description d'un terme dans une liste de définitions",
        """DD est la description d'un terme DT dans une liste de définitions DL. Les navigateurs
        l'affichent en retrait sous son terme. Il peut contenir des paragraphes, des listes et
        d'autres blocs. La balise de fin est facultative.""",
        example='<dl>\n  <dt>Lien</dt>\n  <dd>Un texte ou une image qui mène à une autre page.</dd>\n  <dd>Il s\'écrit avec l\'élément A.</dd>\n</dl>',
        writer=LIST_WRITER, dialogs=LIST_DIALOG, see=[218, 221]),
    Tag(215, ["DIR"], "DIR : liste de répertoire", "ancienne liste de noms courts",
        """DIR était prévu pour une liste de noms courts, comme les fichiers d'un répertoire,
        affichée en colonnes. Les navigateurs l'ont toujours montré comme une liste à puces. Il
        est obsolète ; utilisez UL.""",
        attributes=[A("COMPACT", "(sans valeur)", "Liste plus serrée.", "margin et line-height")],
        example='<ul>\n  <li>index.html</li>\n  <li>contact.html</li>\n</ul>',
        legacy='<DIR>\n<LI>index.html\n<LI>contact.html\n</DIR>',
        writer="Tapez-le ou insérez-le par " + BROWSE + " ; la boîte Listes écrit une UL.",
        dialogs=LIST_DIALOG, obsolete="UL", see=[233, 227]),
    Tag(227, ["MENU"], "MENU : liste de menus", "liste d'éléments courts ou de commandes",
        """MENU était à l'origine une liste d'éléments courts, affichée comme une UL. HTML5 l'a
        repris pour une liste de commandes, comme une barre d'outils ; pour une simple liste de
        liens, UL dans NAV est plus courant.""",
        attributes=[A("COMPACT", "(sans valeur)", "Liste plus serrée.", "margin et line-height")],
        example='<menu>\n  <li><button type="button">Copier</button></li>\n  <li><button type="button">Coller</button></li>\n</menu>',
        writer=LIST_WRITER + " La page « Avec puces » écrit MENU avec le style menu.",
        dialogs=LIST_DIALOG, see=[233, 215]),
]
