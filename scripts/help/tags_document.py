"""Tag reference: the document, its head and its scripts."""

from tag_model import A, Tag

HEAD_DIALOG = "tete-du-document.html"
BROWSE = "la fenêtre « Commandes HTML en bref » (F8)"

ENTRIES = [
    Tag(285, ["DOCTYPE"], "DOCTYPE : type de document", "déclaration du type de document, en tête de page",
        """La déclaration DOCTYPE, sur la toute première ligne, dit au navigateur quelle version de
        HTML suit. Sans elle, les navigateurs passent en mode « quirks » et imitent les erreurs
        des anciens navigateurs, ce qui change la mise en page. Pour une page HTML5, la
        déclaration tient en un mot ; les anciennes pages nomment leur DTD (HTML 3.2, HTML 4.01
        Transitional...).""",
        example='<!DOCTYPE html>\n<html lang="fr">\n<head>\n<meta charset="utf-8">\n<title>Accueil</title>\n</head>\n<body>\n<p>Bonjour.</p>\n</body>\n</html>',
        legacy='<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">',
        writer="Selon les préférences, un document nouveau (Ctrl+N) commence par une ligne DOCTYPE ; " + BROWSE + " l'insère aussi.",
        dialogs=[("preferences.html", "Préférences générales")],
        common=False, see=[264, 244]),
    Tag(264, ["HTML"], "HTML : la page", "élément racine qui contient toute la page",
        """HTML est l'élément racine : il contient la tête (HEAD) et le corps (BODY) de la page. Son
        attribut LANG donne la langue de toute la page, ce qui aide les lecteurs d'écran, la
        traduction automatique et la césure.""",
        attributes=[
            A("LANG", "fr, en, de...", "Langue de la page."),
            A("VERSION", "une DTD", "Version de HTML.", "la déclaration DOCTYPE"),
        ],
        example='<!DOCTYPE html>\n<html lang="fr">\n<head><title>Contact</title></head>\n<body><p>Écrivez-nous.</p></body>\n</html>',
        writer="Un document nouveau (Ctrl+N) est créé avec HTML, HEAD, TITLE et BODY.",
        dialogs=[(HEAD_DIALOG, "Tête du document")],
        common=False, see=[285, 244, 149]),
    Tag(244, ["HEAD"], "HEAD : tête du document", "informations sur la page, non affichées",
        """HEAD contient ce qui décrit la page sans s'afficher dans la fenêtre : le titre (TITLE),
        les méta-informations (META), l'adresse de base (BASE), les liens vers les feuilles de
        style et autres documents liés (LINK), les styles (STYLE) et les scripts (SCRIPT).""",
        attributes=[A("PROFILE", "une adresse", "Profil des méta-informations.", "aucun remplaçant")],
        example='<head>\n  <meta charset="utf-8">\n  <title>Horaires</title>\n  <link rel="stylesheet" href="site.css">\n</head>',
        writer="La boîte Tête du document règle le titre, l'auteur, la description, les mots clés et les éléments BASE, META, LINK et ISINDEX ; les scripts et les styles s'y placent avant </HEAD>.",
        dialogs=[(HEAD_DIALOG, "Tête du document")],
        common=False, see=[258, 253, 236, 250]),
    Tag(149, ["BODY"], "BODY : corps du document", "le contenu affiché de la page",
        """BODY contient tout ce que la page affiche. Ses anciens attributs donnaient les couleurs
        du texte et des liens, l'image de fond et les marges de la page ; ils sont remplacés par
        des règles de style sur BODY et sur A. Ses attributs d'événement onLoad et onUnload
        lancent un script quand la page s'ouvre ou se ferme.""",
        attributes=[
            A("BGCOLOR", "#RRVVBB ou un nom", "Couleur de fond.", "background-color"),
            A("BACKGROUND", "une image", "Papier peint de la page.", "background-image"),
            A("TEXT", "couleur", "Couleur du texte.", "color"),
            A("LINK, VLINK, ALINK", "couleurs", "Couleur des liens non visités, visités, actifs.", "color sur a:link, a:visited, a:active"),
            A("BGPROPERTIES", "fixed", "Papier peint immobile au défilement (Internet Explorer).", "background-attachment: fixed"),
            A("LEFTMARGIN, TOPMARGIN", "pixels", "Marges de la page (Internet Explorer).", "margin"),
            A("onLoad, onUnload", "un appel JavaScript", "Script lancé à l'ouverture ou à la fermeture de la page."),
        ],
        example='<body style="background-color: #FFFFF0; color: #202020">\n  <h1>Bienvenue</h1>\n</body>',
        legacy='<BODY BGCOLOR="#FFFFF0" TEXT="#202020" LINK="#0000C0" VLINK="#800080">',
        writer="La boîte Corps du document écrit ou remplace la balise BODY de la page, avec ses couleurs, son papier peint, ses marges et ses événements.",
        dialogs=[("corps-du-document.html", "Corps du document <BODY>"), ("351.html", "Feuilles de style")],
        see=[244, 242]),
    Tag(258, ["TITLE"], "TITLE : titre de la page", "titre montré dans la barre de la fenêtre et les favoris",
        """TITLE, obligatoire dans HEAD, donne le titre de la page : il s'affiche dans la barre de
        titre ou l'onglet du navigateur, sert de nom aux favoris et de titre dans les résultats
        des moteurs de recherche. Choisissez-le court et propre à la page.""",
        example='<head>\n  <title>Club de randonnée — Calendrier 2024</title>\n</head>',
        writer="La boîte Tête du document, page « Titre du document », écrit le titre ; un document nouveau le demande dès sa création.",
        dialogs=[(HEAD_DIALOG + "#titre", "Tête du document : titre")],
        common=False, see=[244, 253]),
    Tag(253, ["META"], "META : méta-information", "information sur la page pour les navigateurs et les moteurs",
        """META donne une information sur la page sous la forme d'un nom et d'une valeur : l'auteur,
        la description et les mots clés pour les moteurs de recherche, le jeu de caractères, ou
        une consigne pour le navigateur (HTTP-EQUIV), comme le rechargement automatique. Il n'a
        pas de balise de fin.""",
        attributes=[
            A("NAME", "author, description, keywords, generator, robots...", "Nom de l'information."),
            A("CONTENT", "un texte", "Sa valeur."),
            A("HTTP-EQUIV", "refresh, content-type, expires...", "Consigne équivalente à un en-tête HTTP."),
            A("CHARSET", "utf-8, windows-1252...", "Jeu de caractères de la page (HTML5)."),
        ],
        example='<meta charset="utf-8">\n<meta name="description" content="Horaires et tarifs de la piscine">\n<meta http-equiv="refresh" content="5; url=accueil.html">',
        writer="La boîte Tête du document, page « Meta », écrit les META ; l'auteur, la description et les mots clés se règlent sur sa première page.",
        dialogs=[(HEAD_DIALOG + "#meta", "Tête du document : Meta")],
        common=False, see=[244, 258]),
    Tag(236, ["BASE"], "BASE : adresse de base", "adresse de départ des liens relatifs",
        """BASE, dans HEAD, donne l'adresse à partir de laquelle se comprennent toutes les adresses
        relatives de la page, et la fenêtre ou le cadre où s'ouvrent les liens par défaut. Il n'y
        en a qu'un par page et il n'a pas de balise de fin.""",
        attributes=[
            A("HREF", "une adresse absolue", "Adresse de base des liens relatifs."),
            A("TARGET", "_blank, _self, _parent, _top ou un nom de cadre", "Destination par défaut des liens."),
        ],
        example='<head>\n  <base href="http://www.exemple.org/docs/" target="_blank">\n</head>',
        writer="La boîte Tête du document, page « Base », écrit BASE dans la tête de la page.",
        dialogs=[(HEAD_DIALOG + "#base", "Tête du document : Base")],
        common=False, see=[143, 11]),
    Tag(250, ["LINK"], "LINK : document lié", "feuille de style ou document en relation avec la page",
        """LINK, dans HEAD, relie la page à un autre document : le plus souvent une feuille de style
        externe, mais aussi l'icône du site, une version imprimable, la page suivante d'une
        série. Il n'a pas de balise de fin.""",
        attributes=[
            A("REL", "stylesheet, icon, next, prev, alternate...", "Relation du document lié avec la page."),
            A("REV", "un type de lien", "Relation inverse.", "REL"),
            A("HREF", "une adresse", "Le document lié."),
            A("TYPE", "text/css...", "Type du document lié."),
            A("MEDIA", "screen, print, all", "Média auquel s'applique une feuille de style."),
            A("TITLE", "un texte", "Nom d'une feuille de style de remplacement."),
        ],
        example='<link rel="stylesheet" type="text/css" href="site.css">\n<link rel="icon" href="favicon.png">',
        writer="La boîte Tête du document, page « Lien de relation », écrit LINK ; l'éditeur de feuilles de style écrit le lien vers une feuille externe.",
        dialogs=[(HEAD_DIALOG + "#lien", "Tête du document : Lien de relation"), ("351.html", "Feuilles de style")],
        common=False, see=[28, 244]),
    Tag(247, ["ISINDEX"], "ISINDEX : recherche", "champ de recherche envoyé à la page elle-même",
        """ISINDEX affichait un champ de saisie ; le texte tapé était envoyé à l'adresse de la page
        (ou de HREF) comme une requête de recherche. Il date d'avant les formulaires et a été
        retiré. Un formulaire avec une boîte texte fait la même chose.""",
        attributes=[
            A("PROMPT", "un texte", "Invite affichée avant le champ.", "un élément LABEL"),
            A("ACTION", "une adresse", "Programme qui reçoit la recherche (Internet Explorer).", "ACTION de FORM"),
        ],
        example='<form action="/recherche" method="get">\n  <label>Rechercher : <input type="search" name="q"></label>\n</form>',
        legacy='<ISINDEX PROMPT="Rechercher : ">',
        writer="La boîte Tête du document, page « Index », écrit ISINDEX.",
        dialogs=[(HEAD_DIALOG + "#index", "Tête du document : Index"), ("formulaire.html", "Feuille de formulaire")],
        obsolete="un formulaire avec un champ de recherche", common=False, see=[175, 203]),
    Tag(256, ["NEXTID"], "NEXTID : prochain identifiant", "compteur des outils d'édition d'HTML 2",
        """NEXTID servait aux tout premiers éditeurs HTML : il notait dans la tête de la page le
        prochain identifiant libre pour les ancres qu'ils créaient. Il n'avait aucun effet à
        l'affichage et a disparu avec HTML 3.2. Vous pouvez le retirer des pages anciennes.""",
        attributes=[A("N", "un nom", "Prochain identifiant libre.", "aucun remplaçant")],
        example='<head>\n  <title>Page sans NEXTID</title>\n</head>',
        legacy='<NEXTID N="z12">',
        writer="Tapez-le ou insérez-le par " + BROWSE + ".",
        obsolete="aucun remplaçant, l'élément est sans effet", common=False, see=[244]),
    Tag(28, ["STYLE"], "STYLE : feuille de style interne", "règles CSS écrites dans la page",
        """STYLE contient des règles de style (CSS) qui s'appliquent à la page : polices, couleurs,
        marges, position. Il se place dans HEAD. Pour plusieurs pages, une feuille externe
        reliée par LINK évite de répéter les règles. Le contenu était souvent entouré de
        « <!-- » et « --> » pour les navigateurs qui ne connaissaient pas STYLE.""",
        attributes=[
            A("TYPE", "text/css", "Langage des règles (facultatif en HTML5)."),
            A("MEDIA", "screen, print, all", "Média auquel s'appliquent les règles."),
        ],
        example='<style>\n  h1 { color: #204080; }\n  p.note { font-size: smaller; }\n</style>',
        writer="L'éditeur de feuilles de style écrit l'élément STYLE avant </HEAD>, autour de la sélection ou dans un fichier .css à part ; un clic droit dans STYLE le rouvre.",
        dialogs=[("351.html", "Feuilles de style"), ("362.html", "Propriétés d'une règle de style")],
        common=False, see=[250, 31]),
    Tag(18, ["SCRIPT"], "SCRIPT : script", "programme JavaScript de la page",
        """SCRIPT contient un programme, en général JavaScript, ou le fait charger d'un fichier avec
        SRC. Dans HEAD on place les fonctions, appelées plus tard par les événements des
        éléments ; dans BODY, un script s'exécute à l'endroit où il se trouve. Les scripts de
        l'époque entouraient leur contenu de « <!-- » et « --> » pour les navigateurs qui ne les
        connaissaient pas.""",
        attributes=[
            A("SRC", "une adresse .js", "Fichier de script à charger."),
            A("TYPE", "text/javascript", "Langage (facultatif en HTML5)."),
            A("LANGUAGE", "JavaScript, JavaScript1.2, VBScript", "Langage du script.", "TYPE, ou rien"),
            A("DEFER, ASYNC", "(sans valeur)", "Exécution après le chargement de la page."),
        ],
        example='<script>\nfunction salut() {\n  alert("Bonjour !");\n}\n</script>\n<button type="button" onclick="salut()">Saluer</button>',
        legacy='<SCRIPT LANGUAGE="JavaScript">\n<!-- debut du script\nfunction salut() { alert("Bonjour !"); }\n//  Fin du script -->\n</SCRIPT>',
        writer="La boîte Définition d'un script écrit le squelette d'une fonction dans un SCRIPT ; les effets JavaScript tout faits et la référence JavaScript (F9) écrivent aussi leurs scripts.",
        dialogs=[("91.html", "Définition de la fonction JavaScript"), ("reference-javascript.html", "Objets, méthodes et événements Javascript")],
        common=False, see=[21, 23]),
    Tag(21, ["NOSCRIPT"], "NOSCRIPT : sans script", "contenu montré quand les scripts ne marchent pas",
        """NOSCRIPT contient ce que le navigateur montre quand il n'exécute pas les scripts : parce
        qu'il ne les connaît pas ou que l'utilisateur les a désactivés. On y explique ce qui
        manque, ou l'on offre un lien qui mène au même contenu sans script.""",
        example='<script>document.write("Nous sommes le " + new Date().toLocaleDateString());</script>\n<noscript><p>Activez JavaScript pour voir la date.</p></noscript>',
        writer="Tapez-le ou insérez-le par " + BROWSE + ", après le script qu'il remplace.",
        see=[18, 14]),
]
