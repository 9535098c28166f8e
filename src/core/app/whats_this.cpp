/*
 * Looks up the short pop-up explanations of the main window's controls and of the element
 * palette's buttons in three constant tables, and formats them as small HTML fragments. Every
 * lookup is a linear scan that returns the first entry whose key matches, or an empty value when
 * none does. PaletteButtonWhatsThis ties the rest together: it finds the text by command or key,
 * finds the help page by topic number, and passes both with the button's caption to WhatsThisHtml.
 * Nothing is stored between calls.
 */
#include "app/whats_this.h"

#include "palette/palette_entry.h"

#include <array>
#include <utility>

namespace qm {

namespace {

// Pairs an object name with its title and text for the main-window table. The palette table needs
// no title of its own, because the button's caption serves as the title.
struct Named {
    // Compared byte for byte with the name asked for, so case and spelling must match exactly.
    std::string_view name;
    // Accented characters in these strings are written as hex escapes. A literal is split after
    // such an escape whenever the next character is a hex digit, because a hex escape goes on
    // through every following hex digit and would otherwise swallow it.
    WhatsThis text;
};

// clang-format off
constexpr Named kMainWindow[] = {
    {"FileNewItem", {"Nouveau document", "Cr\xe9" "e une page HTML vide dans un nouvel onglet, avec sa t\xeate et son titre (Ctrl+N)."}},
    {"FileOpenItem", {"Ouvrir un document", "Ouvre un ou plusieurs fichiers HTML, SHTML, ASP, CFM, CSS ou texte, chacun dans son onglet (Ctrl+O)."}},
    {"FileSaveItem", {"Enregistrer le document", "Enregistre le document actif sous son nom (Ctrl+S). Le bouton est gris\xe9 tant que le document n'a pas de modification."}},
    {"FileCloseItem", {"Fermer le document", "Ferme le document actif ; s'il a des modifications, Quillmark propose de les enregistrer (Ctrl+W)."}},
    {"Proprits1", {"Imprimer", "Imprime le document actif tel qu'il appara\xeet dans l'\xe9" "diteur, en couleurs."}},
    {"Couper1", {"Couper", "Retire la s\xe9lection du document et la place dans le presse-papiers (Ctrl+X)."}},
    {"CopierMenu", {"Copier", "Copie la s\xe9lection dans le presse-papiers (Ctrl+C)."}},
    {"Coller1", {"Coller", "Ins\xe8re le texte du presse-papiers au curseur, \xe0 la place de la s\xe9lection (Ctrl+V)."}},
    {"Undo1", {"Annuler", "Annule la derni\xe8re modification ; un \xe9l\xe9ment \xe9" "crit par une bo\xeete de dialogue s'annule d'un coup (Ctrl+Z)."}},
    {"Refaire1", {"Refaire", "R\xe9tablit la derni\xe8re modification annul\xe9" "e (Ctrl+Maj+Z)."}},
    {"mnuStartFTP", {"Programme de transfert", "Lance le programme de transfert de fichiers choisi dans les pr\xe9" "f\xe9rences, pour publier vos pages."}},
    {"Contenu1", {"Aide", "Ouvre le sommaire de l'aide de Quillmark. Dans un document, F1 ouvre l'aide du mot sous le curseur."}},
    {"CaptionBtnHelp", {"Qu'est-ce que c'est ?", "Cliquez sur ce bouton, puis sur un bouton ou une partie de la fen\xeatre : une courte explication s'affiche. \xc9" "chap annule."}},
    {"RechercherMenu", {"Rechercher", "Cherche un texte dans le document, la s\xe9lection ou tous les fichiers ouverts, et le remplace au besoin (Ctrl+F)."}},
    {"NouvPrjBtn", {"Nouveau projet", "Cr\xe9" "e un projet : un fichier .proj qui regroupe les pages d'un site et d\xe9signe sa page ma\xeetre."}},
    {"SpeedButton60", {"Ouvrir projet", "Ouvre un projet existant et affiche son gestionnaire de projet."}},
    {"SpeedButton61", {"Sauvegarder projet", "Enregistre la liste des fichiers du projet ouvert. Gris\xe9 tant que le projet n'a pas chang\xe9."}},
    {"FermerProjetBtn", {"Fermer projet", "Ferme le projet ouvert, apr\xe8s avoir propos\xe9 de l'enregistrer ; les documents restent ouverts."}},
    {"LancerNavigateur1", {"Navigateur externe", "Montre le document actif dans le navigateur choisi dans les pr\xe9" "f\xe9rences, apr\xe8s l'avoir enregistr\xe9 ou copi\xe9 dans un fichier d'aper\xe7u."}},
    {"LancerIntBtn", {"Navigateur interne", "Montre le document actif dans l'aper\xe7u au bas de la fen\xeatre, sans quitter Quillmark."}},
    {"Explorerbtn", {"Gestionnaire de fichiers", "Ouvre le gestionnaire de fichiers : parcourir les dossiers, voir un aper\xe7u, chercher des fichiers par nom, texte ou date, les ouvrir, les copier ou les supprimer."}},
    {"Panel0", {"Position du curseur", "La ligne et la colonne du curseur dans le document actif."}},
    {"Panel1", {"Modifi\xe9", "\xab Modifi\xe9 \xbb s'affiche quand le document actif a des modifications non enregistr\xe9" "es."}},
    {"Panel2", {"Mode de saisie", "Insertion ou refrappe : la touche Inser passe de l'un \xe0 l'autre. En refrappe, la frappe remplace les caract\xe8res suivants."}},
    {"Panel3", {"Codage", "Le codage des caract\xe8res dans lequel le document sera enregistr\xe9 (Windows-1252 ou UTF-8), r\xe9glable dans le menu Edition."}},
    {"TabSet2", {"Onglets des documents", "Un onglet par fichier ouvert ; un clic montre son document. Un point signale des modifications non enregistr\xe9" "es. Ctrl+Tab passe au document suivant."}},
    {"SpecialCharGrid", {"Caract\xe8res sp\xe9" "ciaux", "Tenez le bouton sur un caract\xe8re : une loupe le montre en grand. Un double clic \xe9" "crit son entit\xe9 HTML au curseur (&amp;eacute; pour \xe9)."}},
};

// Palette texts keyed by the command name a button runs. Names must be distinct, because the scan
// stops at the first match and a later duplicate would never be reached. A name absent from this
// table makes a palette button fall back to the custom-button text. Angle brackets in the texts
// are already written as &lt; and &gt;, because WhatsThisHtml pastes the text into HTML without
// escaping it.
constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"Police1", "Ouvre la bo\xeete Police : police, taille, couleur et styles du texte s\xe9lectionn\xe9 (FONT). La fl\xe8" "che propose les tailles."},
    {"h1h6", "Propose les six niveaux de titre, H1 \xe0 H6, \xe9" "crits autour de la s\xe9lection."},
    {"Gras1", "Met la s\xe9lection en gras : \xe9" "crit &lt;B&gt; et &lt;/B&gt; autour d'elle (Ctrl+G)."},
    {"Italique1", "Met la s\xe9lection en italique : &lt;I&gt; et &lt;/I&gt; (Ctrl+I)."},
    {"Souligner1", "Souligne la s\xe9lection : &lt;U&gt; et &lt;/U&gt; (Ctrl+U)."},
    {"AlignLeft1", "Aligne la s\xe9lection \xe0 gauche : &lt;DIV ALIGN=left&gt;."},
    {"Centre1", "Centre la s\xe9lection : &lt;CENTER&gt; (Ctrl+E)."},
    {"AlignRight1", "Aligne la s\xe9lection \xe0 droite : &lt;DIV ALIGN=right&gt;."},
    {"mnuJustifier", "Justifie la s\xe9lection par un style text-align (Ctrl+J)."},
    {"PRE11", "Texte pr\xe9" "format\xe9 (PRE) : les blancs et les fins de ligne sont gard\xe9s. La fl\xe8" "che propose 40, 80 ou 132 colonnes."},
    {"Citation1", "Bloc de citation (BLOCKQUOTE) autour de la s\xe9lection."},
    {"BR11", "Saut de ligne (BR, Ctrl+B). La fl\xe8" "che propose les sauts qui passent sous une image et NOBR."},
    {"Pmenu11", "Paragraphe (P, Ctrl+P) autour de la s\xe9lection. La fl\xe8" "che propose les alignements."},
    {"Commentaire1", "Met la s\xe9lection en commentaire : &lt;!-- et --&gt; (Ctrl+Alt+M)."},
    {"Couleurenhexadcimal1", "Choisit une couleur et \xe9" "crit sa valeur #RRVVBB au curseur."},
    {"Image1", "Ouvre la bo\xeete Image : fichier, texte de remplacement, taille, bordure et alignement (IMG)."},
    {"Imageencoordonnees1", "Ouvre l'\xe9" "diteur d'image en coordonn\xe9" "es : des zones cliquables sur une image (MAP, AREA)."},
    {"Dfinitionducorps1", "Ouvre la bo\xeete Corps du document : couleurs, papier peint, marges et \xe9v\xe9nements de la page (BODY)."},
    {"Lienexterne1", "Ouvre la bo\xeete Lien externe : un lien vers une page, un fichier, un site ou une adresse \xe9lectronique."},
    {"Lieninterne1", "Ouvre la bo\xeete Lien interne : un lien vers une ancre de la page, ou une ancre nouvelle."},
    {"Lignehorizontale1", "Ouvre la bo\xeete Ligne horizontale (HR)."},
    {"StyleSheet11", "Ouvre l'\xe9" "diteur de feuilles de style (CSS)."},
    {"AppletdeJava1", "Ouvre la bo\xeete Applet JAVA, avec sa biblioth\xe8que d'applets pr\xe9" "d\xe9" "finis."},
    {"ModuleEnch1", "Ouvre la bo\xeete Module enchass\xe9 : un son ou une vid\xe9o jou\xe9 par un module (EMBED)."},
    {"Caractresspciaux1", "Montre ou cache la fen\xeatre des caract\xe8res sp\xe9" "ciaux, qui \xe9" "crit leurs entit\xe9s."},
    {"CommandesHTMLMenu", "Ouvre la fen\xeatre Commandes HTML en bref (F8) : toutes les balises, \xe0 ins\xe9rer d'un double clic."},
    {"Destinationexistante1", "Propose les ancres de la page pour \xe9" "crire un lien interne."},
    {"VerifierPage1", "V\xe9rifie la page avec HTML Tidy (F7) : erreurs et avertissements dans le panneau sous les documents, un double clic m\xe8ne au texte."},
    {"Table1", "Ouvre le concepteur de tableaux ; dans un tableau existant, il le relit."},
    {"Frame1", "Ouvre le concepteur de cadres (FRAMESET, FRAME, IFRAME)."},
    {"Listenonordonnee1", "Liste \xe0 puces (UL) ; avec des lignes s\xe9lectionn\xe9" "es, chaque ligne devient un \xe9l\xe9ment."},
    {"Listeordonnee1", "Liste num\xe9rot\xe9" "e (OL) ; avec des lignes s\xe9lectionn\xe9" "es, chaque ligne devient un \xe9l\xe9ment."},
    {"Definitiondeliste1", "Liste de d\xe9" "finitions (DL, DT, DD)."},
    {"Listedemenus1", "Liste de menus (MENU)."},
    {"Formulaire1", "Ouvre la bo\xeete Feuille de formulaire (FORM) : action, m\xe9thode, encodage et cible."},
    {"Botecoche1", "Case \xe0 cocher (INPUT TYPE=checkbox)."},
    {"Botedeslection1", "Case radio (INPUT TYPE=radio) : un choix parmi plusieurs."},
    {"Boteliste1", "Bo\xeete liste (SELECT avec plusieurs lignes visibles)."},
    {"Botelistemenudroulant1", "Bo\xeete liste d\xe9roulante (SELECT)."},
    {"BoiteTexte", "Bo\xeete texte d'une ligne (INPUT TYPE=text)."},
    {"BoitePasse", "Bo\xeete mot de passe (INPUT TYPE=password)."},
    {"Botedetextemultiligne1", "Bo\xeete texte multiligne (TEXTAREA)."},
    {"Bouton1", "Bouton (INPUT TYPE=button), pour un script."},
    {"BoutonSoum", "Bouton qui envoie le formulaire (INPUT TYPE=submit)."},
    {"BoutonReco", "Bouton qui remet le formulaire \xe0 z\xe9ro (INPUT TYPE=reset)."},
    {"Entrecache1", "Entr\xe9" "e cach\xe9" "e (INPUT TYPE=hidden) : une valeur envoy\xe9" "e sans \xeatre affich\xe9" "e."},
    {"FileForm1", "Fichier attach\xe9 (INPUT TYPE=file) : l'utilisateur choisit un fichier \xe0 envoyer."},
    {"ImageFormulaire1", "Image qui envoie le formulaire (INPUT TYPE=image)."},
    {"Titredudocument1", "Ouvre la bo\xeete T\xeate du document : titre, auteur, description et mots cl\xe9s."},
    {"Base1", "Adresse de base des liens de la page (BASE)."},
    {"Meta1", "M\xe9ta-information de la page (META)."},
    {"Lienderfrences1", "Lien de relation vers un autre document (LINK)."},
    {"Index1", "Champ de recherche ISINDEX."},
    {"Active1", "Ouvre la bo\xeete ActiveX : un objet (OBJECT) et ses param\xe8tres."},
    {"Banderole1", "Ouvre la bo\xeete Banni\xe8re : un texte qui d\xe9" "file (MARQUEE)."},
    {"Sonetmusique1", "Ouvre la bo\xeete Son d'arri\xe8re-plan (BGSOUND)."},
    {"Table3d1", "Ouvre la bo\xeete Tableau 3D : un texte dans une bo\xeete ombr\xe9" "e."},
    {"Spacer1", "Ouvre la bo\xeete Espacement (SPACER)."},
    {"Script1", "Ouvre la d\xe9" "finition d'un script : le squelette d'une fonction JavaScript."},
    {"ScriptBref", "Ouvre la r\xe9" "f\xe9rence des objets, m\xe9thodes et \xe9v\xe9nements JavaScript (F9)."},
    {"Bannire1", "Effet JavaScript : un texte qui d\xe9" "file dans une bo\xeete ou dans la barre d'\xe9tat."},
    {"HeureDate1", "Effet JavaScript : l'heure ou la date dans la page."},
    {"ListeJScript", "Effet JavaScript : une liste d\xe9roulante qui m\xe8ne aux pages choisies."},
    {"CouleurScr", "Effet JavaScript : un texte en d\xe9grad\xe9 de couleurs."},
    {"ImagesScr", "Effet JavaScript : choisir une image dans une liste."},
    {"LienScr", "Effet JavaScript : une image qui change quand la souris passe sur un lien."},
    {"PubScr", "Effet JavaScript : des publicit\xe9s qui tournent."},
    {"BulleScr", "Effet JavaScript : une bulle explicative sur un lien."},
    {"MultiScr", "Effet JavaScript : une bo\xeete de nouvelles qui d\xe9" "file."},
    {"FlashScr", "Effet JavaScript : un flash de couleur sur tout l'\xe9" "cran."},
    {"passwordScr", "Effet JavaScript : une page prot\xe9g\xe9" "e par un mot de passe."},
    {"Configure1", "Ouvre la configuration des boutons personnalis\xe9s."},
};

// Help topics of the palette's buttons and the pages that hold them.
constexpr std::pair<int, std::string_view> kPaletteTopics[] = {
    {79, "police"}, {87, "corps-du-document"}, {78, "ligne-horizontale"}, {351, "351"},
    {25, "applet-java"}, {26, "module-enchasse"}, {30, "elements-formulaire#30"},
    {32, "elements-formulaire#32"}, {34, "elements-formulaire#34"}, {36, "elements-formulaire#36"},
    {38, "elements-formulaire#38"}, {40, "elements-formulaire#40"}, {42, "elements-formulaire#42"},
    {44, "elements-formulaire#44"}, {46, "elements-formulaire#46"}, {48, "elements-formulaire#48"},
    {50, "elements-formulaire#50"}, {384, "elements-formulaire#384"}, {13, "tete-du-document#base"},
    {14, "tete-du-document#meta"}, {15, "tete-du-document#index"}, {16, "tete-du-document#lien"},
    {372, "activex"}, {18, "banniere"}, {19, "son-arriere-plan"}, {301, "espacement"},
    {91, "91"}, {8, "8"}, {9, "9"}, {10, "10"}, {176, "176"}, {177, "177"}, {178, "178"},
    {200, "200"}, {201, "201"}, {202, "202"}, {345, "345"}, {386, "386"}, {349, "349"},
};
// clang-format on

} // namespace

// Scans the main-window table in order and copies out the first matching title and text. A name
// not listed yields a default-constructed WhatsThis, which callers tell apart by its empty title.
WhatsThis MainWindowWhatsThis(std::string_view objectName) {
    for (const Named& named : kMainWindow)
        if (named.name == objectName)
            return named.text;
    return {};
}

// Returns a view into a string literal, so it stays valid for the whole run and can be kept
// without a copy. An unknown command gives an empty view.
std::string_view PaletteWhatsThis(std::string_view command) {
    for (const auto& [name, text] : kPalette)
        if (name == command)
            return text;
    // PaletteButtonWhatsThis tests for this empty view to choose the custom-button text. A table
    // entry with an empty text would trigger the same fallback.
    return {};
}

// Unlike the text lookups, this copies the page name into a std::string. The topic table has no
// entry for 0, so topic 0 gives an empty page and hence no help link.
std::string PaletteHelpPage(int helpTopic) {
    // The topics are not sorted. If a number appeared twice, the first pair would win.
    for (const auto& [topic, page] : kPaletteTopics)
        if (topic == helpTopic)
            return std::string(page);
    return {};
}

// Title and text go in as they are, without HTML escaping, so a caption or text holding < or & is
// read as markup.
std::string WhatsThisHtml(std::string_view title, std::string_view text,
                          std::string_view helpPage) {
    // For title "T", text "X" and page "police" the result is <p><b>T</b><br>X</p> followed by
    // <p><a href="aide:police">Voir l'aide</a></p>.
    std::string html = "<p><b>" + std::string(title) + "</b><br>" + std::string(text) + "</p>";
    // The link paragraph is added only for a non-empty page. With the default empty page the
    // fragment is the single paragraph.
    if (!helpPage.empty())
        html += "<p><a href=\"aide:" + std::string(helpPage) + "\">Voir l'aide</a></p>";
    return html;
}

} // namespace qm

namespace qm {

std::string PaletteButtonWhatsThis(const PaletteEntry& entry) {
    // A free slot gets an empty string rather than any fragment, so the caller has nothing to show
    // for it.
    if (entry.IsFree())
        return {};
    // An entry with an empty command is looked up by its key instead. This is how an entry whose
    // key is "h1h6" finds the heading text. Any other empty-command entry whose key is not in the
    // table gets the custom-button text.
    std::string_view text = PaletteWhatsThis(entry.command.empty() ? entry.key : entry.command);
    // Any entry whose command or key has no text in the palette table is treated as a custom
    // button, whatever its caption.
    if (text.empty())
        text = "Bouton personnalis\xe9 : ins\xe8re le texte que vous lui avez donn\xe9 dans la "
               "configuration des boutons personnalis\xe9s.";
    // An unknown topic or topic 0 gives an empty page, so such a button's pop-up has no help link.
    return WhatsThisHtml(entry.caption, text, PaletteHelpPage(entry.helpTopic));
}

} // namespace qm
