<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>%1: Study Tool</source>
        <translation>%1: Studienwerkzeug</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>Über &amp;Qt...</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AddBookmarkDialog</name>
    <message>
        <source>Describe your bookmark</source>
        <translation>Beschreiben Sie Ihr Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation>Lesezeichen zum Abschnitt: %1, Seite %2</translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation>Bitte geben Sie eine Beschreibung für das Lesezeichen dieses Abschnitts ein.</translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation>Es ist kein Platz für weitere Lesezeichen frei. Löschen Sie eines über das Menü LESEZEICHEN.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orrindel, a study tool for reading one book.</source>
        <translation>Orrindel, ein Studienwerkzeug zum Lesen eines Buches.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>The book file to open. Without it the book is looked for in the usual places.</source>
        <translation>Die Buchdatei, die geöffnet werden soll. Ohne sie wird das Buch an den üblichen Orten gesucht.</translation>
    </message>
    <message>
        <source>Only one book can be opened at a time.</source>
        <translation>Es kann nur ein Buch zugleich geöffnet werden.</translation>
    </message>
    <message>
        <source>The name of the book is empty.</source>
        <translation>Der Name des Buches ist leer.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <translation>
Mehr mit „%1 --help“.
</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First section</source>
        <translation>Erster Abschnitt</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Voriger Abschnitt</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Last section</source>
        <translation>Letzter Abschnitt</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>Unable to find: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation>Nicht gefunden: %1<byte value="xd"/>
<byte value="xd"/>
Bitte stellen Sie sicher, dass sie im selben Verzeichnis wie dieses Programm liegt.</translation>
    </message>
</context>
<context>
    <name>EditBookmarksDialog</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation>Lesezeichen bearbeiten/entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation> Es gibt keine Lesezeichen zum Bearbeiten/Entfernen. Bitte fügen Sie mindestens eines hinzu.</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Description of bookmark %1</source>
        <translation>Beschreibung von Lesezeichen %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear bookmark %1</source>
        <translation>Lesezeichen %1 leeren</translation>
    </message>
</context>
<context>
    <name>Feast</name>
    <message>
        <source>Only %1 Writtings were found, while you requested  %2<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation>Es wurden nur %1 Schriften gefunden, Sie wünschten  %2<byte value="xd"/>
<byte value="xd"/>
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation>Fertig. Beenden Sie jetzt dieses Programm, öffnen Sie Ihr Textverarbeitungsprogramm (Microsoft Word, Lotus Word Pro, WordPerfect usw.) und laden Sie die Datei: <byte value="xd"/>
<byte value="xd"/>
%1, um sie zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>FeastSelectDialog</name>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation>Wählen Sie die Schriften für Ihr Fest</translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation>Klicken Sie die gewünschten Schriften an.</translation>
    </message>
    <message>
        <source>Writings found</source>
        <translation>Gefundene Schriften</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only 500 headers can be shown</source>
        <translation>Es können nur 500 Kopfzeilen gezeigt werden</translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation>Bitte wählen Sie mindestens einen Eintrag.</translation>
    </message>
</context>
<context>
    <name>FeastWizard</name>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation>Assistent zur Vorbereitung des 19-Tage-Festes</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>1 of 5</source>
        <translation>1 von 5</translation>
    </message>
    <message>
        <source>Community name</source>
        <translation>Name der Gemeinde</translation>
    </message>
    <message>
        <source>Feast name</source>
        <translation>Name des Festes</translation>
    </message>
    <message>
        <source>Number of writings</source>
        <translation>Anzahl der Schriften</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation>Name der Gemeinde</translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;The Local Assembly of London&apos;</source>
        <translation>Bitte geben Sie den Namen des Rates ein, der dieses Fest ausrichtet, z. B. &apos;Der Örtliche Rat von London&apos;</translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation>Name des Festes</translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation>Bitte wählen Sie den Namen des Festes.</translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation>Wie viele Schriften</translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation>Wie viele Schriften möchten Sie verwenden? Sie können das später noch ändern.</translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation>Thema dieses Festes</translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation>Geben Sie EIN Wort ein, das ein Thema für die auszuwählenden Schriften beschreibt, z. B. &apos;Einheit&apos;</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation>Wie möchten Sie die gewählten Schriften ausgeben? SPEICHERN wird dringend empfohlen, da Sie so mehr Kontrolle haben.</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation>&gt;&gt; &amp;Weiter</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the writings</source>
        <translation>Die Schriften drucken</translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the writings to disk</source>
        <translation>Die Schriften in eine Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 von 5</translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation>Bitte geben Sie einen Begriff oder ein Thema für dieses Fest ein.</translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation>Leider enthält kein Abschnitt Ihren Text.</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Textdatei (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation>Schriften des Festes speichern</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>Die Datei existiert. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>FindAllWindow</name>
    <message>
        <source>Find All</source>
        <translation>Alle finden</translation>
    </message>
    <message>
        <source>Find &amp;what:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source>Text to find in every section</source>
        <translation>Text, der in allen Abschnitten gesucht wird</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation>Wortteil</translation>
    </message>
    <message>
        <source>Sections that hold the text</source>
        <translation>Abschnitte, die den Text enthalten</translation>
    </message>
    <message>
        <source>The page and the words around the text in each section; Enter shows the selected one</source>
        <translation>Seite und die Worte um den Text in jedem Abschnitt; die Eingabetaste zeigt den gewählten</translation>
    </message>
    <message>
        <source>Number of sections found</source>
        <translation>Anzahl der gefundenen Abschnitte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No section holds the text</source>
        <translation>Kein Abschnitt enthält den Text</translation>
    </message>
    <message>
        <source>1 section holds the text</source>
        <translation>1 Abschnitt enthält den Text</translation>
    </message>
    <message>
        <source>%1 sections hold the text</source>
        <translation>%1 Abschnitte enthalten den Text</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Text to look for</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation>Wortteil</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Go to page...</source>
        <translation>Gehe zu Seite...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>The printed page to go to, %1 to %2</source>
        <translation>Die gedruckte Seite, zu der gegangen wird, %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>HeadersWindow</name>
    <message>
        <source>All Headers</source>
        <translation>Alle Kopfzeilen</translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation>Doppelklicken Sie den Absatz, den Sie sehen möchten</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>The page and opening words of each section; Enter goes to the selected one</source>
        <translation>Seite und Anfangsworte jedes Abschnitts; die Eingabetaste geht zum gewählten</translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation>&amp;Zu diesem Text</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>JetSql</name>
    <message>
        <source>the end of the text</source>
        <translation>das Ende des Textes</translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: expected %3, found %4.</source>
        <translation>Syntaxfehler in %1 „%2“: %3 erwartet, %4 gefunden.</translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: %3</source>
        <translation>Syntaxfehler in %1 „%2“: %3</translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: parentheses and NOT are nested more than %3 deep.</source>
        <translation>Syntaxfehler in %1 „%2“: Klammern und NOT sind tiefer als %3 verschachtelt.</translation>
    </message>
    <message>
        <source>The criteria text is empty.</source>
        <translation>Der Suchausdruck ist leer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation>&amp;Sehr groß</translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation>&amp;Wirklich zu groß</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation>Als &amp;Textdatei exportieren</translation>
    </message>
    <message>
        <source>Export All &amp;Notes...</source>
        <translation>Alle &amp;Notizen exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Notes from Another Book...</source>
        <translation>Notizen aus einem anderen Buch &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy with &amp;Reference</source>
        <translation>Kopieren mit &amp;Quellenangabe</translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation>&amp;Diesen Text in neuem Fenster...</translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation>&amp;Kopfzeilen...</translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation>&amp;Notizfenster</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation>Eigene &amp;Notiz suchen...</translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation>&amp;Gehe zu Seite...</translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation>&amp;Festvorbereitungs-Assistent...</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation>Lesezeichen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation>Lesezeichen &amp;bearbeiten/entfernen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation>&amp;Abschnitte pro Seite</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>&amp;Schriftgröße</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The note would be %L1 characters long, and a note holds at most %L2 characters: nothing was added to it.</source>
        <translation>Die Notiz wäre %L1 Zeichen lang, eine Notiz fasst aber höchstens %L2 Zeichen: es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Note &amp;History...</source>
        <translation>Notiz&amp;verlauf...</translation>
    </message>
    <message>
        <source>Find &amp;All...</source>
        <translation>&amp;Alle finden...</translation>
    </message>
</context>
<context>
    <name>MovingBar</name>
    <message>
        <source>Moving between pages</source>
        <translation>Zwischen Seiten wechseln</translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation>Klicken zum Blättern</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Left or Up: the previous section; Right or Down: the next; Home: the first; End: the last</source>
        <translation>Links oder Auf: voriger Abschnitt; Rechts oder Ab: nächster; Pos1: erster; Ende: letzter</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Chooses the printed page to show</source>
        <translation>Wählt die gedruckte Seite, die gezeigt wird</translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>NoteBar</name>
    <message>
        <source>Enter note here</source>
        <translation>Notiz hier eingeben</translation>
    </message>
    <message>
        <source>Drag it, or press Up or Down, to share the height between the page and the note</source>
        <translation>Ziehen oder Auf/Ab drücken, um die Höhe zwischen Seite und Notiz aufzuteilen</translation>
    </message>
</context>
<context>
    <name>NoteBinding</name>
    <message>
        <source>Your note could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Ihre Notiz konnte nicht gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Another program has changed the note of section %1 in the book since you began to change it here.<byte value="xd"/>
<byte value="xd"/>
The note in the book:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your note:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Which note do you want to keep?</source>
        <translation>Ein anderes Programm hat die Notiz zu Abschnitt %1 im Buch geändert, seit Sie begonnen haben, sie hier zu ändern.<byte value="xd"/>
<byte value="xd"/>
Die Notiz im Buch:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Ihre Notiz:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Welche Notiz möchten Sie behalten?</translation>
    </message>
    <message>
        <source>Keep the &amp;Book&apos;s Note</source>
        <translation>Notiz des &amp;Buches behalten</translation>
    </message>
    <message>
        <source>Keep &amp;My Note</source>
        <translation>&amp;Meine Notiz behalten</translation>
    </message>
    <message>
        <source>Keep B&amp;oth, Joined</source>
        <translation>B&amp;eide zusammengefügt behalten</translation>
    </message>
    <message>
        <source>the program was ended while it asked which note to keep</source>
        <translation>das Programm wurde beendet, während es fragte, welche Notiz bleiben soll</translation>
    </message>
</context>
<context>
    <name>NoteHistoryFeature</name>
    <message>
        <source>The history of your notes could not be written: %1<byte value="xd"/>
<byte value="xd"/>
Your notes are still saved in the book.</source>
        <translation>Der Verlauf Ihrer Notizen konnte nicht geschrieben werden: %1<byte value="xd"/>
<byte value="xd"/>
Ihre Notizen sind trotzdem im Buch gespeichert.</translation>
    </message>
    <message>
        <source>The history of your notes could not be read: %1</source>
        <translation>Der Verlauf Ihrer Notizen konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Your note could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Ihre Notiz konnte nicht gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>NoteHistoryWindow</name>
    <message>
        <source>Note History</source>
        <translation>Notizverlauf</translation>
    </message>
    <message>
        <source>This section&apos;s note has no earlier version.</source>
        <translation>Die Notiz dieses Abschnitts hat keine frühere Fassung.</translation>
    </message>
    <message>
        <source>Earlier &amp;versions of this section&apos;s note, newest first:</source>
        <translation>Frühere &amp;Fassungen der Notiz dieses Abschnitts, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Fassungen</translation>
    </message>
    <message>
        <source>When each version was written and its opening words; Enter restores the chosen one</source>
        <translation>Wann jede Fassung geschrieben wurde und ihre Anfangsworte; die Eingabetaste stellt die gewählte wieder her</translation>
    </message>
    <message>
        <source>&amp;Text of the chosen version:</source>
        <translation>&amp;Text der gewählten Fassung:</translation>
    </message>
    <message>
        <source>Text of the chosen version</source>
        <translation>Text der gewählten Fassung</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
</context>
<context>
    <name>NotePane</name>
    <message>
        <source>Page text</source>
        <translation>Seitentext</translation>
    </message>
    <message>
        <source>The sections of the current page</source>
        <translation>Die Abschnitte der aktuellen Seite</translation>
    </message>
    <message>
        <source>Enter Your Note Here<byte value="xd"/>
</source>
        <translation>Geben Sie hier Ihre Notiz ein<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Your note on the current section</source>
        <translation>Ihre Notiz zum aktuellen Abschnitt</translation>
    </message>
</context>
<context>
    <name>NoteSearch</name>
    <message>
        <source>Please enter text to search for.</source>
        <translation>Bitte geben Sie einen Suchtext ein.</translation>
    </message>
    <message>
        <source>No more notes contain the text: 

</source>
        <translation>Keine weitere Notiz enthält den Text: 

</translation>
    </message>
    <message>
        <source>Error in Note Search: 

</source>
        <translation>Fehler bei der Notizsuche: 

</translation>
    </message>
</context>
<context>
    <name>NoteSearchDialog</name>
    <message>
        <source>Search Notes</source>
        <translation>Notizen durchsuchen</translation>
    </message>
    <message>
        <source>The text to look for in the notes</source>
        <translation>Der in den Notizen zu suchende Text</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>&amp;Erste suchen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächste suchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Vorherige suchen</translation>
    </message>
</context>
<context>
    <name>NotesFileCommands</name>
    <message>
        <source>1 note was taken from the other book.</source>
        <translation>1 Notiz wurde aus dem anderen Buch übernommen.</translation>
    </message>
    <message>
        <source>%1 notes were taken from the other book.</source>
        <translation>%1 Notizen wurden aus dem anderen Buch übernommen.</translation>
    </message>
    <message>
        <source>1 of its notes belongs to a section this book does not have; it was not taken.</source>
        <translation>1 seiner Notizen gehört zu einem Abschnitt, den dieses Buch nicht hat; sie wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 of its notes belong to sections this book does not have; they were not taken.</source>
        <translation>%1 seiner Notizen gehören zu Abschnitten, die dieses Buch nicht hat; sie wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation>Alle Notizen exportieren</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>Die Datei existiert. Überschreiben?</translation>
    </message>
    <message>
        <source>Import notes from another book</source>
        <translation>Notizen aus einem anderen Buch importieren</translation>
    </message>
    <message>
        <source>The notes could not be taken: %1</source>
        <translation>Die Notizen konnten nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>1 section has a note in both books, and the two differ.</source>
        <translation>1 Abschnitt hat in beiden Büchern eine Notiz, und die beiden unterscheiden sich.</translation>
    </message>
    <message>
        <source>%1 sections have a note in both books, and the two differ.</source>
        <translation>%1 Abschnitte haben in beiden Büchern eine Notiz, und die beiden unterscheiden sich.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Do you want to keep this book&apos;s notes there, or take the other book&apos;s? Notes for sections that have none here are taken either way; Cancel takes nothing.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Möchten Sie dort die Notizen dieses Buches behalten oder die des anderen Buches übernehmen? Notizen zu Abschnitten, die hier keine haben, werden in jedem Fall übernommen; Abbrechen übernimmt nichts.</translation>
    </message>
    <message>
        <source>Keep &amp;This Book&apos;s Notes</source>
        <translation>Notizen &amp;dieses Buches behalten</translation>
    </message>
    <message>
        <source>Take the &amp;Other Book&apos;s Notes</source>
        <translation>Notizen des &amp;anderen Buches übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation>Anzahl der Abschnitte pro Seite</translation>
    </message>
    <message>
        <source>Sections to display per page</source>
        <translation>Abschnitte pro Seite</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Anzeigeschrift</translation>
    </message>
    <message>
        <source>Sample of the display font</source>
        <translation>Probe der Anzeigeschrift</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Chooses the face, size and style of the page</source>
        <translation>Wählt Schriftart, Größe und Stil der Seite</translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation>Text&amp;farbe</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find &amp;ignores accents and apostrophe styles</source>
        <translation>Suche &amp;ignoriert Akzente und Apostrophformen</translation>
    </message>
    <message>
        <source>Finds, queries and note searches take a letter and its accented forms, and the styles of apostrophes and quotes, as equal</source>
        <translation>Suchen, Abfragen und Notizsuchen behandeln einen Buchstaben und seine akzentuierten Formen sowie die Formen von Apostrophen und Anführungszeichen als gleich</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please highlight some text first</source>
        <translation>Bitte markieren Sie zuerst etwas Text</translation>
    </message>
    <message>
        <source>Could not save %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>%1 konnte nicht gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>OutputFeature</name>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Textdatei (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Save current page as text</source>
        <translation>Aktuelle Seite als Text speichern</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>Die Datei existiert. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>QueryBar</name>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Abfrage</translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation>Abfrage a&amp;ufheben</translation>
    </message>
</context>
<context>
    <name>QueryDialog</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation>Abfrage, um nur bestimmte Absätze zu sehen</translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation>Suchtext(e) eingeben</translation>
    </message>
    <message>
        <source>Term %1</source>
        <translation>Begriff %1</translation>
    </message>
    <message>
        <source>Join of terms %1 and %2</source>
        <translation>Verknüpfung der Begriffe %1 und %2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation>&amp;Formular leeren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation>Ergebnisse als Kopfzeilen zeigen (wie eine Liste)</translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation>Bitte geben Sie mindestens im ersten Textfeld einen Suchtext ein.</translation>
    </message>
</context>
<context>
    <name>ReadingSession</name>
    <message>
        <source>Your notes cannot be saved for now: %1<byte value="xd"/>
<byte value="xd"/>
A note you write is kept, and saved as soon as the book can be written.</source>
        <translation>Ihre Notizen können vorerst nicht gespeichert werden: %1<byte value="xd"/>
<byte value="xd"/>
Eine Notiz, die Sie schreiben, bleibt erhalten und wird gespeichert, sobald das Buch wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>No more text found with your attributes.</source>
        <translation>Kein weiterer Text mit Ihren Angaben gefunden.</translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation>Kein Absatz enthält den gewählten Text. Versuchen Sie einen anderen oder kürzeren Text.</translation>
    </message>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation>Bitte geben Sie zuerst einen Suchtext ein.</translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation>Es wurden keine weiteren Absätze mit Ihrem Suchtext gefunden.</translation>
    </message>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation>Bitte drücken Sie „Abfrage aufheben“, um alle Absätze zurückzuholen, bevor Sie dieses Werkzeug verwenden.</translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation>Dieses Werkzeug ist in einer Abfrage nicht verfügbar. Drücken Sie gegebenenfalls „Abfrage aufheben“.</translation>
    </message>
    <message>
        <source>Error in Displaying Query: 

</source>
        <translation>Fehler beim Anzeigen der Abfrage: 

</translation>
    </message>
    <message>
        <source>Headers from your &apos;Query&apos; (%1 displayed)</source>
        <translation>Kopfzeilen Ihrer &apos;Abfrage&apos; (%1 angezeigt)</translation>
    </message>
    <message>
        <source>All headers from current page onward (%1 displayed)</source>
        <translation>Alle Kopfzeilen ab der aktuellen Seite (%1 angezeigt)</translation>
    </message>
    <message>
        <source>All Headers</source>
        <translation>Alle Kopfzeilen</translation>
    </message>
    <message>
        <source>The note of section %1 could not be saved (%2); it is kept in %3:</source>
        <translation>Die Notiz zu Abschnitt %1 konnte nicht gespeichert werden (%2); sie wird in %3 aufbewahrt:</translation>
    </message>
    <message>
        <source>The note of section %1 could not be saved (%2), nor kept in %3 (%4):</source>
        <translation>Die Notiz zu Abschnitt %1 konnte weder gespeichert (%2) noch in %3 aufbewahrt werden (%4):</translation>
    </message>
    <message>
        <source>1 note could not be saved: %1</source>
        <translation>1 Notiz konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 notes could not be saved: %2</source>
        <translation>%1 Notizen konnten nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They are kept in %1, and the next start offers to write them into the book.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Sie werden in %1 aufbewahrt; der nächste Start bietet an, sie ins Buch zu schreiben.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They could not be kept in %1 either (%2); their text has been written to standard error.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Sie konnten auch nicht in %1 aufbewahrt werden (%2); ihr Text wurde auf die Standardfehlerausgabe geschrieben.</translation>
    </message>
    <message>
        <source>1 note could not be saved into this book when Orrindel last ended. It was kept in %1.<byte value="xd"/>
<byte value="xd"/>
Do you want to write it into the book now? (No keeps it in that file for the next start.)</source>
        <translation>1 Notiz konnte beim letzten Beenden von Orrindel nicht in dieses Buch gespeichert werden. Sie wurde in %1 aufbewahrt.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie jetzt ins Buch schreiben? (Nein behält sie für den nächsten Start in jener Datei.)</translation>
    </message>
    <message>
        <source>%1 notes could not be saved into this book when Orrindel last ended. They were kept in %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to write them into the book now? (No keeps them in that file for the next start.)</source>
        <translation>%1 Notizen konnten beim letzten Beenden von Orrindel nicht in dieses Buch gespeichert werden. Sie wurden in %2 aufbewahrt.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie jetzt ins Buch schreiben? (Nein behält sie für den nächsten Start in jener Datei.)</translation>
    </message>
    <message>
        <source>1 of those notes belongs to a section this book does not have; it stays in %1.</source>
        <translation>1 dieser Notizen gehört zu einem Abschnitt, den dieses Buch nicht hat; sie bleibt in %1.</translation>
    </message>
    <message>
        <source>%1 of those notes belong to sections this book does not have; they stay in %2.</source>
        <translation>%1 dieser Notizen gehören zu Abschnitten, die dieses Buch nicht hat; sie bleiben in %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>No book is open.</source>
        <translation>Kein Buch ist geöffnet.</translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation>Keine gültige Position.</translation>
    </message>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Element in dieser Auflistung nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation>Der Datensatz ist gelöscht.</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source> Page: %1  %2...</source>
        <translation> Seite: %1  %2...</translation>
    </message>
    <message>
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %1 paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation>Abfrageergebnisse:<byte value="xd"/>
<byte value="xd"/>
Es wurden %1 Absätze/Abschnitte gefunden.<byte value="xd"/>
<byte value="xd"/>
Eine übersichtliche Liste ihrer Kopfzeilen zeigt das Menü ANSICHT mit dem Eintrag KOPFZEILEN.</translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein oder wählen Sie eine</translation>
    </message>
</context>
<context>
    <name>SectionBar</name>
    <message>
        <source>To Section...</source>
        <translation>Zum Abschnitt...</translation>
    </message>
    <message>
        <source>To Section</source>
        <translation>Zum Abschnitt</translation>
    </message>
    <message>
        <source>Goes to the first section of the chosen writing</source>
        <translation>Geht zum ersten Abschnitt der gewählten Schrift</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>&amp;Kopfzeilen</translation>
    </message>
    <message>
        <source>(still being filled)</source>
        <translation>(wird noch gefüllt)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 could not make its socket %2: %3. A second start on this book will not find this program.
</source>
        <translation>%1 konnte seinen Socket %2 nicht anlegen: %3. Ein zweiter Start mit diesem Buch wird dieses Programm nicht finden.
</translation>
    </message>
    <message>
        <source>%1 already has the book %2 open: its window has been brought to the front.
</source>
        <translation>%1 hat das Buch %2 bereits geöffnet: sein Fenster wurde nach vorn geholt.
</translation>
    </message>
    <message>
        <source>%1 already has the book %2 open, but does not answer: this start ends.
</source>
        <translation>%1 hat das Buch %2 bereits geöffnet, antwortet aber nicht: dieser Start endet.
</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>A study tool for reading one book</source>
        <translation>Ein Studienwerkzeug zum Lesen eines Buches</translation>
    </message>
</context>
<context>
    <name>TempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation>Temporäres Fenster</translation>
    </message>
    <message>
        <source>Copy of the page</source>
        <translation>Kopie der Seite</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>UnsavedNotes</name>
    <message>
        <source>Notes that Orrindel could not write into the book. The next start on that book offers to write them.</source>
        <translation>Notizen, die Orrindel nicht ins Buch schreiben konnte. Der nächste Start mit diesem Buch bietet an, sie zu schreiben.</translation>
    </message>
</context>
</TS>
