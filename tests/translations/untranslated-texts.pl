# Prints "file:line: text" for each literal text in the given C++ files that looks user-visible
# but does not go through tr(): a literal handed straight to a caption, a label, an item or a
# message, and any literal that reads as a sentence (three words or more). A text with
# "// untranslated: <why>" on its lines, or as the comment line above, is left alone (the
# program's name).
use strict;
use warnings;

my $takesText = qr/(?:setWindowTitle|setText|setTitle|setToolTip|setStatusTip|setWhatsThis
    |setAccessibleName|setAccessibleDescription|setPlaceholderText|addItems?|addMenu|addAction
    |message|question|setLabelText|setButtonText|showMessage
    |new\s+Q(?:PushButton|Label|GroupBox|CheckBox|RadioButton|Action|Menu|ToolButton))/x;
my $literal = qr/"(?:[^"\\]|\\.)*"/;
my $wrapped = qr/(?:QStringLiteral|QLatin1String|QString)\(\s*/;

local $/;
for my $file (@ARGV) {
    open(my $fh, '<', $file) or die "$file: $!";
    my $source = <$fh>;
    close $fh;
    my @lines = split /\n/, $source, -1;
    while ($source =~ /$takesText\(\s*(?:$wrapped)?($literal)
                      |$wrapped("[A-Z][a-z']*,?\ [A-Za-z']+,?\ [A-Za-z'](?:[^"\\]|\\.)*")/gx) {
        my ($at, $match) = ($-[0], $&);
        my $text = defined $1 ? $1 : $2;
        next unless $text =~ /[A-Za-z]/;
        my $line = 1 + (substr($source, 0, $at) =~ tr/\n//);
        my $last = $line + ($match =~ tr/\n//);
        next if grep { m{//\s*untranslated:} } @lines[$line - 1 .. $last - 1];
        next if $line > 1 && $lines[$line - 2] =~ m{^\s*//\s*untranslated:};
        print "$file:$line: $text\n";
    }
}
