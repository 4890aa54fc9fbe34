#pragma once

struct CatalogueTable;

// The generators' sections of the catalogue: the player's levels, the generators and the global
// upgrades.
const CatalogueTable& GeneratorsCatalogue();
