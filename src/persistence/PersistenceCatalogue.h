#pragma once

struct CatalogueTable;

// The save file's part of the catalogue: no sections, one content check. A saved array follows
// its catalogue array by position, so catalogue/saved_order.txt keeps the ids in the order saved
// games have them, and --check-content refuses any change to that order but appending.
const CatalogueTable& PersistenceCatalogue();
