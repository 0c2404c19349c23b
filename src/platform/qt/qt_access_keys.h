// Alt with a letter is an access key and nothing else: the menus and buttons whose captions mark that letter
// take it as a shortcut before any control sees the key; one that no caption marks is swallowed, never typed
// into a field or taken as a list's search.
#pragma once

// Installs the rule once for every window of the application. Alt with Ctrl (the AltGr of some keyboards)
// and the AltGr of X types its characters as before; Ctrl alone keeps its editing keys.
void Swallow_unused_access_keys();
