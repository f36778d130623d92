#pragma once
// The roles screen readers are told for the main window's own controls: the data control is a
// tool bar of arrows, the note bar the separator between the page and the note that the reader
// moves. Qt would call the first a filler and the second a grip, which readers do not announce.

// Installs the roles once; later calls do nothing.
void installReaderRoles();
