<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Study Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddBookmarkDialog</name>
    <message>
        <source>Describe your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orrindel, a study tool for reading one book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file to open. Without it the book is looked for in the usual places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one book can be opened at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the book is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>Unable to find: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditBookmarksDialog</name>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Feast</name>
    <message>
        <source>Only %1 Writtings were found, while you requested  %2<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeastSelectDialog</name>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writings found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 500 headers can be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeastWizard</name>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;The Local Assembly of London&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the writings to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindAllWindow</name>
    <message>
        <source>Find All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find in every section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections that hold the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page and the words around the text in each section; Enter shows the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of sections found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No section holds the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 section holds the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sections hold the text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GotoDialog</name>
    <message>
        <source>Go to page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printed page to go to, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadersWindow</name>
    <message>
        <source>All Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page and opening words of each section; Enter goes to the selected one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JetSql</name>
    <message>
        <source>the end of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: expected %3, found %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in %1 &quot;%2&quot;: parentheses and NOT are nested more than %3 deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The criteria text is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All &amp;Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Notes from Another Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with &amp;Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note would be %L1 characters long, and a note holds at most %L2 characters: nothing was added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;All...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovingBar</name>
    <message>
        <source>Moving between pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left or Up: the previous section; Right or Down: the next; Home: the first; End: the last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the printed page to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBar</name>
    <message>
        <source>Enter note here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it, or press Up or Down, to share the height between the page and the note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBinding</name>
    <message>
        <source>Your note could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the &amp;Book&apos;s Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;My Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep B&amp;oth, Joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program was ended while it asked which note to keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteHistoryFeature</name>
    <message>
        <source>The history of your notes could not be written: %1<byte value="xd"/>
<byte value="xd"/>
Your notes are still saved in the book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of your notes could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteHistoryWindow</name>
    <message>
        <source>Note History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This section&apos;s note has no earlier version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier &amp;versions of this section&apos;s note, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When each version was written and its opening words; Enter restores the chosen one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text of the chosen version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text of the chosen version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotePane</name>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sections of the current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Note Here<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note on the current section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteSearch</name>
    <message>
        <source>Please enter text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more notes contain the text: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Note Search: 

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteSearchDialog</name>
    <message>
        <source>Search Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to look for in the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesFileCommands</name>
    <message>
        <source>1 note was taken from the other book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes were taken from the other book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of its notes belongs to a section this book does not have; it was not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its notes belong to sections this book does not have; they were not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import notes from another book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 section has a note in both books, and the two differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sections have a note in both books, and the two differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Do you want to keep this book&apos;s notes there, or take the other book&apos;s? Notes for sections that have none here are taken either way; Cancel takes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;This Book&apos;s Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the &amp;Other Book&apos;s Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections to display per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample of the display font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the face, size and style of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;ignores accents and apostrophe styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds, queries and note searches take a letter and its accented forms, and the styles of apostrophes and quotes, as equal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Please highlight some text first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFeature</name>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current page as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryBar</name>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueryDialog</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join of terms %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingSession</name>
    <message>
        <source>Your notes cannot be saved for now: %1<byte value="xd"/>
<byte value="xd"/>
A note you write is kept, and saved as soon as the book can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more text found with your attributes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Displaying Query: 

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers from your &apos;Query&apos; (%1 displayed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All headers from current page onward (%1 displayed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note of section %1 could not be saved (%2); it is kept in %3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note of section %1 could not be saved (%2), nor kept in %3 (%4):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They are kept in %1, and the next start offers to write them into the book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They could not be kept in %1 either (%2); their text has been written to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note could not be saved into this book when Orrindel last ended. It was kept in %1.<byte value="xd"/>
<byte value="xd"/>
Do you want to write it into the book now? (No keeps it in that file for the next start.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes could not be saved into this book when Orrindel last ended. They were kept in %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to write them into the book now? (No keeps them in that file for the next start.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of those notes belongs to a section this book does not have; it stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of those notes belong to sections this book does not have; they stay in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No book is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source> Page: %1  %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %1 paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionBar</name>
    <message>
        <source>To Section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the first section of the chosen writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(still being filled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings could not be saved:<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 could not make its socket %2: %3. A second start on this book will not find this program.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has the book %2 open: its window has been brought to the front.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has the book %2 open, but does not answer: this start ends.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>A study tool for reading one book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedNotes</name>
    <message>
        <source>Notes that Orrindel could not write into the book. The next start on that book offers to write them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
