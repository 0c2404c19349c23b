// A text box whose text a file keeps in a fixed number of Windows-1252 characters takes only what the file
// keeps, so that what it shows is what Save writes and Open shows again.
#pragma once

class QLineEdit;

// From now on every text that enters `box` is composed (Unicode NFC, so that "e" and a combining acute make
// the one "é" the code page has), loses the characters Windows-1252 lacks, and is cut to `max_characters`
// characters (whole characters: the code page has no surrogate pairs to split). A key typed that gives such
// a character enters nothing; text pasted or dropped enters without them, and one message names them. The
// box's own character limit is not used: it counts UTF-16 units.
void Keep_to_file_text(QLineEdit& box, int max_characters);
