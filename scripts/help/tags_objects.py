"""Tag reference: links, images, frames, applets, objects and media."""

from tag_model import A, Tag

TARGET = A("TARGET", "_blank, _self, _parent, _top ou un nom de cadre", "Fenêtre ou cadre où s'ouvre la destination.")
SIZE = A("WIDTH, HEIGHT", "pixels", "Taille réservée dans la page.")
FLOAT = A("ALIGN", "left, right, top, middle, bottom", "Position dans le texte, qui peut l'entourer.", "float ou vertical-align")
BGCOLOR = A("BGCOLOR", "#RRVVBB ou un nom", "Couleur de fond.", "background-color")
SPACE = A("HSPACE, VSPACE", "pixels", "Marge horizontale et verticale autour.", "margin")

ENTRIES = [
    Tag(143, ["HREF"], "A HREF : lien", "lien vers une page, un fichier, une ancre ou une adresse",
        """L'élément A avec HREF est un lien : un clic sur son contenu, texte ou image, mène à la
        destination. Elle peut être une autre page (adresse relative ou absolue), une ancre de la
        même page (« #nom »), une adresse électronique (« mailto: ») ou tout autre fichier. Le
        texte du lien doit dire où il mène, sans « cliquez ici ».""",
        attributes=[
            A("HREF", "une adresse, « #ancre », « mailto:... »", "La destination."),
            TARGET,
            A("TITLE", "un texte", "Info-bulle sur le lien."),
            A("REL", "nofollow, noopener...", "Relation avec la destination."),
            A("DOWNLOAD", "un nom de fichier", "Télécharger au lieu d'afficher (HTML5)."),
            A("onClick, onMouseOver, onMouseOut", "un appel JavaScript", "Scripts du lien."),
        ],
        example='<p>Lisez <a href="tarifs.html">nos tarifs</a> ou\n<a href="mailto:accueil@exemple.org">écrivez-nous</a>.</p>\n<p><a href="#haut">Retour en haut</a></p>',
        writer="La boîte Lien externe écrit un lien vers une page, un fichier, un site ou une adresse électronique ; Lien interne un lien vers une ancre de la page ; Lien externe rapide (Ctrl+Maj+R) écrit aussitôt un lien vers un fichier choisi. Un clic droit dans un lien le rouvre dans sa boîte.",
        dialogs=[("lien-externe.html", "Lien externe"), ("lien-interne.html", "Lien interne dans un document")],
        see=[146, 236, 162]),
    Tag(146, ["NAME"], "A NAME : ancre", "destination d'un lien à l'intérieur d'une page",
        """Une ancre marque un endroit de la page auquel un lien peut mener, par « #nom » à la fin de
        son adresse. L'ancienne forme est A NAME ; en HTML5, on donne plutôt un ID à l'élément
        visé, un titre par exemple, et tout lien « #id » y mène. NAME est aussi l'attribut qui
        nomme les contrôles de formulaire, les cadres et les images pour les scripts.""",
        attributes=[A("NAME", "un nom sans blanc ni accent", "Nom de l'ancre, cible de « #nom ».", "l'attribut ID de l'élément visé")],
        example='<h2 id="horaires">Horaires</h2>\n<p><a href="#horaires">Voir les horaires</a></p>',
        legacy='<A NAME="horaires"></A><H2>Horaires</H2>',
        writer="La boîte Lien interne crée une destination à un endroit de la page ; « Destination interne existante » en propose la liste pour écrire un lien.",
        dialogs=[("lien-interne.html", "Lien interne dans un document")],
        see=[143]),
    Tag(159, ["IMG"], "IMG : image", "image dans la page",
        """IMG place une image (JPEG, PNG, GIF...) dans la page. Il n'a pas de balise de fin. Le texte
        ALT est obligatoire : il remplace l'image pour qui ne la voit pas et quand elle ne se
        charge pas ; une image purement décorative a un ALT vide. Donner WIDTH et HEIGHT évite
        que la page saute pendant le chargement.""",
        attributes=[
            A("SRC", "une adresse", "Le fichier de l'image."),
            A("ALT", "un texte", "Texte de remplacement."),
            SIZE, FLOAT,
            A("BORDER", "pixels", "Cadre autour d'une image qui sert de lien.", "border"),
            SPACE,
            A("USEMAP", "#nom d'un MAP", "Zones cliquables de l'image."),
            A("ISMAP", "(sans valeur)", "Coordonnées du clic envoyées au serveur."),
            A("LOWSRC", "une image", "Image légère montrée d'abord (Netscape).", "une image optimisée"),
            A("DYNSRC", "une vidéo", "Vidéo à la place de l'image (Internet Explorer).", "VIDEO"),
        ],
        example='<img src="images/phare.jpg" alt="Le phare au coucher du soleil" width="400" height="300">',
        legacy='<IMG SRC="phare.jpg" ALIGN=right HSPACE=10 BORDER=0>',
        writer="La boîte Image écrit IMG avec sa taille lue dans le fichier ; Image rapide (Ctrl+R) l'écrit aussitôt pour un fichier choisi ; un clic droit dans IMG la rouvre. Les extensions vidéo et VRML d'Internet Explorer sont sur la même boîte.",
        dialogs=[("image.html", "Propriétés de l'image"), ("image-coordonnees.html", "Image en coordonnées")],
        see=[162, 143, 188]),
    Tag(162, ["MAP"], "MAP : image en coordonnées", "zones cliquables d'une image",
        """MAP définit les zones cliquables d'une image : chaque AREA est une forme (rectangle,
        cercle, polygone) avec sa destination. L'image nomme son MAP par USEMAP="#nom". Chaque
        zone a son texte ALT, comme une image.""",
        attributes=[A("NAME", "un nom", "Nom repris par USEMAP de l'image.")],
        example='<img src="plan.png" alt="Plan du site" width="300" height="200" usemap="#plan">\n<map name="plan">\n  <area shape="rect" coords="0,0,150,100" href="nord.html" alt="Quartier nord">\n  <area shape="circle" coords="220,140,40" href="port.html" alt="Le port">\n</map>',
        writer="La boîte Image en coordonnées dessine les zones sur l'image et écrit l'image, MAP et ses AREA ; un clic droit dans MAP la rouvre.",
        dialogs=[("image-coordonnees.html", "Image en coordonnées")],
        see=[281, 159]),
    Tag(281, ["AREA"], "AREA : zone d'une image", "une zone cliquable d'une image en coordonnées",
        """AREA est une zone cliquable dans un MAP : sa forme, ses coordonnées en pixels depuis le
        coin haut gauche de l'image, et sa destination. Il n'a pas de balise de fin.""",
        attributes=[
            A("SHAPE", "rect, circle, poly, default", "Forme de la zone."),
            A("COORDS", "rect : x1,y1,x2,y2 ; circle : x,y,r ; poly : x1,y1,x2,y2...", "Coordonnées."),
            A("HREF", "une adresse", "Destination."),
            A("NOHREF", "(sans valeur)", "Zone sans destination.", "une AREA sans HREF"),
            A("ALT", "un texte", "Texte de remplacement."),
            TARGET,
        ],
        example='<map name="carte">\n  <area shape="poly" coords="10,10,90,10,50,80" href="sud.html" alt="Le sud">\n</map>',
        writer="La boîte Image en coordonnées écrit une AREA par zone dessinée, avec ses événements JavaScript.",
        dialogs=[("image-coordonnees.html", "Image en coordonnées")],
        see=[162]),
    Tag(11, ["FRAME"], "FRAMESET et FRAME : cadres", "page découpée en cadres, chacun avec sa page",
        """Une page de cadres remplace BODY par FRAMESET, qui découpe la fenêtre en rangées (ROWS) ou
        en colonnes (COLS) ; chaque FRAME y montre une page, et un lien peut charger une page
        dans un cadre nommé par TARGET. HTML5 a retiré les cadres : ils gênaient les favoris,
        l'impression et les moteurs de recherche. Une mise en page CSS, ou un IFRAME pour une
        page incluse, les remplace.""",
        attributes=[
            A("ROWS, COLS (FRAMESET)", "pixels, pourcentages ou * : « 100,* »", "Découpage de la fenêtre."),
            A("SRC", "une adresse", "Page affichée dans le cadre."),
            A("NAME", "un nom", "Nom du cadre, cible de TARGET."),
            A("SCROLLING", "yes, no, auto", "Barres de défilement."),
            A("NORESIZE", "(sans valeur)", "Le lecteur ne peut pas déplacer le bord."),
            A("FRAMEBORDER, BORDER", "0 ou 1, pixels", "Bords des cadres."),
            A("MARGINWIDTH, MARGINHEIGHT", "pixels", "Marges dans le cadre."),
        ],
        example='<body>\n  <nav class="menu"><a href="index.html">Accueil</a></nav>\n  <main><iframe src="accueil.html" title="Contenu" width="600" height="400"></iframe></main>\n</body>',
        legacy='<FRAMESET COLS="150,*">\n  <FRAME SRC="menu.html" NAME="menu" NORESIZE>\n  <FRAME SRC="accueil.html" NAME="principal">\n  <NOFRAMES><BODY><A HREF="menu.html">Menu</A></BODY></NOFRAMES>\n</FRAMESET>',
        writer="Le concepteur de cadres (Insérer des cadres) découpe la page et écrit FRAMESET et ses FRAME ; la boîte Propriétés du cadre règle chaque cadre.",
        dialogs=[("cadres.html", "Insérer des cadres"), ("proprietes-cadre.html", "Propriétés du cadre")],
        obsolete="une mise en page CSS, ou IFRAME", see=[14, 262, 236]),
    Tag(14, ["NOFRAMES"], "NOFRAMES : sans cadres", "contenu pour les navigateurs sans cadres",
        """NOFRAMES, dans un FRAMESET, contient ce que montrent les navigateurs qui n'affichent pas
        les cadres et ce que lisent les moteurs de recherche : au moins des liens vers les pages
        des cadres. Il disparaît avec les cadres en HTML5.""",
        example='<p>Ce site se lit aussi <a href="menu.html">sans cadres</a>.</p>',
        legacy='<NOFRAMES>\n<BODY>Votre navigateur n\'affiche pas les cadres : <A HREF="menu.html">menu</A>.</BODY>\n</NOFRAMES>',
        writer="Le concepteur de cadres écrit NOFRAMES avec le FRAMESET.",
        dialogs=[("cadres.html", "Insérer des cadres")],
        obsolete="une page sans cadres", common=False, see=[11, 21]),
    Tag(262, ["IFRAME"], "IFRAME : cadre dans la page", "une autre page affichée dans un rectangle",
        """IFRAME affiche une autre page dans un rectangle de la page, comme une image : une carte,
        une vidéo, un document annexe. Il reste en HTML5. Le texte entre ses balises servait aux
        navigateurs qui ne le connaissaient pas.""",
        attributes=[
            A("SRC", "une adresse", "Page affichée."), A("NAME", "un nom", "Nom, cible de TARGET."),
            SIZE, A("TITLE", "un texte", "Description du contenu, lue par les lecteurs d'écran."),
            A("FRAMEBORDER", "0, 1", "Bord du cadre.", "border"),
            A("SCROLLING", "yes, no, auto", "Barres de défilement.", "overflow"),
            A("MARGINWIDTH, MARGINHEIGHT", "pixels", "Marges.", "padding dans la page affichée"),
            A("ALIGN", "left, right...", "Position.", "float"),
        ],
        example='<iframe src="plan-acces.html" title="Plan d\'accès" width="500" height="350"></iframe>',
        legacy='<IFRAME SRC="plan.html" FRAMEBORDER=0 SCROLLING=no ALIGN=right></IFRAME>',
        writer="Le concepteur de cadres écrit un cadre unique (IFRAME) au curseur ; la boîte Propriétés du cadre le règle et un clic droit dans IFRAME la rouvre.",
        dialogs=[("cadres.html", "Insérer des cadres"), ("proprietes-cadre.html", "Propriétés du cadre")],
        see=[11, 26]),
    Tag(16, ["APPLET"], "APPLET : applet Java", "programme Java dans la page",
        """APPLET plaçait dans la page un petit programme Java (un fichier .class), avec ses
        paramètres PARAM. Les navigateurs actuels n'exécutent plus Java ; l'élément a été
        retiré. Les animations et les jeux se font aujourd'hui en JavaScript ; OBJECT reste pour
        les autres contenus.""",
        attributes=[
            A("CODE", "un fichier .class", "Classe à lancer.", "OBJECT"),
            A("CODEBASE", "un dossier", "Dossier des classes."),
            A("ARCHIVE", "un fichier .jar", "Archive des classes."),
            A("NAME", "un nom", "Nom pour les scripts."),
            SIZE, FLOAT, SPACE,
            A("ALT", "un texte", "Texte si Java ne marche pas."),
        ],
        example='<object data="animation.html" type="text/html" width="300" height="120">\n  <p>Animation du logo.</p>\n</object>',
        legacy='<APPLET CODE="Defilement.class" WIDTH=300 HEIGHT=40>\n<PARAM NAME="texte" VALUE="Bienvenue">\n</APPLET>',
        writer="La boîte Applet JAVA écrit APPLET et ses PARAM ; la bibliothèque d'applets prédéfinis en propose de tout faits. Un clic droit dans APPLET la rouvre.",
        dialogs=[("applet-java.html", "Applet JAVA"), ("applets-predefinis.html", "Applets prédéfinis")],
        obsolete="OBJECT, ou un script", see=[273, 26]),
    Tag(273, ["PARAM"], "PARAM : paramètre", "paramètre d'un applet ou d'un objet",
        """PARAM donne une valeur nommée à l'applet ou à l'objet qui le contient : le texte à
        afficher, une vitesse, un fichier. Il n'a pas de balise de fin et se place avant le
        contenu de remplacement.""",
        attributes=[
            A("NAME", "un nom", "Nom du paramètre, propre à l'objet."),
            A("VALUE", "un texte", "Sa valeur."),
            A("VALUETYPE", "data, ref, object", "Nature de la valeur.", "aucun remplaçant"),
        ],
        example='<object data="lecteur.swf" type="application/x-shockwave-flash" width="320" height="240">\n  <param name="quality" value="high">\n  <p>Lecteur indisponible.</p>\n</object>',
        writer="Les boîtes Applet JAVA et ActiveX écrivent un PARAM par ligne de leur liste de paramètres (« Ajouter », « Editer avec... »).",
        dialogs=[("applet-java.html", "Applet JAVA"), ("activex.html", "ActiveX (Explorer)")],
        common=False, see=[16, 26]),
    Tag(26, ["OBJECT"], "OBJECT : objet incorporé", "contrôle, module ou document incorporé",
        """OBJECT incorpore un contenu géré par le navigateur ou par un module : un document PDF,
        une autre page, autrefois un contrôle ActiveX (CLASSID) ou une animation Flash. Le
        contenu entre ses balises s'affiche quand l'objet ne peut pas l'être.""",
        attributes=[
            A("DATA", "une adresse", "Le fichier à montrer."),
            A("TYPE", "un type MIME : application/pdf...", "Type du fichier."),
            A("CLASSID", "clsid:... ou java:...", "Contrôle ActiveX ou classe Java (Internet Explorer).", "DATA et TYPE"),
            A("CODEBASE", "une adresse", "Où télécharger le contrôle.", "aucun remplaçant"),
            A("NAME, ID", "un nom", "Nom pour les scripts et les formulaires."),
            SIZE, FLOAT, SPACE,
        ],
        example='<object data="guide.pdf" type="application/pdf" width="600" height="400">\n  <p><a href="guide.pdf">Télécharger le guide (PDF)</a></p>\n</object>',
        writer="La boîte ActiveX (Explorer) écrit OBJECT et ses PARAM ; la boîte Applet JAVA peut écrire un applet sous forme d'OBJECT. Un clic droit dans OBJECT la rouvre.",
        dialogs=[("activex.html", "ActiveX (Explorer)"), ("applet-java.html", "Applet JAVA")],
        see=[273, 5, 16]),
    Tag(5, ["EMBED"], "EMBED : module enchâssé", "son, vidéo ou fichier joué par un module",
        """EMBED incorpore un fichier joué par un module du navigateur : un son, une vidéo, une
        animation. Netscape l'a introduit ; HTML5 l'a normalisé sans ses anciens attributs de
        lecture. Pour le son et la vidéo, AUDIO et VIDEO sont aujourd'hui le bon choix.""",
        attributes=[
            A("SRC", "une adresse", "Le fichier."), A("TYPE", "un type MIME", "Type du fichier."), SIZE,
            A("AUTOSTART", "true, false", "Lecture dès le chargement.", "autoplay de AUDIO ou VIDEO"),
            A("LOOP", "true, false ou un nombre", "Lecture en boucle.", "loop de AUDIO ou VIDEO"),
            A("HIDDEN", "true, false", "Module invisible.", "AUDIO sans controls"),
            A("PLUGINSPAGE", "une adresse", "Où obtenir le module.", "aucun remplaçant"),
        ],
        example='<audio src="accueil.mp3" controls>\n  <a href="accueil.mp3">Écouter le message</a>\n</audio>',
        legacy='<EMBED SRC="accueil.mid" AUTOSTART=true LOOP=true HIDDEN=true>',
        writer="La boîte Module enchassé écrit EMBED avec ses réglages de lecture ; un clic droit dans EMBED la rouvre.",
        dialogs=[("module-enchasse.html", "Module enchassé")],
        see=[242, 26]),
    Tag(242, ["BGSOUND"], "BGSOUND : son d'arrière-plan", "son joué derrière la page (Internet Explorer)",
        """BGSOUND jouait un son (WAV, MIDI) en arrière-plan dès l'ouverture de la page, dans Internet
        Explorer seulement. Un son qui démarre tout seul surprend et gêne, en particulier les
        personnes qui utilisent un lecteur d'écran. Préférez AUDIO avec ses commandes, que le
        lecteur lance lui-même.""",
        attributes=[
            A("SRC", "un fichier son", "Le son.", "SRC de AUDIO"),
            A("LOOP", "un nombre, -1 ou infinite", "Nombre de lectures.", "loop de AUDIO"),
            A("VOLUME, BALANCE", "-10000 à 0, -10000 à 10000", "Volume et balance.", "aucun remplaçant"),
        ],
        example='<audio src="ambiance.mp3" controls loop></audio>',
        legacy='<BGSOUND SRC="ambiance.mid" LOOP=infinite>',
        writer="La boîte Son d'arrière-plan (palette Extensions) écrit BGSOUND ; un clic droit dans BGSOUND la rouvre.",
        dialogs=[("son-arriere-plan.html", "Son d'arrière-plan")],
        obsolete="AUDIO", common=False, see=[5, 149]),
    Tag(75, ["MARQUEE"], "MARQUEE : texte défilant", "texte qui défile (Internet Explorer)",
        """MARQUEE faisait défiler son contenu, de droite à gauche par défaut, dans Internet Explorer
        puis dans les autres navigateurs. Il n'a jamais été normalisé et HTML5 le déclare
        obsolète : un texte qui bouge est difficile à lire. Une animation CSS, que l'on peut
        arrêter, le remplace quand l'effet est vraiment utile.""",
        attributes=[
            A("BEHAVIOR", "scroll, slide, alternate", "Manière de défiler.", "animation CSS"),
            A("DIRECTION", "left, right, up, down", "Sens du défilement.", "animation CSS"),
            A("SCROLLAMOUNT, SCROLLDELAY", "pixels, millisecondes", "Pas et vitesse.", "animation-duration"),
            A("LOOP", "un nombre ou -1", "Nombre de passages.", "animation-iteration-count"),
            BGCOLOR, SIZE, SPACE,
        ],
        example='<p class="annonce">Fermeture exceptionnelle le 14 juillet.</p>',
        legacy='<MARQUEE BEHAVIOR=scroll DIRECTION=left SCROLLAMOUNT=4 BGCOLOR=yellow>Fermeture le 14 juillet</MARQUEE>',
        writer="La boîte Bannière (palette Extensions) écrit MARQUEE avec son texte, sa police, ses couleurs et son défilement ; la Bannière JavaScript fait défiler un texte par un script.",
        dialogs=[("banniere.html", "Bannière"), ("8.html", "Bannière JavaScript")],
        obsolete="une animation CSS", see=[42, 5]),
]
