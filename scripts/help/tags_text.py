"""Tag reference: text-level elements (styles of characters, fonts, line breaks)."""

from tag_model import A, Tag

PHRASE_WRITER = ("Sélectionnez le texte puis tapez la balise, ou choisissez-la dans la fenêtre "
                 "« Commandes HTML en bref » (F8), qui l'écrit autour de la sélection.")

ENTRIES = [
    Tag(36, ["B"], "B : texte en gras", "texte en gras sans importance particulière",
        """B met le texte en caractères gras. En HTML5, B désigne un passage que l'on veut faire
        ressortir sans lui donner plus d'importance : un mot clé dans un résumé, le nom d'un
        produit dans une critique. Pour un texte réellement important, préférez STRONG ; pour un
        simple effet visuel, une règle de style « font-weight: bold ».""",
        example='<p>Ingrédients : <b>farine</b>, <b>œufs</b> et lait.</p>',
        writer="Le menu Communs, « Gras » (Ctrl+G), et le bouton Gras de la palette écrivent <B> et </B> autour de la sélection.",
        dialogs=[("police.html", "Police (styles gras, italique, souligné...)")],
        see=[95, 66, 107]),
    Tag(66, ["I"], "I : texte en italique", "texte en italique : terme technique, mot étranger, pensée",
        """I met le texte en italique. En HTML5, I marque un passage d'une autre voix ou d'une autre
        nature que le texte qui l'entoure : un mot étranger, un terme technique, le nom d'un
        navire, une pensée. Pour une insistance, préférez EM ; pour un titre d'œuvre, CITE.""",
        attributes=[],
        example='<p>Il nous a dit <i lang="la">a priori</i> que tout irait bien.</p>',
        writer="Le menu Communs, « Italique » (Ctrl+I), et le bouton Italique de la palette écrivent <I> et </I> autour de la sélection.",
        dialogs=[("police.html", "Police")],
        see=[59, 48, 36]),
    Tag(107, ["U"], "U : texte souligné", "texte souligné ou annoté",
        """U souligne le texte. Comme le soulignement se confond avec un lien, HTML5 réserve U aux
        annotations non textuelles : un mot mal orthographié signalé, un nom propre en chinois.
        Pour un simple soulignement décoratif, utilisez la règle de style
        « text-decoration: underline ».""",
        example='<p>Une faute : <u class="faute">ortografe</u>.</p>',
        writer="Le menu Communs, « Souligné » (Ctrl+U), et le bouton Souligné de la palette écrivent <U> et </U> autour de la sélection.",
        dialogs=[("police.html", "Police")],
        see=[36, 66, 92]),
    Tag(92, ["S", "STRIKE"], "S et STRIKE : texte barré", "texte barré, qui n'est plus exact",
        """S et STRIKE barrent le texte d'un trait horizontal. STRIKE est l'ancienne forme longue et
        n'existe plus en HTML5. S y est gardé pour un contenu qui n'est plus exact ou plus
        pertinent, comme un ancien prix. Pour marquer une suppression dans un document revu,
        utilisez DEL (et INS pour un ajout).""",
        example='<p>Prix : <s>45 €</s> 39 €</p>\n<p>Réunion <del>mardi</del> <ins>jeudi</ins>.</p>',
        legacy='<STRIKE>45 F</STRIKE> 39 F',
        writer=PHRASE_WRITER + " La boîte Police écrit aussi un texte barré.",
        dialogs=[("police.html", "Police")],
        obsolete="STRIKE est remplacé par S, ou par DEL pour une suppression"),
    Tag(104, ["TT"], "TT : texte à chasse fixe", "texte en police à chasse fixe (machine à écrire)",
        """TT montrait le texte dans une police à chasse fixe, où toutes les lettres ont la même
        largeur, comme sur une machine à écrire. HTML5 l'a retiré parce qu'il ne dit rien du sens
        du texte. Choisissez plutôt l'élément qui dit ce qu'est le texte : CODE pour du code,
        KBD pour une saisie au clavier, SAMP pour ce qu'affiche un programme, ou une règle de
        style « font-family: monospace ».""",
        example='<p>Tapez <kbd>dir</kbd> et lisez <samp>3 fichiers</samp>.</p>',
        legacy='<TT>C:\\WINDOWS</TT>',
        writer=PHRASE_WRITER,
        obsolete="CODE, KBD, SAMP ou la propriété CSS font-family",
        see=[51, 69, 86]),
    Tag(39, ["BIG"], "BIG : texte plus grand", "texte d'une taille au-dessus",
        """BIG affichait le texte une taille au-dessus de celle qui l'entoure. HTML5 l'a retiré :
        la taille est une affaire de présentation, réglée par la feuille de style avec
        « font-size: larger » ou une taille précise. Si le texte est plus grand parce qu'il est
        important, utilisez STRONG et donnez-lui une taille dans la feuille de style.""",
        example='<p>Soldes : <span style="font-size: larger">-30 %</span> sur tout le magasin.</p>',
        legacy='<BIG>-30 %</BIG>',
        writer=PHRASE_WRITER + " La boîte Police règle aussi la taille du texte.",
        dialogs=[("police.html", "Police")],
        obsolete="la propriété CSS font-size",
        see=[89, 62]),
    Tag(89, ["SMALL"], "SMALL : petits caractères", "mentions en petits caractères",
        """SMALL affiche le texte une taille en dessous. HTML5 le garde avec un sens : les mentions
        que l'on écrit en petits caractères, comme les droits d'auteur, les conditions, les
        avertissements légaux. Pour une simple réduction de taille, utilisez « font-size:
        smaller » dans une feuille de style.""",
        example='<footer><p><small>© 2024 Association des Amis du Livre.</small></p></footer>',
        writer=PHRASE_WRITER,
        see=[39, 62]),
    Tag(42, ["BLINK"], "BLINK : texte clignotant", "texte clignotant (Netscape, abandonné)",
        """BLINK faisait clignoter le texte dans Netscape Navigator. Aucun navigateur actuel ne le
        respecte et il n'a jamais fait partie d'une norme. Le clignotement gêne la lecture et
        peut être dangereux pour les personnes sensibles aux flashs : évitez-le. Si un effet est
        vraiment nécessaire, une animation CSS lente et discrète le remplace.""",
        example='<p><strong class="alerte">Inscriptions closes le 15 mai</strong></p>',
        legacy='<BLINK>Nouveau !</BLINK>',
        writer=PHRASE_WRITER + " La boîte Police propose le style clignotant.",
        dialogs=[("police.html", "Police")],
        obsolete="aucun équivalent ; une animation CSS si l'effet est indispensable",
        see=[75, 95]),
    Tag(59, ["EM"], "EM : insistance", "mot sur lequel on insiste",
        """EM marque un mot ou un passage sur lequel la voix insisterait en lisant : l'insistance
        change le sens de la phrase. Les navigateurs l'affichent en italique et les lecteurs
        d'écran le prononcent avec emphase. EM peut être imbriqué pour une insistance plus forte.""",
        example='<p>Je n\'ai <em>pas</em> dit qu\'il fallait partir.</p>',
        writer=PHRASE_WRITER,
        see=[95, 66]),
    Tag(95, ["STRONG"], "STRONG : texte important", "texte important, sérieux ou urgent",
        """STRONG marque un texte important, sérieux ou urgent : un avertissement, la partie d'une
        phrase qu'il ne faut pas manquer. Les navigateurs l'affichent en gras. C'est le choix à
        faire plutôt que B quand le gras porte un sens.""",
        example='<p><strong>Attention :</strong> le four reste chaud après usage.</p>',
        writer=PHRASE_WRITER,
        see=[59, 36]),
    Tag(48, ["CITE"], "CITE : titre d'une œuvre", "titre d'un livre, d'un film, d'une chanson",
        """CITE donne le titre d'une œuvre : un livre, un article, un film, une chanson, un
        tableau, un site. Il s'affiche en italique. En HTML5, CITE ne sert pas pour le nom d'une
        personne ; pour une citation longue, voyez BLOCKQUOTE, et Q pour une citation courte
        dans la phrase.""",
        example='<p>J\'ai relu <cite>Les Misérables</cite> cet été.</p>',
        writer=PHRASE_WRITER,
        see=[45, 66]),
    Tag(51, ["CODE"], "CODE : fragment de code", "nom de fichier, de fonction ou ligne de code",
        """CODE marque un fragment de code informatique : un nom de fonction, de balise, de fichier,
        une ligne de programme. Il s'affiche en police à chasse fixe. Pour plusieurs lignes de
        code, placez CODE dans PRE, qui garde les blancs et les fins de ligne.""",
        example='<p>La fonction <code>alert()</code> affiche un message.</p>\n<pre><code>if (x &gt; 0) {\n  alert("positif");\n}</code></pre>',
        writer=PHRASE_WRITER,
        see=[80, 69, 86, 110]),
    Tag(56, ["DFN"], "DFN : terme défini", "terme défini à cet endroit",
        """DFN marque le terme dont la phrase ou le paragraphe donne la définition : c'est
        l'endroit de la page où le mot est expliqué. Il s'affiche en italique. Un attribut
        TITLE peut donner le terme complet quand le contenu est une abréviation.""",
        attributes=[A("TITLE", "un texte", "Le terme défini, s'il diffère du contenu de l'élément.")],
        example='<p>Un <dfn>hyperlien</dfn> est une référence que l\'on suit d\'un clic.</p>',
        writer=PHRASE_WRITER,
        see=[218, 59]),
    Tag(69, ["KBD"], "KBD : saisie au clavier", "touches ou texte que l'utilisateur tape",
        """KBD marque ce que l'utilisateur doit taper au clavier : une touche, une combinaison de
        touches, une commande. Il s'affiche en police à chasse fixe. Des KBD imbriqués
        décrivent une combinaison, chaque touche dans son propre élément.""",
        example='<p>Appuyez sur <kbd><kbd>Ctrl</kbd>+<kbd>S</kbd></kbd> pour enregistrer.</p>',
        writer=PHRASE_WRITER,
        see=[86, 51]),
    Tag(86, ["SAMP"], "SAMP : affichage d'un programme", "message ou résultat affiché par un programme",
        """SAMP marque ce qu'un programme ou un ordinateur affiche : un message d'erreur, le résultat
        d'une commande. Il s'affiche en police à chasse fixe. On le combine souvent avec KBD pour
        décrire un échange entre l'utilisateur et la machine.""",
        example='<p>Le navigateur répond <samp>Page introuvable (404)</samp>.</p>',
        writer=PHRASE_WRITER,
        see=[69, 51]),
    Tag(110, ["VAR"], "VAR : variable", "nom de variable dans une formule ou un programme",
        """VAR marque une variable : dans une formule mathématique, dans un programme, ou un mot à
        remplacer par une valeur (« remplacez nom par le vôtre »). Il s'affiche en italique.""",
        example='<p>L\'aire vaut <var>l</var> × <var>h</var>.</p>',
        writer=PHRASE_WRITER,
        see=[51, 98]),
    Tag(98, ["SUB"], "SUB : indice", "texte en indice, sous la ligne",
        """SUB écrit le texte en indice, plus petit et sous la ligne de base : les formules
        chimiques, les indices mathématiques. N'utilisez SUB que lorsque la position change le
        sens ; pour un effet de présentation, préférez « vertical-align: sub ».""",
        example='<p>L\'eau a pour formule H<sub>2</sub>O.</p>',
        writer=PHRASE_WRITER,
        see=[101]),
    Tag(101, ["SUP"], "SUP : exposant", "texte en exposant, au-dessus de la ligne",
        """SUP écrit le texte en exposant, plus petit et au-dessus de la ligne de base : les
        puissances, les abréviations françaises comme « 1er » ou « Mme » écrites avec la fin en
        exposant, les appels de note.""",
        example='<p>Le 1<sup>er</sup> mai, 10<sup>3</sup> visiteurs sont venus.</p>',
        writer=PHRASE_WRITER,
        see=[98]),
    Tag(62, ["FONT"], "FONT : police, taille et couleur", "police, taille et couleur d'un texte",
        """FONT changeait la police, la taille ou la couleur d'un passage. HTML5 l'a retiré : la
        présentation se fait par des feuilles de style, qui s'appliquent à toute la page d'un
        coup et se changent en un seul endroit. Les pages anciennes en contiennent encore
        beaucoup, et les navigateurs les affichent toujours.""",
        attributes=[
            A("FACE", "une liste de polices : « Arial, Helvetica »", "Police du texte ; la première installée est prise.", "font-family"),
            A("SIZE", "1 à 7, ou +1 à +7 et -1 à -7 par rapport à BASEFONT", "Taille du texte ; 3 est la taille normale.", "font-size"),
            A("COLOR", "#RRVVBB ou un nom de couleur", "Couleur du texte.", "color"),
            A("POINT-SIZE", "une taille en points", "Taille exacte (Netscape 4).", "font-size"),
            A("WEIGHT", "100 à 900", "Graisse (Netscape 4).", "font-weight"),
        ],
        example='<p>Un mot <span style="font-family: Georgia, serif; font-size: 1.5em; color: #800000">rouge foncé</span>.</p>',
        legacy='<FONT FACE="Georgia" SIZE=+2 COLOR="#800000">rouge foncé</FONT>',
        writer="La boîte Police écrit FONT avec ses attributs et les styles choisis ; le menu Communs propose les tailles -7 à +7 et « Couleur de la police ». Un clic droit dans une balise FONT la rouvre dans la boîte.",
        dialogs=[("police.html", "Police"), ("351.html", "Feuilles de style")],
        obsolete="les propriétés CSS font-family, font-size et color",
        see=[239, 31]),
    Tag(239, ["BASEFONT"], "BASEFONT : police de base", "taille et police par défaut de la page",
        """BASEFONT fixait la taille (et dans Internet Explorer la police et la couleur) du texte de
        toute la page, à partir de l'endroit où il était placé. Les tailles relatives de FONT
        (+1, -2) se comptaient à partir de cette taille. HTML5 l'a retiré : donnez la police de
        la page à BODY dans la feuille de style.""",
        attributes=[
            A("SIZE", "1 à 7 (3 par défaut)", "Taille de base du texte.", "font-size sur BODY"),
            A("FACE", "une liste de polices", "Police de base (Internet Explorer).", "font-family sur BODY"),
            A("COLOR", "#RRVVBB ou un nom", "Couleur de base (Internet Explorer).", "color sur BODY"),
        ],
        example='<style>\n  body { font-family: Verdana, sans-serif; font-size: 90%; }\n</style>',
        legacy='<BASEFONT SIZE=2 FACE="Verdana">',
        writer="La boîte Police de base écrit BASEFONT au curseur.",
        dialogs=[("police-de-base.html", "Police de base (BASEFONT)")],
        obsolete="une règle de style sur BODY", common=False,
        see=[62, 149]),
    Tag(31, ["SPAN"], "SPAN : passage sans sens propre", "passage de texte à styler ou à désigner",
        """SPAN entoure un passage de texte sans rien dire de son sens : il sert à lui donner une
        classe, un style ou un identifiant, pour la feuille de style ou pour un script. C'est
        l'équivalent, dans le texte, de DIV pour les blocs.""",
        example='<p>Statut : <span class="vert">en ligne</span></p>',
        writer="L'éditeur de feuilles de style écrit SPAN avec un style intraligne autour de la sélection (case « Feuille de style intraligne (SPAN) »).",
        dialogs=[("351.html", "Feuilles de style")],
        see=[54, 28]),
    Tag(164, ["NOBR"], "NOBR : pas de retour à la ligne", "texte qui ne doit pas être coupé",
        """NOBR empêchait le navigateur de couper le texte en fin de ligne : le passage restait sur
        une seule ligne, quitte à dépasser. Il n'a jamais été normalisé. Utilisez la règle de
        style « white-space: nowrap », ou des espaces insécables (&amp;nbsp;) entre les mots.""",
        example='<p>Appelez le <span style="white-space: nowrap">01 23 45 67 89</span>.</p>',
        legacy='<NOBR>01 23 45 67 89</NOBR>',
        writer="Le menu Communs, sous-menu « Nouvelle ligne », « Empêcher un changement de ligne », écrit NOBR autour de la sélection.",
        obsolete="la propriété CSS white-space: nowrap",
        see=[170, 151]),
    Tag(170, ["WBR"], "WBR : coupure possible", "endroit où une ligne peut être coupée",
        """WBR indique un endroit où le navigateur peut couper la ligne si c'est nécessaire, sans
        ajouter de trait d'union. Il est utile dans les mots très longs, les adresses et les
        chemins de fichier. Il n'a pas de balise de fin.""",
        example='<p>Fichier : /home/<wbr>documents/<wbr>rapports/<wbr>2024/<wbr>bilan.html</p>',
        writer="Tapez <WBR> à l'endroit voulu, ou insérez-le par la fenêtre « Commandes HTML en bref » (F8).",
        see=[164, 151]),
    Tag(151, ["BR"], "BR : saut de ligne", "passage à la ligne dans un paragraphe",
        """BR force un passage à la ligne à l'intérieur d'un bloc : dans une adresse, un poème, les
        lignes d'une signature. Il n'a pas de balise de fin. N'utilisez pas une suite de BR pour
        espacer des paragraphes : c'est le rôle de P et des marges de la feuille de style.""",
        attributes=[A("CLEAR", "left, right, all, none", "Reprend sous une image flottante à gauche, à droite ou des deux côtés.", "la propriété CSS clear")],
        example='<p>Mairie<br>\n1, place de l\'Église<br>\n12345 Villeneuve</p>',
        legacy='<IMG SRC="logo.gif" ALIGN=left>Texte...<BR CLEAR=all>',
        writer="Le menu Communs, sous-menu « Nouvelle ligne » : « Sans vérifier la marge » (Ctrl+B) écrit <BR>, les trois autres entrées <BR CLEAR=right>, <BR CLEAR=left> et <BR CLEAR=all>.",
        see=[167, 164]),
    Tag(23, ["COMMENT"], "Commentaires", "texte ignoré par le navigateur",
        """Un commentaire commence par « <!-- » et finit par « --> » ; le navigateur ne l'affiche
        pas. On y note ce qui aide à relire la page : l'auteur, la date, la raison d'un choix.
        Un commentaire peut couvrir plusieurs lignes mais ne doit pas contenir « -- ». Internet
        Explorer connaissait aussi un élément COMMENT, qui n'a jamais été normalisé et dont le
        contenu s'affiche dans les autres navigateurs.""",
        example='<!-- Menu principal : mis à jour le 3 mars -->\n<nav><a href="index.html">Accueil</a></nav>',
        legacy='<COMMENT>Menu principal</COMMENT>',
        writer="Le menu Communs, « Commentaire » (Ctrl+Alt+M), écrit <!-- et --> autour de la sélection. Le compactage peut retirer les commentaires d'une page.",
        obsolete="l'élément COMMENT est remplacé par le commentaire <!-- -->", common=False,
        see=[18, 21]),
]
