#pragma once

struct CatalogueTable;

// The core's sections of the catalogue: the global settings and the balances.
const CatalogueTable& CoreCatalogue();
