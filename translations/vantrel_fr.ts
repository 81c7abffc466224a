<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BarcodePrinter</name>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>The barcode (%1) does not fit the printable area of the page (%2). Choose a larger page or a smaller barcode.</source>
        <translation>Le code-barres (%1) ne tient pas dans la zone imprimable de la page (%2). Choisissez une page plus grande ou un code-barres plus petit.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer la page.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettingFields</name>
    <message>
        <source>must be %1, not &quot;%2&quot;.</source>
        <translation>doit être %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>six hexadecimal digits RRGGBB</source>
        <translation>six chiffres hexadécimaux RRGGBB</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII</source>
        <translation>K/N ou K/N/ID avec K de 1 à N, N au moins 2, un identifiant en ASCII imprimable</translation>
    </message>
    <message>
        <source>a number of --list-symbologies</source>
        <translation>un numéro de --list-symbologies</translation>
    </message>
    <message>
        <source>%1 does not take this setting.</source>
        <translation>%1 ne prend pas ce réglage.</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Afficher le nom et la version du programme.</translation>
    </message>
    <message>
        <source>Read the input as CSV with a header row (implied by a .csv name).</source>
        <translation>Lire l’entrée en CSV avec une ligne d’en-tête (implicite pour un nom en .csv).</translation>
    </message>
    <message>
        <source>CSV: what separates the fields (default: detected from the header).</source>
        <translation>CSV : ce qui sépare les champs (par défaut : détecté dans l’en-tête).</translation>
    </message>
    <message>
        <source>CSV: the column with the data (default: the first).</source>
        <translation>CSV : la colonne des données (par défaut : la première).</translation>
    </message>
    <message>
        <source>CSV: the column that names the files (implies --names column).</source>
        <translation>CSV : la colonne qui nomme les fichiers (implique --names column).</translation>
    </message>
    <message>
        <source>Name such as EAN-13, qrcode or libzint&apos;s QRCODE, a part only it has, or libzint number.</source>
        <translation>Nom comme EAN-13, qrcode ou QRCODE de libzint, une partie qui n&apos;appartient qu&apos;à lui, ou numéro libzint.</translation>
    </message>
    <message>
        <source>bmp, jpg, png, gif, tif, emf, svg, eps or pdf (default: png).</source>
        <translation>bmp, jpg, png, gif, tif, emf, svg, eps ou pdf (par défaut : png).</translation>
    </message>
    <message>
        <source>Bar height, 1 to 150.</source>
        <translation>Hauteur des barres, de 1 à 150.</translation>
    </message>
    <message>
        <source>Quiet zone, 0 to 20.</source>
        <translation>Zone de silence, de 0 à 20.</translation>
    </message>
    <message>
        <source>Border kind.</source>
        <translation>Type de bordure.</translation>
    </message>
    <message>
        <source>Border width, 1 to 10.</source>
        <translation>Largeur de bordure, de 1 à 10.</translation>
    </message>
    <message>
        <source>Bar colour.</source>
        <translation>Couleur des barres.</translation>
    </message>
    <message>
        <source>Background colour.</source>
        <translation>Couleur de fond.</translation>
    </message>
    <message>
        <source>Leave out the human-readable text.</source>
        <translation>Omettre le texte lisible.</translation>
    </message>
    <message>
        <source>0, 90, 180 or 270.</source>
        <translation>0, 90, 180 ou 270.</translation>
    </message>
    <message>
        <source>Scale, 0.01 to 12 (2 pixels per module at 1), taken to the nearest whole pixels.</source>
        <translation>Échelle, de 0.01 à 12 (2 pixels par module à 1), ramenée aux pixels entiers les plus proches.</translation>
    </message>
    <message>
        <source>Resolution the files carry and print at, 10 to 4800 (default: 96).</source>
        <translation>Résolution que portent les fichiers et à laquelle ils s’impriment, de 10 à 4800 (par défaut : 96).</translation>
    </message>
    <message>
        <source>Module width; sets the scale to the nearest whole pixels at --dpi (not with --scale).</source>
        <translation>Largeur de module ; règle l’échelle aux pixels entiers les plus proches à --dpi (pas avec --scale).</translation>
    </message>
    <message>
        <source>Refuse a --module-mm that whole pixels at --dpi miss by more than 10 %.</source>
        <translation>Refuser un --module-mm que les pixels entiers à --dpi manquent de plus de 10 %.</translation>
    </message>
    <message>
        <source>What names the files (default: number).</source>
        <translation>Ce qui nomme les fichiers (par défaut : number).</translation>
    </message>
    <message>
        <source>File name template, such as {row:05}-{data} (implies --names template).</source>
        <translation>Modèle de nom de fichier, comme {row:05}-{data} (implique --names template).</translation>
    </message>
    <message>
        <source>Replace files that existed before the run.</source>
        <translation>Remplacer les fichiers qui existaient avant l’exécution.</translation>
    </message>
    <message>
        <source>Take only the rows whose number mod N is K; slurm: this array task&apos;s share.</source>
        <translation>Ne prendre que les lignes dont le numéro mod N vaut K ; slurm : la part de cette tâche du tableau.</translation>
    </message>
    <message>
        <source>Worker threads, 1 to 64 (default: the number of cores).</source>
        <translation>Threads de travail, de 1 à 64 (par défaut : le nombre de cœurs).</translation>
    </message>
    <message>
        <source>Decode every file written; a file that does not read back makes the exit status 1.</source>
        <translation>Décoder chaque fichier écrit ; un fichier qui ne se relit pas donne le code de sortie 1.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Pas de ligne de progression.</translation>
    </message>
    <message>
        <source>Write a CSV report with the columns row, file, status, error, reads_back and warning; - for standard output.</source>
        <translation>Écrire un rapport CSV avec les colonnes row, file, status, error, reads_back et warning ; - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Skip the rows an earlier run&apos;s report lists as written and rows whose files exist.</source>
        <translation>Sauter les lignes que le rapport d’une exécution précédente donne comme écrites, et celles dont les fichiers existent.</translation>
    </message>
    <message>
        <source>Writes one barcode file per row of a list.</source>
        <translation>Écrit un fichier de code-barres par ligne d’une liste.</translation>
    </message>
    <message>
        <source>A text list (one code per line), a .csv file, or - for standard input.</source>
        <translation>Une liste texte (un code par ligne), un fichier .csv, ou - pour l’entrée standard.</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>--%1 doit être un nombre entier de %2 à %3, pas « %4 ».</translation>
    </message>
    <message>
        <source>--scale must be a number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>--scale doit être un nombre de %1 à %2, pas « %3 ».</translation>
    </message>
    <message>
        <source>--scale %1 is written at %2, %3 px per module: scales between whole pixels draw codes that do not read.</source>
        <translation>--scale %1 est écrit à %2, %3 px par module : les échelles entre des pixels entiers dessinent des codes illisibles.</translation>
    </message>
    <message>
        <source>--module-mm must be a width in mm above 0, such as 0.33, not &quot;%1&quot;.</source>
        <translation>--module-mm doit être une largeur en mm supérieure à 0, comme 0.33, pas « %1 ».</translation>
    </message>
    <message>
        <source>--module-mm %1 is %2 mm (%3 px) at %4 dpi, more than 10 % off</source>
        <translation>--module-mm %1 donne %2 mm (%3 px) à %4 ppp, un écart de plus de 10 %</translation>
    </message>
    <message>
        <source>%1; change --dpi or leave out --exact-size.</source>
        <translation>%1 ; changez --dpi ou retirez --exact-size.</translation>
    </message>
    <message>
        <source>%1: the files are written at %2 mm.</source>
        <translation>%1 : les fichiers sont écrits à %2 mm.</translation>
    </message>
    <message>
        <source>--%1 must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not &quot;%2&quot;.</source>
        <translation>--%1 doit compter six chiffres hexadécimaux RRGGBB ou #RRGGBB, comme 1F2A3C, pas « %2 ».</translation>
    </message>
    <message>
        <source>--border must be none, bind or box, not &quot;%1&quot;.</source>
        <translation>--border doit valoir none, bind ou box, pas « %1 ».</translation>
    </message>
    <message>
        <source>--rotate must be 0, 90, 180 or 270, not &quot;%1&quot;.</source>
        <translation>--rotate doit valoir 0, 90, 180 ou 270, pas « %1 ».</translation>
    </message>
    <message>
        <source>--border-width applies only with --border bind or --border box.</source>
        <translation>--border-width ne s’applique qu’avec --border bind ou --border box.</translation>
    </message>
    <message>
        <source>--scale and --module-mm both set the size: give one of them.</source>
        <translation>--scale et --module-mm fixent tous deux la taille : donnez-en un seul.</translation>
    </message>
    <message>
        <source>--exact-size applies only with --module-mm.</source>
        <translation>--exact-size ne s’applique qu’avec --module-mm.</translation>
    </message>
    <message>
        <source>--out is missing: give the folder to write the files into.</source>
        <translation>--out manque : donnez le dossier où écrire les fichiers.</translation>
    </message>
    <message>
        <source>--out is empty: give the folder to write the files into.</source>
        <translation>--out est vide : donnez le dossier où écrire les fichiers.</translation>
    </message>
    <message>
        <source>--names template needs --template, such as --template &apos;{row:05}-{data}&apos;.</source>
        <translation>--names template demande --template, comme --template &apos;{row:05}-{data}&apos;.</translation>
    </message>
    <message>
        <source>--template uses {column:%1}, which needs a CSV input.</source>
        <translation>--template utilise {column:%1}, qui demande une entrée CSV.</translation>
    </message>
    <message>
        <source>--template applies only with --names template.</source>
        <translation>--template ne s’applique qu’avec --names template.</translation>
    </message>
    <message>
        <source>--names column needs --name-column NAME.</source>
        <translation>--names column demande --name-column NOM.</translation>
    </message>
    <message>
        <source>--name-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--name-column demande une entrée CSV (un fichier .csv ou --csv).</translation>
    </message>
    <message>
        <source>--%1 is given %2 times: give it once.</source>
        <translation>--%1 est donné %2 fois : donnez-le une seule fois.</translation>
    </message>
    <message>
        <source>The input is missing: give a text list, a .csv file or - for standard input.</source>
        <translation>L’entrée manque : donnez une liste texte, un fichier .csv ou - pour l’entrée standard.</translation>
    </message>
    <message>
        <source>Give one input, not %1: &quot;%2&quot; and &quot;%3&quot; ...</source>
        <translation>Donnez une seule entrée, pas %1 : « %2 » et « %3 » ...</translation>
    </message>
    <message>
        <source>The input is empty: give a text list, a .csv file or - for standard input.</source>
        <translation>L’entrée est vide : donnez une liste texte, un fichier .csv ou - pour l’entrée standard.</translation>
    </message>
    <message>
        <source>--data-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--data-column demande une entrée CSV (un fichier .csv ou --csv).</translation>
    </message>
    <message>
        <source>--delimiter needs a CSV input (a .csv file or --csv).</source>
        <translation>--delimiter demande une entrée CSV (un fichier .csv ou --csv).</translation>
    </message>
    <message>
        <source>--delimiter must be comma, semicolon or tab, not &quot;%1&quot;.</source>
        <translation>--delimiter doit valoir comma, semicolon ou tab, pas « %1 ».</translation>
    </message>
    <message>
        <source>--report is empty: give the file to write the report into.</source>
        <translation>--report est vide : donnez le fichier où écrire le rapport.</translation>
    </message>
    <message>
        <source>--resume is empty: give the report of the run to take up again.</source>
        <translation>--resume est vide : donnez le rapport de l’exécution à reprendre.</translation>
    </message>
    <message>
        <source>Usage: vantrel-batch [options] input</source>
        <translation>Usage : vantrel-batch [options] entrée</translation>
    </message>
    <message>
        <source>--symbology &quot;%1&quot; fits %2; type more of the name.</source>
        <translation>--symbology « %1 » correspond à %2 ; tapez davantage du nom.</translation>
    </message>
    <message>
        <source>--symbology &quot;%1&quot; is no symbology; see --list-symbologies.</source>
        <translation>--symbology « %1 » n’est pas une symbologie ; voir --list-symbologies.</translation>
    </message>
    <message>
        <source>--format must be bmp, jpg, png, gif, tif, emf, svg, eps or pdf, not &quot;%1&quot;.</source>
        <translation>--format doit valoir bmp, jpg, png, gif, tif, emf, svg, eps ou pdf, pas « %1 ».</translation>
    </message>
    <message>
        <source>PNG pixels as RGB, or indexed: a palette of the image&apos;s colours, the same pixels in fewer bytes (default: truecolour).</source>
        <translation>Pixels PNG en RVB, ou indexés : une palette des couleurs de l&apos;image, les mêmes pixels en moins d&apos;octets (par défaut : truecolour).</translation>
    </message>
    <message>
        <source>--png applies to PNG files only, not to --format %1.</source>
        <translation>--png ne s&apos;applique qu&apos;aux fichiers PNG, pas à --format %1.</translation>
    </message>
    <message>
        <source>--png must be truecolour or indexed, not &quot;%1&quot;.</source>
        <translation>--png doit valoir truecolour ou indexed, pas « %1 ».</translation>
    </message>
    <message>
        <source>--%1 does not apply with --label: the label document sets what it draws.</source>
        <translation>--%1 ne s’applique pas avec --label : le document d’étiquette fixe ce qu’il dessine.</translation>
    </message>
    <message>
        <source>--label is empty: give a label document (.vlabel).</source>
        <translation>--label est vide : donnez un document d’étiquette (.vlabel).</translation>
    </message>
    <message>
        <source>--dpi with --format zpl must be 203, 300 or 600, not &quot;%1&quot;.</source>
        <translation>--dpi avec --format zpl doit être 203, 300 ou 600, pas « %1 ».</translation>
    </message>
    <message>
        <source>--out is missing: give the file to write the labels into.</source>
        <translation>--out manque : donnez le fichier où écrire les étiquettes.</translation>
    </message>
    <message>
        <source>--label uses the column &quot;%1&quot;, which needs a CSV input.</source>
        <translation>--label utilise la colonne « %1 », qui demande une entrée CSV.</translation>
    </message>
    <message>
        <source>No row to fill a label with: no file was written.</source>
        <translation>Aucune ligne pour remplir une étiquette : aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>--dpi with --label applies to --format zpl and png only: a PDF has no resolution.</source>
        <translation>--dpi avec --label ne s’applique qu’à --format zpl et png : un PDF n’a pas de résolution.</translation>
    </message>
    <message>
        <source>With --label and --format zpl: send the labels to this printer queue raw (lp -d QUEUE -o raw) instead of --out.</source>
        <translation>Avec --label et --format zpl : envoyer les étiquettes brutes à cette file d’impression (lp -d QUEUE -o raw) au lieu de --out.</translation>
    </message>
    <message>
        <source>--out and --printer both say where the labels go: give one of them.</source>
        <translation>--out et --printer disent tous deux où vont les étiquettes : donnez l’un des deux.</translation>
    </message>
    <message>
        <source>--printer sends ZPL only: give --format zpl.</source>
        <translation>--printer n’envoie que du ZPL : donnez --format zpl.</translation>
    </message>
    <message>
        <source>--printer must name a printer queue, not &quot;%1&quot;.</source>
        <translation>--printer doit nommer une file d’impression, pas « %1 ».</translation>
    </message>
    <message>
        <source>--printer applies only with --label.</source>
        <translation>--printer ne s’applique qu’avec --label.</translation>
    </message>
    <message>
        <source>--printer: lp could not send the labels to &quot;%1&quot;. %2</source>
        <translation>--printer : lp n’a pas pu envoyer les étiquettes à « %1 ». %2</translation>
    </message>
    <message>
        <source>With --label and --format zpl: text in the printer&apos;s scalable font, or drawn in the document&apos;s font as graphics (default: font).</source>
        <translation>Avec --label et --format zpl : le texte dans la police vectorielle de l’imprimante, ou dessiné dans la police du document comme graphique (par défaut : font).</translation>
    </message>
    <message>
        <source>--zpl-text applies to --format zpl only.</source>
        <translation>--zpl-text ne s’applique qu’à --format zpl.</translation>
    </message>
    <message>
        <source>--zpl-text must be font or graphics, not &quot;%1&quot;.</source>
        <translation>--zpl-text doit être font ou graphics, pas « %1 ».</translation>
    </message>
    <message>
        <source>Print the symbologies with their numbers and families.</source>
        <translation>Afficher les symbologies avec leurs numéros et familles.</translation>
    </message>
    <message>
        <source>Print the options a symbology takes and their values.</source>
        <translation>Afficher les options d&apos;une symbologie et leurs valeurs.</translation>
    </message>
    <message>
        <source>GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of.</source>
        <translation>GS1 : ajouter le chiffre de contrôle qui manque à un SSCC (00) ou un GTIN (01, 02).</translation>
    </message>
    <message>
        <source>CSV, composite symbologies: the column with each row&apos;s 2-D part.</source>
        <translation>CSV, symbologies composites : la colonne contenant la partie 2D de chaque ligne.</translation>
    </message>
    <message>
        <source>--composite-column applies only to the composite symbologies (numbers 130 to 139), not to %1.</source>
        <translation>--composite-column ne s&apos;applique qu&apos;aux symbologies composites (numéros 130 à 139), pas à %1.</translation>
    </message>
    <message>
        <source>--composite-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--composite-column nécessite une entrée CSV (un fichier .csv ou --csv).</translation>
    </message>
    <message>
        <source>--composite-column and --composite cannot both be used: give one 2-D part.</source>
        <translation>--composite-column et --composite ne peuvent pas être utilisés ensemble : indiquez une seule partie 2D.</translation>
    </message>
    <message>
        <source>--composite-column is empty: give the name of a CSV column.</source>
        <translation>--composite-column est vide : indiquez le nom d&apos;une colonne CSV.</translation>
    </message>
    <message>
        <source>Fill this label document from every row: --format pdf or zpl into the file --out, png or svg into one image per row named after it; --dpi for ZPL 203, 300 or 600.</source>
        <translation>Remplir ce document d’étiquette depuis chaque ligne : --format pdf ou zpl dans le fichier --out, png ou svg en une image par ligne nommée d’après lui ; --dpi pour ZPL 203, 300 ou 600.</translation>
    </message>
    <message>
        <source>With --label and --format pdf: one PDF of one label per row, named after --out as the images are, instead of sheets in one file.</source>
        <translation>Avec --label et --format pdf : un PDF d’une étiquette par ligne, nommé d’après --out comme les images, au lieu de planches dans un seul fichier.</translation>
    </message>
    <message>
        <source>--dpi with --label applies to --format zpl and png only: an SVG has no resolution.</source>
        <translation>--dpi avec --label ne s’applique qu’à --format zpl et png : un SVG n’a pas de résolution.</translation>
    </message>
    <message>
        <source>--per-row applies to --format pdf, png and svg: ZPL goes to the printer as one file.</source>
        <translation>--per-row s’applique à --format pdf, png et svg : le ZPL part vers l’imprimante en un seul fichier.</translation>
    </message>
    <message>
        <source>--format with --label must be pdf, zpl, png or svg, not &quot;%1&quot;.</source>
        <translation>--format avec --label doit être pdf, zpl, png ou svg, pas « %1 ».</translation>
    </message>
    <message>
        <source>--per-row applies only with --label.</source>
        <translation>--per-row ne s’applique qu’avec --label.</translation>
    </message>
    <message>
        <source>Stopped: %1 files were written, each whole; no other was started.</source>
        <translation>Arrêté : %1 fichiers ont été écrits, chacun complet ; aucun autre n’a été commencé.</translation>
    </message>
    <message>
        <source>Stopped: no file was written.</source>
        <translation>Arrêté : aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Print the label sheets of gLabels&apos; template database (package glabels-data); words after it, such as Avery L7160, keep the sheets that hold them all.</source>
        <translation>Affiche les planches d&apos;étiquettes de la base de modèles de gLabels (paquet glabels-data) ; les mots qui suivent, comme Avery L7160, gardent les planches qui les contiennent tous.</translation>
    </message>
    <message>
        <source>With --label: print on this sheet of --list-sheets, such as &quot;Avery L7160&quot;, instead of the document&apos;s.</source>
        <translation>Avec --label : imprimer sur cette planche de --list-sheets, comme &quot;Avery L7160&quot;, au lieu de celle du document.</translation>
    </message>
    <message>
        <source>--sheet: there is no sheet &quot;%1&quot;; --list-sheets prints the sheets there are.</source>
        <translation>--sheet : il n&apos;y a pas de planche &quot;%1&quot; ; --list-sheets affiche les planches existantes.</translation>
    </message>
    <message>
        <source>--sheet applies only with --label.</source>
        <translation>--sheet ne s&apos;applique qu&apos;avec --label.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>No label sheets found in %1: install the glabels-data package.</source>
        <translation>Aucune planche d&apos;étiquettes trouvée dans %1 : installez le paquet glabels-data.</translation>
    </message>
    <message>
        <source>Space above and below, 0 to 20, outside a border.</source>
        <translation>Espace au-dessus et au-dessous, de 0 à 20, hors d&apos;une bordure.</translation>
    </message>
    <message>
        <source>Add the symbology&apos;s standard quiet zones besides --whitespace and --vwhitespace.</source>
        <translation>Ajouter les zones de silence standard de la symbologie en plus de --whitespace et --vwhitespace.</translation>
    </message>
    <message>
        <source>A row&apos;s data in place of the input; repeat it for more rows (at most 1000).</source>
        <translation>Les données d’une ligne à la place de l’entrée ; à répéter pour d’autres lignes (1000 au plus).</translation>
    </message>
    <message>
        <source>The folder to write into; made when missing. - writes the file of a single row to standard output.</source>
        <translation>Le dossier où écrire ; créé s’il manque. - écrit le fichier d’une seule ligne sur la sortie standard.</translation>
    </message>
    <message>
        <source>--out - writes one file to standard output, but --data gives %1 rows: give one, or a folder.</source>
        <translation>--out - écrit un seul fichier sur la sortie standard, mais --data donne %1 lignes : en donner une, ou un dossier.</translation>
    </message>
    <message>
        <source>--out - and --report - both write to standard output: give the report a file.</source>
        <translation>--out - et --report - écrivent tous deux sur la sortie standard : donner un fichier au rapport.</translation>
    </message>
    <message>
        <source>--resume needs --out a folder: standard output keeps no files to skip.</source>
        <translation>--resume demande un dossier pour --out : la sortie standard ne garde aucun fichier à sauter.</translation>
    </message>
    <message>
        <source>--data gives the rows in place of an input: leave out &quot;%1&quot;.</source>
        <translation>--data donne les lignes à la place d’une entrée : retirer « %1 ».</translation>
    </message>
    <message>
        <source>--csv applies to an input file, not to --data.</source>
        <translation>--csv s’applique à un fichier d’entrée, pas à --data.</translation>
    </message>
    <message>
        <source>--data is given %1 times, at most %2: give more rows in a list file.</source>
        <translation>--data est donné %1 fois, %2 au plus : donner plus de lignes dans un fichier de liste.</translation>
    </message>
    <message>
        <source>--data number %1 has %2 characters, at most %3.</source>
        <translation>--data numéro %1 a %2 caractères, %3 au plus.</translation>
    </message>
    <message>
        <source>--%1 with --label applies to one file per row (--format png, svg, or pdf --per-row): one file of labels is written whole or not at all.</source>
        <translation>--%1 avec --label s’applique à un fichier par ligne (--format png, svg, ou pdf --per-row) : un fichier d’étiquettes est écrit en entier ou pas du tout.</translation>
    </message>
</context>
<context>
    <name>BatchFileNames</name>
    <message>
        <source>Cannot read folder &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le dossier « %1 ». %2</translation>
    </message>
    <message>
        <source>Path is empty. Enter the folder to save the barcodes in.</source>
        <translation>Le chemin est vide. Indiquez le dossier où enregistrer les codes-barres.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; is not a full path. Enter a folder path that starts with &quot;/&quot;.</source>
        <translation>Le chemin « %1 » n’est pas complet. Indiquez un chemin de dossier qui commence par « / ».</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>All files read back.</source>
        <translation>Tous les fichiers se relisent.</translation>
    </message>
    <message>
        <source>1 file does not read back: %1.</source>
        <translation>1 fichier ne se relit pas : %1.</translation>
    </message>
    <message>
        <source>%1 files do not read back: %2.</source>
        <translation>%1 fichiers ne se relisent pas : %2.</translation>
    </message>
    <message>
        <source>1 file reads back as its symbology&apos;s rules change the data: %1.</source>
        <translation>1 fichier se relit tel que les règles de sa symbologie changent les données : %1.</translation>
    </message>
    <message>
        <source>%1 files read back as their symbology&apos;s rules change the data: %2.</source>
        <translation>%1 fichiers se relisent tels que les règles de leur symbologie changent les données : %2.</translation>
    </message>
    <message>
        <source>1 file written with a warning:</source>
        <translation>1 fichier écrit avec un avertissement :</translation>
    </message>
    <message>
        <source>%1 files written with warnings:</source>
        <translation>%1 fichiers écrits avec des avertissements :</translation>
    </message>
    <message>
        <source>1 file reads back with warnings: %1.</source>
        <translation>1 fichier se relit avec des avertissements : %1.</translation>
    </message>
    <message>
        <source>%1 files read back with warnings: %2.</source>
        <translation>%1 fichiers se relisent avec des avertissements : %2.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %2. %n errors.</source>
        <translation>
            <numerusform>%1 sur %2. %n erreur.</numerusform>
            <numerusform>%1 sur %2. %n erreurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Was saved %n from %1 barcodes.</source>
        <translation>
            <numerusform>%n code-barres enregistré sur %1.</numerusform>
            <numerusform>%n codes-barres enregistrés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation>
            <numerusform>%n erreur.</numerusform>
            <numerusform>%n erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file reads back with a warning: %1: %2.</source>
        <translation>1 fichier se relit avec un avertissement : %1 : %2.</translation>
    </message>
    <message>
        <source>%1 files read back with warnings: %2: %3.</source>
        <translation>%1 fichiers se relisent avec des avertissements : %2 : %3.</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>--out: &quot;%1&quot; is a file, not a folder.</source>
        <translation>--out : « %1 » est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>--out: cannot make the folder &quot;%1&quot;. %2</source>
        <translation>--out : impossible de créer le dossier « %1 ». %2</translation>
    </message>
    <message>
        <source>--report &quot;%1&quot; is the input: writing the report would destroy it; give another file.</source>
        <translation>--report « %1 » est l’entrée : écrire le rapport la détruirait ; donnez un autre fichier.</translation>
    </message>
    <message>
        <source>--report &quot;%1&quot; lies in --out with the files&apos; extension %2, where a file of the run could take its name; give another name or folder.</source>
        <translation>--report « %1 » se trouve dans --out avec l’extension %2 des fichiers, où un fichier de l’exécution pourrait prendre son nom ; donnez un autre nom ou dossier.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>--out -: cannot write to standard output. %1</source>
        <translation>--out - : impossible d’écrire sur la sortie standard. %1</translation>
    </message>
    <message>
        <source>--out -: cannot make a temporary folder. %1</source>
        <translation>--out - : impossible de créer un dossier temporaire. %1</translation>
    </message>
    <message>
        <source>--out -: the input has more than one row, and standard output takes one file: give one row, or --out a folder.</source>
        <translation>--out - : l’entrée a plus d’une ligne, et la sortie standard prend un seul fichier : donner une ligne, ou un dossier pour --out.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vantrel [options] [FILE...]
Vantrel: generate barcodes and save them at their printed size. Without options
it opens its window; vantrel-batch writes files from a list without one.

A FILE is a data list (.txt, .csv), read into the data list, or a label document
(.vlabel), opened in the label designer. Of several, the first of each kind opens.

Options:
  -h, --help     Show this help.
  -V, --version  Show the program&apos;s name and version.

Qt&apos;s own options, such as -platform offscreen or -style fusion, are taken too.
</source>
        <translation>Usage : vantrel [options] [FICHIER...]
Vantrel : générer des codes-barres et les enregistrer à leur taille imprimée. Sans option,
il ouvre sa fenêtre ; vantrel-batch écrit des fichiers depuis une liste, sans fenêtre.

Un FICHIER est une liste de données (.txt, .csv), lue dans la liste de données, ou
un document d’étiquettes (.vlabel), ouvert dans le concepteur d’étiquettes. Parmi
plusieurs, le premier de chaque sorte s’ouvre.

Options :
  -h, --help     Afficher cette aide.
  -V, --version  Afficher le nom et la version du programme.

Les options de Qt, comme -platform offscreen ou -style fusion, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>%1: no such option; vantrel --help lists them.</source>
        <translation>%1 : option inconnue ; vantrel --help les énumère.</translation>
    </message>
    <message>
        <source>%1: not a file Vantrel opens; it opens data lists (.txt, .csv) and label documents (.vlabel).</source>
        <translation>%1 : pas un fichier que Vantrel ouvre ; il ouvre des listes de données (.txt, .csv) et des documents d’étiquettes (.vlabel).</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The CSV file is empty: its first line must name the columns.</source>
        <translation>Le fichier CSV est vide : sa première ligne doit nommer les colonnes.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not one column: %2 columns of the header are named so.</source>
        <translation>« %1 » n’est pas une seule colonne : %2 colonnes de l’en-tête portent ce nom.</translation>
    </message>
    <message>
        <source>No column &quot;%1&quot; in the CSV header; its columns are %2.</source>
        <translation>Pas de colonne « %1 » dans l’en-tête CSV ; ses colonnes sont %2.</translation>
    </message>
    <message>
        <source>the header has %1 fields, this record has %2.</source>
        <translation>l’en-tête a %1 champs, cet enregistrement en a %2.</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1; a quote inside a quoted field is written twice.</source>
        <translation>du texte suit le guillemet fermant du champ %1 ; un guillemet dans un champ entre guillemets s’écrit deux fois.</translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote.</source>
        <translation>le champ entre guillemets qui commence ici n’a pas de guillemet fermant.</translation>
    </message>
    <message>
        <source>CSV line %1: %2</source>
        <translation>Ligne CSV %1 : %2</translation>
    </message>
</context>
<context>
    <name>DataListText</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to BMP format.</source>
        <translation>Exporter au format BMP.</translation>
    </message>
    <message>
        <source>Export to JPG format.</source>
        <translation>Exporter au format JPG.</translation>
    </message>
    <message>
        <source>Export to PNG format.</source>
        <translation>Exporter au format PNG.</translation>
    </message>
    <message>
        <source>Export to GIF format.</source>
        <translation>Exporter au format GIF.</translation>
    </message>
    <message>
        <source>Export to TIFF format.</source>
        <translation>Exporter au format TIFF.</translation>
    </message>
    <message>
        <source>Export to EMF format.</source>
        <translation>Exporter au format EMF.</translation>
    </message>
    <message>
        <source>Export to SVG format.</source>
        <translation>Exporter au format SVG.</translation>
    </message>
    <message>
        <source>Export to PS (Postscript) format.</source>
        <translation>Exporter au format PS (Postscript).</translation>
    </message>
    <message>
        <source>Export to PDF format.</source>
        <translation>Exporter au format PDF.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>InputEdit</name>
    <message>
        <source>The text has %1 characters; only the first %2 are shown, and it cannot be edited here.</source>
        <translation>Le texte compte %1 caractères ; seuls les %2 premiers sont affichés, et il ne peut pas être modifié ici.</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>The data field contains a NUL character.</source>
        <translation>Le champ de données contient un caractère NUL.</translation>
    </message>
    <message>
        <source>The line contains a NUL character.</source>
        <translation>La ligne contient un caractère NUL.</translation>
    </message>
    <message>
        <source>Cannot open input &quot;-&quot;. %1</source>
        <translation>Impossible d’ouvrir l’entrée « - ». %1</translation>
    </message>
    <message>
        <source>Cannot open input &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir l’entrée « %1 ». %2</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; needs a CSV input.</source>
        <translation>La colonne « %1 » demande une entrée CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>LabelDocument</name>
    <message>
        <source>must be a number.</source>
        <translation>doit être un nombre.</translation>
    </message>
    <message>
        <source>must be a whole number.</source>
        <translation>doit être un nombre entier.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>doit être true ou false.</translation>
    </message>
    <message>
        <source>must be a text.</source>
        <translation>doit être un texte.</translation>
    </message>
    <message>
        <source>must be a name or a number.</source>
        <translation>doit être un nom ou un nombre.</translation>
    </message>
    <message>
        <source>must be one of %1, not &quot;%2&quot;.</source>
        <translation>doit être l’un de %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>unknown field; this version of Vantrel does not know what it means.</source>
        <translation>champ inconnu ; cette version de Vantrel ne sait pas ce qu’il signifie.</translation>
    </message>
    <message>
        <source>must be 0, 90, 180 or 270.</source>
        <translation>doit être 0, 90, 180 ou 270.</translation>
    </message>
    <message>
        <source>must be the image&apos;s bytes in base64.</source>
        <translation>doit contenir les octets de l’image en base64.</translation>
    </message>
    <message>
        <source>must be barcode, text, line, box or image, not &quot;%1&quot;.</source>
        <translation>doit être barcode, text, line, box ou image, pas « %1 ».</translation>
    </message>
    <message>
        <source>must be an object.</source>
        <translation>doit être un objet.</translation>
    </message>
    <message>
        <source>Cannot read label &quot;%1&quot;. %2</source>
        <translation>Impossible de lire l’étiquette « %1 ». %2</translation>
    </message>
    <message>
        <source>not a label document: %1 at byte %2.</source>
        <translation>pas un document d’étiquette : %1 à l’octet %2.</translation>
    </message>
    <message>
        <source>not a label document: no JSON object.</source>
        <translation>pas un document d’étiquette : aucun objet JSON.</translation>
    </message>
    <message>
        <source>missing: this is no label document.</source>
        <translation>absent : ce n’est pas un document d’étiquette.</translation>
    </message>
    <message>
        <source>%1 is newer than this version of Vantrel reads (%2); update Vantrel to open it.</source>
        <translation>%1 est plus récent que ce que lit cette version de Vantrel (%2) ; mettez Vantrel à jour pour l’ouvrir.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>doit être %1.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>doit être une liste.</translation>
    </message>
    <message>
        <source>width and height must be above 0 mm.</source>
        <translation>la largeur et la hauteur doivent dépasser 0 mm.</translation>
    </message>
    <message>
        <source>the module width must be above 0 mm.</source>
        <translation>la largeur de module doit dépasser 0 mm.</translation>
    </message>
    <message>
        <source>The barcode takes %1 x %2 mm from %3, %4 mm, beyond the label of %5 x %6 mm: it would be clipped.</source>
        <translation>Le code-barres occupe %1 x %2 mm à partir de %3, %4 mm, au-delà de l’étiquette de %5 x %6 mm : il serait coupé.</translation>
    </message>
    <message>
        <source>the barcode does not fit its box of %1 x %2 mm: even at one dot per module at %3 dpi it takes %4 x %5 mm.</source>
        <translation>le code-barres ne tient pas dans son cadre de %1 x %2 mm : même à un point par module à %3 dpi, il occupe %4 x %5 mm.</translation>
    </message>
    <message>
        <source>an image has png or svg, not both.</source>
        <translation>une image a png ou svg, pas les deux.</translation>
    </message>
    <message>
        <source>the image is neither a PNG nor an SVG that can be read.</source>
        <translation>l’image n’est ni un PNG ni un SVG lisible.</translation>
    </message>
    <message>
        <source>the SVG draws the file &quot;%1&quot;, which does not travel with the document: embed the image in the SVG.</source>
        <translation>le SVG dessine le fichier « %1 », qui ne voyage pas avec le document : intégrez l’image dans le SVG.</translation>
    </message>
    <message>
        <source>It is not a regular file: a label document is read from a file, not a device, a pipe or a folder.</source>
        <translation>Ce n’est pas un fichier ordinaire : un document d’étiquettes se lit dans un fichier, pas dans un périphérique, un tube ou un dossier.</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MiB a label document may take.</source>
        <translation>Le fichier dépasse les %1 Mio qu’un document d’étiquettes peut occuper.</translation>
    </message>
    <message>
        <source>%1: must be from %2 to %3%4, not %5.</source>
        <translation>%1 : doit être entre %2 et %3%4, pas %5.</translation>
    </message>
    <message>
        <source>objects[%1]: the text has %2 characters, more than the %3 a label takes.</source>
        <translation>objects[%1] : le texte a %2 caractères, plus que les %3 qu’une étiquette accepte.</translation>
    </message>
    <message>
        <source>lies wholly outside the label of %1 x %2 mm.</source>
        <translation>se trouve entièrement hors de l’étiquette de %1 x %2 mm.</translation>
    </message>
    <message>
        <source>the PNG of %1 x %2 pixels is too large: an image takes at most %3 pixels.</source>
        <translation>le PNG de %1 x %2 pixels est trop grand : une image a au plus %3 pixels.</translation>
    </message>
    <message>
        <source>text does not fit its box at %1 pt.</source>
        <translation>le texte ne tient pas dans son cadre à %1 pt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no locale Qt knows; write one such as &quot;de_DE&quot; or &quot;en_US&quot;.</source>
        <translation>« %1 » n’est pas une locale connue de Qt ; écrivez-en une comme « de_DE » ou « en_US ».</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>A sheet needs at least one column and one row of labels.</source>
        <translation>Une planche demande au moins une colonne et une ligne d’étiquettes.</translation>
    </message>
    <message>
        <source>The page width and height must be greater than 0 mm.</source>
        <translation>La largeur et la hauteur de page doivent dépasser 0 mm.</translation>
    </message>
    <message>
        <source>The label width and height must be greater than 0 mm.</source>
        <translation>La largeur et la hauteur d’étiquette doivent dépasser 0 mm.</translation>
    </message>
    <message>
        <source>The margins must not be negative.</source>
        <translation>Les marges ne doivent pas être négatives.</translation>
    </message>
    <message>
        <source>The pitch must be at least the label size, or the labels overlap.</source>
        <translation>Le pas doit valoir au moins la taille d’étiquette, sinon les étiquettes se chevauchent.</translation>
    </message>
    <message>
        <source>The labels reach %1 x %2 mm, beyond the page of %3 x %4 mm.</source>
        <translation>Les étiquettes atteignent %1 x %2 mm, au-delà de la page de %3 x %4 mm.</translation>
    </message>
    <message>
        <source>A4, 3 x 8 labels, 70 x 37 mm</source>
        <translation>A4, 3 x 8 étiquettes, 70 x 37 mm</translation>
    </message>
    <message>
        <source>Letter, 3 x 10 labels, 66.7 x 25.4 mm</source>
        <translation>Letter, 3 x 10 étiquettes, 66,7 x 25,4 mm</translation>
    </message>
    <message>
        <source>A4, 2 x 7 labels, 99.1 x 38.1 mm</source>
        <translation>A4, 2 x 7 étiquettes, 99,1 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 4 x 10 labels, 48.5 x 25.4 mm</source>
        <translation>A4, 4 x 10 étiquettes, 48,5 x 25,4 mm</translation>
    </message>
    <message>
        <source>Roll, 1 label, 62 x 29 mm</source>
        <translation>Rouleau, 1 étiquette, 62 x 29 mm</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 columns and %1 rows of labels.</source>
        <translation>Une planche a au plus %1 colonnes et %1 rangées d’étiquettes.</translation>
    </message>
    <message>
        <source>The page and its labels must be at most %1 mm a side.</source>
        <translation>La page et ses étiquettes doivent mesurer au plus %1 mm de côté.</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 grids of labels.</source>
        <translation>Une planche contient au plus %1 grilles d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 labels.</source>
        <translation>Une planche contient au plus %1 étiquettes.</translation>
    </message>
</context>
<context>
    <name>LabelSheetWriter</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The PDF could not be completed.</source>
        <translation>Le PDF n’a pas pu être terminé.</translation>
    </message>
    <message>
        <source>There is no memory for the label&apos;s image.</source>
        <translation>Il n’y a pas de mémoire pour l’image de l’étiquette.</translation>
    </message>
    <message>
        <source>sheet: the label of %1 x %2 mm is %3 x %4 dots at %5 dpi; ZPL takes at most %6 dots a side.</source>
        <translation>sheet : l’étiquette de %1 x %2 mm fait %3 x %4 points à %5 ppp ; ZPL prend au plus %6 points de côté.</translation>
    </message>
    <message>
        <source>sheet: the label of %1 x %2 mm is %3 x %4 pixels at %5 dpi; an image takes at most %6 pixels.</source>
        <translation>sheet : l’étiquette de %1 x %2 mm fait %3 x %4 pixels à %5 ppp ; une image a au plus %6 pixels.</translation>
    </message>
    <message>
        <source>Row %1 has text in a script the printer&apos;s font lacks: such text is drawn as graphics in the document&apos;s font.</source>
        <translation>La ligne %1 contient du texte dans une écriture absente de la police de l&apos;imprimante : ce texte est dessiné en graphique dans la police du document.</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <source>%1 &quot;%2&quot; is no length</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas une longueur</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not within 0 to %3 mm</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas entre 0 et %3 mm</translation>
    </message>
    <message>
        <source>a template needs a brand and a part</source>
        <translation>un modèle a besoin d&apos;une marque et d&apos;une référence</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>plus de %1 éléments</translation>
    </message>
    <message>
        <source>more than one label shape</source>
        <translation>plus d&apos;une forme d&apos;étiquette</translation>
    </message>
    <message>
        <source>no label shape</source>
        <translation>aucune forme d&apos;étiquette</translation>
    </message>
    <message>
        <source>unknown paper size &quot;%1&quot;</source>
        <translation>format de papier inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown label shape &quot;%1&quot;</source>
        <translation>forme d&apos;étiquette inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>more than %1 layouts</source>
        <translation>plus de %1 dispositions</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>aucune disposition</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a count from 1 to %3</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas un nombre de 1 à %3</translation>
    </message>
    <message>
        <source>no gLabels templates in this file</source>
        <translation>aucun modèle gLabels dans ce fichier</translation>
    </message>
    <message>
        <source>more than %1 templates</source>
        <translation>plus de %1 modèles</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; skipped: %2</source>
        <translation>modèle &quot;%1&quot; ignoré : %2</translation>
    </message>
    <message>
        <source>the rest of the file is skipped: %1</source>
        <translation>le reste du fichier est ignoré : %1</translation>
    </message>
    <message>
        <source>%1 more warnings.</source>
        <translation>%1 avertissements de plus.</translation>
    </message>
    <message>
        <source>skipped: larger than %1 MiB.</source>
        <translation>ignoré : plus grand que %1 Mio.</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; is given more than once: the first one is used.</source>
        <translation>le modèle &quot;%1&quot; est donné plusieurs fois : le premier est utilisé.</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; skipped: its equivalent &quot;%2&quot; is not among the templates.</source>
        <translation>modèle &quot;%1&quot; ignoré : son équivalent &quot;%2&quot; ne figure pas parmi les modèles.</translation>
    </message>
    <message>
        <source>more than %1 template files: %2 and the files after it are skipped.</source>
        <translation>plus de %1 fichiers de modèles : %2 et les fichiers suivants sont ignorés.</translation>
    </message>
    <message>
        <source>%1 mm round</source>
        <translation>%1 mm rond</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
</context>
<context>
    <name>NameTemplate</name>
    <message>
        <source>Name template: %1</source>
        <translation>Modèle de nom : %1</translation>
    </message>
    <message>
        <source>--names must be number, data, column or template, not &quot;%1&quot;.</source>
        <translation>--names doit valoir number, data, column ou template, pas « %1 ».</translation>
    </message>
    <message>
        <source>the template is empty.</source>
        <translation>le modèle est vide.</translation>
    </message>
    <message>
        <source>&quot;}&quot; at position %1 closes no field; write }} for a brace.</source>
        <translation>« } » à la position %1 ne ferme aucun champ ; écrivez }} pour une accolade.</translation>
    </message>
    <message>
        <source>the field that opens at position %1 has no &quot;}&quot;; write {{ for a brace.</source>
        <translation>le champ ouvert à la position %1 n’a pas de « } » ; écrivez {{ pour une accolade.</translation>
    </message>
    <message>
        <source>character %1 at position %2 cannot be part of a file name.</source>
        <translation>le caractère %1 à la position %2 ne peut pas faire partie d’un nom de fichier.</translation>
    </message>
    <message>
        <source>a name must not start with a dot (position 1): it would hide the file.</source>
        <translation>un nom ne doit pas commencer par un point (position 1) : il cacherait le fichier.</translation>
    </message>
    <message>
        <source>the width &quot;%1&quot; of {row} at position %2 must be a number from 1 to %3, as in {row:05}.</source>
        <translation>la largeur « %1 » de {row} à la position %2 doit être un nombre de 1 à %3, comme dans {row:05}.</translation>
    </message>
    <message>
        <source>{data} at position %1 takes nothing after a colon.</source>
        <translation>{data} à la position %1 ne prend rien après deux-points.</translation>
    </message>
    <message>
        <source>{column} at position %1 needs a column name, as in {column:sku}.</source>
        <translation>{column} à la position %1 demande un nom de colonne, comme dans {column:sku}.</translation>
    </message>
    <message>
        <source>{code} at position %1 takes nothing after a colon.</source>
        <translation>{code} à la position %1 ne prend rien après deux-points.</translation>
    </message>
    <message>
        <source>unknown field {%1} at position %2; the fields are {row}, {row:05}, {data}, {column:NAME}, {counter} and {date}.</source>
        <translation>champ inconnu {%1} à la position %2 ; les champs sont {row}, {row:05}, {data}, {column:NAME}, {counter} et {date}.</translation>
    </message>
    <message>
        <source>the number format &quot;%1&quot; of {column:%2} at position %3 must be like %.2f, %d, %08.3f or money (widths up to %4, up to %5 decimals).</source>
        <translation>le format de nombre « %1 » de {column:%2} à la position %3 doit être comme %.2f, %d, %08.3f ou money (largeurs jusqu’à %4, jusqu’à %5 décimales).</translation>
    </message>
    <message>
        <source>{counter:%1} at position %2 must be {counter:START:STEP:WIDTH}: whole numbers up to %3 and a width from 1 to %4, as in {counter:1000:1:6}.</source>
        <translation>{counter:%1} à la position %2 doit être {counter:START:STEP:WIDTH} : des nombres entiers jusqu’à %3 et une largeur de 1 à %4, comme dans {counter:1000:1:6}.</translation>
    </message>
    <message>
        <source>{%1} at position %2 must move the date by whole days, weeks, months or years up to %3, as in {date+30d} or {date-1y}.</source>
        <translation>{%1} à la position %2 doit décaler la date d’un nombre entier de jours, semaines, mois ou années jusqu’à %3, comme dans {date+30d} ou {date-1y}.</translation>
    </message>
    <message>
        <source>the date format at position %1 must have 1 to %2 characters, as in {date:yyyy-MM-dd}.</source>
        <translation>le format de date à la position %1 doit avoir de 1 à %2 caractères, comme dans {date:yyyy-MM-dd}.</translation>
    </message>
    <message>
        <source>{column:%1}: &quot;%2&quot; is not a number.</source>
        <translation>{column:%1} : « %2 » n’est pas un nombre.</translation>
    </message>
    <message>
        <source>{counter} at label %1 goes beyond a number&apos;s range.</source>
        <translation>{counter} dépasse la plage des nombres à l’étiquette %1.</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The PDF could not be completed.</source>
        <translation>Le PDF n’a pas pu être terminé.</translation>
    </message>
</context>
<context>
    <name>PrinterQueue</name>
    <message>
        <source>lp is not installed (package cups-client).</source>
        <translation>lp n’est pas installé (paquet cups-client).</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, ETA %1:%2</source>
        <translation>, reste %1:%2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>File %1 is exists. Ovewrite?</source>
        <translation>Le fichier %1 existe déjà. L’écraser ?</translation>
    </message>
</context>
<context>
    <name>RasterWriters</name>
    <message>
        <source>The image is empty.</source>
        <translation>L’image est vide.</translation>
    </message>
    <message>
        <source>A GIF image is at most %1 pixels wide and high.</source>
        <translation>Une image GIF fait au plus %1 pixels de large et de haut.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>File %1 no longer exists; it was removed from the list.</source>
        <translation>Le fichier %1 n’existe plus ; il a été retiré de la liste.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>--report: cannot write to standard output. %1</source>
        <translation>--report : impossible d’écrire sur la sortie standard. %1</translation>
    </message>
    <message>
        <source>--report: cannot write &quot;%1&quot;. %2</source>
        <translation>--report : impossible d’écrire « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot write the report %1. %2</source>
        <translation>Impossible d’écrire le rapport %1. %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>ResumedRows</name>
    <message>
        <source>--resume: cannot read &quot;%1&quot;. %2</source>
        <translation>--resume : impossible de lire « %1 ». %2</translation>
    </message>
    <message>
        <source>--resume: &quot;%1&quot; is no report of this program. %2</source>
        <translation>--resume : « %1 » n’est pas un rapport de ce programme. %2</translation>
    </message>
</context>
<context>
    <name>Sequence</name>
    <message>
        <source>The value of &quot;From&quot; must be smaller than the value of &quot;To&quot;.</source>
        <translation>La valeur de « De » doit être inférieure à celle de « À ».</translation>
    </message>
    <message>
        <source>A sequence list can hold at most %1 codes. Please choose a smaller range.</source>
        <translation>Une séquence peut contenir au plus %1 codes. Choisissez une plage plus petite.</translation>
    </message>
    <message>
        <source>You have chosen more than 1000 values. This may take several minutes.
Are you sure?</source>
        <translation>Vous avez choisi plus de 1000 valeurs. Cela peut prendre plusieurs minutes.
Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>Shard</name>
    <message>
        <source>--shard slurm: %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>--shard slurm : %1 doit être un nombre entier, pas « %2 ».</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, such as 0/4, or slurm, not &quot;%1&quot;.</source>
        <translation>--shard doit valoir K/N avec 0 &lt;= K &lt; N, comme 0/4, ou slurm, pas « %1 ».</translation>
    </message>
    <message>
        <source>--shard %1: N must be at least 1.</source>
        <translation>--shard %1 : N doit valoir au moins 1.</translation>
    </message>
    <message>
        <source>--shard %1: K must be less than N; the shards of %2 are 0/%2 to %3/%2.</source>
        <translation>--shard %1 : K doit être inférieur à N ; les parts de %2 vont de 0/%2 à %3/%2.</translation>
    </message>
    <message>
        <source>--shard slurm needs SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN and SLURM_ARRAY_TASK_MAX or _COUNT: run it in a job array (sbatch --array).</source>
        <translation>--shard slurm demande SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN et SLURM_ARRAY_TASK_MAX ou _COUNT : lancez-le dans un tableau de tâches (sbatch --array).</translation>
    </message>
    <message>
        <source>--shard slurm: task %1 is not in the array %2-%3:%4.</source>
        <translation>--shard slurm : la tâche %1 n’est pas dans le tableau %2-%3:%4.</translation>
    </message>
    <message>
        <source>--shard slurm: task %1 is not among the %2 tasks of the array.</source>
        <translation>--shard slurm : la tâche %1 ne fait pas partie des %2 tâches du tableau.</translation>
    </message>
</context>
<context>
    <name>SymbolPainter</name>
    <message>
        <source>Rotation must be 0, 90, 180 or 270 degrees, not %1.</source>
        <translation>La rotation doit valoir 0, 90, 180 ou 270 degrés, pas %1.</translation>
    </message>
    <message>
        <source>The module width must be greater than 0 mm.</source>
        <translation>La largeur de module doit dépasser 0 mm.</translation>
    </message>
    <message>
        <source>There is no barcode to draw.</source>
        <translation>Il n’y a aucun code-barres à dessiner.</translation>
    </message>
</context>
<context>
    <name>SymbologyArguments</name>
    <message>
        <source>Error correction level (see --list-options).</source>
        <translation>Niveau de correction d&apos;erreurs (voir --list-options).</translation>
    </message>
    <message>
        <source>Symbol size or version; Data Matrix also square or dmre for automatic sizes.</source>
        <translation>Taille ou version du symbole ; pour Data Matrix aussi square ou dmre pour les tailles automatiques.</translation>
    </message>
    <message>
        <source>Mask pattern (default: automatic).</source>
        <translation>Motif de masque (par défaut : automatique).</translation>
    </message>
    <message>
        <source>Data columns.</source>
        <translation>Colonnes de données.</translation>
    </message>
    <message>
        <source>Rows.</source>
        <translation>Rangées.</translation>
    </message>
    <message>
        <source>PDF417 security level, 0 to 8.</source>
        <translation>Niveau de sécurité PDF417, de 0 à 8.</translation>
    </message>
    <message>
        <source>Check digits (see --list-options).</source>
        <translation>Chiffres de contrôle (voir --list-options).</translation>
    </message>
    <message>
        <source>EAN/UPC: gap before the add-on.</source>
        <translation>EAN/UPC : espace avant l&apos;add-on.</translation>
    </message>
    <message>
        <source>MaxiCode mode, 2 to 6.</source>
        <translation>Mode MaxiCode, de 2 à 6.</translation>
    </message>
    <message>
        <source>MaxiCode modes 2 and 3: postcode, country and service.</source>
        <translation>Modes MaxiCode 2 et 3 : code postal, pays et service.</translation>
    </message>
    <message>
        <source>Character set of the data, such as UTF-8 or 26.</source>
        <translation>Jeu de caractères des données, par exemple UTF-8 ou 26.</translation>
    </message>
    <message>
        <source>Symbol K of a sequence of N, with an optional ID.</source>
        <translation>Symbole K d&apos;une suite de N, avec un identifiant facultatif.</translation>
    </message>
    <message>
        <source>Mark the symbol as reader programming.</source>
        <translation>Marquer le symbole comme programmation du lecteur.</translation>
    </message>
    <message>
        <source>Draw the modules as dots.</source>
        <translation>Dessiner les modules en points.</translation>
    </message>
    <message>
        <source>The symbology&apos;s standard bar height instead of --height.</source>
        <translation>La hauteur de barres standard de la symbologie au lieu de --height.</translation>
    </message>
    <message>
        <source>Human-readable text in bold.</source>
        <translation>Texte lisible en gras.</translation>
    </message>
    <message>
        <source>Smaller human-readable text.</source>
        <translation>Texte lisible plus petit.</translation>
    </message>
    <message>
        <source>Compact Latin-1 and binary data in multibyte modes.</source>
        <translation>Compacter les données Latin-1 et binaires en modes multioctets.</translation>
    </message>
    <message>
        <source>GS1 data: AIs in brackets [01]... or parentheses (01)....</source>
        <translation>Données GS1 : AI entre crochets [01]... ou entre parenthèses (01)....</translation>
    </message>
    <message>
        <source>Data Matrix GS1: GS rather than FNC1 between elements.</source>
        <translation>Data Matrix GS1 : GS au lieu de FNC1 entre les éléments.</translation>
    </message>
    <message>
        <source>--%1 applies only to %2; not to %3.</source>
        <translation>--%1 s&apos;applique seulement à %2 ; pas à %3.</translation>
    </message>
    <message>
        <source>symbologies outside the list</source>
        <translation>des symbologies hors de la liste</translation>
    </message>
    <message>
        <source>--%1 must be %2 for %3, not &quot;%4&quot;.</source>
        <translation>--%1 doit être %2 pour %3, pas « %4 ».</translation>
    </message>
    <message>
        <source>K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII</source>
        <translation>K/N ou K/N/ID avec K de 1 à N, N au moins 2, un identifiant en ASCII imprimable</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>; square or dmre: automatic, square only or with DMRE</source>
        <translation> ; square ou dmre : automatique, carré seulement ou avec DMRE</translation>
    </message>
    <message>
        <source>Composite symbologies: the 2-D part, GS1 data, for every row (default: [99]1234-abcd).</source>
        <translation>Symbologies composites : la partie 2D, en données GS1, pour chaque ligne (par défaut : [99]1234-abcd).</translation>
    </message>
    <message>
        <source>With --dotty and for DotCode: the dots&apos; size in modules (default: 0.8).</source>
        <translation>Avec --dotty et pour DotCode : la taille des points en modules (par défaut : 0.8).</translation>
    </message>
    <message>
        <source>--composite is empty: give the 2-D part&apos;s GS1 data.</source>
        <translation>--composite est vide : indiquez les données GS1 de la partie 2D.</translation>
    </message>
    <message>
        <source>--dot-size applies only with --dotty or to DotCode.</source>
        <translation>--dot-size ne s&apos;applique qu&apos;avec --dotty ou à DotCode.</translation>
    </message>
    <message>
        <source>QR Code and Data Matrix: GS1 data as a GS1 Digital Link URI under the domain (default: https://id.gs1.org).</source>
        <translation>QR Code et Data Matrix : données GS1 en URI GS1 Digital Link sous le domaine (par défaut : https://id.gs1.org).</translation>
    </message>
    <message>
        <source>Composite symbologies: the 2-D part as CC-A, CC-B or CC-C (GS1-128 only), or auto, the smallest that holds the data (default).</source>
        <translation>Symbologies composites : la partie 2D en CC-A, CC-B ou CC-C (GS1-128 seulement), ou auto, la plus petite qui contient les données (par défaut).</translation>
    </message>
</context>
<context>
    <name>SymbologyCatalogue</name>
    <message>
        <source>ASCII-characters between 0..127</source>
        <translation>Caractères ASCII entre 0..127</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 8 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 8 chiffres + 1 chiffre de contrôle</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Space, &quot;*&quot;, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</source>
        <translation>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, espace, &quot;*&quot;, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Space, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</source>
        <translation>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, espace, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</translation>
    </message>
    <message>
        <source>Alphanumeric (ASCII 0.. 255) and/or bytes</source>
        <translation>Alphanumérique (ASCII 0.. 255) et/ou octets</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 17 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 17 chiffres + 1 chiffre de contrôle</translation>
    </message>
    <message>
        <source>Alphanumeric and/or bytes</source>
        <translation>Alphanumérique et/ou octets</translation>
    </message>
    <message>
        <source>Alphanumeric (ASCII 0.. 255)</source>
        <translation>Alphanumérique (ASCII 0.. 255)</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 11 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 11 chiffres + 1 chiffre de contrôle</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 7 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 7 chiffres + 1 chiffre de contrôle</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>EAN/UPC</source>
        <translation>EAN/UPC</translation>
    </message>
    <message>
        <source>GS1</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilé</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriciel</translation>
    </message>
    <message>
        <source>Postal</source>
        <translation>Postal</translation>
    </message>
    <message>
        <source>Pharmaceutical</source>
        <translation>Pharmaceutique</translation>
    </message>
    <message>
        <source>HIBC</source>
        <translation>HIBC</translation>
    </message>
    <message>
        <source>Flattermarken</source>
        <translation>Flattermarken</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 13 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 13 chiffres + 1 chiffre de contrôle</translation>
    </message>
    <message>
        <source>GS1 data, AIs in [ ]</source>
        <translation>Données GS1, AI entre [ ]</translation>
    </message>
    <message>
        <source>0..255</source>
        <translation>0..255</translation>
    </message>
</context>
<context>
    <name>SymbologyOptions</name>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The option&apos;s value %1 is not %2.</source>
        <translation>La valeur %1 de l&apos;option n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>ECI %1 is not one of the encodings offered.</source>
        <translation>L&apos;ECI %1 n&apos;est pas l&apos;un des codages proposés.</translation>
    </message>
    <message>
        <source>Structured append needs a position from 1 to the count, and a count of at least 2.</source>
        <translation>L&apos;ajout structuré demande une position de 1 au nombre, et un nombre d&apos;au moins 2.</translation>
    </message>
    <message>
        <source>A structured append ID is at most %1 printable ASCII characters.</source>
        <translation>Un identifiant d&apos;ajout structuré a au plus %1 caractères ASCII imprimables.</translation>
    </message>
    <message>
        <source>The dot size must be from %1 to %2 modules.</source>
        <translation>La taille des points doit être de %1 à %2 modules.</translation>
    </message>
    <message>
        <source>The primary message is at most %1 printable ASCII characters.</source>
        <translation>Le message primaire a au plus %1 caractères ASCII imprimables.</translation>
    </message>
    <message>
        <source>The 2-D component cannot hold a NUL character.</source>
        <translation>Le composant 2D ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>A primary message applies only to MaxiCode modes 2 and 3, not to mode %1.</source>
        <translation>Un message primaire ne s&apos;applique qu&apos;aux modes MaxiCode 2 et 3, pas au mode %1.</translation>
    </message>
    <message>
        <source>The GS separator applies only to GS1 data: turn GS1 on as well.</source>
        <translation>Le séparateur GS ne s&apos;applique qu&apos;aux données GS1 : activez aussi GS1.</translation>
    </message>
    <message>
        <source>The add-on gap applies only to data with an add-on (&quot;+&quot; and 2 or 5 digits after the code).</source>
        <translation>L&apos;espace avant l&apos;add-on ne s&apos;applique qu&apos;aux données avec un add-on (« + » et 2 ou 5 chiffres après le code).</translation>
    </message>
    <message>
        <source>GS1 Digital Link encodes a URI: choose it or GS1 data, not both.</source>
        <translation>GS1 Digital Link code une URI : choisissez-la ou les données GS1, pas les deux.</translation>
    </message>
</context>
<context>
    <name>TextStreamDecoder</name>
    <message>
        <source>Cannot read the text. %1</source>
        <translation>Impossible de lire le texte. %1</translation>
    </message>
    <message>
        <source>The text is not UTF-8. Save it as UTF-8, or read it from a file, where Windows-1252 is recognised.</source>
        <translation>Le texte n’est pas en UTF-8. Enregistrez-le en UTF-8, ou lisez-le depuis un fichier, où Windows-1252 est reconnu.</translation>
    </message>
</context>
<context>
    <name>TiffWriter</name>
    <message>
        <source>Complete or error.</source>
        <translation>Terminé ou erreur.</translation>
    </message>
    <message>
        <source>The image is empty.</source>
        <translation>L’image est vide.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing.</source>
        <translation>Impossible d’ouvrir %1 en écriture.</translation>
    </message>
</context>
<context>
    <name>VectorLayout</name>
    <message>
        <source>The drawing would be %1 x %2 units: nothing to show.</source>
        <translation>Le dessin ferait %1 x %2 unités : rien à montrer.</translation>
    </message>
</context>
<context>
    <name>Verifier</name>
    <message>
        <source>contrast under a scanner&apos;s red light too low (%1%, scanners need %2%)</source>
        <translation>contraste trop faible sous la lumière rouge d’un scanner (%1 %, les scanners demandent %2 %)</translation>
    </message>
    <message>
        <source>bars %1 mm high, the symbology&apos;s standard sets %2 mm for modules this wide</source>
        <translation>barres de %1 mm de haut, la norme de la symbologie fixe %2 mm pour des modules de cette largeur</translation>
    </message>
    <message>
        <source>bars %1 mm high, scanners need %2 mm</source>
        <translation>barres de %1 mm de haut, les scanners demandent %2 mm</translation>
    </message>
    <message>
        <source>modules %1 mm wide, narrower than printers and scanners resolve (%2 mm)</source>
        <translation>modules de %1 mm de large, plus étroits que ce que résolvent imprimantes et scanners (%2 mm)</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Verified with warnings: %1</source>
        <translation>Vérifié avec des avertissements : %1</translation>
    </message>
    <message>
        <source>Reads back as %1</source>
        <translation>Se relit comme %1</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Non vérifiable</translation>
    </message>
    <message>
        <source>Does not read back: %1</source>
        <translation>Ne se relit pas : %1</translation>
    </message>
    <message>
        <source>contrast too low (%1%, scanners need %2%)</source>
        <translation>contraste trop faible (%1 %, les scanners demandent %2 %)</translation>
    </message>
    <message>
        <source>read &quot;%1&quot;</source>
        <translation>lu « %1 »</translation>
    </message>
    <message>
        <source>nothing read</source>
        <translation>rien lu</translation>
    </message>
    <message>
        <source>2-D part not verified (the decoder reads the linear part only)</source>
        <translation>partie 2D non vérifiée (le décodeur ne lit que la partie linéaire)</translation>
    </message>
    <message>
        <source>modules too few pixels wide in the file for the decoder, read only enlarged</source>
        <translation>modules trop étroits en pixels dans le fichier pour le décodeur, lus seulement agrandis</translation>
    </message>
    <message>
        <source>the raster read in place of the file (Ghostscript is not installed)</source>
        <translation>image matricielle lue à la place du fichier (Ghostscript n’est pas installé)</translation>
    </message>
    <message>
        <source>the file could not be drawn (%1)</source>
        <translation>le fichier n’a pas pu être dessiné (%1)</translation>
    </message>
    <message>
        <source>contrast too low under a scanner&apos;s red light</source>
        <translation>contraste trop faible sous la lumière rouge d’un scanner</translation>
    </message>
    <message>
        <source>bars lower than the symbology&apos;s standard sets for the module</source>
        <translation>barres moins hautes que ce que la norme de la symbologie fixe pour le module</translation>
    </message>
    <message>
        <source>bars lower than scanners need</source>
        <translation>barres moins hautes que ce que demandent les scanners</translation>
    </message>
    <message>
        <source>2-D part not verified</source>
        <translation>partie 2D non vérifiée</translation>
    </message>
    <message>
        <source>modules too few pixels wide in the file for the decoder</source>
        <translation>modules trop étroits en pixels dans le fichier pour le décodeur</translation>
    </message>
    <message>
        <source>modules narrower than printers and scanners resolve</source>
        <translation>modules plus étroits que ce que résolvent imprimantes et scanners</translation>
    </message>
    <message>
        <source>the raster read in place of the file</source>
        <translation>image matricielle lue à la place du fichier</translation>
    </message>
</context>
<context>
    <name>vantrel</name>
    <message>
        <source>The GS1 Digital Link domain must be http:// or https:// and a host, with an optional path and no query, not &quot;%1&quot;.</source>
        <translation>Le domaine GS1 Digital Link doit être http:// ou https:// et un hôte, avec un chemin facultatif et sans requête, pas « %1 ».</translation>
    </message>
    <message>
        <source>GS1 Digital Link needs GS1 data: AIs in brackets [01]... or parentheses (01)....</source>
        <translation>GS1 Digital Link demande des données GS1 : AI entre crochets [01]... ou entre parenthèses (01)....</translation>
    </message>
    <message>
        <source>GS1 Digital Link takes each AI once.</source>
        <translation>GS1 Digital Link prend chaque AI une seule fois.</translation>
    </message>
    <message>
        <source>GS1 Digital Link takes one primary key; AIs (%1) and (%2) are both keys.</source>
        <translation>GS1 Digital Link prend une seule clé primaire ; les AI (%1) et (%2) sont toutes deux des clés.</translation>
    </message>
    <message>
        <source>GS1 Digital Link needs a primary key, such as a GTIN (01) or an SSCC (00).</source>
        <translation>GS1 Digital Link demande une clé primaire, comme un GTIN (01) ou un SSCC (00).</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vantrel is efficient to generate barcodes 
comprises of linear and 2 dimensional symbologies</source>
        <translation>Vantrel génère efficacement des codes-barres 
en symbologies linéaires et bidimensionnelles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::AddCodeDialog</name>
    <message>
        <source>Add code</source>
        <translation>Ajouter un code</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation>Jeu de caractères : </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>vantrel::AddSequenceDialog</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Add Sequence</source>
        <translation>Ajouter une séquence</translation>
    </message>
    <message>
        <source>Add Sequential Data</source>
        <translation>Ajouter des données séquentielles</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Prefix :</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Suffix :</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Liste de données</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation>Jeu de caractères : </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation> [PATIENTEZ]</translation>
    </message>
</context>
<context>
    <name>vantrel::BarcodePanel</name>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Barcode symbology</source>
        <translation>Symbologie du code-barres</translation>
    </message>
    <message>
        <source>Symbology:</source>
        <translation>Symbologie :</translation>
    </message>
    <message>
        <source>Barcode height</source>
        <translation>Hauteur du code-barres</translation>
    </message>
    <message>
        <source>Whitespace width</source>
        <translation>Largeur de la zone de silence</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Show\Hide text.</source>
        <translation>Afficher ou masquer le texte.</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Whitespace:</source>
        <translation>Zone de silence :</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Choose background color.</source>
        <translation>Choisir la couleur de fond.</translation>
    </message>
    <message>
        <source>Choose foreground color.</source>
        <translation>Choisir la couleur de premier plan.</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Premier plan :</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout autour</translation>
    </message>
    <message>
        <source>Border type</source>
        <translation>Type de bordure</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>Resolution in dots per inch, %1 to %2</source>
        <translation>Résolution en points par pouce, de %1 à %2</translation>
    </message>
    <message>
        <source>Module width (X-dimension)</source>
        <translation>Largeur de module (dimension X)</translation>
    </message>
    <message>
        <source>Resolution (dpi):</source>
        <translation>Résolution (ppp) :</translation>
    </message>
    <message>
        <source>Module (mm):</source>
        <translation>Module (mm) :</translation>
    </message>
    <message>
        <source>Whitespace above and below, outside a border</source>
        <translation>Espace au-dessus et au-dessous, hors d&apos;une bordure</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>Zones de silence</translation>
    </message>
    <message>
        <source>Add the symbology&apos;s standard quiet zones besides the whitespace.</source>
        <translation>Ajouter les zones de silence standard de la symbologie en plus de l&apos;espace.</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Module width: a fifth of MaxiCode&apos;s hexagon pitch; 0.185 mm prints the standard&apos;s 28 x 27 mm</source>
        <translation>Largeur de module : un cinquième du pas des hexagones de MaxiCode ; 0,185 mm imprime la taille normalisée de 28 x 27 mm</translation>
    </message>
</context>
<context>
    <name>vantrel::BatchExportDialog</name>
    <message>
        <source>Export Barcodes</source>
        <translation>Exporter les codes-barres</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Destination path.</source>
        <translation>Dossier de destination.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Destination format.</source>
        <translation>Format de destination.</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Will be overwrite existing files if checked.</source>
        <translation>Écrase les fichiers existants si cochée.</translation>
    </message>
    <message>
        <source>Verify every file</source>
        <translation>Vérifier chaque fichier</translation>
    </message>
    <message>
        <source>Read every barcode back with a decoder and list those that do not read back.</source>
        <translation>Relit chaque code-barres avec un décodeur et liste ceux qui ne se relisent pas.</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Noms de fichier</translation>
    </message>
    <message>
        <source>Number in list</source>
        <translation>Numéro dans la liste</translation>
    </message>
    <message>
        <source>File names will be the number in data list.</source>
        <translation>Les fichiers portent leur numéro dans la liste.</translation>
    </message>
    <message>
        <source>From data</source>
        <translation>Depuis les données</translation>
    </message>
    <message>
        <source>File names will be input data for barcodes.</source>
        <translation>Les fichiers portent les données de leur code-barres.</translation>
    </message>
    <message>
        <source>Names from column</source>
        <translation>Noms depuis une colonne</translation>
    </message>
    <message>
        <source>Import a CSV file with a name column to name files by it.</source>
        <translation>Importez un fichier CSV avec une colonne de noms pour nommer les fichiers.</translation>
    </message>
    <message>
        <source>File names will be the values of the column &quot;%1&quot;.</source>
        <translation>Les fichiers portent les valeurs de la colonne « %1 ».</translation>
    </message>
    <message>
        <source>Names from template</source>
        <translation>Noms selon un modèle</translation>
    </message>
    <message>
        <source>File names will be made by the template below.</source>
        <translation>Les noms de fichier suivent le modèle ci-dessous.</translation>
    </message>
    <message>
        <source>{row} or {row:05} for the number, {data} for the data, {column:NAME} for the name column.</source>
        <translation>{row} ou {row:05} pour le numéro, {data} pour les données, {column:NAME} pour la colonne de noms.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name template: {column:%1} needs a list imported from a CSV file with a name column.</source>
        <translation>Modèle de nom : {column:%1} demande une liste importée d’un fichier CSV avec une colonne de noms.</translation>
    </message>
    <message>
        <source>Name template: the list has no column &quot;%1&quot;; its name column is &quot;%2&quot;.</source>
        <translation>Modèle de nom : la liste n’a pas de colonne « %1 » ; sa colonne de noms est « %2 ».</translation>
    </message>
    <message>
        <source>Select save dir</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Are you sure that you want to overwrite existing files?</source>
        <translation>Voulez-vous vraiment écraser les fichiers existants ?</translation>
    </message>
    <message>
        <source>Directory %1 is not exists.
Create?</source>
        <translation>Le dossier %1 n&apos;existe pas.
Le créer ?</translation>
    </message>
    <message>
        <source>Unable to create dir!</source>
        <translation>Impossible de créer le dossier !</translation>
    </message>
    <message>
        <source>Written at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation>Écrit à l’échelle %1, %2 px par module : l’échelle du zoom %3 tombe entre des pixels entiers, qui dessinent des codes illisibles.</translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation>La liste de données est vide.</translation>
    </message>
    <message>
        <source>Indexed colours</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>PNG: a palette of the barcode&apos;s colours, the same pixels in a smaller file.</source>
        <translation>PNG : une palette des couleurs du code-barres, les mêmes pixels dans un fichier plus petit.</translation>
    </message>
    <message>
        <source>Complete check digits</source>
        <translation>Compléter les chiffres de contrôle</translation>
    </message>
    <message>
        <source>GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of.</source>
        <translation>GS1 : ajouter le chiffre de contrôle qui manque à un SSCC (00) ou un GTIN (01, 02).</translation>
    </message>
    <message>
        <source>The 2-D part&apos;s GS1 data, the same for every row.</source>
        <translation>Les données GS1 de la partie 2D, les mêmes pour chaque ligne.</translation>
    </message>
    <message>
        <source>2-D component:</source>
        <translation>Composant 2D :</translation>
    </message>
    <message>
        <source>Each row&apos;s 2-D part comes from the column &quot;%1&quot;.</source>
        <translation>La partie 2D de chaque ligne vient de la colonne « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>vantrel::CsvImportDialog</name>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>What separates the fields; Detect takes it from the header line.</source>
        <translation>Ce qui sépare les champs ; Détecter le lit dans la ligne d’en-tête.</translation>
    </message>
    <message>
        <source>The column that holds the codes.</source>
        <translation>La colonne qui contient les codes.</translation>
    </message>
    <message>
        <source>The column whose values can name the exported files.</source>
        <translation>La colonne dont les valeurs peuvent nommer les fichiers exportés.</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Data column:</source>
        <translation>Colonne des données :</translation>
    </message>
    <message>
        <source>Name column:</source>
        <translation>Colonne des noms :</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>Detect (%1)</source>
        <translation>Détecter (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Composite part column:</source>
        <translation>Colonne de la partie composite :</translation>
    </message>
    <message>
        <source>The column with each row&apos;s 2-D part, drawn above the code as its composite component.</source>
        <translation>La colonne contenant la partie 2D de chaque ligne, dessinée au-dessus du code comme son composant composite.</translation>
    </message>
    <message>
        <source>Only a composite symbology takes a 2-D part from a column.</source>
        <translation>Seule une symbologie composite prend une partie 2D dans une colonne.</translation>
    </message>
</context>
<context>
    <name>vantrel::DataListController</name>
    <message>
        <source>The data list has rows that are not saved. Save them?</source>
        <translation>La liste contient des lignes non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Vantrel ended without saving the data list. Restore its rows (%1)?</source>
        <translation>Vantrel s’est fermé sans enregistrer la liste. Restaurer ses lignes (%1) ?</translation>
    </message>
    <message>
        <source>Save as CSV instead, one quoted field per code? (No saves text, Cancel saves nothing.)</source>
        <translation>Enregistrer plutôt en CSV, un champ entre guillemets par code ? (Non enregistre le texte, Annuler n’enregistre rien.)</translation>
    </message>
    <message>
        <source>1 code contains line breaks and would be split into several lines.</source>
        <translation>1 code contient des sauts de ligne et serait coupé sur plusieurs lignes.</translation>
    </message>
    <message>
        <source>%1 codes contain line breaks and would be split into several lines.</source>
        <translation>%1 codes contiennent des sauts de ligne et seraient coupés sur plusieurs lignes.</translation>
    </message>
    <message>
        <source>Adding codes to the data list...</source>
        <translation>Ajout des codes à la liste de données...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select row first!</source>
        <translation>Choisissez d’abord une ligne !</translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation> [PATIENTEZ]</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Import de %1...</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation>Impossible d’importer « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>vantrel::DataListModel</name>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Reads back as the symbology&apos;s rules change the data</source>
        <translation>Se relit tel que les règles de la symbologie changent les données</translation>
    </message>
    <message>
        <source>Verified with warnings</source>
        <translation>Vérifié avec des avertissements</translation>
    </message>
    <message>
        <source>Does not read back</source>
        <translation>Ne se relit pas</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Non vérifiable</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::FileDropFilter</name>
    <message>
        <source>The drop holds no file.</source>
        <translation>Le dépôt ne contient aucun fichier.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Déposez un fichier à la fois : %1 fichiers ont été déposés.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped: %1</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être déposés : %1</translation>
    </message>
</context>
<context>
    <name>vantrel::InputPanel</name>
    <message>
        <source>Input Data</source>
        <translation>Données saisies</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Liste de données</translation>
    </message>
    <message>
        <source>To List</source>
        <translation>Vers la liste</translation>
    </message>
    <message>
        <source>Add input to data list.</source>
        <translation>Ajouter la saisie à la liste de données.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load data from file.</source>
        <translation>Charger les données depuis un fichier.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source>Charset:</source>
        <translation>Jeu de caractères :</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelDesigner</name>
    <message>
        <source>The row of the data list the label is filled with.</source>
        <translation>La ligne de la liste de données qui remplit l’étiquette.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers ré&amp;cents</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save &amp;ZPL...</source>
        <translation>Enregistrer en &amp;ZPL...</translation>
    </message>
    <message>
        <source>Send ZPL to the Printer &amp;Queue</source>
        <translation>Envoyer le ZPL à la file d’i&amp;mpression</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>&amp;True Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Add a line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Add a box</source>
        <translation>Ajouter un cadre</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Thermal printer (ZPL)</source>
        <translation>Imprimante thermique (ZPL)</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Text as graphics</source>
        <translation>Texte en image</translation>
    </message>
    <message>
        <source>Draws the text as an image in the document&apos;s font, rather than in the printer&apos;s own font.</source>
        <translation>Dessine le texte comme une image dans la police du document plutôt que dans celle de l’imprimante.</translation>
    </message>
    <message>
        <source>The queue&apos;s name, as lpstat -p lists it</source>
        <translation>Le nom de la file, tel que lpstat -p l’affiche</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Printer queue:</source>
        <translation>File d’impression :</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Add an image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit the sheet</source>
        <translation>Modifier la planche</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Labels - %1%2</source>
        <translation>Étiquettes - %1%2</translation>
    </message>
    <message>
        <source>The label</source>
        <translation>L’étiquette</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 a des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>label.vlabel</source>
        <translation>etiquette.vlabel</translation>
    </message>
    <message>
        <source>Label documents|*.vlabel</source>
        <translation>Documents d’étiquettes|*.vlabel</translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation>La liste de données est vide.</translation>
    </message>
    <message>
        <source>Writing the label sheets...</source>
        <translation>Écriture des planches d’étiquettes...</translation>
    </message>
    <message>
        <source>Cancelled: no file was written.</source>
        <translation>Annulé : aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Writing the labels&apos; ZPL...</source>
        <translation>Écriture du ZPL des étiquettes...</translation>
    </message>
    <message>
        <source>Enter the printer queue&apos;s name on the Sheet tab.</source>
        <translation>Saisissez le nom de la file d’impression dans l’onglet Planche.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a printer queue&apos;s name.</source>
        <translation>« %1 » n’est pas un nom de file d’impression.</translation>
    </message>
    <message>
        <source>Preparing the labels for %1...</source>
        <translation>Préparation des étiquettes pour %1...</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>Rien n’a été envoyé à %1.</translation>
    </message>
    <message>
        <source>The labels could not be sent to %1: %2</source>
        <translation>Les étiquettes n’ont pas pu être envoyées à %1 : %2</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Envoyé à %1.</translation>
    </message>
    <message>
        <source>The printer could not print the labels.</source>
        <translation>L’imprimante n’a pas pu imprimer les étiquettes.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>L’impression a été annulée.</translation>
    </message>
    <message>
        <source>Printed.</source>
        <translation>Imprimé.</translation>
    </message>
    <message>
        <source>Printing the label sheets...</source>
        <translation>Impression des planches d’étiquettes...</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texte du modèle</translation>
    </message>
    <message>
        <source>Data List is empty: the label shows its template text.</source>
        <translation>La liste de données est vide : l’étiquette montre le texte de son modèle.</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelPropertyPanel</name>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Symbology:</source>
        <translation>Symbologie :</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>Size from:</source>
        <translation>Taille selon :</translation>
    </message>
    <message>
        <source>Module width</source>
        <translation>Largeur de module</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Module width:</source>
        <translation>Largeur de module :</translation>
    </message>
    <message>
        <source>Bar height:</source>
        <translation>Hauteur des barres :</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Texte lisible</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Too long:</source>
        <translation>Trop long :</translation>
    </message>
    <message>
        <source>Shrink to one line</source>
        <translation>Réduire sur une ligne</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Renvoyer à la ligne</translation>
    </message>
    <message>
        <source>Line thickness:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> modules</source>
        <translation> modules</translation>
    </message>
    <message>
        <source>Choose an image (PNG or SVG)...</source>
        <translation>Choisir une image (PNG ou SVG)...</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <translation>%1 placées sur %2.</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 étiquette</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>%1 could not be placed:</source>
        <translation>%1 n’ont pas pu être placées :</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>%1 placed with a fault:</source>
        <translation>%1 placées avec un défaut :</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelSheetPanel</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted from 1 left to right, then top to bottom.</source>
        <translation>La première étiquette libre de la première planche, comptée à partir de 1 de gauche à droite, puis de haut en bas.</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Page width:</source>
        <translation>Largeur de page :</translation>
    </message>
    <message>
        <source>Page height:</source>
        <translation>Hauteur de page :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Largeur d’étiquette :</translation>
    </message>
    <message>
        <source>Label height:</source>
        <translation>Hauteur d’étiquette :</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Marge haute :</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source>Horizontal pitch:</source>
        <translation>Pas horizontal :</translation>
    </message>
    <message>
        <source>Vertical pitch:</source>
        <translation>Pas vertical :</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Copies per row:</source>
        <translation>Copies par ligne :</translation>
    </message>
    <message>
        <source>First label position:</source>
        <translation>Position de la première étiquette :</translation>
    </message>
    <message>
        <source>Sheets by brand and part number</source>
        <translation>Planches par marque et référence</translation>
    </message>
    <message>
        <source>Search: brand, part number, size or shape</source>
        <translation>Recherche : marque, référence, taille ou forme</translation>
    </message>
    <message>
        <source>Install the glabels-data package for the sheets of many makers; the presets below remain.</source>
        <translation>Installez le paquet glabels-data pour les planches de nombreux fabricants ; les préréglages ci-dessous restent.</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelTemplateModel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>own size</source>
        <translation>taille propre</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Chars - %1, Bytes - %2</source>
        <translation>Caractères - %1, octets - %2</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>%1x%2 px (scale: %3)</source>
        <translation>%1x%2 px (échelle : %3)</translation>
    </message>
    <message>
        <source>Only a two-dimensional symbology loads its data from a file: choose one first.</source>
        <translation>Seule une symbologie bidimensionnelle charge ses données depuis un fichier : choisissez-en une d’abord.</translation>
    </message>
    <message>
        <source>No image!</source>
        <translation>Pas d&apos;image !</translation>
    </message>
    <message>
        <source>Saved at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation>Enregistré à l’échelle %1, %2 px par module : l’échelle du zoom %3 tombe entre des pixels entiers, qui dessinent des codes illisibles.</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>Pas d&apos;image.</translation>
    </message>
    <message>
        <source>Failed copy to clipboard!</source>
        <translation>Échec de la copie dans le presse-papiers !</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Clear input.</source>
        <translation>Effacer la saisie.</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Load data from file.</source>
        <translation>Charger les données depuis un fichier.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the barcode at its physical size.</source>
        <translation>Imprimer le code-barres à sa taille réelle.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Preview the printed page.</source>
        <translation>Aperçu de la page imprimée.</translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation>Exporter &amp;tout</translation>
    </message>
    <message>
        <source>Export all barcodes from data list.</source>
        <translation>Exporter tous les codes-barres de la liste.</translation>
    </message>
    <message>
        <source>&amp;Save to clipboard</source>
        <translation>Copier dans le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>Save to clipboard.</source>
        <translation>Copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit.</source>
        <translation>Quitter.</translation>
    </message>
    <message>
        <source>&amp;Show text</source>
        <translation>Afficher le &amp;texte</translation>
    </message>
    <message>
        <source>Show\Hide text.</source>
        <translation>Afficher ou masquer le texte.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>No border.</source>
        <translation>Pas de bordure.</translation>
    </message>
    <message>
        <source>&amp;Top and bottom</source>
        <translation>En &amp;haut et en bas</translation>
    </message>
    <message>
        <source>Border top and bottom.</source>
        <translation>Bordure en haut et en bas.</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout autour</translation>
    </message>
    <message>
        <source>Border top, bottom, left and right.</source>
        <translation>Bordure en haut, en bas, à gauche et à droite.</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>Rotate image left.</source>
        <translation>Faire pivoter l’image à gauche.</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>Rotate image right.</source>
        <translation>Faire pivoter l’image à droite.</translation>
    </message>
    <message>
        <source>Set back&amp;ground color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <source>Choose background color.</source>
        <translation>Choisir la couleur de fond.</translation>
    </message>
    <message>
        <source>Set &amp;foreground color</source>
        <translation>Couleur de premier &amp;plan</translation>
    </message>
    <message>
        <source>Choose foreground color.</source>
        <translation>Choisir la couleur de premier plan.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>View DataList.</source>
        <translation>Afficher la liste de données.</translation>
    </message>
    <message>
        <source>&amp;Add Code</source>
        <translation>Ajouter un &amp;code</translation>
    </message>
    <message>
        <source>Add Code.</source>
        <translation>Ajouter un code.</translation>
    </message>
    <message>
        <source>&amp;Edit Code</source>
        <translation>&amp;Modifier le code</translation>
    </message>
    <message>
        <source>Edit Code.</source>
        <translation>Modifier le code.</translation>
    </message>
    <message>
        <source>&amp;Delete Code</source>
        <translation>&amp;Supprimer le code</translation>
    </message>
    <message>
        <source>Delete Code.</source>
        <translation>Supprimer le code.</translation>
    </message>
    <message>
        <source>Add &amp;Sequence</source>
        <translation>Ajouter une sé&amp;quence</translation>
    </message>
    <message>
        <source>Add Sequence.</source>
        <translation>Ajouter une séquence.</translation>
    </message>
    <message>
        <source>Dele&amp;te All</source>
        <translation>&amp;Tout supprimer</translation>
    </message>
    <message>
        <source>Delete All.</source>
        <translation>Tout supprimer.</translation>
    </message>
    <message>
        <source>&amp;Labels...</source>
        <translation>&amp;Étiquettes...</translation>
    </message>
    <message>
        <source>Print the data list on label sheets or save them as PDF.</source>
        <translation>Imprimer la liste sur des planches d’étiquettes ou les enregistrer en PDF.</translation>
    </message>
    <message>
        <source>E&amp;xport Data List to Text or CSV File...</source>
        <translation>E&amp;xporter la liste vers un fichier texte ou CSV...</translation>
    </message>
    <message>
        <source>Save Data List to &amp;File</source>
        <translation>&amp;Enregistrer la liste dans un fichier</translation>
    </message>
    <message>
        <source>Save the data list to the file it was last saved to.</source>
        <translation>Enregistrer la liste dans le fichier où elle a été enregistrée en dernier.</translation>
    </message>
    <message>
        <source>Export Data List (simple txt).</source>
        <translation>Exporter la liste (texte simple).</translation>
    </message>
    <message>
        <source>&amp;Import Data List from Text or CSV File...</source>
        <translation>&amp;Importer la liste depuis un fichier texte ou CSV...</translation>
    </message>
    <message>
        <source>Import Data List from a text file, one code per line, or from a CSV file.</source>
        <translation>Importer la liste depuis un fichier texte, un code par ligne, ou depuis un fichier CSV.</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Visiter le &amp;site web</translation>
    </message>
    <message>
        <source>Visit program website.</source>
        <translation>Visiter le site web du programme.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About program.</source>
        <translation>À propos du programme.</translation>
    </message>
    <message>
        <source>Increase size.</source>
        <translation>Agrandir.</translation>
    </message>
    <message>
        <source>Decrease size.</source>
        <translation>Réduire.</translation>
    </message>
    <message>
        <source>&amp;Verify barcodes</source>
        <translation>&amp;Vérifier les codes-barres</translation>
    </message>
    <message>
        <source>Read each barcode back with a decoder and show the verdict.</source>
        <translation>Relire chaque code-barres avec un décodeur et afficher le verdict.</translation>
    </message>
    <message>
        <source>Reset to &amp;Defaults</source>
        <translation>Rétablir les valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>Forget every remembered setting and start as the first time.</source>
        <translation>Oublier tous les réglages mémorisés et repartir comme la première fois.</translation>
    </message>
    <message>
        <source>Magnify the preview in whole steps to fill its pane; off shows it 1:1. Files keep their size.</source>
        <translation>Agrandir l’aperçu par pas entiers pour remplir son volet ; désactivé, il s’affiche à 1:1. Les fichiers gardent leur taille.</translation>
    </message>
    <message>
        <source>Fill Pane</source>
        <translation>Remplir le volet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Bordure</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Rotation</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>&amp;Data List</source>
        <translation>&amp;Liste de données</translation>
    </message>
    <message>
        <source>&amp;Recent Imports</source>
        <translation>Imports &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Normal preview</source>
        <translation>Aperçu normal</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Zoom de l’aperçu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reset every setting to its default? Remembered folders and recent files are forgotten too.</source>
        <translation>Rétablir tous les réglages par défaut ? Les dossiers mémorisés et les fichiers récents sont aussi oubliés.</translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %1 to %2 dpi.</source>
        <translation>La résolution doit être un nombre entier de %1 à %2 ppp.</translation>
    </message>
    <message>
        <source>Rounded to %1 mm (%2 px): more than 10 % off</source>
        <translation>Arrondi à %1 mm (%2 px) : écart de plus de 10 %</translation>
    </message>
    <message>
        <source>%1 mm is not a whole number of pixels at %2 dpi.</source>
        <translation>%1 mm ne font pas un nombre entier de pixels à %2 ppp.</translation>
    </message>
    <message>
        <source>%1 px per module: %2 mm</source>
        <translation>%1 px par module : %2 mm</translation>
    </message>
    <message>
        <source>%1x%2 mm at %3 dpi</source>
        <translation>%1x%2 mm à %3 ppp</translation>
    </message>
    <message>
        <source>&amp;Indexed colours (smaller files)</source>
        <translation>Couleurs &amp;indexées (fichiers plus petits)</translation>
    </message>
    <message>
        <source>Write PNG files with a palette of the barcode&apos;s colours: the same pixels, fewer bytes.</source>
        <translation>Écrire les fichiers PNG avec une palette des couleurs du code-barres : les mêmes pixels, moins d&apos;octets.</translation>
    </message>
    <message>
        <source>&amp;Complete Check Digits</source>
        <translation>Com&amp;pléter les chiffres de contrôle</translation>
    </message>
    <message>
        <source>Generate the rows&apos; GS1 codes with the SSCC or GTIN check digit they are one digit short of.</source>
        <translation>Générer les codes GS1 des lignes avec le chiffre de contrôle SSCC ou GTIN qui leur manque.</translation>
    </message>
    <message>
        <source>&amp;Barcode Settings</source>
        <translation>Réglages du &amp;code-barres</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Saisie</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre &amp;d’état</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu bar</comment>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Show or hide this panel.</source>
        <translation>Afficher ou masquer ce panneau.</translation>
    </message>
    <message>
        <source>Show &amp;All Panels</source>
        <translation>Afficher &amp;tous les panneaux</translation>
    </message>
    <message>
        <source>Bring back every hidden panel.</source>
        <translation>Réafficher chaque panneau masqué.</translation>
    </message>
    <message>
        <source>Only the first data list and the first label document open; not opened: %1</source>
        <translation>Seuls la première liste de données et le premier document d’étiquettes s’ouvrent ; non ouverts : %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SymbologyBox</name>
    <message>
        <source>Type part of a name</source>
        <translation>Tapez une partie du nom</translation>
    </message>
</context>
<context>
    <name>vantrel::SymbologyOptionsPanel</name>
    <message>
        <source>Error correction:</source>
        <translation>Correction d&apos;erreurs :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Masque :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rangées :</translation>
    </message>
    <message>
        <source>Security level:</source>
        <translation>Niveau de sécurité :</translation>
    </message>
    <message>
        <source>Check digit:</source>
        <translation>Chiffre de contrôle :</translation>
    </message>
    <message>
        <source>Add-on gap:</source>
        <translation>Espace avant l&apos;add-on :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>GS1 data ([01]... or (01)...)</source>
        <translation>Données GS1 ([01]... ou (01)...)</translation>
    </message>
    <message>
        <source>Full multibyte</source>
        <translation>Multioctet complet</translation>
    </message>
    <message>
        <source>GS1 separator GS instead of FNC1</source>
        <translation>Séparateur GS1 GS au lieu de FNC1</translation>
    </message>
    <message>
        <source>Reader initialisation</source>
        <translation>Initialisation du lecteur</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Standard height</source>
        <translation>Hauteur standard</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Texte en gras</translation>
    </message>
    <message>
        <source>Small text</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>ECI:</source>
        <translation>ECI :</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Square only</source>
        <translation>Carrées seulement</translation>
    </message>
    <message>
        <source>Allow DMRE</source>
        <translation>Autoriser DMRE</translation>
    </message>
    <message>
        <source>Automatic size:</source>
        <translation>Taille automatique :</translation>
    </message>
    <message>
        <source>Postcode, country, service</source>
        <translation>Code postal, pays, service</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Primaire :</translation>
    </message>
    <message>
        <source>The 2-D part&apos;s GS1 data, drawn above the linear part typed in the input.</source>
        <translation>Les données GS1 de la partie 2D, dessinée au-dessus de la partie linéaire saisie dans l&apos;entrée.</translation>
    </message>
    <message>
        <source>2-D component:</source>
        <translation>Composant 2D :</translation>
    </message>
    <message>
        <source>symbol </source>
        <translation>symbole </translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Structured append:</source>
        <translation>Ajout structuré :</translation>
    </message>
    <message>
        <source> modules</source>
        <translation> modules</translation>
    </message>
    <message>
        <source>Dot size:</source>
        <translation>Taille des points :</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>The same ID in every symbol of the sequence, printable ASCII.</source>
        <translation>Le même ID dans chaque symbole de la séquence, en ASCII imprimable.</translation>
    </message>
    <message>
        <source>Sequence ID:</source>
        <translation>ID de la séquence :</translation>
    </message>
    <message>
        <source>GS1 Digital Link URI</source>
        <translation>URI GS1 Digital Link</translation>
    </message>
    <message>
        <source>GS1 data typed as [01]... or (01)..., encoded as the GS1 Digital Link URI of its AIs, which phones open and tills read.</source>
        <translation>Données GS1 saisies en [01]... ou (01)..., codées en URI GS1 Digital Link de leurs AI, que les téléphones ouvrent et les caisses lisent.</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domaine :</translation>
    </message>
    <message>
        <source>2-D part (CC-):</source>
        <translation>Partie 2D (CC-) :</translation>
    </message>
</context>
</TS>
