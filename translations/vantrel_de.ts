<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BarcodePrinter</name>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>The barcode (%1) does not fit the printable area of the page (%2). Choose a larger page or a smaller barcode.</source>
        <translation>Der Barcode (%1) passt nicht in den druckbaren Bereich der Seite (%2). Wählen Sie eine größere Seite oder einen kleineren Barcode.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation>Der Drucker konnte die Seite nicht fertigstellen.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettingFields</name>
    <message>
        <source>must be %1, not &quot;%2&quot;.</source>
        <translation>muss %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>six hexadecimal digits RRGGBB</source>
        <translation>sechs Hexadezimalziffern RRGGBB</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII</source>
        <translation>K/N oder K/N/ID mit K von 1 bis N, N mindestens 2, einer ID aus druckbarem ASCII</translation>
    </message>
    <message>
        <source>a number of --list-symbologies</source>
        <translation>eine Nummer aus --list-symbologies</translation>
    </message>
    <message>
        <source>%1 does not take this setting.</source>
        <translation>%1 nimmt diese Einstellung nicht.</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Name und Version des Programms zeigen.</translation>
    </message>
    <message>
        <source>Read the input as CSV with a header row (implied by a .csv name).</source>
        <translation>Die Eingabe als CSV mit Kopfzeile lesen (bei einem .csv-Namen automatisch).</translation>
    </message>
    <message>
        <source>CSV: what separates the fields (default: detected from the header).</source>
        <translation>CSV: was die Felder trennt (Standard: aus der Kopfzeile erkannt).</translation>
    </message>
    <message>
        <source>CSV: the column with the data (default: the first).</source>
        <translation>CSV: die Spalte mit den Daten (Standard: die erste).</translation>
    </message>
    <message>
        <source>CSV: the column that names the files (implies --names column).</source>
        <translation>CSV: die Spalte, die die Dateien benennt (setzt --names column).</translation>
    </message>
    <message>
        <source>Name such as EAN-13, qrcode or libzint&apos;s QRCODE, a part only it has, or libzint number.</source>
        <translation>Name wie EAN-13, qrcode oder libzints QRCODE, ein nur ihm eigener Teil oder libzint-Nummer.</translation>
    </message>
    <message>
        <source>bmp, jpg, png, gif, tif, emf, svg, eps or pdf (default: png).</source>
        <translation>bmp, jpg, png, gif, tif, emf, svg, eps oder pdf (Standard: png).</translation>
    </message>
    <message>
        <source>Bar height, 1 to 150.</source>
        <translation>Balkenhöhe, 1 bis 150.</translation>
    </message>
    <message>
        <source>Quiet zone, 0 to 20.</source>
        <translation>Ruhezone, 0 bis 20.</translation>
    </message>
    <message>
        <source>Border kind.</source>
        <translation>Rahmenart.</translation>
    </message>
    <message>
        <source>Border width, 1 to 10.</source>
        <translation>Rahmenbreite, 1 bis 10.</translation>
    </message>
    <message>
        <source>Bar colour.</source>
        <translation>Balkenfarbe.</translation>
    </message>
    <message>
        <source>Background colour.</source>
        <translation>Hintergrundfarbe.</translation>
    </message>
    <message>
        <source>Leave out the human-readable text.</source>
        <translation>Den Klartext weglassen.</translation>
    </message>
    <message>
        <source>0, 90, 180 or 270.</source>
        <translation>0, 90, 180 oder 270.</translation>
    </message>
    <message>
        <source>Scale, 0.01 to 12 (2 pixels per module at 1), taken to the nearest whole pixels.</source>
        <translation>Maßstab, 0.01 bis 12 (2 Pixel je Modul bei 1), auf die nächsten ganzen Pixel gebracht.</translation>
    </message>
    <message>
        <source>Resolution the files carry and print at, 10 to 4800 (default: 96).</source>
        <translation>Auflösung, die die Dateien tragen und mit der sie drucken, 10 bis 4800 (Standard: 96).</translation>
    </message>
    <message>
        <source>Module width; sets the scale to the nearest whole pixels at --dpi (not with --scale).</source>
        <translation>Modulbreite; setzt den Maßstab auf die nächsten ganzen Pixel bei --dpi (nicht mit --scale).</translation>
    </message>
    <message>
        <source>Refuse a --module-mm that whole pixels at --dpi miss by more than 10 %.</source>
        <translation>Ein --module-mm ablehnen, das ganze Pixel bei --dpi um mehr als 10 % verfehlen.</translation>
    </message>
    <message>
        <source>What names the files (default: number).</source>
        <translation>Was die Dateien benennt (Standard: number).</translation>
    </message>
    <message>
        <source>File name template, such as {row:05}-{data} (implies --names template).</source>
        <translation>Vorlage für Dateinamen, etwa {row:05}-{data} (setzt --names template).</translation>
    </message>
    <message>
        <source>Replace files that existed before the run.</source>
        <translation>Dateien ersetzen, die vor dem Lauf existierten.</translation>
    </message>
    <message>
        <source>Take only the rows whose number mod N is K; slurm: this array task&apos;s share.</source>
        <translation>Nur die Zeilen nehmen, deren Nummer mod N gleich K ist; slurm: der Anteil dieser Array-Aufgabe.</translation>
    </message>
    <message>
        <source>Worker threads, 1 to 64 (default: the number of cores).</source>
        <translation>Arbeits-Threads, 1 bis 64 (Standard: die Zahl der Kerne).</translation>
    </message>
    <message>
        <source>Decode every file written; a file that does not read back makes the exit status 1.</source>
        <translation>Jede geschriebene Datei decodieren; eine nicht lesbare Datei macht den Exit-Status 1.</translation>
    </message>
    <message>
        <source>No progress line.</source>
        <translation>Keine Fortschrittszeile.</translation>
    </message>
    <message>
        <source>Write a CSV report with the columns row, file, status, error, reads_back and warning; - for standard output.</source>
        <translation>Einen CSV-Bericht mit den Spalten row, file, status, error, reads_back und warning schreiben; - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Skip the rows an earlier run&apos;s report lists as written and rows whose files exist.</source>
        <translation>Zeilen überspringen, die der Bericht eines früheren Laufs als geschrieben führt, und Zeilen, deren Dateien existieren.</translation>
    </message>
    <message>
        <source>Writes one barcode file per row of a list.</source>
        <translation>Schreibt eine Barcode-Datei je Zeile einer Liste.</translation>
    </message>
    <message>
        <source>A text list (one code per line), a .csv file, or - for standard input.</source>
        <translation>Eine Textliste (ein Code je Zeile), eine .csv-Datei oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>--%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>--scale must be a number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>--scale muss eine Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <source>--scale %1 is written at %2, %3 px per module: scales between whole pixels draw codes that do not read.</source>
        <translation>--scale %1 wird mit %2 geschrieben, %3 px je Modul: Maßstäbe zwischen ganzen Pixeln zeichnen unlesbare Codes.</translation>
    </message>
    <message>
        <source>--module-mm must be a width in mm above 0, such as 0.33, not &quot;%1&quot;.</source>
        <translation>--module-mm muss eine Breite in mm über 0 sein, etwa 0.33, nicht „%1“.</translation>
    </message>
    <message>
        <source>--module-mm %1 is %2 mm (%3 px) at %4 dpi, more than 10 % off</source>
        <translation>--module-mm %1 ergibt %2 mm (%3 px) bei %4 dpi, mehr als 10 % Abweichung</translation>
    </message>
    <message>
        <source>%1; change --dpi or leave out --exact-size.</source>
        <translation>%1; ändern Sie --dpi oder lassen Sie --exact-size weg.</translation>
    </message>
    <message>
        <source>%1: the files are written at %2 mm.</source>
        <translation>%1: Die Dateien werden mit %2 mm geschrieben.</translation>
    </message>
    <message>
        <source>--%1 must be six hexadecimal digits RRGGBB or #RRGGBB, such as 1F2A3C, not &quot;%2&quot;.</source>
        <translation>--%1 muss aus sechs Hexadezimalziffern RRGGBB oder #RRGGBB bestehen, etwa 1F2A3C, nicht „%2“.</translation>
    </message>
    <message>
        <source>--border must be none, bind or box, not &quot;%1&quot;.</source>
        <translation>--border muss none, bind oder box sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--rotate must be 0, 90, 180 or 270, not &quot;%1&quot;.</source>
        <translation>--rotate muss 0, 90, 180 oder 270 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--border-width applies only with --border bind or --border box.</source>
        <translation>--border-width gilt nur mit --border bind oder --border box.</translation>
    </message>
    <message>
        <source>--scale and --module-mm both set the size: give one of them.</source>
        <translation>--scale und --module-mm setzen beide die Größe: Geben Sie eines davon an.</translation>
    </message>
    <message>
        <source>--exact-size applies only with --module-mm.</source>
        <translation>--exact-size gilt nur mit --module-mm.</translation>
    </message>
    <message>
        <source>--out is missing: give the folder to write the files into.</source>
        <translation>--out fehlt: Geben Sie den Ordner an, in den die Dateien geschrieben werden.</translation>
    </message>
    <message>
        <source>--out is empty: give the folder to write the files into.</source>
        <translation>--out ist leer: Geben Sie den Ordner an, in den die Dateien geschrieben werden.</translation>
    </message>
    <message>
        <source>--names template needs --template, such as --template &apos;{row:05}-{data}&apos;.</source>
        <translation>--names template braucht --template, etwa --template &apos;{row:05}-{data}&apos;.</translation>
    </message>
    <message>
        <source>--template uses {column:%1}, which needs a CSV input.</source>
        <translation>--template verwendet {column:%1}, das eine CSV-Eingabe braucht.</translation>
    </message>
    <message>
        <source>--template applies only with --names template.</source>
        <translation>--template gilt nur mit --names template.</translation>
    </message>
    <message>
        <source>--names column needs --name-column NAME.</source>
        <translation>--names column braucht --name-column NAME.</translation>
    </message>
    <message>
        <source>--name-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--name-column braucht eine CSV-Eingabe (eine .csv-Datei oder --csv).</translation>
    </message>
    <message>
        <source>--%1 is given %2 times: give it once.</source>
        <translation>--%1 ist %2-mal angegeben: Geben Sie es einmal an.</translation>
    </message>
    <message>
        <source>The input is missing: give a text list, a .csv file or - for standard input.</source>
        <translation>Die Eingabe fehlt: Geben Sie eine Textliste, eine .csv-Datei oder - für die Standardeingabe an.</translation>
    </message>
    <message>
        <source>Give one input, not %1: &quot;%2&quot; and &quot;%3&quot; ...</source>
        <translation>Geben Sie eine Eingabe an, nicht %1: „%2“ und „%3“ ...</translation>
    </message>
    <message>
        <source>The input is empty: give a text list, a .csv file or - for standard input.</source>
        <translation>Die Eingabe ist leer: Geben Sie eine Textliste, eine .csv-Datei oder - für die Standardeingabe an.</translation>
    </message>
    <message>
        <source>--data-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--data-column braucht eine CSV-Eingabe (eine .csv-Datei oder --csv).</translation>
    </message>
    <message>
        <source>--delimiter needs a CSV input (a .csv file or --csv).</source>
        <translation>--delimiter braucht eine CSV-Eingabe (eine .csv-Datei oder --csv).</translation>
    </message>
    <message>
        <source>--delimiter must be comma, semicolon or tab, not &quot;%1&quot;.</source>
        <translation>--delimiter muss comma, semicolon oder tab sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--report is empty: give the file to write the report into.</source>
        <translation>--report ist leer: Geben Sie die Datei für den Bericht an.</translation>
    </message>
    <message>
        <source>--resume is empty: give the report of the run to take up again.</source>
        <translation>--resume ist leer: Geben Sie den Bericht des Laufs an, der fortgesetzt werden soll.</translation>
    </message>
    <message>
        <source>Usage: vantrel-batch [options] input</source>
        <translation>Aufruf: vantrel-batch [Optionen] Eingabe</translation>
    </message>
    <message>
        <source>--symbology &quot;%1&quot; fits %2; type more of the name.</source>
        <translation>--symbology „%1“ passt zu %2; geben Sie mehr vom Namen ein.</translation>
    </message>
    <message>
        <source>--symbology &quot;%1&quot; is no symbology; see --list-symbologies.</source>
        <translation>--symbology „%1“ ist keine Symbologie; siehe --list-symbologies.</translation>
    </message>
    <message>
        <source>--format must be bmp, jpg, png, gif, tif, emf, svg, eps or pdf, not &quot;%1&quot;.</source>
        <translation>--format muss bmp, jpg, png, gif, tif, emf, svg, eps oder pdf sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>PNG pixels as RGB, or indexed: a palette of the image&apos;s colours, the same pixels in fewer bytes (default: truecolour).</source>
        <translation>PNG-Pixel als RGB oder indiziert: eine Palette der Farben des Bildes, dieselben Pixel in weniger Bytes (Vorgabe: truecolour).</translation>
    </message>
    <message>
        <source>--png applies to PNG files only, not to --format %1.</source>
        <translation>--png gilt nur für PNG-Dateien, nicht für --format %1.</translation>
    </message>
    <message>
        <source>--png must be truecolour or indexed, not &quot;%1&quot;.</source>
        <translation>--png muss truecolour oder indexed sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 does not apply with --label: the label document sets what it draws.</source>
        <translation>--%1 gilt nicht mit --label: Das Etikettendokument legt fest, was es zeichnet.</translation>
    </message>
    <message>
        <source>--label is empty: give a label document (.vlabel).</source>
        <translation>--label ist leer: Geben Sie ein Etikettendokument (.vlabel) an.</translation>
    </message>
    <message>
        <source>--dpi with --format zpl must be 203, 300 or 600, not &quot;%1&quot;.</source>
        <translation>--dpi mit --format zpl muss 203, 300 oder 600 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--out is missing: give the file to write the labels into.</source>
        <translation>--out fehlt: Geben Sie die Datei an, in die die Etiketten geschrieben werden.</translation>
    </message>
    <message>
        <source>--label uses the column &quot;%1&quot;, which needs a CSV input.</source>
        <translation>--label verwendet die Spalte „%1“, die eine CSV-Eingabe braucht.</translation>
    </message>
    <message>
        <source>No row to fill a label with: no file was written.</source>
        <translation>Keine Zeile, mit der ein Etikett gefüllt werden kann: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>--dpi with --label applies to --format zpl and png only: a PDF has no resolution.</source>
        <translation>--dpi mit --label gilt nur für --format zpl und png: Ein PDF hat keine Auflösung.</translation>
    </message>
    <message>
        <source>With --label and --format zpl: send the labels to this printer queue raw (lp -d QUEUE -o raw) instead of --out.</source>
        <translation>Mit --label und --format zpl: die Etiketten roh an diese Druckerwarteschlange senden (lp -d QUEUE -o raw) statt an --out.</translation>
    </message>
    <message>
        <source>--out and --printer both say where the labels go: give one of them.</source>
        <translation>--out und --printer sagen beide, wohin die Etiketten gehen: Geben Sie eines davon an.</translation>
    </message>
    <message>
        <source>--printer sends ZPL only: give --format zpl.</source>
        <translation>--printer sendet nur ZPL: Geben Sie --format zpl an.</translation>
    </message>
    <message>
        <source>--printer must name a printer queue, not &quot;%1&quot;.</source>
        <translation>--printer muss eine Druckerwarteschlange nennen, nicht „%1“.</translation>
    </message>
    <message>
        <source>--printer applies only with --label.</source>
        <translation>--printer gilt nur mit --label.</translation>
    </message>
    <message>
        <source>--printer: lp could not send the labels to &quot;%1&quot;. %2</source>
        <translation>--printer: lp konnte die Etiketten nicht an „%1“ senden. %2</translation>
    </message>
    <message>
        <source>With --label and --format zpl: text in the printer&apos;s scalable font, or drawn in the document&apos;s font as graphics (default: font).</source>
        <translation>Mit --label und --format zpl: Text in der skalierbaren Schrift des Druckers oder in der Schrift des Dokuments als Grafik gezeichnet (Standard: font).</translation>
    </message>
    <message>
        <source>--zpl-text applies to --format zpl only.</source>
        <translation>--zpl-text gilt nur für --format zpl.</translation>
    </message>
    <message>
        <source>--zpl-text must be font or graphics, not &quot;%1&quot;.</source>
        <translation>--zpl-text muss font oder graphics sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Print the symbologies with their numbers and families.</source>
        <translation>Die Symbologien mit ihren Nummern und Familien ausgeben.</translation>
    </message>
    <message>
        <source>Print the options a symbology takes and their values.</source>
        <translation>Die Optionen einer Symbologie und ihre Werte ausgeben.</translation>
    </message>
    <message>
        <source>GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of.</source>
        <translation>GS1: die fehlende Prüfziffer einer SSCC (00) oder GTIN (01, 02) ergänzen.</translation>
    </message>
    <message>
        <source>CSV, composite symbologies: the column with each row&apos;s 2-D part.</source>
        <translation>CSV, Composite-Symbologien: die Spalte mit dem 2D-Teil jeder Zeile.</translation>
    </message>
    <message>
        <source>--composite-column applies only to the composite symbologies (numbers 130 to 139), not to %1.</source>
        <translation>--composite-column gilt nur für die Composite-Symbologien (Nummern 130 bis 139), nicht für %1.</translation>
    </message>
    <message>
        <source>--composite-column needs a CSV input (a .csv file or --csv).</source>
        <translation>--composite-column braucht eine CSV-Eingabe (eine .csv-Datei oder --csv).</translation>
    </message>
    <message>
        <source>--composite-column and --composite cannot both be used: give one 2-D part.</source>
        <translation>--composite-column und --composite können nicht zusammen verwendet werden: einen 2D-Teil angeben.</translation>
    </message>
    <message>
        <source>--composite-column is empty: give the name of a CSV column.</source>
        <translation>--composite-column ist leer: den Namen einer CSV-Spalte angeben.</translation>
    </message>
    <message>
        <source>Fill this label document from every row: --format pdf or zpl into the file --out, png or svg into one image per row named after it; --dpi for ZPL 203, 300 or 600.</source>
        <translation>Dieses Etikettendokument aus jeder Zeile füllen: --format pdf oder zpl in die Datei --out, png oder svg in ein Bild je Zeile, nach ihr benannt; --dpi für ZPL 203, 300 oder 600.</translation>
    </message>
    <message>
        <source>With --label and --format pdf: one PDF of one label per row, named after --out as the images are, instead of sheets in one file.</source>
        <translation>Mit --label und --format pdf: ein PDF mit einem Etikett je Zeile, wie die Bilder nach --out benannt, statt Bögen in einer Datei.</translation>
    </message>
    <message>
        <source>--dpi with --label applies to --format zpl and png only: an SVG has no resolution.</source>
        <translation>--dpi mit --label gilt nur für --format zpl und png: Ein SVG hat keine Auflösung.</translation>
    </message>
    <message>
        <source>--per-row applies to --format pdf, png and svg: ZPL goes to the printer as one file.</source>
        <translation>--per-row gilt für --format pdf, png und svg: ZPL geht als eine Datei an den Drucker.</translation>
    </message>
    <message>
        <source>--format with --label must be pdf, zpl, png or svg, not &quot;%1&quot;.</source>
        <translation>--format mit --label muss pdf, zpl, png oder svg sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--per-row applies only with --label.</source>
        <translation>--per-row gilt nur mit --label.</translation>
    </message>
    <message>
        <source>Stopped: %1 files were written, each whole; no other was started.</source>
        <translation>Angehalten: %1 Dateien wurden geschrieben, jede vollständig; keine weitere wurde begonnen.</translation>
    </message>
    <message>
        <source>Stopped: no file was written.</source>
        <translation>Angehalten: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Print the label sheets of gLabels&apos; template database (package glabels-data); words after it, such as Avery L7160, keep the sheets that hold them all.</source>
        <translation>Gibt die Etikettenbögen aus der Vorlagendatenbank von gLabels aus (Paket glabels-data); Wörter danach, etwa Avery L7160, behalten die Bögen, die sie alle enthalten.</translation>
    </message>
    <message>
        <source>With --label: print on this sheet of --list-sheets, such as &quot;Avery L7160&quot;, instead of the document&apos;s.</source>
        <translation>Mit --label: auf diesen Bogen aus --list-sheets drucken, etwa &quot;Avery L7160&quot;, statt auf den des Dokuments.</translation>
    </message>
    <message>
        <source>--sheet: there is no sheet &quot;%1&quot;; --list-sheets prints the sheets there are.</source>
        <translation>--sheet: Es gibt keinen Bogen &quot;%1&quot;; --list-sheets gibt die vorhandenen Bögen aus.</translation>
    </message>
    <message>
        <source>--sheet applies only with --label.</source>
        <translation>--sheet gilt nur mit --label.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>No label sheets found in %1: install the glabels-data package.</source>
        <translation>Keine Etikettenbögen in %1 gefunden: Installieren Sie das Paket glabels-data.</translation>
    </message>
    <message>
        <source>Space above and below, 0 to 20, outside a border.</source>
        <translation>Raum darüber und darunter, 0 bis 20, außerhalb eines Rahmens.</translation>
    </message>
    <message>
        <source>Add the symbology&apos;s standard quiet zones besides --whitespace and --vwhitespace.</source>
        <translation>Die Standard-Ruhezonen der Symbologie zusätzlich zu --whitespace und --vwhitespace hinzufügen.</translation>
    </message>
    <message>
        <source>A row&apos;s data in place of the input; repeat it for more rows (at most 1000).</source>
        <translation>Die Daten einer Zeile anstelle der Eingabe; für weitere Zeilen wiederholen (höchstens 1000).</translation>
    </message>
    <message>
        <source>The folder to write into; made when missing. - writes the file of a single row to standard output.</source>
        <translation>Der Ordner, in den geschrieben wird; wird angelegt, wenn er fehlt. - schreibt die Datei einer einzigen Zeile auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>--out - writes one file to standard output, but --data gives %1 rows: give one, or a folder.</source>
        <translation>--out - schreibt eine Datei auf die Standardausgabe, aber --data gibt %1 Zeilen: eine angeben oder einen Ordner.</translation>
    </message>
    <message>
        <source>--out - and --report - both write to standard output: give the report a file.</source>
        <translation>--out - und --report - schreiben beide auf die Standardausgabe: dem Bericht eine Datei geben.</translation>
    </message>
    <message>
        <source>--resume needs --out a folder: standard output keeps no files to skip.</source>
        <translation>--resume braucht --out mit einem Ordner: die Standardausgabe behält keine Dateien, die übersprungen werden könnten.</translation>
    </message>
    <message>
        <source>--data gives the rows in place of an input: leave out &quot;%1&quot;.</source>
        <translation>--data gibt die Zeilen anstelle einer Eingabe: &quot;%1&quot; weglassen.</translation>
    </message>
    <message>
        <source>--csv applies to an input file, not to --data.</source>
        <translation>--csv gilt für eine Eingabedatei, nicht für --data.</translation>
    </message>
    <message>
        <source>--data is given %1 times, at most %2: give more rows in a list file.</source>
        <translation>--data ist %1-mal angegeben, höchstens %2: weitere Zeilen in einer Listendatei angeben.</translation>
    </message>
    <message>
        <source>--data number %1 has %2 characters, at most %3.</source>
        <translation>--data Nummer %1 hat %2 Zeichen, höchstens %3.</translation>
    </message>
    <message>
        <source>--%1 with --label applies to one file per row (--format png, svg, or pdf --per-row): one file of labels is written whole or not at all.</source>
        <translation>--%1 mit --label gilt für eine Datei je Zeile (--format png, svg oder pdf --per-row): eine Datei mit Etiketten wird ganz oder gar nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>BatchFileNames</name>
    <message>
        <source>Cannot read folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Path is empty. Enter the folder to save the barcodes in.</source>
        <translation>Der Pfad ist leer. Geben Sie den Ordner an, in dem die Barcodes gespeichert werden.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; is not a full path. Enter a folder path that starts with &quot;/&quot;.</source>
        <translation>Der Pfad „%1“ ist kein vollständiger Pfad. Geben Sie einen Ordnerpfad an, der mit „/“ beginnt.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>All files read back.</source>
        <translation>Alle Dateien lassen sich zurücklesen.</translation>
    </message>
    <message>
        <source>1 file does not read back: %1.</source>
        <translation>1 Datei lässt sich nicht zurücklesen: %1.</translation>
    </message>
    <message>
        <source>%1 files do not read back: %2.</source>
        <translation>%1 Dateien lassen sich nicht zurücklesen: %2.</translation>
    </message>
    <message>
        <source>1 file reads back as its symbology&apos;s rules change the data: %1.</source>
        <translation>1 Datei liest sich so zurück, wie die Regeln ihrer Symbologie die Daten ändern: %1.</translation>
    </message>
    <message>
        <source>%1 files read back as their symbology&apos;s rules change the data: %2.</source>
        <translation>%1 Dateien lesen sich so zurück, wie die Regeln ihrer Symbologie die Daten ändern: %2.</translation>
    </message>
    <message>
        <source>1 file written with a warning:</source>
        <translation>1 Datei mit einer Warnung geschrieben:</translation>
    </message>
    <message>
        <source>%1 files written with warnings:</source>
        <translation>%1 Dateien mit Warnungen geschrieben:</translation>
    </message>
    <message>
        <source>1 file reads back with warnings: %1.</source>
        <translation>1 Datei liest sich mit Warnungen zurück: %1.</translation>
    </message>
    <message>
        <source>%1 files read back with warnings: %2.</source>
        <translation>%1 Dateien lesen sich mit Warnungen zurück: %2.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %2. %n errors.</source>
        <translation>
            <numerusform>%1 von %2. %n Fehler.</numerusform>
            <numerusform>%1 von %2. %n Fehler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Was saved %n from %1 barcodes.</source>
        <translation>
            <numerusform>%n von %1 Barcodes gespeichert.</numerusform>
            <numerusform>%n von %1 Barcodes gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors.</source>
        <translation>
            <numerusform>%n Fehler.</numerusform>
            <numerusform>%n Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file reads back with a warning: %1: %2.</source>
        <translation>1 Datei liest sich mit einer Warnung zurück: %1: %2.</translation>
    </message>
    <message>
        <source>%1 files read back with warnings: %2: %3.</source>
        <translation>%1 Dateien lesen sich mit Warnungen zurück: %2: %3.</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>--out: &quot;%1&quot; is a file, not a folder.</source>
        <translation>--out: „%1“ ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>--out: cannot make the folder &quot;%1&quot;. %2</source>
        <translation>--out: Der Ordner „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>--report &quot;%1&quot; is the input: writing the report would destroy it; give another file.</source>
        <translation>--report „%1“ ist die Eingabe: Der Bericht würde sie zerstören; geben Sie eine andere Datei an.</translation>
    </message>
    <message>
        <source>--report &quot;%1&quot; lies in --out with the files&apos; extension %2, where a file of the run could take its name; give another name or folder.</source>
        <translation>--report „%1“ liegt in --out mit der Endung %2 der Dateien, wo eine Datei des Laufs seinen Namen bekommen könnte; geben Sie einen anderen Namen oder Ordner an.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>--out -: cannot write to standard output. %1</source>
        <translation>--out -: kann nicht auf die Standardausgabe schreiben. %1</translation>
    </message>
    <message>
        <source>--out -: cannot make a temporary folder. %1</source>
        <translation>--out -: kann keinen temporären Ordner anlegen. %1</translation>
    </message>
    <message>
        <source>--out -: the input has more than one row, and standard output takes one file: give one row, or --out a folder.</source>
        <translation>--out -: die Eingabe hat mehr als eine Zeile, und die Standardausgabe nimmt eine Datei: eine Zeile angeben oder --out mit einem Ordner.</translation>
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
        <translation>Aufruf: vantrel [Optionen] [DATEI...]
Vantrel: Barcodes erzeugen und in ihrer Druckgröße speichern. Ohne Optionen
öffnet es sein Fenster; vantrel-batch schreibt Dateien aus einer Liste ohne Fenster.

Eine DATEI ist eine Datenliste (.txt, .csv), in die Datenliste gelesen, oder ein
Etikettendokument (.vlabel), im Etiketten-Designer geöffnet. Von mehreren öffnet
die erste jeder Art.

Optionen:
  -h, --help     Diese Hilfe zeigen.
  -V, --version  Name und Version des Programms zeigen.

Qts eigene Optionen wie -platform offscreen oder -style fusion werden ebenfalls angenommen.
</translation>
    </message>
    <message>
        <source>%1: no such option; vantrel --help lists them.</source>
        <translation>%1: keine solche Option; vantrel --help listet sie auf.</translation>
    </message>
    <message>
        <source>%1: not a file Vantrel opens; it opens data lists (.txt, .csv) and label documents (.vlabel).</source>
        <translation>%1: keine Datei, die Vantrel öffnet; es öffnet Datenlisten (.txt, .csv) und Etikettendokumente (.vlabel).</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The CSV file is empty: its first line must name the columns.</source>
        <translation>Die CSV-Datei ist leer: Ihre erste Zeile muss die Spalten benennen.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not one column: %2 columns of the header are named so.</source>
        <translation>„%1“ ist nicht eine einzige Spalte: %2 Spalten der Kopfzeile heißen so.</translation>
    </message>
    <message>
        <source>No column &quot;%1&quot; in the CSV header; its columns are %2.</source>
        <translation>Keine Spalte „%1“ in der CSV-Kopfzeile; ihre Spalten sind %2.</translation>
    </message>
    <message>
        <source>the header has %1 fields, this record has %2.</source>
        <translation>Die Kopfzeile hat %1 Felder, dieser Datensatz hat %2.</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1; a quote inside a quoted field is written twice.</source>
        <translation>Auf das schließende Anführungszeichen von Feld %1 folgt Text; ein Anführungszeichen in einem Feld in Anführungszeichen wird doppelt geschrieben.</translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote.</source>
        <translation>Dem hier beginnenden Feld in Anführungszeichen fehlt das schließende Anführungszeichen.</translation>
    </message>
    <message>
        <source>CSV line %1: %2</source>
        <translation>CSV-Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>DataListText</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Export to BMP format.</source>
        <translation>Als BMP exportieren.</translation>
    </message>
    <message>
        <source>Export to JPG format.</source>
        <translation>Als JPG exportieren.</translation>
    </message>
    <message>
        <source>Export to PNG format.</source>
        <translation>Als PNG exportieren.</translation>
    </message>
    <message>
        <source>Export to GIF format.</source>
        <translation>Als GIF exportieren.</translation>
    </message>
    <message>
        <source>Export to TIFF format.</source>
        <translation>Als TIFF exportieren.</translation>
    </message>
    <message>
        <source>Export to EMF format.</source>
        <translation>Als EMF exportieren.</translation>
    </message>
    <message>
        <source>Export to SVG format.</source>
        <translation>Als SVG exportieren.</translation>
    </message>
    <message>
        <source>Export to PS (Postscript) format.</source>
        <translation>Als PS (Postscript) exportieren.</translation>
    </message>
    <message>
        <source>Export to PDF format.</source>
        <translation>Als PDF exportieren.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>InputEdit</name>
    <message>
        <source>The text has %1 characters; only the first %2 are shown, and it cannot be edited here.</source>
        <translation>Der Text hat %1 Zeichen; nur die ersten %2 werden gezeigt, und er kann hier nicht bearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>The data field contains a NUL character.</source>
        <translation>Das Datenfeld enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>The line contains a NUL character.</source>
        <translation>Die Zeile enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>Cannot open input &quot;-&quot;. %1</source>
        <translation>Die Eingabe „-“ kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>Cannot open input &quot;%1&quot;. %2</source>
        <translation>Die Eingabe „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; needs a CSV input.</source>
        <translation>Die Spalte „%1“ braucht eine CSV-Eingabe.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>LabelDocument</name>
    <message>
        <source>must be a number.</source>
        <translation>muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>must be a whole number.</source>
        <translation>muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>muss true oder false sein.</translation>
    </message>
    <message>
        <source>must be a text.</source>
        <translation>muss ein Text sein.</translation>
    </message>
    <message>
        <source>must be a name or a number.</source>
        <translation>muss ein Name oder eine Zahl sein.</translation>
    </message>
    <message>
        <source>must be one of %1, not &quot;%2&quot;.</source>
        <translation>muss eines von %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>unknown field; this version of Vantrel does not know what it means.</source>
        <translation>unbekanntes Feld; diese Version von Vantrel weiß nicht, was es bedeutet.</translation>
    </message>
    <message>
        <source>must be 0, 90, 180 or 270.</source>
        <translation>muss 0, 90, 180 oder 270 sein.</translation>
    </message>
    <message>
        <source>must be the image&apos;s bytes in base64.</source>
        <translation>muss die Bytes des Bildes in Base64 enthalten.</translation>
    </message>
    <message>
        <source>must be barcode, text, line, box or image, not &quot;%1&quot;.</source>
        <translation>muss barcode, text, line, box oder image sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>must be an object.</source>
        <translation>muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>Cannot read label &quot;%1&quot;. %2</source>
        <translation>Etikett „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>not a label document: %1 at byte %2.</source>
        <translation>kein Etikettendokument: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>not a label document: no JSON object.</source>
        <translation>kein Etikettendokument: kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>missing: this is no label document.</source>
        <translation>fehlt: dies ist kein Etikettendokument.</translation>
    </message>
    <message>
        <source>%1 is newer than this version of Vantrel reads (%2); update Vantrel to open it.</source>
        <translation>%1 ist neuer als diese Version von Vantrel liest (%2); aktualisieren Sie Vantrel, um es zu öffnen.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>muss %1 sein.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>muss eine Liste sein.</translation>
    </message>
    <message>
        <source>width and height must be above 0 mm.</source>
        <translation>Breite und Höhe müssen größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>the module width must be above 0 mm.</source>
        <translation>die Modulbreite muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>The barcode takes %1 x %2 mm from %3, %4 mm, beyond the label of %5 x %6 mm: it would be clipped.</source>
        <translation>Der Barcode braucht %1 x %2 mm ab %3, %4 mm, über das Etikett von %5 x %6 mm hinaus: Er würde abgeschnitten.</translation>
    </message>
    <message>
        <source>the barcode does not fit its box of %1 x %2 mm: even at one dot per module at %3 dpi it takes %4 x %5 mm.</source>
        <translation>der Barcode passt nicht in seinen Rahmen von %1 x %2 mm: Selbst mit einem Punkt je Modul bei %3 dpi braucht er %4 x %5 mm.</translation>
    </message>
    <message>
        <source>an image has png or svg, not both.</source>
        <translation>ein Bild hat png oder svg, nicht beides.</translation>
    </message>
    <message>
        <source>the image is neither a PNG nor an SVG that can be read.</source>
        <translation>das Bild ist weder ein lesbares PNG noch ein lesbares SVG.</translation>
    </message>
    <message>
        <source>the SVG draws the file &quot;%1&quot;, which does not travel with the document: embed the image in the SVG.</source>
        <translation>das SVG zeichnet die Datei „%1“, die nicht mit dem Dokument mitreist: Betten Sie das Bild in das SVG ein.</translation>
    </message>
    <message>
        <source>It is not a regular file: a label document is read from a file, not a device, a pipe or a folder.</source>
        <translation>Das ist keine gewöhnliche Datei: Ein Etikettendokument wird aus einer Datei gelesen, nicht aus einem Gerät, einer Pipe oder einem Ordner.</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MiB a label document may take.</source>
        <translation>Die Datei ist größer als die %1 MiB, die ein Etikettendokument haben darf.</translation>
    </message>
    <message>
        <source>%1: must be from %2 to %3%4, not %5.</source>
        <translation>%1: muss zwischen %2 und %3%4 liegen, nicht %5.</translation>
    </message>
    <message>
        <source>objects[%1]: the text has %2 characters, more than the %3 a label takes.</source>
        <translation>objects[%1]: Der Text hat %2 Zeichen, mehr als die %3, die ein Etikett aufnimmt.</translation>
    </message>
    <message>
        <source>lies wholly outside the label of %1 x %2 mm.</source>
        <translation>liegt ganz außerhalb des Etiketts von %1 x %2 mm.</translation>
    </message>
    <message>
        <source>the PNG of %1 x %2 pixels is too large: an image takes at most %3 pixels.</source>
        <translation>das PNG mit %1 x %2 Pixeln ist zu groß: Ein Bild hat höchstens %3 Pixel.</translation>
    </message>
    <message>
        <source>text does not fit its box at %1 pt.</source>
        <translation>Text passt bei %1 pt nicht in seinen Rahmen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no locale Qt knows; write one such as &quot;de_DE&quot; or &quot;en_US&quot;.</source>
        <translation>„%1“ ist keine Locale, die Qt kennt; schreiben Sie eine wie „de_DE“ oder „en_US“.</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>A sheet needs at least one column and one row of labels.</source>
        <translation>Ein Bogen braucht mindestens eine Spalte und eine Zeile Etiketten.</translation>
    </message>
    <message>
        <source>The page width and height must be greater than 0 mm.</source>
        <translation>Seitenbreite und -höhe müssen größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>The label width and height must be greater than 0 mm.</source>
        <translation>Etikettenbreite und -höhe müssen größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>The margins must not be negative.</source>
        <translation>Die Ränder dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>The pitch must be at least the label size, or the labels overlap.</source>
        <translation>Der Abstand muss mindestens die Etikettengröße betragen, sonst überlappen die Etiketten.</translation>
    </message>
    <message>
        <source>The labels reach %1 x %2 mm, beyond the page of %3 x %4 mm.</source>
        <translation>Die Etiketten reichen bis %1 x %2 mm, über die Seite von %3 x %4 mm hinaus.</translation>
    </message>
    <message>
        <source>A4, 3 x 8 labels, 70 x 37 mm</source>
        <translation>A4, 3 x 8 Etiketten, 70 x 37 mm</translation>
    </message>
    <message>
        <source>Letter, 3 x 10 labels, 66.7 x 25.4 mm</source>
        <translation>Letter, 3 x 10 Etiketten, 66,7 x 25,4 mm</translation>
    </message>
    <message>
        <source>A4, 2 x 7 labels, 99.1 x 38.1 mm</source>
        <translation>A4, 2 x 7 Etiketten, 99,1 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 4 x 10 labels, 48.5 x 25.4 mm</source>
        <translation>A4, 4 x 10 Etiketten, 48,5 x 25,4 mm</translation>
    </message>
    <message>
        <source>Roll, 1 label, 62 x 29 mm</source>
        <translation>Rolle, 1 Etikett, 62 x 29 mm</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 columns and %1 rows of labels.</source>
        <translation>Ein Bogen hat höchstens %1 Spalten und %1 Reihen Etiketten.</translation>
    </message>
    <message>
        <source>The page and its labels must be at most %1 mm a side.</source>
        <translation>Seite und Etiketten dürfen je Seitenlänge höchstens %1 mm messen.</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 grids of labels.</source>
        <translation>Ein Bogen fasst höchstens %1 Raster von Etiketten.</translation>
    </message>
    <message>
        <source>A sheet takes at most %1 labels.</source>
        <translation>Ein Bogen fasst höchstens %1 Etiketten.</translation>
    </message>
</context>
<context>
    <name>LabelSheetWriter</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF could not be completed.</source>
        <translation>Das PDF konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>There is no memory for the label&apos;s image.</source>
        <translation>Für das Bild des Etiketts ist kein Speicher frei.</translation>
    </message>
    <message>
        <source>sheet: the label of %1 x %2 mm is %3 x %4 dots at %5 dpi; ZPL takes at most %6 dots a side.</source>
        <translation>sheet: Das Etikett von %1 x %2 mm hat bei %5 dpi %3 x %4 Punkte; ZPL nimmt höchstens %6 Punkte je Seite.</translation>
    </message>
    <message>
        <source>sheet: the label of %1 x %2 mm is %3 x %4 pixels at %5 dpi; an image takes at most %6 pixels.</source>
        <translation>sheet: Das Etikett von %1 x %2 mm hat bei %5 dpi %3 x %4 Pixel; ein Bild hat höchstens %6 Pixel.</translation>
    </message>
    <message>
        <source>Row %1 has text in a script the printer&apos;s font lacks: such text is drawn as graphics in the document&apos;s font.</source>
        <translation>Zeile %1 enthält Text in einer Schrift, die der Druckerschrift fehlt: solcher Text wird als Grafik in der Schrift des Dokuments gezeichnet.</translation>
    </message>
</context>
<context>
    <name>LabelTemplates</name>
    <message>
        <source>%1 &quot;%2&quot; is no length</source>
        <translation>%1 &quot;%2&quot; ist keine Länge</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not within 0 to %3 mm</source>
        <translation>%1 &quot;%2&quot; liegt nicht zwischen 0 und %3 mm</translation>
    </message>
    <message>
        <source>a template needs a brand and a part</source>
        <translation>eine Vorlage braucht eine Marke und eine Artikelnummer</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>more than one label shape</source>
        <translation>mehr als eine Etikettenform</translation>
    </message>
    <message>
        <source>no label shape</source>
        <translation>keine Etikettenform</translation>
    </message>
    <message>
        <source>unknown paper size &quot;%1&quot;</source>
        <translation>unbekanntes Papierformat &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown label shape &quot;%1&quot;</source>
        <translation>unbekannte Etikettenform &quot;%1&quot;</translation>
    </message>
    <message>
        <source>more than %1 layouts</source>
        <translation>mehr als %1 Anordnungen</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>keine Anordnung</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a count from 1 to %3</source>
        <translation>%1 &quot;%2&quot; ist keine Anzahl von 1 bis %3</translation>
    </message>
    <message>
        <source>no gLabels templates in this file</source>
        <translation>keine gLabels-Vorlagen in dieser Datei</translation>
    </message>
    <message>
        <source>more than %1 templates</source>
        <translation>mehr als %1 Vorlagen</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; skipped: %2</source>
        <translation>Vorlage &quot;%1&quot; übersprungen: %2</translation>
    </message>
    <message>
        <source>the rest of the file is skipped: %1</source>
        <translation>der Rest der Datei wird übersprungen: %1</translation>
    </message>
    <message>
        <source>%1 more warnings.</source>
        <translation>%1 weitere Warnungen.</translation>
    </message>
    <message>
        <source>skipped: larger than %1 MiB.</source>
        <translation>übersprungen: größer als %1 MiB.</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; is given more than once: the first one is used.</source>
        <translation>Vorlage &quot;%1&quot; ist mehrfach angegeben: Die erste wird verwendet.</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; skipped: its equivalent &quot;%2&quot; is not among the templates.</source>
        <translation>Vorlage &quot;%1&quot; übersprungen: Ihre Entsprechung &quot;%2&quot; ist nicht unter den Vorlagen.</translation>
    </message>
    <message>
        <source>more than %1 template files: %2 and the files after it are skipped.</source>
        <translation>mehr als %1 Vorlagendateien: %2 und die folgenden Dateien werden übersprungen.</translation>
    </message>
    <message>
        <source>%1 mm round</source>
        <translation>%1 mm rund</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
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
        <translation>Namensvorlage: %1</translation>
    </message>
    <message>
        <source>--names must be number, data, column or template, not &quot;%1&quot;.</source>
        <translation>--names muss number, data, column oder template sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>the template is empty.</source>
        <translation>Die Vorlage ist leer.</translation>
    </message>
    <message>
        <source>&quot;}&quot; at position %1 closes no field; write }} for a brace.</source>
        <translation>„}“ an Position %1 schließt kein Feld; schreiben Sie }} für eine Klammer.</translation>
    </message>
    <message>
        <source>the field that opens at position %1 has no &quot;}&quot;; write {{ for a brace.</source>
        <translation>Dem Feld, das an Position %1 beginnt, fehlt „}“; schreiben Sie {{ für eine Klammer.</translation>
    </message>
    <message>
        <source>character %1 at position %2 cannot be part of a file name.</source>
        <translation>Das Zeichen %1 an Position %2 darf nicht in einem Dateinamen stehen.</translation>
    </message>
    <message>
        <source>a name must not start with a dot (position 1): it would hide the file.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen (Position 1): Er würde die Datei verbergen.</translation>
    </message>
    <message>
        <source>the width &quot;%1&quot; of {row} at position %2 must be a number from 1 to %3, as in {row:05}.</source>
        <translation>Die Breite „%1“ von {row} an Position %2 muss eine Zahl von 1 bis %3 sein, wie in {row:05}.</translation>
    </message>
    <message>
        <source>{data} at position %1 takes nothing after a colon.</source>
        <translation>{data} an Position %1 nimmt nichts nach einem Doppelpunkt.</translation>
    </message>
    <message>
        <source>{column} at position %1 needs a column name, as in {column:sku}.</source>
        <translation>{column} an Position %1 braucht einen Spaltennamen, wie in {column:sku}.</translation>
    </message>
    <message>
        <source>{code} at position %1 takes nothing after a colon.</source>
        <translation>{code} an Position %1 nimmt nichts nach einem Doppelpunkt.</translation>
    </message>
    <message>
        <source>unknown field {%1} at position %2; the fields are {row}, {row:05}, {data}, {column:NAME}, {counter} and {date}.</source>
        <translation>Unbekanntes Feld {%1} an Position %2; die Felder sind {row}, {row:05}, {data}, {column:NAME}, {counter} und {date}.</translation>
    </message>
    <message>
        <source>the number format &quot;%1&quot; of {column:%2} at position %3 must be like %.2f, %d, %08.3f or money (widths up to %4, up to %5 decimals).</source>
        <translation>Das Zahlenformat „%1“ von {column:%2} an Position %3 muss wie %.2f, %d, %08.3f oder money aussehen (Breiten bis %4, bis %5 Nachkommastellen).</translation>
    </message>
    <message>
        <source>{counter:%1} at position %2 must be {counter:START:STEP:WIDTH}: whole numbers up to %3 and a width from 1 to %4, as in {counter:1000:1:6}.</source>
        <translation>{counter:%1} an Position %2 muss {counter:START:STEP:WIDTH} sein: ganze Zahlen bis %3 und eine Breite von 1 bis %4, wie in {counter:1000:1:6}.</translation>
    </message>
    <message>
        <source>{%1} at position %2 must move the date by whole days, weeks, months or years up to %3, as in {date+30d} or {date-1y}.</source>
        <translation>{%1} an Position %2 muss das Datum um ganze Tage, Wochen, Monate oder Jahre bis %3 verschieben, wie in {date+30d} oder {date-1y}.</translation>
    </message>
    <message>
        <source>the date format at position %1 must have 1 to %2 characters, as in {date:yyyy-MM-dd}.</source>
        <translation>Das Datumsformat an Position %1 muss 1 bis %2 Zeichen haben, wie in {date:yyyy-MM-dd}.</translation>
    </message>
    <message>
        <source>{column:%1}: &quot;%2&quot; is not a number.</source>
        <translation>{column:%1}: „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>{counter} at label %1 goes beyond a number&apos;s range.</source>
        <translation>{counter} überschreitet bei Etikett %1 den Zahlenbereich.</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF could not be completed.</source>
        <translation>Das PDF konnte nicht fertiggestellt werden.</translation>
    </message>
</context>
<context>
    <name>PrinterQueue</name>
    <message>
        <source>lp is not installed (package cups-client).</source>
        <translation>lp ist nicht installiert (Paket cups-client).</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, ETA %1:%2</source>
        <translation>, Rest %1:%2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>File %1 is exists. Ovewrite?</source>
        <translation>Die Datei %1 existiert bereits. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>RasterWriters</name>
    <message>
        <source>The image is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>A GIF image is at most %1 pixels wide and high.</source>
        <translation>Ein GIF-Bild ist höchstens %1 Pixel breit und hoch.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>File %1 no longer exists; it was removed from the list.</source>
        <translation>Die Datei %1 existiert nicht mehr; sie wurde aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>--report: cannot write to standard output. %1</source>
        <translation>--report: Die Standardausgabe kann nicht beschrieben werden. %1</translation>
    </message>
    <message>
        <source>--report: cannot write &quot;%1&quot;. %2</source>
        <translation>--report: „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the report %1. %2</source>
        <translation>Der Bericht %1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>auf die Standardausgabe</translation>
    </message>
</context>
<context>
    <name>ResumedRows</name>
    <message>
        <source>--resume: cannot read &quot;%1&quot;. %2</source>
        <translation>--resume: „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>--resume: &quot;%1&quot; is no report of this program. %2</source>
        <translation>--resume: „%1“ ist kein Bericht dieses Programms. %2</translation>
    </message>
</context>
<context>
    <name>Sequence</name>
    <message>
        <source>The value of &quot;From&quot; must be smaller than the value of &quot;To&quot;.</source>
        <translation>Der Wert von „Von“ muss kleiner als der Wert von „Bis“ sein.</translation>
    </message>
    <message>
        <source>A sequence list can hold at most %1 codes. Please choose a smaller range.</source>
        <translation>Eine Folge kann höchstens %1 Codes enthalten. Bitte wählen Sie einen kleineren Bereich.</translation>
    </message>
    <message>
        <source>You have chosen more than 1000 values. This may take several minutes.
Are you sure?</source>
        <translation>Sie haben mehr als 1000 Werte gewählt. Das kann einige Minuten dauern.
Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>Shard</name>
    <message>
        <source>--shard slurm: %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>--shard slurm: %1 muss eine ganze Zahl sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, such as 0/4, or slurm, not &quot;%1&quot;.</source>
        <translation>--shard muss K/N mit 0 &lt;= K &lt; N sein, etwa 0/4, oder slurm, nicht „%1“.</translation>
    </message>
    <message>
        <source>--shard %1: N must be at least 1.</source>
        <translation>--shard %1: N muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>--shard %1: K must be less than N; the shards of %2 are 0/%2 to %3/%2.</source>
        <translation>--shard %1: K muss kleiner als N sein; die Teile von %2 sind 0/%2 bis %3/%2.</translation>
    </message>
    <message>
        <source>--shard slurm needs SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN and SLURM_ARRAY_TASK_MAX or _COUNT: run it in a job array (sbatch --array).</source>
        <translation>--shard slurm braucht SLURM_ARRAY_TASK_ID, SLURM_ARRAY_TASK_MIN und SLURM_ARRAY_TASK_MAX oder _COUNT: Starten Sie es in einem Job-Array (sbatch --array).</translation>
    </message>
    <message>
        <source>--shard slurm: task %1 is not in the array %2-%3:%4.</source>
        <translation>--shard slurm: Aufgabe %1 liegt nicht im Array %2-%3:%4.</translation>
    </message>
    <message>
        <source>--shard slurm: task %1 is not among the %2 tasks of the array.</source>
        <translation>--shard slurm: Aufgabe %1 ist nicht unter den %2 Aufgaben des Arrays.</translation>
    </message>
</context>
<context>
    <name>SymbolPainter</name>
    <message>
        <source>Rotation must be 0, 90, 180 or 270 degrees, not %1.</source>
        <translation>Die Drehung muss 0, 90, 180 oder 270 Grad betragen, nicht %1.</translation>
    </message>
    <message>
        <source>The module width must be greater than 0 mm.</source>
        <translation>Die Modulbreite muss größer als 0 mm sein.</translation>
    </message>
    <message>
        <source>There is no barcode to draw.</source>
        <translation>Es gibt keinen Barcode zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>SymbologyArguments</name>
    <message>
        <source>Error correction level (see --list-options).</source>
        <translation>Fehlerkorrekturstufe (siehe --list-options).</translation>
    </message>
    <message>
        <source>Symbol size or version; Data Matrix also square or dmre for automatic sizes.</source>
        <translation>Symbolgröße oder Version; bei Data Matrix auch square oder dmre für automatische Größen.</translation>
    </message>
    <message>
        <source>Mask pattern (default: automatic).</source>
        <translation>Maskenmuster (Vorgabe: automatisch).</translation>
    </message>
    <message>
        <source>Data columns.</source>
        <translation>Datenspalten.</translation>
    </message>
    <message>
        <source>Rows.</source>
        <translation>Zeilen.</translation>
    </message>
    <message>
        <source>PDF417 security level, 0 to 8.</source>
        <translation>PDF417-Sicherheitsstufe, 0 bis 8.</translation>
    </message>
    <message>
        <source>Check digits (see --list-options).</source>
        <translation>Prüfziffern (siehe --list-options).</translation>
    </message>
    <message>
        <source>EAN/UPC: gap before the add-on.</source>
        <translation>EAN/UPC: Abstand vor dem Zusatzcode.</translation>
    </message>
    <message>
        <source>MaxiCode mode, 2 to 6.</source>
        <translation>MaxiCode-Modus, 2 bis 6.</translation>
    </message>
    <message>
        <source>MaxiCode modes 2 and 3: postcode, country and service.</source>
        <translation>MaxiCode-Modi 2 und 3: Postleitzahl, Land und Dienst.</translation>
    </message>
    <message>
        <source>Character set of the data, such as UTF-8 or 26.</source>
        <translation>Zeichensatz der Daten, etwa UTF-8 oder 26.</translation>
    </message>
    <message>
        <source>Symbol K of a sequence of N, with an optional ID.</source>
        <translation>Symbol K einer Folge von N, mit optionaler ID.</translation>
    </message>
    <message>
        <source>Mark the symbol as reader programming.</source>
        <translation>Das Symbol als Leserprogrammierung kennzeichnen.</translation>
    </message>
    <message>
        <source>Draw the modules as dots.</source>
        <translation>Die Module als Punkte zeichnen.</translation>
    </message>
    <message>
        <source>The symbology&apos;s standard bar height instead of --height.</source>
        <translation>Die Standard-Balkenhöhe der Symbologie statt --height.</translation>
    </message>
    <message>
        <source>Human-readable text in bold.</source>
        <translation>Klartext fett.</translation>
    </message>
    <message>
        <source>Smaller human-readable text.</source>
        <translation>Kleinerer Klartext.</translation>
    </message>
    <message>
        <source>Compact Latin-1 and binary data in multibyte modes.</source>
        <translation>Latin-1- und Binärdaten in Multibyte-Modi verdichten.</translation>
    </message>
    <message>
        <source>GS1 data: AIs in brackets [01]... or parentheses (01)....</source>
        <translation>GS1-Daten: AIs in eckigen Klammern [01]... oder runden Klammern (01)....</translation>
    </message>
    <message>
        <source>Data Matrix GS1: GS rather than FNC1 between elements.</source>
        <translation>Data Matrix GS1: GS statt FNC1 zwischen den Elementen.</translation>
    </message>
    <message>
        <source>--%1 applies only to %2; not to %3.</source>
        <translation>--%1 gilt nur für %2; nicht für %3.</translation>
    </message>
    <message>
        <source>symbologies outside the list</source>
        <translation>Symbologien außerhalb der Liste</translation>
    </message>
    <message>
        <source>--%1 must be %2 for %3, not &quot;%4&quot;.</source>
        <translation>--%1 muss für %3 %2 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII</source>
        <translation>K/N oder K/N/ID mit K von 1 bis N, N mindestens 2, einer ID aus druckbarem ASCII</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>; square or dmre: automatic, square only or with DMRE</source>
        <translation>; square oder dmre: automatisch, nur quadratisch oder mit DMRE</translation>
    </message>
    <message>
        <source>Composite symbologies: the 2-D part, GS1 data, for every row (default: [99]1234-abcd).</source>
        <translation>Composite-Symbologien: der 2D-Teil, GS1-Daten, für jede Zeile (Vorgabe: [99]1234-abcd).</translation>
    </message>
    <message>
        <source>With --dotty and for DotCode: the dots&apos; size in modules (default: 0.8).</source>
        <translation>Mit --dotty und für DotCode: die Größe der Punkte in Modulen (Vorgabe: 0.8).</translation>
    </message>
    <message>
        <source>--composite is empty: give the 2-D part&apos;s GS1 data.</source>
        <translation>--composite ist leer: die GS1-Daten des 2D-Teils angeben.</translation>
    </message>
    <message>
        <source>--dot-size applies only with --dotty or to DotCode.</source>
        <translation>--dot-size gilt nur mit --dotty oder für DotCode.</translation>
    </message>
    <message>
        <source>QR Code and Data Matrix: GS1 data as a GS1 Digital Link URI under the domain (default: https://id.gs1.org).</source>
        <translation>QR Code und Data Matrix: GS1-Daten als GS1-Digital-Link-URI unter der Domain (Vorgabe: https://id.gs1.org).</translation>
    </message>
    <message>
        <source>Composite symbologies: the 2-D part as CC-A, CC-B or CC-C (GS1-128 only), or auto, the smallest that holds the data (default).</source>
        <translation>Composite-Symbologien: der 2D-Teil als CC-A, CC-B oder CC-C (nur GS1-128) oder auto, der kleinste, der die Daten fasst (Standard).</translation>
    </message>
</context>
<context>
    <name>SymbologyCatalogue</name>
    <message>
        <source>ASCII-characters between 0..127</source>
        <translation>ASCII-Zeichen zwischen 0..127</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 8 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 8 Ziffern + 1 Prüfziffer</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Space, &quot;*&quot;, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</source>
        <translation>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Leerzeichen, &quot;*&quot;, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Space, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</source>
        <translation>&quot;0&quot;..&quot;9&quot;, &quot;A&quot;..&quot;Z&quot;, &quot;-&quot;, &quot;.&quot;, Leerzeichen, &quot;$&quot;, &quot;/&quot;, &quot;+&quot;, &quot;%&quot;</translation>
    </message>
    <message>
        <source>Alphanumeric (ASCII 0.. 255) and/or bytes</source>
        <translation>Alphanumerisch (ASCII 0.. 255) und/oder Bytes</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 17 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 17 Ziffern + 1 Prüfziffer</translation>
    </message>
    <message>
        <source>Alphanumeric and/or bytes</source>
        <translation>Alphanumerisch und/oder Bytes</translation>
    </message>
    <message>
        <source>Alphanumeric (ASCII 0.. 255)</source>
        <translation>Alphanumerisch (ASCII 0.. 255)</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 11 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 11 Ziffern + 1 Prüfziffer</translation>
    </message>
    <message>
        <source>&quot;0&quot;..&quot;9&quot;, 7 digits + 1 check digit</source>
        <translation>&quot;0&quot;..&quot;9&quot;, 7 Ziffern + 1 Prüfziffer</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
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
        <translation>Gestapelt</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Postal</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Pharmaceutical</source>
        <translation>Pharma</translation>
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
        <translation>&quot;0&quot;..&quot;9&quot;, 13 Ziffern + 1 Prüfziffer</translation>
    </message>
    <message>
        <source>GS1 data, AIs in [ ]</source>
        <translation>GS1-Daten, AIs in [ ]</translation>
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
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The option&apos;s value %1 is not %2.</source>
        <translation>Der Wert %1 der Option ist nicht %2.</translation>
    </message>
    <message>
        <source>ECI %1 is not one of the encodings offered.</source>
        <translation>ECI %1 ist keine der angebotenen Kodierungen.</translation>
    </message>
    <message>
        <source>Structured append needs a position from 1 to the count, and a count of at least 2.</source>
        <translation>Structured Append braucht eine Position von 1 bis zur Anzahl und eine Anzahl von mindestens 2.</translation>
    </message>
    <message>
        <source>A structured append ID is at most %1 printable ASCII characters.</source>
        <translation>Eine Structured-Append-ID hat höchstens %1 druckbare ASCII-Zeichen.</translation>
    </message>
    <message>
        <source>The dot size must be from %1 to %2 modules.</source>
        <translation>Die Punktgröße muss zwischen %1 und %2 Modulen liegen.</translation>
    </message>
    <message>
        <source>The primary message is at most %1 printable ASCII characters.</source>
        <translation>Die Primärnachricht hat höchstens %1 druckbare ASCII-Zeichen.</translation>
    </message>
    <message>
        <source>The 2-D component cannot hold a NUL character.</source>
        <translation>Die 2D-Komponente kann kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>A primary message applies only to MaxiCode modes 2 and 3, not to mode %1.</source>
        <translation>Eine Primärnachricht gilt nur für die MaxiCode-Modi 2 und 3, nicht für Modus %1.</translation>
    </message>
    <message>
        <source>The GS separator applies only to GS1 data: turn GS1 on as well.</source>
        <translation>Das GS-Trennzeichen gilt nur für GS1-Daten: schalten Sie GS1 ebenfalls ein.</translation>
    </message>
    <message>
        <source>The add-on gap applies only to data with an add-on (&quot;+&quot; and 2 or 5 digits after the code).</source>
        <translation>Der Abstand zum Zusatzcode gilt nur für Daten mit Zusatzcode („+“ und 2 oder 5 Ziffern nach dem Code).</translation>
    </message>
    <message>
        <source>GS1 Digital Link encodes a URI: choose it or GS1 data, not both.</source>
        <translation>GS1 Digital Link codiert eine URI: wählen Sie sie oder GS1-Daten, nicht beides.</translation>
    </message>
</context>
<context>
    <name>TextStreamDecoder</name>
    <message>
        <source>Cannot read the text. %1</source>
        <translation>Der Text kann nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>The text is not UTF-8. Save it as UTF-8, or read it from a file, where Windows-1252 is recognised.</source>
        <translation>Der Text ist kein UTF-8. Speichern Sie ihn als UTF-8 oder lesen Sie ihn aus einer Datei, wo Windows-1252 erkannt wird.</translation>
    </message>
</context>
<context>
    <name>TiffWriter</name>
    <message>
        <source>Complete or error.</source>
        <translation>Vollständig oder Fehler.</translation>
    </message>
    <message>
        <source>The image is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing.</source>
        <translation>%1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>VectorLayout</name>
    <message>
        <source>The drawing would be %1 x %2 units: nothing to show.</source>
        <translation>Die Zeichnung wäre %1 x %2 Einheiten groß: nichts zu zeigen.</translation>
    </message>
</context>
<context>
    <name>Verifier</name>
    <message>
        <source>contrast under a scanner&apos;s red light too low (%1%, scanners need %2%)</source>
        <translation>Kontrast unter dem roten Licht eines Scanners zu gering (%1 %, Scanner brauchen %2 %)</translation>
    </message>
    <message>
        <source>bars %1 mm high, the symbology&apos;s standard sets %2 mm for modules this wide</source>
        <translation>Balken %1 mm hoch, der Standard der Symbologie verlangt %2 mm bei so breiten Modulen</translation>
    </message>
    <message>
        <source>bars %1 mm high, scanners need %2 mm</source>
        <translation>Balken %1 mm hoch, Scanner brauchen %2 mm</translation>
    </message>
    <message>
        <source>modules %1 mm wide, narrower than printers and scanners resolve (%2 mm)</source>
        <translation>Module %1 mm breit, schmaler als Drucker und Scanner auflösen (%2 mm)</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Verified with warnings: %1</source>
        <translation>Geprüft, mit Warnungen: %1</translation>
    </message>
    <message>
        <source>Reads back as %1</source>
        <translation>Liest sich zurück als %1</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <source>Does not read back: %1</source>
        <translation>Nicht zurücklesbar: %1</translation>
    </message>
    <message>
        <source>contrast too low (%1%, scanners need %2%)</source>
        <translation>Kontrast zu gering (%1 %, Scanner brauchen %2 %)</translation>
    </message>
    <message>
        <source>read &quot;%1&quot;</source>
        <translation>„%1“ gelesen</translation>
    </message>
    <message>
        <source>nothing read</source>
        <translation>nichts gelesen</translation>
    </message>
    <message>
        <source>2-D part not verified (the decoder reads the linear part only)</source>
        <translation>2-D-Teil nicht geprüft (der Decoder liest nur den linearen Teil)</translation>
    </message>
    <message>
        <source>modules too few pixels wide in the file for the decoder, read only enlarged</source>
        <translation>Module in den Pixeln der Datei zu schmal für den Decoder, nur vergrößert gelesen</translation>
    </message>
    <message>
        <source>the raster read in place of the file (Ghostscript is not installed)</source>
        <translation>statt der Datei das Rasterbild gelesen (Ghostscript ist nicht installiert)</translation>
    </message>
    <message>
        <source>the file could not be drawn (%1)</source>
        <translation>die Datei ließ sich nicht zeichnen (%1)</translation>
    </message>
    <message>
        <source>contrast too low under a scanner&apos;s red light</source>
        <translation>Kontrast unter dem roten Licht eines Scanners zu gering</translation>
    </message>
    <message>
        <source>bars lower than the symbology&apos;s standard sets for the module</source>
        <translation>Balken niedriger, als der Standard der Symbologie für das Modul verlangt</translation>
    </message>
    <message>
        <source>bars lower than scanners need</source>
        <translation>Balken niedriger, als Scanner brauchen</translation>
    </message>
    <message>
        <source>2-D part not verified</source>
        <translation>2-D-Teil nicht geprüft</translation>
    </message>
    <message>
        <source>modules too few pixels wide in the file for the decoder</source>
        <translation>Module in den Pixeln der Datei zu schmal für den Decoder</translation>
    </message>
    <message>
        <source>modules narrower than printers and scanners resolve</source>
        <translation>Module schmaler, als Drucker und Scanner auflösen</translation>
    </message>
    <message>
        <source>the raster read in place of the file</source>
        <translation>statt der Datei das Rasterbild gelesen</translation>
    </message>
</context>
<context>
    <name>vantrel</name>
    <message>
        <source>The GS1 Digital Link domain must be http:// or https:// and a host, with an optional path and no query, not &quot;%1&quot;.</source>
        <translation>Die GS1-Digital-Link-Domain muss http:// oder https:// und ein Host sein, mit optionalem Pfad und ohne Query, nicht „%1“.</translation>
    </message>
    <message>
        <source>GS1 Digital Link needs GS1 data: AIs in brackets [01]... or parentheses (01)....</source>
        <translation>GS1 Digital Link braucht GS1-Daten: AIs in eckigen Klammern [01]... oder runden Klammern (01)....</translation>
    </message>
    <message>
        <source>GS1 Digital Link takes each AI once.</source>
        <translation>GS1 Digital Link nimmt jeden AI nur einmal.</translation>
    </message>
    <message>
        <source>GS1 Digital Link takes one primary key; AIs (%1) and (%2) are both keys.</source>
        <translation>GS1 Digital Link nimmt einen Primärschlüssel; die AIs (%1) und (%2) sind beide Schlüssel.</translation>
    </message>
    <message>
        <source>GS1 Digital Link needs a primary key, such as a GTIN (01) or an SSCC (00).</source>
        <translation>GS1 Digital Link braucht einen Primärschlüssel, etwa eine GTIN (01) oder eine SSCC (00).</translation>
    </message>
</context>
<context>
    <name>vantrel::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Vantrel is efficient to generate barcodes 
comprises of linear and 2 dimensional symbologies</source>
        <translation>Vantrel erzeugt Barcodes schnell und 
kennt lineare und zweidimensionale Symbologien</translation>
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
        <translation>Code hinzufügen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation>Zeichensatz: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Folge hinzufügen</translation>
    </message>
    <message>
        <source>Add Sequential Data</source>
        <translation>Fortlaufende Daten hinzufügen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Prefix :</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Suffix :</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Datenliste</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation>Zeichensatz: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation> [BITTE WARTEN]</translation>
    </message>
</context>
<context>
    <name>vantrel::BarcodePanel</name>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Barcode symbology</source>
        <translation>Barcode-Symbologie</translation>
    </message>
    <message>
        <source>Symbology:</source>
        <translation>Symbologie:</translation>
    </message>
    <message>
        <source>Barcode height</source>
        <translation>Barcodehöhe</translation>
    </message>
    <message>
        <source>Whitespace width</source>
        <translation>Breite der Ruhezone</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Show\Hide text.</source>
        <translation>Text ein-/ausblenden.</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Whitespace:</source>
        <translation>Ruhezone:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Choose background color.</source>
        <translation>Hintergrundfarbe wählen.</translation>
    </message>
    <message>
        <source>Choose foreground color.</source>
        <translation>Vordergrundfarbe wählen.</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Vordergrund:</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>Oben und unten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Rundum</translation>
    </message>
    <message>
        <source>Border type</source>
        <translation>Rahmenart</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Resolution in dots per inch, %1 to %2</source>
        <translation>Auflösung in Punkten je Zoll, %1 bis %2</translation>
    </message>
    <message>
        <source>Module width (X-dimension)</source>
        <translation>Modulbreite (X-Maß)</translation>
    </message>
    <message>
        <source>Resolution (dpi):</source>
        <translation>Auflösung (dpi):</translation>
    </message>
    <message>
        <source>Module (mm):</source>
        <translation>Modul (mm):</translation>
    </message>
    <message>
        <source>Whitespace above and below, outside a border</source>
        <translation>Leerraum darüber und darunter, außerhalb eines Rahmens</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>Ruhezonen</translation>
    </message>
    <message>
        <source>Add the symbology&apos;s standard quiet zones besides the whitespace.</source>
        <translation>Die Standard-Ruhezonen der Symbologie zusätzlich zum Leerraum hinzufügen.</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Module width: a fifth of MaxiCode&apos;s hexagon pitch; 0.185 mm prints the standard&apos;s 28 x 27 mm</source>
        <translation>Modulbreite: ein Fünftel des Sechseckabstands von MaxiCode; 0,185 mm druckt die Normgröße von 28 x 27 mm</translation>
    </message>
</context>
<context>
    <name>vantrel::BatchExportDialog</name>
    <message>
        <source>Export Barcodes</source>
        <translation>Barcodes exportieren</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Destination path.</source>
        <translation>Zielordner.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Destination format.</source>
        <translation>Zielformat.</translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Will be overwrite existing files if checked.</source>
        <translation>Überschreibt vorhandene Dateien, wenn angekreuzt.</translation>
    </message>
    <message>
        <source>Verify every file</source>
        <translation>Jede Datei prüfen</translation>
    </message>
    <message>
        <source>Read every barcode back with a decoder and list those that do not read back.</source>
        <translation>Liest jeden Barcode mit einem Decoder zurück und listet die nicht lesbaren auf.</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Number in list</source>
        <translation>Nummer in der Liste</translation>
    </message>
    <message>
        <source>File names will be the number in data list.</source>
        <translation>Die Dateinamen sind die Nummern in der Datenliste.</translation>
    </message>
    <message>
        <source>From data</source>
        <translation>Aus den Daten</translation>
    </message>
    <message>
        <source>File names will be input data for barcodes.</source>
        <translation>Die Dateinamen sind die Daten der Barcodes.</translation>
    </message>
    <message>
        <source>Names from column</source>
        <translation>Namen aus Spalte</translation>
    </message>
    <message>
        <source>Import a CSV file with a name column to name files by it.</source>
        <translation>Importieren Sie eine CSV-Datei mit einer Namensspalte, um die Dateien danach zu benennen.</translation>
    </message>
    <message>
        <source>File names will be the values of the column &quot;%1&quot;.</source>
        <translation>Die Dateinamen sind die Werte der Spalte „%1“.</translation>
    </message>
    <message>
        <source>Names from template</source>
        <translation>Namen nach Vorlage</translation>
    </message>
    <message>
        <source>File names will be made by the template below.</source>
        <translation>Die Dateinamen entstehen aus der Vorlage unten.</translation>
    </message>
    <message>
        <source>{row} or {row:05} for the number, {data} for the data, {column:NAME} for the name column.</source>
        <translation>{row} oder {row:05} für die Nummer, {data} für die Daten, {column:NAME} für die Namensspalte.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name template: {column:%1} needs a list imported from a CSV file with a name column.</source>
        <translation>Namensvorlage: {column:%1} braucht eine aus einer CSV-Datei mit Namensspalte importierte Liste.</translation>
    </message>
    <message>
        <source>Name template: the list has no column &quot;%1&quot;; its name column is &quot;%2&quot;.</source>
        <translation>Namensvorlage: Die Liste hat keine Spalte „%1“; ihre Namensspalte ist „%2“.</translation>
    </message>
    <message>
        <source>Select save dir</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Are you sure that you want to overwrite existing files?</source>
        <translation>Vorhandene Dateien wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Directory %1 is not exists.
Create?</source>
        <translation>Der Ordner %1 existiert nicht.
Anlegen?</translation>
    </message>
    <message>
        <source>Unable to create dir!</source>
        <translation>Der Ordner kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Written at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation>Mit Maßstab %1 geschrieben, %2 px je Modul: der Zoom-Maßstab %3 liegt zwischen ganzen Pixeln, die unlesbare Codes zeichnen.</translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation>Die Datenliste ist leer.</translation>
    </message>
    <message>
        <source>Indexed colours</source>
        <translation>Indizierte Farben</translation>
    </message>
    <message>
        <source>PNG: a palette of the barcode&apos;s colours, the same pixels in a smaller file.</source>
        <translation>PNG: eine Palette der Farben des Barcodes, dieselben Pixel in einer kleineren Datei.</translation>
    </message>
    <message>
        <source>Complete check digits</source>
        <translation>Prüfziffern ergänzen</translation>
    </message>
    <message>
        <source>GS1: add the check digit an SSCC (00) or GTIN (01, 02) is one digit short of.</source>
        <translation>GS1: die fehlende Prüfziffer einer SSCC (00) oder GTIN (01, 02) ergänzen.</translation>
    </message>
    <message>
        <source>The 2-D part&apos;s GS1 data, the same for every row.</source>
        <translation>Die GS1-Daten des 2D-Teils, für jede Zeile dieselben.</translation>
    </message>
    <message>
        <source>2-D component:</source>
        <translation>2D-Komponente:</translation>
    </message>
    <message>
        <source>Each row&apos;s 2-D part comes from the column &quot;%1&quot;.</source>
        <translation>Die 2D-Komponente jeder Zeile kommt aus der Spalte „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>vantrel::CsvImportDialog</name>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>What separates the fields; Detect takes it from the header line.</source>
        <translation>Was die Felder trennt; Erkennen liest es aus der Kopfzeile.</translation>
    </message>
    <message>
        <source>The column that holds the codes.</source>
        <translation>Die Spalte mit den Codes.</translation>
    </message>
    <message>
        <source>The column whose values can name the exported files.</source>
        <translation>Die Spalte, deren Werte die exportierten Dateien benennen können.</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Data column:</source>
        <translation>Datenspalte:</translation>
    </message>
    <message>
        <source>Name column:</source>
        <translation>Namensspalte:</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Detect (%1)</source>
        <translation>Erkennen (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Composite part column:</source>
        <translation>Spalte der 2D-Komponente:</translation>
    </message>
    <message>
        <source>The column with each row&apos;s 2-D part, drawn above the code as its composite component.</source>
        <translation>Die Spalte mit der 2D-Komponente jeder Zeile, die über dem Code als dessen Composite-Anteil gezeichnet wird.</translation>
    </message>
    <message>
        <source>Only a composite symbology takes a 2-D part from a column.</source>
        <translation>Nur eine Composite-Symbologie nimmt eine 2D-Komponente aus einer Spalte.</translation>
    </message>
</context>
<context>
    <name>vantrel::DataListController</name>
    <message>
        <source>The data list has rows that are not saved. Save them?</source>
        <translation>Die Datenliste hat Zeilen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>Vantrel ended without saving the data list. Restore its rows (%1)?</source>
        <translation>Vantrel wurde beendet, ohne die Datenliste zu speichern. Ihre Zeilen (%1) wiederherstellen?</translation>
    </message>
    <message>
        <source>Save as CSV instead, one quoted field per code? (No saves text, Cancel saves nothing.)</source>
        <translation>Stattdessen als CSV speichern, ein Feld in Anführungszeichen je Code? (Nein speichert Text, Abbrechen speichert nichts.)</translation>
    </message>
    <message>
        <source>1 code contains line breaks and would be split into several lines.</source>
        <translation>1 Code enthält Zeilenumbrüche und würde auf mehrere Zeilen aufgeteilt.</translation>
    </message>
    <message>
        <source>%1 codes contain line breaks and would be split into several lines.</source>
        <translation>%1 Codes enthalten Zeilenumbrüche und würden auf mehrere Zeilen aufgeteilt.</translation>
    </message>
    <message>
        <source>Adding codes to the data list...</source>
        <translation>Codes werden der Datenliste hinzugefügt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select row first!</source>
        <translation>Wählen Sie zuerst eine Zeile!</translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation> [BITTE WARTEN]</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht importiert werden. %2</translation>
    </message>
</context>
<context>
    <name>vantrel::DataListModel</name>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Reads back as the symbology&apos;s rules change the data</source>
        <translation>Liest sich so zurück, wie die Regeln der Symbologie die Daten ändern</translation>
    </message>
    <message>
        <source>Verified with warnings</source>
        <translation>Geprüft, mit Warnungen</translation>
    </message>
    <message>
        <source>Does not read back</source>
        <translation>Nicht zurücklesbar</translation>
    </message>
    <message>
        <source>Not verifiable</source>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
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
        <translation>Das Abgelegte enthält keine Datei.</translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation>Legen Sie eine Datei auf einmal ab: %1 Dateien wurden abgelegt.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped: %1</source>
        <translation>Nur Dateien auf diesem Rechner können abgelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::InputPanel</name>
    <message>
        <source>Input Data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>Datenliste</translation>
    </message>
    <message>
        <source>To List</source>
        <translation>In die Liste</translation>
    </message>
    <message>
        <source>Add input to data list.</source>
        <translation>Die Eingabe der Datenliste hinzufügen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load data from file.</source>
        <translation>Daten aus einer Datei laden.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Charset:</source>
        <translation>Zeichensatz:</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelDesigner</name>
    <message>
        <source>The row of the data list the label is filled with.</source>
        <translation>Die Zeile der Datenliste, mit der das Etikett gefüllt wird.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>&amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save &amp;ZPL...</source>
        <translation>ZP&amp;L speichern...</translation>
    </message>
    <message>
        <source>Send ZPL to the Printer &amp;Queue</source>
        <translation>ZPL an die Drucker&amp;warteschlange senden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nzeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;True Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Add a barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add a text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Add a line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Add a box</source>
        <translation>Rahmen hinzufügen</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Thermal printer (ZPL)</source>
        <translation>Thermodrucker (ZPL)</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Text as graphics</source>
        <translation>Text als Grafik</translation>
    </message>
    <message>
        <source>Draws the text as an image in the document&apos;s font, rather than in the printer&apos;s own font.</source>
        <translation>Zeichnet den Text als Bild in der Schrift des Dokuments statt in der Schrift des Druckers.</translation>
    </message>
    <message>
        <source>The queue&apos;s name, as lpstat -p lists it</source>
        <translation>Der Name der Warteschlange, wie lpstat -p ihn zeigt</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Printer queue:</source>
        <translation>Druckerwarteschlange:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Add an image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the sheet</source>
        <translation>Bogen bearbeiten</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Labels - %1%2</source>
        <translation>Etiketten - %1%2</translation>
    </message>
    <message>
        <source>The label</source>
        <translation>Das Etikett</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>label.vlabel</source>
        <translation>etikett.vlabel</translation>
    </message>
    <message>
        <source>Label documents|*.vlabel</source>
        <translation>Etikettendokumente|*.vlabel</translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation>Die Datenliste ist leer.</translation>
    </message>
    <message>
        <source>Writing the label sheets...</source>
        <translation>Etikettenbögen werden geschrieben...</translation>
    </message>
    <message>
        <source>Cancelled: no file was written.</source>
        <translation>Abgebrochen: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Writing the labels&apos; ZPL...</source>
        <translation>ZPL der Etiketten wird geschrieben...</translation>
    </message>
    <message>
        <source>Enter the printer queue&apos;s name on the Sheet tab.</source>
        <translation>Geben Sie den Namen der Druckerwarteschlange auf der Registerkarte Bogen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a printer queue&apos;s name.</source>
        <translation>„%1“ ist kein Name einer Druckerwarteschlange.</translation>
    </message>
    <message>
        <source>Preparing the labels for %1...</source>
        <translation>Etiketten für %1 werden vorbereitet...</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>An %1 wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The labels could not be sent to %1: %2</source>
        <translation>Die Etiketten konnten nicht an %1 gesendet werden: %2</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>An %1 gesendet.</translation>
    </message>
    <message>
        <source>The printer could not print the labels.</source>
        <translation>Der Drucker konnte die Etiketten nicht drucken.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Printed.</source>
        <translation>Gedruckt.</translation>
    </message>
    <message>
        <source>Printing the label sheets...</source>
        <translation>Etikettenbögen werden gedruckt...</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Vorlagentext</translation>
    </message>
    <message>
        <source>Data List is empty: the label shows its template text.</source>
        <translation>Die Datenliste ist leer: das Etikett zeigt seinen Vorlagentext.</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelPropertyPanel</name>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Symbology:</source>
        <translation>Symbologie:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Size from:</source>
        <translation>Größe aus:</translation>
    </message>
    <message>
        <source>Module width</source>
        <translation>Modulbreite</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>An den Rahmen anpassen</translation>
    </message>
    <message>
        <source>Module width:</source>
        <translation>Modulbreite:</translation>
    </message>
    <message>
        <source>Bar height:</source>
        <translation>Balkenhöhe:</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Too long:</source>
        <translation>Zu lang:</translation>
    </message>
    <message>
        <source>Shrink to one line</source>
        <translation>Auf eine Zeile verkleinern</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Umbrechen</translation>
    </message>
    <message>
        <source>Line thickness:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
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
        <translation> Module</translation>
    </message>
    <message>
        <source>Choose an image (PNG or SVG)...</source>
        <translation>Ein Bild wählen (PNG oder SVG)...</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelRunProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <translation>%1 auf %2 platziert.</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 Etikett</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 could not be placed:</source>
        <translation>%1 konnten nicht platziert werden:</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>%1 placed with a fault:</source>
        <translation>%1 mit einem Fehler platziert:</translation>
    </message>
</context>
<context>
    <name>vantrel::LabelSheetPanel</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted from 1 left to right, then top to bottom.</source>
        <translation>Das erste freie Etikett des ersten Bogens, ab 1 von links nach rechts, dann von oben nach unten gezählt.</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Page width:</source>
        <translation>Seitenbreite:</translation>
    </message>
    <message>
        <source>Page height:</source>
        <translation>Seitenhöhe:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>Etikettenbreite:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <translation>Etikettenhöhe:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Rand oben:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <translation>Rand links:</translation>
    </message>
    <message>
        <source>Horizontal pitch:</source>
        <translation>Abstand waagerecht:</translation>
    </message>
    <message>
        <source>Vertical pitch:</source>
        <translation>Abstand senkrecht:</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Copies per row:</source>
        <translation>Kopien je Zeile:</translation>
    </message>
    <message>
        <source>First label position:</source>
        <translation>Position des ersten Etiketts:</translation>
    </message>
    <message>
        <source>Sheets by brand and part number</source>
        <translation>Bögen nach Marke und Artikelnummer</translation>
    </message>
    <message>
        <source>Search: brand, part number, size or shape</source>
        <translation>Suche: Marke, Artikelnummer, Größe oder Form</translation>
    </message>
    <message>
        <source>Install the glabels-data package for the sheets of many makers; the presets below remain.</source>
        <translation>Installieren Sie das Paket glabels-data für die Bögen vieler Hersteller; die Vorlagen unten bleiben.</translation>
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
        <translation>eigene Größe</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>vantrel::MainWindow</name>
    <message>
        <source>Chars - %1, Bytes - %2</source>
        <translation>Zeichen - %1, Bytes - %2</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>%1x%2 px (scale: %3)</source>
        <translation>%1x%2 px (Maßstab: %3)</translation>
    </message>
    <message>
        <source>Only a two-dimensional symbology loads its data from a file: choose one first.</source>
        <translation>Nur eine zweidimensionale Symbologie lädt ihre Daten aus einer Datei: Wählen Sie zuerst eine.</translation>
    </message>
    <message>
        <source>No image!</source>
        <translation>Kein Bild!</translation>
    </message>
    <message>
        <source>Saved at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation>Mit Maßstab %1 gespeichert, %2 px je Modul: der Zoom-Maßstab %3 liegt zwischen ganzen Pixeln, die unlesbare Codes zeichnen.</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>Kein Bild.</translation>
    </message>
    <message>
        <source>Failed copy to clipboard!</source>
        <translation>Kopieren in die Zwischenablage fehlgeschlagen!</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Clear input.</source>
        <translation>Eingabe leeren.</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Load data from file.</source>
        <translation>Daten aus einer Datei laden.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the barcode at its physical size.</source>
        <translation>Den Barcode in seiner echten Größe drucken.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Preview the printed page.</source>
        <translation>Vorschau der gedruckten Seite.</translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation>&amp;Alle exportieren</translation>
    </message>
    <message>
        <source>Export all barcodes from data list.</source>
        <translation>Alle Barcodes der Datenliste exportieren.</translation>
    </message>
    <message>
        <source>&amp;Save to clipboard</source>
        <translation>In die &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>Save to clipboard.</source>
        <translation>In die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit.</source>
        <translation>Beenden.</translation>
    </message>
    <message>
        <source>&amp;Show text</source>
        <translation>&amp;Text anzeigen</translation>
    </message>
    <message>
        <source>Show\Hide text.</source>
        <translation>Text ein-/ausblenden.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>No border.</source>
        <translation>Kein Rahmen.</translation>
    </message>
    <message>
        <source>&amp;Top and bottom</source>
        <translation>&amp;Oben und unten</translation>
    </message>
    <message>
        <source>Border top and bottom.</source>
        <translation>Rahmen oben und unten.</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Rundum</translation>
    </message>
    <message>
        <source>Border top, bottom, left and right.</source>
        <translation>Rahmen oben, unten, links und rechts.</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Rotate image left.</source>
        <translation>Bild nach links drehen.</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Rotate image right.</source>
        <translation>Bild nach rechts drehen.</translation>
    </message>
    <message>
        <source>Set back&amp;ground color</source>
        <translation>&amp;Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Choose background color.</source>
        <translation>Hintergrundfarbe wählen.</translation>
    </message>
    <message>
        <source>Set &amp;foreground color</source>
        <translation>&amp;Vordergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Choose foreground color.</source>
        <translation>Vordergrundfarbe wählen.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nzeigen</translation>
    </message>
    <message>
        <source>View DataList.</source>
        <translation>Datenliste anzeigen.</translation>
    </message>
    <message>
        <source>&amp;Add Code</source>
        <translation>Code &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add Code.</source>
        <translation>Code hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Edit Code</source>
        <translation>Code &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edit Code.</source>
        <translation>Code bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;Delete Code</source>
        <translation>Code &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Code.</source>
        <translation>Code löschen.</translation>
    </message>
    <message>
        <source>Add &amp;Sequence</source>
        <translation>&amp;Folge hinzufügen</translation>
    </message>
    <message>
        <source>Add Sequence.</source>
        <translation>Folge hinzufügen.</translation>
    </message>
    <message>
        <source>Dele&amp;te All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>Delete All.</source>
        <translation>Alle löschen.</translation>
    </message>
    <message>
        <source>&amp;Labels...</source>
        <translation>&amp;Etiketten...</translation>
    </message>
    <message>
        <source>Print the data list on label sheets or save them as PDF.</source>
        <translation>Die Datenliste auf Etikettenbögen drucken oder als PDF speichern.</translation>
    </message>
    <message>
        <source>E&amp;xport Data List to Text or CSV File...</source>
        <translation>Datenliste als Text- oder CSV-Datei e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save Data List to &amp;File</source>
        <translation>Datenliste in Datei &amp;speichern</translation>
    </message>
    <message>
        <source>Save the data list to the file it was last saved to.</source>
        <translation>Die Datenliste in die Datei speichern, in die sie zuletzt gespeichert wurde.</translation>
    </message>
    <message>
        <source>Export Data List (simple txt).</source>
        <translation>Datenliste exportieren (einfacher Text).</translation>
    </message>
    <message>
        <source>&amp;Import Data List from Text or CSV File...</source>
        <translation>Datenliste aus Text- oder CSV-Datei &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Data List from a text file, one code per line, or from a CSV file.</source>
        <translation>Datenliste aus einer Textdatei (ein Code je Zeile) oder aus einer CSV-Datei importieren.</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Visit program website.</source>
        <translation>Die Website des Programms besuchen.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About program.</source>
        <translation>Über das Programm.</translation>
    </message>
    <message>
        <source>Increase size.</source>
        <translation>Vergrößern.</translation>
    </message>
    <message>
        <source>Decrease size.</source>
        <translation>Verkleinern.</translation>
    </message>
    <message>
        <source>&amp;Verify barcodes</source>
        <translation>Barcodes &amp;prüfen</translation>
    </message>
    <message>
        <source>Read each barcode back with a decoder and show the verdict.</source>
        <translation>Jeden Barcode mit einem Decoder zurücklesen und das Ergebnis zeigen.</translation>
    </message>
    <message>
        <source>Reset to &amp;Defaults</source>
        <translation>&amp;Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Forget every remembered setting and start as the first time.</source>
        <translation>Alle gemerkten Einstellungen vergessen und wie beim ersten Mal starten.</translation>
    </message>
    <message>
        <source>Magnify the preview in whole steps to fill its pane; off shows it 1:1. Files keep their size.</source>
        <translation>Die Vorschau in ganzen Stufen vergrößern, bis sie ihren Bereich füllt; aus zeigt sie 1:1. Dateien behalten ihre Größe.</translation>
    </message>
    <message>
        <source>Fill Pane</source>
        <translation>Bereich füllen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Zuletzt &amp;geöffnet</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Rahmen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>&amp;Data List</source>
        <translation>Daten&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Recent Imports</source>
        <translation>&amp;Zuletzt importiert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Normal preview</source>
        <translation>Normale Vorschau</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Vorschau-Zoom</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reset every setting to its default? Remembered folders and recent files are forgotten too.</source>
        <translation>Alle Einstellungen auf ihre Standardwerte zurücksetzen? Gemerkte Ordner und zuletzt geöffnete Dateien werden ebenfalls vergessen.</translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %1 to %2 dpi.</source>
        <translation>Die Auflösung muss eine ganze Zahl von %1 bis %2 dpi sein.</translation>
    </message>
    <message>
        <source>Rounded to %1 mm (%2 px): more than 10 % off</source>
        <translation>Auf %1 mm (%2 px) gerundet: mehr als 10 % Abweichung</translation>
    </message>
    <message>
        <source>%1 mm is not a whole number of pixels at %2 dpi.</source>
        <translation>%1 mm sind bei %2 dpi keine ganze Zahl von Pixeln.</translation>
    </message>
    <message>
        <source>%1 px per module: %2 mm</source>
        <translation>%1 px je Modul: %2 mm</translation>
    </message>
    <message>
        <source>%1x%2 mm at %3 dpi</source>
        <translation>%1x%2 mm bei %3 dpi</translation>
    </message>
    <message>
        <source>&amp;Indexed colours (smaller files)</source>
        <translation>&amp;Indizierte Farben (kleinere Dateien)</translation>
    </message>
    <message>
        <source>Write PNG files with a palette of the barcode&apos;s colours: the same pixels, fewer bytes.</source>
        <translation>PNG-Dateien mit einer Palette der Farben des Barcodes schreiben: dieselben Pixel, weniger Bytes.</translation>
    </message>
    <message>
        <source>&amp;Complete Check Digits</source>
        <translation>Prüfziffern er&amp;gänzen</translation>
    </message>
    <message>
        <source>Generate the rows&apos; GS1 codes with the SSCC or GTIN check digit they are one digit short of.</source>
        <translation>Die GS1-Codes der Zeilen mit der SSCC- oder GTIN-Prüfziffer erzeugen, die ihnen fehlt.</translation>
    </message>
    <message>
        <source>&amp;Barcode Settings</source>
        <translation>&amp;Barcode-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu bar</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show or hide this panel.</source>
        <translation>Diesen Bereich zeigen oder verbergen.</translation>
    </message>
    <message>
        <source>Show &amp;All Panels</source>
        <translation>&amp;Alle Bereiche zeigen</translation>
    </message>
    <message>
        <source>Bring back every hidden panel.</source>
        <translation>Jeden verborgenen Bereich zurückholen.</translation>
    </message>
    <message>
        <source>Only the first data list and the first label document open; not opened: %1</source>
        <translation>Nur die erste Datenliste und das erste Etikettendokument werden geöffnet; nicht geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SymbologyBox</name>
    <message>
        <source>Type part of a name</source>
        <translation>Teil eines Namens eingeben</translation>
    </message>
</context>
<context>
    <name>vantrel::SymbologyOptionsPanel</name>
    <message>
        <source>Error correction:</source>
        <translation>Fehlerkorrektur:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Maske:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Security level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Check digit:</source>
        <translation>Prüfziffer:</translation>
    </message>
    <message>
        <source>Add-on gap:</source>
        <translation>Abstand zum Zusatzcode:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>GS1 data ([01]... or (01)...)</source>
        <translation>GS1-Daten ([01]... oder (01)...)</translation>
    </message>
    <message>
        <source>Full multibyte</source>
        <translation>Volles Multibyte</translation>
    </message>
    <message>
        <source>GS1 separator GS instead of FNC1</source>
        <translation>GS1-Trennzeichen GS statt FNC1</translation>
    </message>
    <message>
        <source>Reader initialisation</source>
        <translation>Leser-Initialisierung</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Standard height</source>
        <translation>Standardhöhe</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Fetter Text</translation>
    </message>
    <message>
        <source>Small text</source>
        <translation>Kleiner Text</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ECI:</source>
        <translation>ECI:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Square only</source>
        <translation>Nur quadratisch</translation>
    </message>
    <message>
        <source>Allow DMRE</source>
        <translation>DMRE erlauben</translation>
    </message>
    <message>
        <source>Automatic size:</source>
        <translation>Automatische Größe:</translation>
    </message>
    <message>
        <source>Postcode, country, service</source>
        <translation>Postleitzahl, Land, Dienst</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Primär:</translation>
    </message>
    <message>
        <source>The 2-D part&apos;s GS1 data, drawn above the linear part typed in the input.</source>
        <translation>Die GS1-Daten des 2D-Teils, über dem in der Eingabe getippten linearen Teil gezeichnet.</translation>
    </message>
    <message>
        <source>2-D component:</source>
        <translation>2D-Komponente:</translation>
    </message>
    <message>
        <source>symbol </source>
        <translation>Symbol </translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Structured append:</source>
        <translation>Strukturierte Verkettung:</translation>
    </message>
    <message>
        <source> modules</source>
        <translation> Module</translation>
    </message>
    <message>
        <source>Dot size:</source>
        <translation>Punktgröße:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>The same ID in every symbol of the sequence, printable ASCII.</source>
        <translation>Dieselbe ID in jedem Symbol der Folge, druckbares ASCII.</translation>
    </message>
    <message>
        <source>Sequence ID:</source>
        <translation>Folgen-ID:</translation>
    </message>
    <message>
        <source>GS1 Digital Link URI</source>
        <translation>GS1-Digital-Link-URI</translation>
    </message>
    <message>
        <source>GS1 data typed as [01]... or (01)..., encoded as the GS1 Digital Link URI of its AIs, which phones open and tills read.</source>
        <translation>GS1-Daten, eingegeben als [01]... oder (01)..., codiert als GS1-Digital-Link-URI ihrer AIs, die Telefone öffnen und Kassen lesen.</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>2-D part (CC-):</source>
        <translation>2D-Teil (CC-):</translation>
    </message>
</context>
</TS>
