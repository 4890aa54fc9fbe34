#pragma once

struct CatalogueTable;

// The heroes' sections of the catalogue: characters, quests and quest units, the adventure
// ladder, the heroes and their teams.
const CatalogueTable& HeroesCatalogue();
