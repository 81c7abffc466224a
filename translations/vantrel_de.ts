<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel is efficient to generate barcodes 
comprises of linear and 2 dimensional symbologies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCodeDialog</name>
    <message>
        <source>Add code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSequenceDialog</name>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sequential Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarcodePrinter</name>
    <message>
        <source>%1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode (%1) does not fit the printable area of the page (%2). Choose a larger page or a smaller barcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>Export Barcodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite if exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will be overwrite existing files if checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify every file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every barcode back with a decoder and list those that do not read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names will be the number in data list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names will be input data for barcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names from column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a CSV file with a name column to name files by it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names will be the values of the column &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names from template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names will be made by the template below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{row} or {row:05} for the number, {data} for the data, {column:NAME} for the name column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name template: {column:%1} needs a list imported from a CSV file with a name column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name template: the list has no column &quot;%1&quot;; its name column is &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select save dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to overwrite existing files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory %1 is not exists.
Create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create dir!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What separates the fields; Detect takes it from the header line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column that holds the codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column whose values can name the exported files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataListController</name>
    <message>
        <source>Save as CSV instead, one quoted field per code? (No saves text, Cancel saves nothing.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 code contains line breaks and would be split into several lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 codes contain line breaks and would be split into several lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding codes to the data list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select row first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [WAIT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDropFilter</name>
    <message>
        <source>The drop holds no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one file at a time: %1 files were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputEdit</name>
    <message>
        <source>The text has %1 characters; only the first %2 are shown, and it cannot be edited here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelSheetDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the code&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted from 1 left to right, then top to bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin around the barcode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies per code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First label position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the label sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: no file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the label sheets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 placed on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be placed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Chars - %1, Bytes - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 px (scale: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a two-dimensional symbology loads its data from a file: choose one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved at scale %1, %2 px per module: the zoom&apos;s scale %3 lies between whole pixels, which draw codes that do not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed copy to clipboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the barcode at its physical size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the printed page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all barcodes from data list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show\Hide text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No border.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top and bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border top and bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border top, bottom, left and right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate image left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate image right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set back&amp;ground color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose background color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;foreground color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose foreground color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View DataList.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dele&amp;te All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the data list on label sheets or save them as PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Data List to Text or CSV File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data List (simple txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Data List from Text or CSV File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data List from a text file, one code per line, or from a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit program website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify barcodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read each barcode back with a decoder and show the verdict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to &amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every remembered setting and start as the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnify the preview in whole steps to fill its pane; off shows it 1:1. Files keep their size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode symbology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbology:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitespace width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitespace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add input to data list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset every setting to its default? Remembered folders and recent files are forgotten too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution in dots per inch, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module width (X-dimension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution (dpi):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module (mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %1 to %2 dpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded to %1 mm (%2 px): more than 10 % off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm is not a whole number of pixels at %2 dpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px per module: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 mm at %3 dpi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>File %1 is exists. Ovewrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>File %1 no longer exists; it was removed from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
