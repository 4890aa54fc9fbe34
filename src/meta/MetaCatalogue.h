#pragma once

struct CatalogueTable;

// The meta game's sections of the catalogue: daily rewards, achievements, gem speed-ups,
// pick-ups, time skips and the stories with their speakers and triggers.
const CatalogueTable& MetaCatalogue();
