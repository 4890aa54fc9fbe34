#pragma once

#include "persistence/MainSaveFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The JSON form of the save file: one object per record, keys named and ordered as the record's
// fields, written on a single line. Reading is strict about types (a wrong type makes the whole
// file unreadable, so a damaged file is never half applied) and reports what is absent: an
// absent key keeps the field's default and is named, unless it is one that older files lack;
// an unknown key is ignored. The keys and their order come from the save bindings.
class SaveFileFormat {
public:
    // Files larger than this, or nested deeper, are refused before parsing.
    static constexpr std::size_t MaxBytes = 4 * 1024 * 1024;
    static constexpr int MaxDepth = 16;

    // The file's text. JSON has no NaN or infinity, so a non-finite amount is written as 0 (NaN)
    // or as the largest finite double of its sign, with a warning in the log.
    static std::string Write(const MainSaveFile& file);
    // The record, or nothing with the reason in `error`; a file without the player, the
    // generators or the date counts as unreadable too. A null where an amount is expected (how
    // a non-finite amount would have been written) reads as 0, with a warning naming `source`.
    static std::optional<MainSaveFile> Read(std::string_view text, std::string_view source,
                                            std::string& error);
    // The same; `missing` receives the keys the game always writes that the text lacks, at any
    // depth, as paths ("savedGenerators[2].CurrentLevel"). Such a file is damaged (a key renamed
    // by one changed byte loses its value) but can still be read.
    static std::optional<MainSaveFile> Read(std::string_view text, std::string_view source,
                                            std::string& error, std::vector<std::string>& missing);
};
