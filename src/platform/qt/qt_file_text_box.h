// One-line text boxes take no control characters; a box that holds a number takes no invisible format
// characters either, so that a box that looks like "4" holds the number 4; a text box whose text a file
// keeps in a fixed number of Windows-1252 characters takes only what the file keeps, so that what it shows
// is what Save writes and Open shows again.
#pragma once

class QLineEdit;
class QString;

// From now on `box` holds a number: no control character (below U+0020, U+007F, U+0080 .. U+009F) and no
// invisible format character (characters_left_out.h) enters it: a line break (CR LF, CR or LF) or a tab
// becomes one blank, except at the end of what entered, where it is dropped (a spreadsheet cell copied ends
// in CR LF); the others are left out. What enters is composed (Unicode NFC). A key typed that gives a
// character left out enters nothing; text pasted or dropped enters without them, and one message names
// them, saying that a number cannot hold them.
void Keep_to_number(QLineEdit& box);
// No control character enters `box`, as above (invisible format characters are the code page's to judge),
// and the box holds only what a file's text of `max_characters` Windows-1252 characters keeps:
// composition makes "e" and a combining acute the one "é" the code page has, the characters the code page
// lacks are left out as well, and the text is cut to `max_characters` characters (whole characters: the
// code page has no surrogate pairs to split); the message says that the project file cannot store them.
// The box's own character limit is not used: it counts UTF-16 units.
void Keep_to_file_text(QLineEdit& box, int max_characters);

// The program puts its own text into a box (any line edit). A box kept as above takes it with the control
// characters it holds (a name that an older version took with a line break in it is shown, and saved again,
// as its file has it); a file's text leaves out only characters the code page lacks and characters beyond
// its length, without a message.
void Set_box_text(QLineEdit& box, const QString& text);
