#pragma once

struct CatalogueTable;

// The rewards' sections of the catalogue: the store, the rewarded videos, the chests and the
// reward card rolls.
const CatalogueTable& RewardsCatalogue();
