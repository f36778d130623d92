#pragma once
// What screen readers are told beyond Qt's own interfaces: the program's name for the
// application (its settings name stays "mirval"), and a combo box's name for what it chooses.
// Qt names a combo box by its current item on Linux, so every join of the query dialog would
// be heard as "AND".

// Installs the interfaces once; later calls do nothing.
void installScreenReaderInterfaces();
