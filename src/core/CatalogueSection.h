#pragma once

#include <functional>
#include <vector>

class CatalogueBuild;
class CatalogueReader;

// One step of a load that a subsystem contributes: reading a section, checking its records,
// checking or linking references between sections.
using CatalogueStep = std::function<void(CatalogueBuild&)>;

// One authored section: a top-level key of the catalogue files and the holder field it fills.
struct CatalogueSection {
    const char* Name = nullptr;
    // Empties the holder field, so every load starts from the type's defaults.
    CatalogueStep Reset;
    // Reads the section. Empty for a field that only the running game sets: content may not give it.
    CatalogueStep Read;
    // The rules on the section's own records, once every section is read; may be empty.
    CatalogueStep Check;
};

// A subsystem's part of the catalogue, kept beside its records (heroes/HeroesCatalogue.cpp and the
// like). The loader derives every list of sections from these tables.
struct CatalogueTable {
    // In holder order.
    std::vector<CatalogueSection> Sections = {};
    // Rules across sections (references, links), run once every section is read and checked.
    std::vector<CatalogueStep> Links = {};
    // Rules only --check-content runs, after a load without errors: they read files beside the
    // sections (CatalogueBuild::CompanionFile).
    std::vector<CatalogueStep> ContentChecks = {};
};
